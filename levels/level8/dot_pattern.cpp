// The phone's nine dots, under a cover. The first seven are pressed in turn; the art decides where each one lies.

#include <chrono>
#include <memory>

#include "levels/level8/level8.h"
#include "runtime/mechanism.h"

namespace level8 {
namespace {

constexpr int dotCount = 9;
constexpr int patternLength = 7;
/// How long a press shows as a ring about its dot, as the dot itself may go dark at once.
constexpr engine::Millis pressRing = std::chrono::milliseconds(450);

/// Lights the first `entered` dots and the lines between them, and puts the others out.
void showEntry(Mechanism& phone, int entered) {
    for (int dot = 1; dot <= dotCount; ++dot) phone.child("n" + std::to_string(dot)).show(dot <= entered ? 2 : 1);
    for (int line = 1; line < patternLength; ++line) phone.child("a" + std::to_string(line)).setVisible(line < entered);
}

void rt(Mechanism& phone, int& entered) {
    entered = 0;
    showEntry(phone, entered);
}

/// Every press shows that it was taken: a warm ring where it was kept, a red one where it wiped the entry.
void ring(Mechanism& phone, int dot, bool kept) {
    engine::Clip& shown = phone.child("n" + std::to_string(dot)).child(kept ? "kept" : "wiped");
    shown.playFrom(2);
    shown.after(pressRing, [&shown] { shown.show(1); });
}

/// Only a right beginning is ever kept, so its length is all there is to know of the entry.
void KKFF(Mechanism& phone, int& entered, int dot) {
    if (!phone.gatesOpen() || dot != entered + 1) {
        rt(phone, entered);
        return ring(phone, dot, false);
    }
    showEntry(phone, ++entered);
    ring(phone, dot, true);
    if (entered == patternLength) phone.complete();
}

void armDots(Mechanism& phone) {
    const auto entered = std::make_shared<int>();
    rt(phone, *entered);
    for (int dot = 1; dot <= dotCount; ++dot) {
        phone.onPress("n" + std::to_string(dot), [&phone, entered, dot] { KKFF(phone, *entered, dot); });
    }
}

}  // namespace

Chain dotPattern() {
    const Step tracing{.done = {"objtaken25"},
                       .segment = lockedUntil(26, 7),
                       .arm = armDots,
                       .restore = [](Mechanism& phone) { showEntry(phone, patternLength); },
                       .gates = {"puzzlesolved5"},
                       .needs = joined({needsOf("n", dotCount, 2), needsOf("a", patternLength - 1)})};
    return {.symbol = "strjykcopy_466", .steps = {ClickStep{"objtaken22", lockedUntil(6)}, tracing}};
}

}  // namespace level8
