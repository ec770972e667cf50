/*
 * Drives the whole shell from the start page through the grid into a hosted level and back, after
 * two tests of the catalogue parser alone. Tests write Product.xml and packages into the publish
 * folder before they launch, then tap clips, let time pass and read labels, positions and the log.
 * The menu's label tells where the player is: "start", "menu" for the grid or "game" for a level.
 * Changes to the level are made inside stage().run(), and where they matter to the home button a
 * short wait may follow so that they take effect.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "engine/draw_list.h"
#include "engine/package_file.h"
#include "levels/levels.h"
#include "shell/catalogue.h"
#include "tests/support/shell_rig.h"

namespace {

using namespace std::chrono_literals;
using engine::Clip;
using engine::Point;
using support::ShellRig;
using support::writeFile;
using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

TEST(Catalogue, ShippedOneLeadsToEachLevelOfTheBuildInTurn) {
    const std::filesystem::path publish = CELLARMOOR_BUILD_DIR "/Publish";
    const std::string text = support::readFile(publish / "Product.xml");
    // The shipped file opens with a UTF-8 byte order mark ahead of the XML declaration, and both
    // must survive the build.
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF<?xml"));
    std::vector<std::string> programs;
    for (const shell::CatalogueEntry& row : shell::parseCatalogue(text)) {
        EXPECT_FALSE(row.title.empty());
        // A build of one level packs that one alone.
        if (!std::filesystem::exists(publish / row.package)) continue;
        EXPECT_TRUE(std::filesystem::exists(publish / row.thumbnail)) << row.thumbnail;
        programs.push_back(engine::PackageFile(publish / row.package).readLibrary().program);
    }
    std::vector<std::string> levels;
    for (const runtime::Level& level : levels::all()) levels.push_back(level.name);
    // Comparing the lists whole checks order and number too: a level without a row, or a row out
    // of turn, fails here.
    EXPECT_EQ(programs, levels);
}

// The "stray" layer stands outside a level and "deep" is not a direct child of one, so neither
// gives a row. The fields compared are title, thumbnail and package, in that order.
TEST(Catalogue, TakesOnlyLayersOfLevelsAndReadsAbsentAttributesAsEmpty) {
    EXPECT_THAT(shell::parseCatalogue(R"(<Product><Layer Title="stray"/>
        <Level>text<Layer Title="A &amp; B" pathSWF="a"/><Other><Layer Title="deep"/></Other></Level>
        <Level><Layer Thumb="t"/></Level></Product>)"),
                ElementsAre(FieldsAre("A & B", "", "a"), FieldsAre("", "t", "")));
}

class Menu : public testing::Test, public ShellRig {
protected:
    // The clip names run against the directions: "left_btn" leads to the next page and "right_btn"
    // to the previous one.
    Clip& next() { return menu().child("left_btn"); }
    Clip& previous() { return menu().child("right_btn"); }

    /// The arrows that can be used, such as "<>"; the others must look dimmed.
    std::string arrows() {
        std::string usable;
        for (const auto& [arrow, sign] : {std::pair{&previous(), '<'}, std::pair{&next(), '>'}}) {
            // An arrow counts as usable if a pointer at its centre would hit it and not something
            // else; its opacity must agree, 1 when usable and 0.3 when not.
            const bool reachable = &stage().targetAt(arrow->stageBounds().centre()) == arrow;
            EXPECT_FLOAT_EQ(arrow->pose().alpha, reachable ? 1 : 0.3F);
            if (reachable) usable += sign;
        }
        return usable;
    }
};

TEST_F(Menu, LeadsFromTheLoadingAnimationToAGridWithTitlesAndThumbnails) {
    launch();
    EXPECT_TRUE(logged("loader completed"));
    ASSERT_EQ(menu().label(), "start");
    tap(menu().child("continue_btn"));

    ASSERT_EQ(strip().children().size(), 8U);
    // Columns are 140 apart and rows 180, with four icons to a row: icon 4 stands at 125 + 3 * 140
    // = 545, and icon 6 is the second of the second row, at 265 and 270.
    EXPECT_EQ(icon(1).position(), (Point{125, 90}));
    EXPECT_EQ(icon(4).position(), (Point{545, 90}));
    EXPECT_EQ(icon(6).position(), (Point{265, 270}));
    EXPECT_EQ(icon(6).child("title_txt").text(), "Row 6");
    const engine::Rect picture = icon(6).child("Mc").stageBounds();
    const engine::Rect ground = icon(6).child("Bg").stageBounds();
    // The thumbnail must be fitted to the icon's ground, so their far corners meet within a
    // hundredth of a unit.
    EXPECT_NEAR(picture.right(), ground.right(), 0.01);
    EXPECT_NEAR(picture.bottom(), ground.bottom(), 0.01);
    EXPECT_EQ(arrows(), "");
    EXPECT_THAT(machine.log.problems, ElementsAre());
}

TEST_F(Menu, ChangesNothingAtRest) {
    const auto changesInASecond = [this] {
        // The first call discards the changes of the steps before, so that the second reports
        // those of the idle second alone.
        stage().takeChanged();
        wait(1s);
        return stage().takeChanged();
    };
    launch();
    EXPECT_FALSE(changesInASecond());
    tap(menu().child("continue_btn"));
    EXPECT_FALSE(changesInASecond());
    tap(icon(1));
    EXPECT_FALSE(changesInASecond());
    // The level shown here draws nothing itself, so anything in the list would be a leftover of
    // the grid.
    EXPECT_TRUE(engine::drawList(stage().root()).empty()) << "something is drawn beneath the level";
}

TEST_F(Menu, StaysOnTheLoadingFrameWithoutAUsableCatalogue) {
    for (const std::string_view text : {"missing", "", "not XML", "<Product><Level><Layer"}) {
        SCOPED_TRACE(text);
        writeFile(machine.publishDir / "Product.xml", text);
        // The file is written and then removed, so that the catalogue of the previous round cannot
        // remain.
        if (text == "missing") std::filesystem::remove(machine.publishDir / "Product.xml");
        // The log starts afresh in each round, since exactly one problem is expected per launch.
        machine.log = {};
        launch();
        EXPECT_EQ(menu().child("LoaderMc").frame(), 1);
        EXPECT_TRUE(logged("Product.xml"));
        EXPECT_THAT(machine.log.problems, ElementsAre(HasSubstr("Product.xml")));
    }
}

// A valid catalogue without rows is no failure: the grid opens, offers no arrows and still leads
// home.
TEST_F(Menu, ShowsAnEmptyGridForACatalogueWithoutRows) {
    writeCatalogue(0);
    launchToGrid();
    EXPECT_TRUE(strip().children().empty());
    EXPECT_EQ(arrows(), "");
    tap(menu().child("home_btn"));
    EXPECT_EQ(menu().label(), "start");
}

TEST_F(Menu, AnIconWorksWithoutItsThumbnail) {
    writeFile(machine.publishDir / "broken.png", "\x89PNG and no more");
    // The picture does exist at "../thumb.png", so that path fails because it leaves the publish
    // folder and not because nothing is there.
    std::filesystem::copy(machine.publishDir / "thumb.png", machine.folder.path());
    for (const std::string path : {"absent.png", "broken.png", "../thumb.png", ""}) {
        SCOPED_TRACE(path);
        writeFile(machine.publishDir / "Product.xml",
                  fmt::format(R"(<Product><Level><Layer Thumb="{}" pathSWF="hosted.cmpk"/></Level></Product>)", path));
        launchToGrid();
        EXPECT_TRUE(icon(1).child("Mc").children().empty());
        // The failed thumbnail is reported under its path in quotes, yet the icon still starts its
        // level.
        EXPECT_TRUE(logged('"' + path + "\": "));
        tap(icon(1));
        EXPECT_EQ(menu().label(), "game");
    }
}

TEST_F(Menu, ReturnsToTheSamePageFromALevelButToTheFirstFromTheStartPage) {
    writeCatalogue(9);
    launchToGrid();
    // Eight icons fill a page, so the ninth opens the second page, one page width to the right:
    // 125 + 800 = 925.
    EXPECT_EQ(icon(9).position(), (Point{925, 90}));
    EXPECT_EQ(arrows(), ">");
    tap(next());
    // The strip is caught on its way, near -600 of -800, and has to stand exactly on the page 800
    // ms after the tap.
    wait(380ms);
    EXPECT_NEAR(strip().position().x, -600, 20);
    wait(420ms);
    EXPECT_EQ(strip().position().x, -800);

    tap(icon(9));
    // The level's home button shows on "main1", so the level is brought there before the button is
    // tapped.
    stage().run([&] { level().child("gameMc").show("main1"); });
    wait(20ms);
    tap(menu().child("homeBtn"));
    // Nine children again show that the return did not add the rows a second time.
    EXPECT_EQ(strip().children().size(), 9U);
    EXPECT_EQ(strip().position().x, -800);
    EXPECT_EQ(arrows(), "<");

    // "home_btn" belongs to the grid and leads to the start page; "homeBtn" above is the one shown
    // over a level. Coming in by the start page resets the strip to the first page.
    tap(menu().child("home_btn"));
    tap(menu().child("continue_btn"));
    EXPECT_EQ(strip().position().x, 0);
    EXPECT_EQ(arrows(), ">");
}

TEST_F(Menu, DuringASlideOnlyThePreviousArrowAnswers) {
    // Seventeen rows make three pages, with the strip at 0, -800 and -1600, so the middle page has
    // both arrows.
    writeCatalogue(17);
    launchToGrid();
    tap(next());
    // This tap and the two after it fall within the slide and must all be lost: the strip ends at
    // -800, not -1600, and the menu is still on its grid.
    tap(next());
    tap(icon(4));
    tap(menu().child("home_btn"));
    wait(1s);
    ASSERT_EQ(menu().label(), "menu");
    EXPECT_EQ(strip().position().x, -800);
    EXPECT_EQ(arrows(), "<>");

    tap(next());
    wait(1s);
    EXPECT_EQ(strip().position().x, -1600);
    EXPECT_EQ(arrows(), "<");

    tap(previous());
    wait(500ms);
    // Replaces the running slide with one to the first page. One second after the first tap on the
    // arrow the new slide is still under way, so the icon must not answer yet.
    tap(previous());
    wait(500ms);
    tap(icon(4));
    ASSERT_EQ(menu().label(), "menu") << "the end of the replaced slide was taken for the end of this one";
    wait(500ms);
    EXPECT_EQ(strip().position().x, 0);
    EXPECT_EQ(arrows(), ">");
    tap(icon(4));
    EXPECT_EQ(menu().label(), "game");
}

TEST_F(Menu, ALevelThatFailsToLoadLeadsBackToAWorkingGrid) {
    const std::string package = support::readFile(machine.publishDir / "hosted.cmpk");
    writeFile(machine.publishDir / "cut.cmpk", package.substr(0, package.size() / 2));
    // The package itself is intact, so only its place outside the publish folder can cause the
    // refusal.
    writeFile(machine.folder.path() / "outside.cmpk", package);
    for (const std::string path : {"absent.cmpk", "cut.cmpk", "thumb.png", "../outside.cmpk", ""}) {
        SCOPED_TRACE(path);
        writeFile(machine.publishDir / "Product.xml",
                  fmt::format(R"(<Product><Level><Layer Thumb="thumb.png" pathSWF="{}"/>
                                 <Layer Thumb="thumb.png" pathSWF="hosted.cmpk"/></Level></Product>)",
                              path));
        launchToGrid();
        tap(icon(1));
        ASSERT_EQ(menu().label(), "menu");
        EXPECT_TRUE(logged('"' + path + "\": "));
        // The failure must not leave the grid locked: the neighbouring icon still opens its level.
        tap(icon(2));
        EXPECT_EQ(menu().label(), "game");
    }
}

TEST_F(Menu, AFaultInTheHostedLevelEndsTheLevelAndLeavesItsRecordAsLastCommitted) {
    struct Failing : engine::Behaviour {
        void onFrame(int /*frame*/) override { throw std::runtime_error("the level broke"); }
    };
    // Changes the record and then throws in the same event. Neither change may be kept, so "kept"
    // must stay true and "lost" must not appear.
    const auto failIn = [](engine::Record& record) {
        record.set("kept", false);
        record.set("lost", true);
        throw std::runtime_error("the level broke");
    };
    const struct {
        const char* where;
        std::function<void(Clip& controller, engine::Record& record)> fail;
        const char* scene;
    } cases[] = {
        {"a timer", [&](Clip& controller, engine::Record& record) { controller.after(1ms, [&] { failIn(record); }); },
         "main1"},
        {"a click",
         [&](Clip& controller, engine::Record& record) {
             controller.on(engine::EventType::Click, "fail", [&](const engine::Event&) { failIn(record); });
             tap(controller);
         },
         "main1"},
        {"a frame's script",
         [&](Clip& controller, engine::Record& record) {
             // The behaviour throws as the clip enters "end", which is why this case expects that
             // scene in the report where the others expect "main1".
             controller.behave<Failing>();
             stage().run([&] {
                 record.set("lost", true);
                 controller.show("end");
             });
         },
         "end"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.where);
        machine.log = {};
        launchToGrid();
        tap(icon(1));
        Clip& controller = level().child("gameMc");
        engine::Record& record = level().package().record("abcd");
        // This run ends normally and so commits the state to which the record must return after
        // the fault.
        stage().run([&] {
            controller.show("main1");
            record.clear();
            record.set("kept", true);
        });
        // A weak pointer watches the package without keeping it alive, so it expires only if the
        // menu has let go of everything that held it.
        const std::weak_ptr<engine::Package> package = level().package().weak_from_this();

        each.fail(controller, record);
        wait(20ms);
        ASSERT_EQ(menu().label(), "menu");
        EXPECT_TRUE(package.expired());
        EXPECT_THAT(machine.log.problems,
                    ElementsAre(AllOf(HasSubstr("hosted.cmpk"), HasSubstr(fmt::format("\"{}\"", each.scene)),
                                      HasSubstr("the level broke"))));
        const engine::Record::Values committed{{"kept", true}};
        // Opening the records anew from the data folder checks what was stored, not what the ended
        // level had in memory.
        EXPECT_EQ(engine::Records(machine.dataDir, machine.log).open("hosted.cmpk", "abcd").values(), committed);
        tap(icon(1));
        EXPECT_EQ(menu().label(), "game");
    }
}

// Errors are turned into a return to the grid only while a level is hosted; one raised by the menu
// itself afterwards must pass through to the caller.
TEST_F(Menu, AFaultOfTheShellStillEndsTheAppOnceTheLevelIsLeft) {
    launchToGrid();
    tap(icon(1));
    stage().run([&] { level().child("gameMc").show("main1"); });
    wait(20ms);
    tap(menu().child("homeBtn"));
    ASSERT_EQ(menu().label(), "menu");
    stage().run([&] { menu().after(1ms, [] { throw std::runtime_error("the menu broke"); }); });
    EXPECT_THROW(wait(20ms), std::runtime_error);
}

TEST_F(Menu, ThePercentageBarFollowsTheLoad) {
    launchToGrid();
    // The pointer goes down without being released, which leaves the test time to take hold of the
    // bar while it is still on frame 1.
    stage().pointerDown(icon(1).stageBounds().centre());
    // Held on to, since the bar leaves the stage in the very event that fills it.
    const auto bar = menu().child("loader_mc").shared_from_this();
    EXPECT_EQ(bar->frame(), 1);
    wait(20ms);
    EXPECT_EQ(bar->frame(), 100);
}

// The button shows on "main1" and "cong". The controller's label decides where there is a
// controller, but the root's help hides the button even when the controller stands on "main1";
// without a controller the root's own label counts.
TEST_F(Menu, TheHomeButtonFollowsTheLevelsLabels) {
    launchToGrid();
    tap(icon(1));
    EXPECT_FALSE(menu().child("homeBtn").isVisible());

    const struct {
        int rootFrame;
        int controllerFrame;
        bool shown;
        const char* page;
    } cases[] = {
        {1, 5, true, "main1"},
        {1, 2, false, "unlabelled, after start"},
        {1, 7, true, "cong"},
        {1, 3, false, "inst"},
        {1, 6, false, "end"},
        {2, 5, false, "main1 under the root's help"},
        {5, 0, true, "main1 without a controller"},
        {4, 0, false, "inst without a controller"},
    };
    for (const auto& each : cases) {
        stage().run([&] {
            level().show(each.rootFrame);
            // The root frames 4 and 5 have no controller, so the 0 in their rows is never used.
            if (Clip* controller = level().find("gameMc")) controller->show(each.controllerFrame);
        });
        EXPECT_EQ(menu().child("homeBtn").isVisible(), each.shown) << each.page;
    }
}

TEST_F(Menu, GoingHomeEndsAllThatTheLevelRunsEvenUnderItsInputLock) {
    launchToGrid();
    // Taken on the grid before the first visit. Comparing with these counts after two visits shows
    // a timer or listener left behind by either.
    const std::size_t timers = stage().scheduler().timerCount();
    const std::size_t listeners = stage().root().listenerCount();
    for (int visit = 0; visit < 2; ++visit) {
        tap(icon(1));
        const std::weak_ptr<engine::Package> package = level().package().weak_from_this();
        stage().run([&] {
            Clip& controller = level().child("gameMc");
            controller.show("main1");
            // Input is locked for the level, yet the home button must still answer.
            controller.setInput(false, false);
            controller.every(1s, [] {});
            // The listener sits on the root, which outlives the level, but names the controller as
            // its owner and must go with it.
            stage().root().on(
                engine::EventType::Release, "drop", [](const engine::Event&) {}, &controller);
        });
        wait(20ms);
        // Forgets the sounds so far, so that leaving must account for exactly one "stop" and one
        // release.
        machine.audio = {};
        tap(menu().child("homeBtn"));

        ASSERT_EQ(menu().label(), "menu");
        EXPECT_TRUE(package.expired());
        EXPECT_THAT(machine.audio.names, ElementsAre("stop"));
        EXPECT_EQ(machine.audio.released.size(), 1U);
        EXPECT_EQ(stage().scheduler().timerCount(), timers);
        EXPECT_EQ(stage().root().listenerCount(), listeners);
    }
}

}  // namespace
