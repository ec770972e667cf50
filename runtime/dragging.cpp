/*
 * Follows one item at a time from the press on its slot to the release, and turns a release over a
 * fitting target into flags, values and animation. downFun() remembers the slot in globalMc_;
 * upFun() clears it and tries the level's rules in order until one fires. A rule without places
 * sets its own flag in tryRule(), while a group fills one place in tryPlace() and then lets
 * checkvariables() see whether it is complete. start() and stop() need the same holder, because
 * the release handler is removed from it.
 */
#include "runtime/dragging.h"

#include <algorithm>
#include <utility>

#include "engine/stage.h"
#include "runtime/game_mc.h"

namespace runtime {
namespace {

using engine::Clip;
using engine::Event;
using engine::EventType;

bool accepts(const Items& items, Item item) {
    return std::ranges::find(items, item) != items.end();
}

/// The target counts its hit area; the item counts only its picture, not the area by which its slot is pressed.
bool touches(const DropRule& rule, const Clip* hit, const containermc& slot) {
    if (hit == nullptr) return false;
    constexpr auto item = engine::Drawn::PicturesOnly;
    return rule.overlap == DropRule::Overlap::Pixels ? hit->overlapsPixels(*slot.clip, item)
                                                     : hit->overlaps(*slot.clip, item);
}

}  // namespace

void Dragging::start(Clip& holder) {
    Clip& controller = game_.clip();
    for (containermc& slot : game_.inventory().slots()) {
        // The handler and globalMc_ keep the slot's address, so the slots must stay where they are
        // in memory until stop().
        slot.clip->on(EventType::Press, "downFun", [this, &slot](const Event&) { downFun(slot); });
    }
    const auto release = [this](const Event&) { upFun(); };
    holder.on(EventType::Release, "upFun", release, &controller);
    // No rule is tested, and the item stays where it is until it is pressed again.
    const auto leave = [this](const Event&) { letGo(); };
    controller.stage().root().on(EventType::Leave, "upFun1", leave, &controller);
}

void Dragging::stop(Clip& holder) {
    Clip& controller = game_.clip();
    letGo();
    for (const containermc& slot : game_.inventory().slots()) slot.clip->off(EventType::Press, "downFun");
    holder.off(EventType::Release, "upFun", &controller);
    controller.stage().root().off(EventType::Leave, "upFun1", &controller);
}

void Dragging::downFun(containermc& slot) {
    // A further press is ignored until the current one has ended.
    if (globalMc_ != nullptr) return;
    globalMc_ = &slot;
    slot.clip->raise();
    // Relies on the level having a row for the item in a pressed slot.
    const ItemRow& row = *game_.level().item(slot.item());
    if (row.window.empty()) {
        slot.clip->setFloating(true);
        slot.clip->stage().startDrag(*slot.clip);
    } else {
        // globalMc_ stays set although nothing is dragged, so the release still goes through
        // upFun() and its rules.
        game_.navigation().openWindow(row);
    }
}

containermc* Dragging::letGo() {
    if (globalMc_ != nullptr) game_.clip().stage().stopDrag();
    // Clears and returns the slot in one step, so a call without a press is harmless and gives
    // null.
    return std::exchange(globalMc_, nullptr);
}

void Dragging::upFun() {
    // The press ends before the rules run, so isPressed() is already false while a rule spends the
    // item.
    const containermc* slot = letGo();
    if (slot == nullptr) return;
    // The inventory may have closed up under the pointer, leaving a slot that is free or in use.
    if (slot->clip->isVisible()) {
        for (const DropRule& rule : game_.level().dropRules) {
            if (tryRule(rule, *slot)) break;
        }
    }
    // Reached whether or not a rule has fired.
    slot->goHome();
}

bool Dragging::tryRule(const DropRule& rule, const containermc& slot) {
    Clip& controller = game_.clip();
    Data& data = game_.data();
    if (controller.label() != rule.scene || !data.allSet(rule.gates)) return false;
    Clip* target = controller.find(rule.target);
    if (target == nullptr || (rule.state && !rule.state->holdsFor(*target))) return false;
    if (rule.holderState && !rule.holderState->holdsFor(controller.child(holderOf(rule.target)))) return false;

    if (!rule.places.empty()) {
        // Stops at the first place that takes the item, so one drop fills one place at most. With
        // place 1 filled and 2 and 3 free, and no items or hit areas of their own, the drop fills
        // 2.
        return std::ranges::any_of(rule.places,
                                   [&](const Place& place) { return tryPlace(rule, place, *target, slot); });
    }
    // isSet() throws for an unknown name, so a rule without places must name a flag of the level.
    if (!accepts(rule.items, slot.item()) || data.isSet(rule.flag) || !touches(rule, target->find(rule.hit), slot)) {
        return false;
    }
    spend(rule, slot.item());
    data.set(rule.flag);
    playOn(*target, rule.playFrom);
    return true;
}

bool Dragging::tryPlace(const DropRule& rule, const Place& place, Clip& target, const containermc& slot) {
    // Items and a hit area of the place's own replace those of the rule.
    if (!accepts(place.items.empty() ? rule.items : place.items, slot.item()) || !isFree(rule, place) ||
        !touches(rule, target.find(place.hit.empty() ? rule.hit : place.hit), slot)) {
        return false;
    }
    spend(rule, slot.item());
    if (rule.value != 0) {
        // The value must be one that its row allows, and must differ from the initial number, or
        // isFree() would still find the place free.
        game_.data().setValue(place.flag, rule.value);
    } else {
        game_.data().set(place.flag);
    }
    Clip& piece = target.child(place.piece);
    if (rule.pieces == DropRule::Pieces::Shown) {
        piece.setVisible(true);
    } else {
        piece.playFrom(2);
    }
    checkvariables(rule, target);
    return true;
}

bool Dragging::isFree(const DropRule& rule, const Place& place) const {
    return rule.value != 0 ? game_.data().isInitial(place.flag) : !game_.data().isSet(place.flag);
}

void Dragging::spend(const DropRule& rule, Item item) {
    if (rule.kept) {
        game_.inventory().lend(item);
    } else {
        game_.visiblefalse(item);
    }
}

void Dragging::checkvariables(const DropRule& rule, Clip& board) {
    const auto free = [&](const Place& place) { return isFree(rule, place); };
    // A group without a flag ends here and has no follow-up. The place just filled already counts,
    // as tryPlace() sets its flag or value first.
    if (rule.flag.empty() || std::ranges::any_of(rule.places, free)) return;
    game_.data().set(rule.flag);

    // A board that was left and made anew meanwhile has restored itself, and must not be played on from there.
    const FollowUp& followUp = rule.followUp;
    // The delayed action refers to the rule in the level's table, which must therefore stay in
    // place until it has run or been cancelled.
    game_.followUp(followUp.delay, [this, &followUp, completed = engine::ClipRef(board)] {
        if (followUp.unlocks) game_.data().enabletrue();
        for (const Item item : followUp.usesUp) game_.visiblefalse(item);
        // A scene to go to takes the place of playing the board; unlocking and using up items
        // happen in both cases.
        if (!followUp.goTo.empty()) {
            game_.goTo(followUp.goTo);
        } else if (Clip* clip = completed.get(); clip != nullptr && followUp.playsBoard) {
            playOn(*clip);
        }
    });
}

}  // namespace runtime
