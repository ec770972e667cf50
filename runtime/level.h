#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/chain.h"
#include "runtime/drop_rule.h"
#include "runtime/tables.h"

namespace runtime {

class GameMc;

struct ItemRow {
    /// Rows stand in the order of their numbers.
    Item item = 0;
    std::string name;
    Flag taken;
    /// The inner window that a press on the item opens; such an item is never dragged.
    std::string window;
    /// A kept tool leaves the inventory, in place of coming back, once all of these are set.
    Flags spentWhen;
};

/// A whole number of the level's state that is recorded like a flag.
struct ValueRow {
    std::string name;
    int initial = 0;
    /// Anything else in a record counts as the initial value.
    std::vector<int> allowed;
};

/// A room view, a close-up or an inner window. Which of them it is follows from the start of its label.
struct Scene {
    enum class Records { Nothing, Label, LabelAndSaved };

    std::string label;
    int frame = 0;
    /// Where `downbtn` leads.
    std::string back;
    /// Items lying here as `pt` and their number.
    Items takes;
    /// Set on every entry.
    Flags clues;
    /// What entering writes to the record. An inner window never records anything.
    Records records = Records::LabelAndSaved;
    /// Buttons lead here only while these are set.
    Flags guards;
    /// The takes answer only while these are set.
    Flags takeGates;
    /// Children that are visible exactly while their flags are set.
    std::vector<Piece> shown;
    /// Children that are hidden once their flags are set. Copies named `pt` and an item number need no row.
    std::vector<Piece> hidden;

    bool isWindow() const { return label.starts_with("iner"); }
};

/// Removes window items once their purpose is done.
struct VanishRule {
    Items items;
    Flags when;
    bool atEntry = true;
    /// The items whose window's closing applies the rule: by default, those that it removes.
    std::optional<Items> onClosing;
};

/// How the title buttons slide in from where the art puts them.
struct TitleSlide {
    Millis delay = 500ms;
    engine::Point play{290, 410};
    engine::Point resume{510, 410};
    engine::Point emblem{705.05F, 410};
};

/// The same slide, ending at another height.
TitleSlide slideTo(float y);

/// A button that opens a web page.
struct Link {
    std::string symbol;
    std::string address;
};

/// A symbol with code of its own, for what no chain can say.
struct OneOff {
    std::string symbol;
    std::function<void(engine::Clip&, GameMc&)> bind;
};

/// Everything that makes one level differ from the others. It knows nothing of any one load of the level.
struct Level {
    struct Pages {
        int start = 1;
        int inst = 0;
        int game = 0;
        int cong = 0;
    };
    /// The scene that game entry prefers once a flag is set.
    struct Finale {
        Flag when;
        std::string scene;
    };

    /// The program name that the level's package asks for.
    std::string name;
    /// Besides the items' taken flags.
    Flags flags;
    /// Flags that last for one visit only.
    Flags unrecorded;
    std::vector<ValueRow> values;
    /// Counters of the controller: zero at every game entry, and never recorded.
    std::vector<std::string> fields;
    std::vector<ItemRow> items;

    Pages pages;
    std::optional<TitleSlide> titleSlide = TitleSlide{};
    std::vector<Scene> scenes;
    std::optional<Finale> finale;
    std::vector<VanishRule> vanishRules;
    std::vector<DropRule> dropRules;

    std::vector<Chain> symbols;
    std::vector<OneOff> oneOffs;
    std::vector<Link> links;

    /// The release and navigation handlers listen on the stage and not on the controller.
    bool listensOnStage = false;
    bool effectsNeedMusic = false;
    /// What the share buttons send. They open nothing without an address.
    std::string Game_Name;
    std::string Game_url;
    std::string WalkThrough_url;

    std::function<void(GameMc&)> onGameFrame;
    /// Runs first when the exit animation hands over to the score page.
    std::function<void(GameMc&)> onHandOver;

    /// Null for a number that is no item.
    const ItemRow* item(std::int64_t number) const;
    const Scene* scene(std::string_view label) const;
    /// Every flag: the listed ones, the unrecorded ones and the taken flags.
    Flags allFlags() const;
};

}  // namespace runtime
