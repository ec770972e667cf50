// Four levers are set into the board and pulled, in any order. A slot's value is the frame that shows its state.

#include "levels/level8/level8.h"
#include "runtime/mechanism.h"

namespace level8 {
namespace {

constexpr int slotCount = leverSlots;

std::string slotName(int slot) {
    return "b" + std::to_string(slot);
}
std::string valueName(int slot) {
    return leverValues().at(slot - 1);
}

/// Opens the board once every lever is pulled.
void FinFun1(Mechanism& board) {
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (board.data().value(valueName(slot)) != LeverPulled) return;
    }
    board.complete();
}

void oKKKFun(Mechanism& board, int slot) {
    engine::Clip& lever = board.child(slotName(slot));
    if (lever.frame() != LeverIn) return;
    board.game().playsound("click");
    board.data().setValue(valueName(slot), LeverPulled);
    playOn(lever);
}

void showSlots(Mechanism& board) {
    for (int slot = 1; slot <= slotCount; ++slot) board.child(slotName(slot)).show(board.data().value(valueName(slot)));
}

void armSlots(Mechanism& board) {
    for (int slot = 1; slot <= slotCount; ++slot) {
        board.onPress(slotName(slot), [&board, slot] { oKKKFun(board, slot); });
    }
    // A game left during the fourth pull has no pull to come that would open the board.
    FinFun1(board);
}

void endPull(Mechanism& slot) {
    FinFun1(slot.game().clip().child(leverBoardPath).behaviour<Mechanism>());
}

Chain leverSlot(const std::string& symbol) {
    return {.symbol = symbol,
            .steps = {Step{.segment = lockedUntil(LeverIn)}, Step{.segment = lockedUntil(LeverPulled, LeverIn + 1)}},
            .cues = {{.frame = LeverPulled - 1, .script = endPull}}};
}

}  // namespace

std::vector<Chain> leverBoard() {
    const Step pulling{.done = {"hitFin1"}, .segment = lockedUntil(13), .arm = armSlots, .needs = needsOf("b", slotCount, LeverPulled)};
    return {
        {.symbol = "HATJSTcopy_183", .steps = {pulling}, .rewards = {Symbol1}, .cues = {{.frame = 1, .script = showSlots}}},
        leverSlot("EEEDE3_190"),
        leverSlot("EFRR_189"),
    };
}

}  // namespace level8
