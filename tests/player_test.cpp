// The level checks are only worth as much as the player that runs them, so these show that it notices faults.

#include "tools/player/player.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/saved_game.h"
#include "tests/support/test_device.h"
#include "tools/player/checks.h"
#include "tools/player/console.h"
#include "tools/player/monkey.h"

namespace player {
namespace {

using runtime::saved::slotKey;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The macro must expand to a string literal, because it is joined to the literal after it at
// compile time.
const std::filesystem::path publishDir = CELLARMOOR_BUILD_DIR "/Publish";
const std::filesystem::path level1Walkthrough = CELLARMOOR_SOURCE_DIR "/levels/level1/walkthrough.play";

/// Runs commands parted by semicolons until one fails, and gives the last answer.
Json run(Player& game, const std::string& commands) {
    // Each command gets a Console of its own, so only the game carries state from one command to
    // the next. The loop stops at the first failure with that answer still in last, and so the
    // returned JSON is the one that errorOf reads.
    Console::Answer last;
    for (const std::string& command : splitAt(commands, ';')) {
        last = Console(game).answer(splitWords(command));
        if (!last.error.empty()) break;
    }
    return Json::parse(last.json);
}

// An empty result means that each command in the list succeeded. Otherwise it is the message of
// the first that failed; those after it were not run.
std::string errorOf(Player& game, const std::string& commands) {
    return run(game, commands).value("error", "");
}

// Searches depth first and gives null if no node fits. A node with "mirror" is passed over, but
// its children are still searched. The pointer leads into the tree that was passed in, so it must
// not outlive it. Each node needs "name" and "children", since [] on a const Json may not meet a
// missing key.
const Json* findNode(const Json& node, const std::string& name) {
    if (node["name"] == name && !node.contains("mirror")) return &node;
    for (const Json& child : node["children"]) {
        if (const Json* found = findNode(child, name)) return found;
    }
    return nullptr;
}

class PlayerTest : public testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP leaves SetUp and keeps the test body from running, so a checkout without
        // built levels skips these tests instead of failing them.
        if (!std::filesystem::exists(publishDir / game.navigator.packageOf(1))) GTEST_SKIP() << "level 1 is not built";
        // Test bodies rely on this: they begin with level 1 open and playing.
        ASSERT_EQ(errorOf(game, "open 1; play"), "");
    }

    Player game{{.publish = publishDir}};
    support::TempDir scratch;
};

TEST_F(PlayerTest, FailuresSayWhatWasInTheWay) {
    // The rows share one game, so what an earlier row did still holds for the later ones, such as
    // the item taken in the fourth.
    const std::pair<std::string, std::string> cases[] = {
        {"click 1", "click takes X Y"},
        {"wait soon", "not a number"},
        {"goto main2", "key_hitted1"},
        {"goto zoom4; take 1; goto zoom6; drag 1 treeMc", "is for \"zoom2\""},
        {"expect flag tool_hited", "no flag tool_hited"},
        {"tap pausebut; tap downbtn", "covered by pauseMc"},
    };
    for (const auto& [commands, message] : cases) EXPECT_THAT(errorOf(game, commands), HasSubstr(message)) << commands;
}

TEST_F(PlayerTest, TreeGivesAPointOnlyWhileAPressWouldArrive) {
    const auto pointOf = [&](const std::string& name) {
        // The lambda returns a copy of the point, as the tree is a temporary that dies at the end
        // of this statement.
        return findNode(run(game, "tree")["tree"], name)->at("point");
    };
    run(game, "goto zoom4");
    const Json digger = pointOf("pt1");
    ASSERT_TRUE(digger.is_array());
    // Pressing exactly at the reported point must take the digger. Until that take has settled,
    // input is held back, so a button that is in plain view has a null point.
    run(game, "click " + digger[0].dump() + " " + digger[1].dump());
    EXPECT_TRUE(pointOf("downbtn").is_null());
    EXPECT_EQ(errorOf(game, "settle; expect holds 1"), "");
    EXPECT_TRUE(pointOf("downbtn").is_array());
    EXPECT_TRUE(pointOf("pt1").is_null());
}

TEST_F(PlayerTest, DialGoesRoundWhenTheCodeShowsAlready) {
    // The closing sounds command empties the list, so whatever the next run reports was made by
    // the second dialling alone.
    run(game, "goto zoom14; dial 5 3 4 2; sounds");
    EXPECT_FALSE(run(game, "dial 5 3 4 2; sounds")["sounds"].empty());
    // The last digit dialled is 2, and after a full turn N4 must stand on that frame again.
    EXPECT_EQ(game.hand.find("N4").front()->frame(), 2);
}

TEST_F(PlayerTest, ScrollingBringsAStrayItemHomeAndDragScrollsBackToIt) {
    // The pointer lifts the item from its slot, carries it over the scene and leaves the stage
    // without an up. The wheel then has to bring the stray back into its column.
    run(game, "goto zoom4; take 1; goto zoom2; down 40 50; move 400 100; leave; move 40 300; wheel 10; settle");
    const Clip& slot = *HostedLevel(game.session.stage()).slotShowing(1);
    EXPECT_EQ(slot.pose().x, slot.placement().pose.x);
    // The slot is now above the top edge of the stage, so the drag below can only reach it by
    // scrolling back first.
    EXPECT_LT(slot.stageBounds().bottom(), 0);
    EXPECT_EQ(errorOf(game, "drag 1 mudMc.thit; expect flag tool_hitted"), "");
}

TEST_F(PlayerTest, InvariantsNoticeADamagedInventory) {
    ASSERT_EQ(errorOf(game, "goto zoom4; take 1; expect consistent"), "");
    // Opening the same package and name gives the record that the running game uses, so damage
    // done here is seen by the next command.
    engine::Record& record =
        game.session.stage().records().open(game.navigator.packageOf(1), runtime::saved::recordName);
    // Puts one key wrong, asks for the verdict and repairs the key, so that the cases do not add
    // up.
    const auto errorWith = [&](const std::string& key, const engine::Value& damage, const engine::Value& repair) {
        record.set(key, damage);
        std::string error = errorOf(game, "expect consistent");
        record.set(key, repair);
        return error;
    };
    const engine::Value digger = record.values().at(slotKey(1));
    // Slot 1 still holds the digger, so a copy in slot 2 makes two of it. Below, a copy in slot 3
    // leaves slot 2 empty between them, and clearing slot 1 leaves a digger that was taken but is
    // nowhere.
    EXPECT_THAT(errorWith(slotKey(2), digger, engine::List{}), HasSubstr("held 2 times"));
    EXPECT_THAT(errorWith(slotKey(3), digger, engine::List{}), HasSubstr("gap"));
    EXPECT_THAT(errorWith(slotKey(1), engine::List{}, digger), HasSubstr("1 Digger is lost"));

    // One filled place accounts for one bug, whichever it is, but not for two.
    record.set("bug_hitted1", true);
    record.set("bug_taken2", true);
    EXPECT_EQ(errorOf(game, "expect consistent"), "");
    // Two bugs are now taken against one filled place, and none is in the inventory, so one is
    // missing.
    EXPECT_THAT(errorWith("bug_taken3", true, false), HasSubstr("Bug is lost"));

    // Nothing is playing that would give input back, so a lock at this point is an error in
    // itself.
    findController(game.session.stage())->setInput(false, false);
    EXPECT_THAT(errorOf(game, "expect consistent"), HasSubstr("locked"));
}

TEST_F(PlayerTest, TheClockAndTheMusicSwitchFollowWhatThePlayerCanPlayAndHear) {
    // Gives the played seconds in the record after the commands, or -1 if none were ever stored.
    const auto seconds = [&](const std::string& commands) {
        return run(game, commands + "; record")["record"].value("timeCount", -1);
    };
    const auto musicSwitch = [&] { return findNode(run(game, "tree")["tree"], "btnMute")->at("frame"); };
    const int start = seconds("wait 2000");
    EXPECT_EQ(musicSwitch(), 1);

    // Away for ten seconds, then five more behind the shell's pause screen.
    EXPECT_EQ(seconds("deactivate; wait 10000; activate; wait 5000"), start);
    EXPECT_EQ(musicSwitch(), 2) << "the music stopped with the pause";
    // Tapping MC ends the pause, and from there the clock counts again: 3000 ms add exactly 3 to a
    // count that stood still for 15 seconds.
    EXPECT_EQ(seconds("tap MC; wait 3000"), start + 3);

    // Empties the list of sounds, so that the next answer holds only what the switch itself
    // starts.
    run(game, "sounds");
    EXPECT_EQ(run(game, "tap btnMute; sounds")["sounds"], Json::array({"soundBg"}));
    EXPECT_EQ(musicSwitch(), 1);
}

TEST_F(PlayerTest, ContinueCheckRestartsWithinAStep) {
    // With its take folded into the step before, the paddle is left behind by a restart while the digger works.
    std::string text = support::readFile(level1Walkthrough);
    const std::string heading = "step paddle_taken\n";
    // If the heading were no longer in the walkthrough, find would give npos and erase would
    // throw, so the test cannot pass on an unchanged text.
    text.erase(text.find(heading), heading.size());
    support::writeFile(scratch.path() / "folded.play", text);
    const Walkthrough folded(scratch.path() / "folded.play", 1);
    const Checks checks(folded, publishDir, scratch.path() / "replay.play");

    // Played in one go, the folded walkthrough still wins. Only the check that restarts between
    // actions can notice the fault.
    EXPECT_NO_THROW(checks.win());
    EXPECT_THAT([&] { checks.resume(); }, ThrowsMessage<std::runtime_error>(HasSubstr("item 2 is not held")));
}

TEST_F(PlayerTest, JournalReplaysTheMonkeysGame) {
    const Walkthrough walkthrough(level1Walkthrough, 1);
    walkthrough.playUntil(game, "key_hitted1");
    Monkey monkey(game, walkthrough, 7);
    for (int count = 0; count < 1000; ++count) monkey.act(walkthrough.steps().front());
    game.navigator.resume(1);
    game.session.writeJournal(scratch.path() / "journal.play");

    // This player has not opened a level, so the journal alone must bring it to the same state.
    Player again({.publish = publishDir});
    std::ostringstream output;
    ASSERT_TRUE(Console(again).runScript(scratch.path() / "journal.play", output, output));
    EXPECT_EQ(run(again, "record"), run(game, "record"));
    // The record holds only what is saved; the tree also shows differences in what stands on the
    // stage.
    EXPECT_EQ(run(again, "tree"), run(game, "tree"));
}

TEST_F(PlayerTest, ScriptEndsAtItsFirstFailureAndABlindConsoleRefusesNames) {
    support::writeFile(scratch.path() / "s.play", "goto zoom4 # a comment\n\ntake 1\nexpect lacks 1\ngoto main1\n");
    Console console(game);
    std::ostringstream answers;
    std::ostringstream errors;
    EXPECT_FALSE(console.runScript(scratch.path() / "s.play", answers, errors));
    EXPECT_EQ(splitAt(answers.str(), '\n').size(), 3U);
    EXPECT_THAT(errors.str(), AllOf(HasSubstr("s.play:4"), HasSubstr("zoom4"), HasSubstr("1 Digger")));

    console.blindfold();
    EXPECT_NE(console.answer(splitWords("look")).error, "");
    EXPECT_EQ(console.answer(splitWords("wait 10")).error, "");
}

TEST(PlayerMenu, OpensALevelOnAnyPageOfTheGrid) {
    const support::TempDir publish;
    // Works on a copy, because Product.xml is replaced below and the built folder serves the other
    // tests.
    std::filesystem::copy(publishDir, publish.path(), std::filesystem::copy_options::recursive);
    std::string rows;
    for (int row = 1; row <= 17; ++row) {
        rows += fmt::format(R"(<Layer Title="Row {0}" Thumb="Thumb/1.png" pathSWF="row{0}.cmpk"/>)", row);
    }
    support::writeFile(publish.path() / "Product.xml", "<Product><Level>" + rows + "</Level></Product>");
    const std::filesystem::path level1 = publishDir / Player({.publish = publishDir}).navigator.packageOf(1);
    if (!std::filesystem::exists(level1)) GTEST_SKIP() << "level 1 is not built";
    // Only the rows that are opened need a package, and level 1 stands in for each of them.
    for (const int row : {9, 17, 2}) std::filesystem::copy(level1, publish.path() / fmt::format("row{}.cmpk", row));

    Player game{{.publish = publish.path()}};
    // The rows go up to 17 and then back to 2, so a level must open whichever row was opened
    // before it.
    EXPECT_EQ(errorOf(game, "open 9; open 17; open 2"), "");
}

}  // namespace
}  // namespace player
