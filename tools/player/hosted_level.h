#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/stage.h"
#include "runtime/level.h"

namespace player {

using engine::Clip;
using runtime::Item;

/// The root of the main menu, or null until it has loaded.
Clip* findMenu(const engine::Stage& stage);
/// The controller of the level that the menu hosts, or null.
Clip* findController(const engine::Stage& stage);
/// Whether a level is hosted and its input lock is on.
bool isLocked(const engine::Stage& stage);
/// Whether a level is hosted and a solve or a drop is still to be followed up, or its input lock is on: a
/// moment in the middle of something.
bool isUnderway(const engine::Stage& stage);
/// The page or scene and the inventory, for messages.
std::string whereabouts(engine::Stage& stage);
/// The record of the level with that package path.
const engine::Record& recordOf(engine::Stage& stage, const std::string& package);
/// Whether the item is one of the rule's, or of one of its places.
bool accepts(const runtime::DropRule& rule, Item item);

/// A read-only view of the level that the menu hosts: its clips, its tables and its record.
/// It is valid until the level is left or the app is restarted.
class HostedLevel {
public:
    /// Throws Failure when no level is hosted.
    explicit HostedLevel(engine::Stage& stage);

    Clip& controller() const { return controller_; }
    const runtime::Level& tables() const { return tables_; }
    const engine::Record& record() const { return record_; }

    std::string label() const { return std::string(controller_.label()); }
    /// Null on the pages before and after play.
    const runtime::Scene* scene() const { return tables_.scene(controller_.label()); }

    /// Whether the record has the flag, or the integer value at other than its initial number.
    bool isSet(std::string_view name) const;
    bool allSet(const runtime::Flags& names) const;
    /// The same for a condition as scripts write it: FLAG, or NAME=NUMBER.
    bool holds(std::string_view condition) const;
    /// Throws Failure when the level has no such flag or value.
    void requireKnown(std::string_view condition) const;
    bool isUnrecorded(std::string_view flag) const;

    /// The item in each slot according to the record, from the top; 0 for a free one.
    std::vector<Item> slots() const;
    runtime::Items held() const;
    bool holdsItem(Item item) const;
    /// The clips of the slots that are visible now.
    std::vector<Clip*> shownSlots() const;
    /// Null unless a visible slot shows the item.
    Clip* slotShowing(Item item) const;
    /// The item's number and name.
    std::string describe(Item item) const;

private:
    const runtime::ValueRow* valueRow(std::string_view name) const;

    Clip& controller_;
    const runtime::Level& tables_;
    const engine::Record& record_;
};

}  // namespace player
