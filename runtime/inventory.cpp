#include "runtime/inventory.h"

#include <algorithm>
#include <cmath>

#include "engine/scrollbar.h"
#include "engine/stage.h"
#include "runtime/game_mc.h"
#include "runtime/saved_game.h"

namespace runtime {
namespace {

using engine::Clip;
using engine::EventType;

constexpr const char* columnPath = "mcContent.mcContainer";
constexpr float visibleHeight = 450;
constexpr float slotPitch = 75;
constexpr float landingOffset = 70;

std::string entryKey(std::size_t index) {
    return saved::slotKey(static_cast<int>(index) + 1);
}

/// The item of a record entry; 0 for a free slot, or for an entry that makes no sense or names no item of the level.
Item itemOf(const engine::List& entry, const Level& level) {
    const ItemRow* row = level.item(saved::itemOf(entry));
    return row != nullptr ? row->item : 0;
}

}  // namespace

void containermc::goHome() const {
    clip->moveTo(home);
    clip->setFloating(false);
}

void Inventory::ScrollbarContentExampleView() {
    Clip& controller = game_.clip();
    Clip& column = controller.child(columnPath);
    nums_ = 0;
    slots_.clear();
    for (const std::string& name : numbered("i", inventaryitemcount)) {
        Clip& slot = column.child(name);
        slot.setVisible(false);
        slots_.push_back({.clip = &slot, .home = slot.position()});
    }

    // Measured once: a slot that is being dragged would stretch the column.
    range_ = column.boundsInParent().height - visibleHeight;
    Clip& bar = controller.child("mcScrollbar");
    bar.behave<engine::Scrollbar>(bar, controller,
                                  engine::Scrollbar::Steps{.line = slotPitch / range_, .page = 5 * slotPitch / range_},
                                  [this](float fraction) { update(fraction); });
}

void Inventory::hideinventary() {
    const Level& level = game_.level();
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        Clip& clip = *slots_[index].clip;
        clip.setInput(true, false);
        clip.setHand(true);
        clip.on(EventType::Over, "mouseOver", [this, &clip](const engine::Event&) { showName(&clip); });
        clip.on(EventType::Out, "mouseOut", [this](const engine::Event&) { showName(nullptr); });

        if (!game_.data().hasSavedGame()) continue;
        const Item item = itemOf(game_.sharedobj().get<engine::List>(entryKey(index)).value_or(engine::List{}), level);
        if (item == 0 || slotOf(item) != nullptr) continue;
        containermc& slot = *checkEmpyplace();
        slot.placed = true;
        slot.clip->show(item);
        slot.clip->setVisible(true);
        // A record that lost the flag would offer the item a second time.
        game_.data().set(level.item(item)->taken);
    }
    restore();
}

void Inventory::shutDown() {
    for (const Flight& flight : flights_) {
        if (Clip* copy = flight.copy.get()) copy->remove();
    }
    flights_.clear();
    slots_.clear();
}

containermc* Inventory::slotOf(Item item) {
    const auto found =
        std::ranges::find_if(slots_, [&](const containermc& slot) { return slot.placed && slot.item() == item; });
    return found == slots_.end() ? nullptr : &*found;
}

containermc* Inventory::checkEmpyplace() {
    const auto found = std::ranges::find(slots_, false, &containermc::placed);
    return found == slots_.end() ? nullptr : &*found;
}

bool Inventory::isTaken(Item item) const {
    return game_.data().isSet(game_.level().item(item)->taken) ||
           std::ranges::find(flights_, item, &Flight::item) != flights_.end();
}

void Inventory::clickFunction(Item item) {
    const containermc* slot = checkEmpyplace();
    if (slot == nullptr) return;
    game_.data().enablefalse();
    // An item that landed out of sight would seem lost.
    const float depth = slot->home.y - slots_.front().home.y;
    scrollWithin(depth + slotPitch - visibleHeight, depth);

    Clip& controller = game_.clip();
    Clip& copy = controller.add(controller.package().make("tweenMc"));
    copy.show(item);
    copy.setInput(false, false);
    copy.moveTo(controller.fromStage(controller.stage().pointer()));
    flights_.push_back({item, copy});
    copy.tween({.x = controller.child("mcContent").pose().x + landingOffset,
                .y = nums_ + slot->home.y + landingOffset,
                .scale = 0.5F,
                .duration = 500ms,
                .onEnd = [this, item, &copy] { OncompleteFunction(item, copy); }});
}

void Inventory::OncompleteFunction(Item item, Clip& copy) {
    copy.remove();
    std::erase_if(flights_, [&](const Flight& flight) { return flight.item == item; });

    // Not the slot it was aimed at: another clip may have unlocked input, and another take may have landed first.
    containermc& slot = *checkEmpyplace();
    slot.placed = true;
    slot.goHome();
    slot.clip->show(item);
    slot.clip->setVisible(true);
    slot.clip->setScale(0, 0);
    slot.clip->tween({.scale = 1, .duration = 200ms, .onEnd = [this] { OncompleteFunction1(); }});

    restore();
    game_.data().set(game_.level().item(item)->taken);
    game_.data().markSaved();
}

void Inventory::OncompleteFunction1() {
    game_.data().enabletrue();
}

void Inventory::visiblefalse(Item item) {
    containermc* slot = slotOf(item);
    if (slot == nullptr) return;
    slot->placed = false;
    slot->clip->setVisible(false);
    rearrange();
}

void Inventory::visibletrue(Item item) {
    if (const containermc* slot = slotOf(item)) slot->clip->setVisible(true);
}

void Inventory::lend(Item item) {
    if (const containermc* slot = slotOf(item)) slot->clip->setVisible(false);
}

Items Inventory::lent() const {
    Items items;
    for (const containermc& slot : slots_) {
        if (slot.placed && !slot.clip->isVisible()) items.push_back(slot.item());
    }
    return items;
}

void Inventory::rearrange() {
    for (std::size_t index = 0; index + 1 < slots_.size(); ++index) {
        containermc& gap = slots_[index];
        containermc& next = slots_[index + 1];
        if (gap.placed || !next.placed) continue;
        gap.clip->show(next.item());
        gap.clip->setVisible(next.clip->isVisible());
        next.clip->setVisible(false);
        std::swap(gap.placed, next.placed);
    }
    // No empty slots stay in view while items are out of sight above.
    const auto held = static_cast<float>(std::ranges::count(slots_, true, &containermc::placed));
    scrollWithin(0, std::max(0.F, held * slotPitch - visibleHeight));
    restore();
}

void Inventory::restore() {
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const containermc& slot = slots_[index];
        // "Shown" is always true: whatever was in use is back in its slot when a game is continued.
        game_.sharedobj().set(entryKey(index), slot.placed ? saved::slotEntry(slot.item()) : engine::List{});
    }
}

void Inventory::scrollWithin(float least, float most) {
    const float offset = std::clamp(-nums_, least, most);
    if (offset != -nums_) game_.clip().child("mcScrollbar").behaviour<engine::Scrollbar>().scrollTo(offset / range_);
}

void Inventory::update(float fraction) {
    // An item that was left lying on the scene would scroll out of sight with the column, and seem lost.
    for (const containermc& slot : slots_) {
        if (!game_.dragging().isPressed(slot)) slot.goHome();
    }
    nums_ = -std::round(range_ * fraction);
    game_.clip().child(columnPath).tween({.y = nums_, .duration = 500ms, .ease = engine::Ease::ExpoOut});
}

void Inventory::showName(const Clip* slot) {
    // The plate is drawn 100 units wide; these fit it to the field's font.
    constexpr float letterWidth = 0.092F;
    constexpr float margin = 0.2F;
    // Clear of the controls above and of the stage's edge below.
    constexpr float highest = 76;
    constexpr float lowest = 456;
    Clip* field = game_.clip().find("txtObject");
    Clip* plate = game_.clip().find("txtPlate");
    if (field == nullptr || plate == nullptr) return;
    field->setText(slot != nullptr ? game_.level().item(slot->frame())->name : "");
    plate->setVisible(slot != nullptr);
    if (slot == nullptr) return;

    plate->setScale(margin + letterWidth * static_cast<float>(field->text().size()), 1);
    const float beside = std::clamp(slot->stageBounds().centre().y, highest, lowest);
    for (Clip* part : {field, plate}) {
        part->moveTo({part->pose().x, part->pose().y + beside - part->stageBounds().centre().y});
    }
}

}  // namespace runtime
