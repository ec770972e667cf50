#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/stage.h"
#include "runtime/game_mc.h"
#include "runtime/saved_game.h"
#include "tests/support/test_device.h"

namespace support {

/// One level on a stage of its own, played with the pointer. A test starts it from a record that it has seeded.
class LevelRig {
public:
    /// A saved game.
    struct Game {
        std::string scene = "main1";
        runtime::Items items;
        runtime::Flags flags;
        /// Written last, over the rest.
        engine::Record::Values values;
    };

    /// `package` is relative to the build folder.
    LevelRig(runtime::Level tables, std::string package);

    engine::Library readLibrary() const;
    /// Ends any earlier run without warning, loads the level and waits until the title's buttons are in place.
    void launch();
    /// Launches, and continues from the record as it stands.
    void relaunch();
    /// Replaces the record, and continues from it.
    void resume(const Game& game);
    void newGame();

    engine::Stage& stage() { return *stage_; }
    engine::Clip& controller() { return stage().root().children().at(0)->child("gameMc"); }
    runtime::Data& data() { return controller().behaviour<runtime::GameMc>().data(); }
    engine::Record& record() { return stage().records().open(package_, runtime::saved::recordName); }
    /// What a kill at this very moment would leave.
    engine::Record::Values onDisk();
    bool recorded(const runtime::Flag& flag) { return record().get<bool>(flag).value_or(false); }

    /// A path from the controller, whose first part may be a class. Finds a mirror too.
    engine::Clip& at(std::string_view path);
    engine::Point centreOf(std::string_view path) { return at(path).stageBounds().centre(); }
    engine::Clip& slot(int number);
    engine::Clip& slotOf(runtime::Item item);
    std::string scene() { return std::string(controller().label()); }
    bool isLocked() { return !controller().takesInput(); }
    /// The items that the slots show, from the top.
    runtime::Items shown();
    /// The items in the record's slot entries, up to the last one that is held; 0 for a gap.
    runtime::Items held();
    /// The sounds started since the last call.
    std::vector<std::string> sounds();

    /// Clicks the middle of a clip, whatever lies there. No time passes.
    void tap(std::string_view path) { tap(at(path)); }
    void tap(const engine::Clip& clip);
    void tapEach(const std::vector<std::string>& paths);
    void drag(runtime::Item item, engine::Point to);
    void drag(runtime::Item item, std::string_view path) { drag(item, centreOf(path)); }
    void wait(engine::Millis duration) { stage().runFor(duration); }
    /// Throws if the condition does not come true within a minute of the game's time.
    void waitUntil(const std::function<bool()>& condition);
    /// Waits until every animation and one-shot timer has ended.
    void settle();

    /// A test may change the tables before it launches.
    runtime::Level level;
    TestDevice machine;

private:
    void newStage();

    std::string package_;
    std::optional<engine::Stage> stage_;
};

using runtime::saved::slotEntry;
/// The package of the level in that row of the built catalogue, relative to the build folder.
std::string levelPackage(int number);

}  // namespace support
