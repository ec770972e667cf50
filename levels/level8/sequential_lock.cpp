// A lock that shows its wheels one by one: each holds still on its code and brings out the next.

#include <array>

#include "levels/level8/level8.h"
#include "runtime/mechanism.h"

namespace level8 {
namespace {

constexpr std::array code{10, 7, 1, 4};
constexpr std::size_t lastWheel = code.size() - 1;

std::string wheelName(std::size_t index) {
    return "N" + std::to_string(index + 1);
}

bool showsCode(Mechanism& lock, std::size_t index) {
    return lock.child(wheelName(index)).frame() == code[index];
}

/// Freezes the wheels that are right and shows the one after them. The third is right as soon as it appears.
void vFun(Mechanism& lock) {
    for (std::size_t index = 0; index < lastWheel && showsCode(lock, index); ++index) {
        lock.clip().disarm(lock.child(wheelName(index)));
        lock.child(wheelName(index + 1)).setVisible(true);
    }
}

void onK(Mechanism& lock, std::size_t index) {
    engine::Clip& wheel = lock.child(wheelName(index));
    // A wheel's last frame is never shown.
    const int next = wheel.frame() + 1;
    wheel.show(next < wheel.length() ? next : 1);
    if (!lock.gatesOpen() || !showsCode(lock, index)) return;
    if (index == lastWheel) {
        lock.complete();
    } else {
        vFun(lock);
    }
}

void startLayout(Mechanism& lock) {
    for (std::size_t index = 1; index < code.size(); ++index) lock.child(wheelName(index)).setVisible(false);
}

void armWheels(Mechanism& lock) {
    for (std::size_t index = 0; index < code.size(); ++index) {
        lock.onPress(wheelName(index), [&lock, index] { onK(lock, index); });
    }
}

void showSolved(Mechanism& lock) {
    for (std::size_t index = 0; index < code.size(); ++index) {
        engine::Clip& wheel = lock.child(wheelName(index));
        wheel.setVisible(true);
        wheel.show(code[index]);
    }
}

}  // namespace

Chain sequentialLock() {
    Step dialling{.done = {"open17"}, .segment = lockedUntil(13), .arm = armWheels, .restore = showSolved};
    for (const Piece& slot : symbolSlots()) dialling.gates.push_back(slot.flag);
    for (std::size_t index = 0; index < code.size(); ++index) dialling.needs.push_back({wheelName(index), code[index] + 1});
    return {.symbol = "ytk_395", .steps = {dialling}, .rewards = {Phone}, .cues = {{.frame = 1, .script = startLayout}}};
}

}  // namespace level8
