/*
 * Locates the level that the menu hosts by walking down the clip tree from the stage's root, and
 * answers questions about it. The find functions start afresh on each call and give null at the
 * first clip that is absent, so they also serve while the menu is still loading. HostedLevel makes
 * that walk once, in its constructor, and keeps references to the controller, its tables and its
 * record. Its queries read the record again each time, with the tables' initial numbers to fall
 * back on, so one view follows play as it goes on.
 */
#include "tools/player/hosted_level.h"

#include <algorithm>

#include "levels/levels.h"
#include "runtime/game_mc.h"
#include "runtime/saved_game.h"
#include "tools/player/errors.h"
#include "tools/player/words.h"

namespace player {
namespace {

// The last child is the one taken as loaded; null goes through as null, so that lookups can be
// chained.
Clip* loadedInto(Clip* container) {
    return container != nullptr && !container->children().empty() ? container->children().back().get() : nullptr;
}

Clip& requireController(const engine::Stage& stage) {
    Clip* controller = findController(stage);
    if (controller == nullptr) fail("no level is open");
    return *controller;
}

// The tables are matched by the program name in the package's library, not by its path.
const runtime::Level& tablesOf(const Clip& controller) {
    const std::string& program = controller.package().library().program;
    const auto found = std::ranges::find(levels::all(), program, &runtime::Level::name);
    if (found == levels::all().end()) fail("no level's tables are registered as \"{}\"", program);
    return *found;
}

}  // namespace

Clip* findMenu(const engine::Stage& stage) {
    for (const auto& clip : stage.root().children()) {
        if (Clip* menu = loadedInto(clip->find("Cont"))) return menu;
    }
    return nullptr;
}

Clip* findController(const engine::Stage& stage) {
    Clip* menu = findMenu(stage);
    Clip* level = menu != nullptr ? loadedInto(menu->find("ContainerMc")) : nullptr;
    return level != nullptr ? level->find("gameMc") : nullptr;
}

bool isLocked(const engine::Stage& stage) {
    const Clip* controller = findController(stage);
    return controller != nullptr && !controller->childrenTakeInput();
}

// The lock can be off while a solve or a drop still awaits its follow-up, so the lock alone does
// not tell.
bool isUnderway(const engine::Stage& stage) {
    const Clip* controller = findController(stage);
    if (controller == nullptr) return false;
    return !controller->childrenTakeInput() || controller->behaviour<runtime::GameMc>().awaitsFollowUp();
}

std::string whereabouts(engine::Stage& stage) {
    if (findController(stage) == nullptr) {
        const Clip* menu = findMenu(stage);
        if (menu == nullptr || menu->label().empty()) return "while the menu loads";
        return fmt::format("on the menu's page \"{}\"", menu->label());
    }
    const HostedLevel level(stage);
    std::vector<std::string> items;
    for (const Item item : level.held()) items.push_back(level.describe(item));
    return fmt::format("in \"{}\", holding [{}]", level.label(), fmt::join(items, ", "));
}

const engine::Record& recordOf(engine::Stage& stage, const std::string& package) {
    return stage.records().open(package, runtime::saved::recordName);
}

bool accepts(const runtime::DropRule& rule, Item item) {
    const auto lists = [&](const runtime::Items& items) { return std::ranges::count(items, item) > 0; };
    return lists(rule.items) || std::ranges::any_of(rule.places, lists, &runtime::Place::items);
}

// The members are initialised in the order of their declaration, and the tables and the record are
// both looked up through the controller, so it has to stay first.
HostedLevel::HostedLevel(engine::Stage& stage)
    : controller_(requireController(stage)),
      tables_(tablesOf(controller_)),
      record_(recordOf(stage, controller_.package().path())) {}

const runtime::ValueRow* HostedLevel::valueRow(std::string_view name) const {
    const auto found = std::ranges::find(tables_.values, name, &runtime::ValueRow::name);
    return found != tables_.values.end() ? &*found : nullptr;
}

// A name with a value row is an integer, any other a flag. With an initial number of 3, a record
// that lacks the name or has 3 gives false, and one that has 5 gives true.
bool HostedLevel::isSet(std::string_view name) const {
    if (const auto* row = valueRow(name)) return record_.get<std::int64_t>(name).value_or(row->initial) != row->initial;
    return record_.get<bool>(name).value_or(false);
}

bool HostedLevel::allSet(const runtime::Flags& names) const {
    return std::ranges::all_of(names, [&](const std::string& name) { return isSet(name); });
}

// A name without a value row equals no number, not even 0.
bool HostedLevel::holds(std::string_view condition) const {
    const auto sign = condition.find('=');
    if (sign == std::string_view::npos) return isSet(condition);
    const auto* row = valueRow(condition.substr(0, sign));
    return row != nullptr &&
           record_.get<std::int64_t>(row->name).value_or(row->initial) == toInteger(condition.substr(sign + 1));
}

// Only an integer may stand before an equals sign, while a bare name may be either; without a
// sign, substr takes the whole text.
void HostedLevel::requireKnown(std::string_view condition) const {
    const auto sign = condition.find('=');
    const std::string_view name = condition.substr(0, sign);
    if (valueRow(name) != nullptr) return;
    if (sign != std::string_view::npos) fail("the level has no integer value {}", name);
    const runtime::Flags flags = tables_.allFlags();
    if (std::ranges::find(flags, name) == flags.end()) fail("the level has no flag {}", name);
}

bool HostedLevel::isUnrecorded(std::string_view flag) const {
    return std::ranges::find(tables_.unrecorded, flag) != tables_.unrecorded.end();
}

// Free slots stay in the list, so slot n is at index n - 1.
std::vector<Item> HostedLevel::slots() const {
    std::vector<Item> items;
    for (int slot = 1; slot <= runtime::saved::slotCount; ++slot) {
        items.push_back(
            runtime::saved::itemOf(record_.get<engine::List>(runtime::saved::slotKey(slot)).value_or(engine::List{})));
    }
    return items;
}

runtime::Items HostedLevel::held() const {
    runtime::Items items = slots();
    std::erase(items, 0);
    return items;
}

bool HostedLevel::holdsItem(Item item) const {
    return std::ranges::count(held(), item) > 0;
}

std::vector<Clip*> HostedLevel::shownSlots() const {
    std::vector<Clip*> shown;
    const Clip* column = controller_.find("mcContent.mcContainer");
    if (column == nullptr) return shown;
    for (const auto& clip : column->children()) {
        if (clip->isVisible() && clip->className() == "containermc") shown.push_back(clip.get());
    }
    return shown;
}

// A slot's clip stands on the frame whose number is that of its item.
Clip* HostedLevel::slotShowing(Item item) const {
    const auto shown = shownSlots();
    const auto found = std::ranges::find(shown, item, &Clip::frame);
    return found != shown.end() ? *found : nullptr;
}

std::string HostedLevel::describe(Item item) const {
    const runtime::ItemRow* row = tables_.item(item);
    return fmt::format("{} {}", item, row != nullptr ? row->name : "(no such item)");
}

}  // namespace player
