/*
 * Runs the app's outer shell from launch to quit and checks its adverts, its rating prompt, its
 * pause cover and how it copes with broken packages and services. The fixture starts the app on a
 * simulated device, moves its time forward, and then reads the display tree, the log, the sounds
 * and the opened pages. The device outlives a launch, so its log and stored data carry over to the
 * next one within a test. Calendar time is set apart from the stage's clock and has to be moved
 * before a launch. The last test builds its own stage in order to put in services that throw.
 */
#include "shell/shell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/draw_list.h"
#include "engine/loader.h"
#include "tests/support/shell_rig.h"

namespace {

using namespace std::chrono_literals;
using engine::Clip;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

// The last entry is the store's identifier, which must turn up in the log and in the page opened
// for a rating.
const shell::Identifiers accounts{"publisher", "banner", "interstitial", "org.example.cellarmoor"};

class Shell : public testing::Test, public support::ShellRig {
protected:
    // Gives null when the stage has no such child, so tests can also check that something is
    // absent.
    Clip* view(std::string_view name) { return stage().root().find(name); }
    Clip& notice() { return shell().child("ad_load"); }
    // Takes a time on the stage's own clock and waits for the rest. Waits made earlier in a test
    // therefore do not shift the later checks, but the time must not lie in the past.
    void waitUntil(engine::Millis time) { wait(time - stage().scheduler().now()); }

    /// Starts the app some time later and presses the back key; tells whether that brought up the rating dialog.
    bool asksAfter(std::chrono::hours absence) {
        today += absence;
        launch(accounts);
        // The launch alone must not bring up the dialog; only the back key may.
        EXPECT_EQ(view("RatingDialog"), nullptr);
        stage().back();
        const bool asks = view("RatingDialog") != nullptr;
        // The back key does exactly one of two things: it asks, or it quits.
        EXPECT_NE(stage().quitRequested(), asks);
        return asks;
    }
};

TEST_F(Shell, WithoutIdentifiersThereIsNeitherAdvertNorPrompt) {
    launch();
    // Three days are well past the one day after which the prompt is due, so its absence comes
    // from the missing identifiers and not from the date.
    today += 72h;
    launch();
    waitUntil(601s);
    EXPECT_TRUE(engine::drawList(notice()).empty());
    waitUntil(604s);
    stage().back();
    // The shell itself is the only child, which rules out banner, interstitial and dialog
    // together.
    EXPECT_EQ(stage().root().children().size(), 1U);
    EXPECT_TRUE(logged("state: unasked"));
    EXPECT_TRUE(stage().quitRequested());
}

TEST_F(Shell, TheBannerStandsInTheTopRightCorner) {
    launch(accounts);
    EXPECT_TRUE(logged("Ad Received"));
    ASSERT_NE(view("HouseBanner"), nullptr);
    // Probes the edges by comparing identities: the left edge lies between 470 and 485, the lower
    // one between 45 and 60.
    EXPECT_EQ(&stage().targetAt({485, 45}), view("HouseBanner"));
    EXPECT_NE(&stage().targetAt({470, 45}), view("HouseBanner"));
    EXPECT_NE(&stage().targetAt({485, 60}), view("HouseBanner"));
}

TEST_F(Shell, TheThreeAdvertTimersDriftApart) {
    launchToGrid(accounts);
    // Showing the notice repeats after 600 s, hiding it after 602 s and the interstitial after 603
    // s, each on its own. In the first cycle the notice stays for 2 s, but in the second it shows
    // at 1200 s and hides at 1204 s, so it stays for 4 s. The checks stand 50 ms to either side of
    // each moment.
    for (const int cycle : {1, 2}) {
        SCOPED_TRACE(cycle);
        waitUntil(cycle * 600s - 50ms);
        EXPECT_FALSE(notice().isVisible());
        wait(100ms);
        EXPECT_TRUE(notice().isVisible());
        EXPECT_FALSE(engine::drawList(notice()).empty());
        EXPECT_EQ(notice().position(), (engine::Point{150, 150}));
        EXPECT_EQ(stage().targetAt({200, 165}).name(), "Btn") << "the notice takes presses";

        waitUntil(cycle * 602s - 50ms);
        EXPECT_TRUE(notice().isVisible());
        wait(100ms);
        EXPECT_FALSE(notice().isVisible());

        waitUntil(cycle * 603s - 50ms);
        EXPECT_EQ(view("HouseInterstitial"), nullptr);
        wait(100ms);
        ASSERT_NE(view("HouseInterstitial"), nullptr);
        // The interstitial covers the menu, so this tap must not start a game.
        tap(icon(1));
        EXPECT_EQ(menu().label(), "menu");
        // Must be closed here, or the next cycle would find it still on the stage before its time.
        tap(view("HouseInterstitial")->child("close"));
    }
}

TEST_F(Shell, InterstitialsDoNotPileUpWhileThePlayerIsAway) {
    launch(accounts);
    waitUntil(604s);
    stage().deactivate();
    EXPECT_TRUE(logged("interstitial_leftApplicationHandler"));
    // Within this hour lie five more multiples of 603 s, from 1206 s to 3618 s. One click on close
    // must still leave no interstitial behind.
    wait(1h);
    tap(stage().root().child("HouseInterstitial.close"));
    EXPECT_EQ(view("HouseInterstitial"), nullptr);
}

TEST_F(Shell, AdvertsThatFailToLoadShowNothing) {
    // Only the publisher is given, so the service is set up but both adverts fail. The banner's
    // clip exists and stays hidden, while the interstitial never reaches the stage.
    launch({.publisher = "publisher"});
    waitUntil(604s);
    EXPECT_THAT(machine.log.lines, IsSupersetOf({"ERROR: 2", "inter", "Error2"}));
    EXPECT_FALSE(stage().root().child("HouseBanner").isVisible());
    EXPECT_EQ(view("HouseInterstitial"), nullptr);
}

TEST_F(Shell, TheBackKeyAsksForARatingAfterADayAndQuitsOnceItIsAnswered) {
    const struct {
        const char* button;
        const char* event;
        bool asksAgain;
    } answers[] = {{"later", "selectedLater", true},
                   {"cancel", "dialogCancelled", true},
                   {"decline", "selectedDecline", false},
                   {"rate", "selectedRate", false}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.button);
        // A folder of its own gives each answer a device without stored data, so the day is
        // counted anew although the calendar runs on.
        machine.dataDir = machine.folder.path() / answer.button;
        EXPECT_FALSE(asksAfter(0h));
        // 23 h are too few, and the launch made then does not restart the count: one hour later
        // the full day is reached.
        EXPECT_FALSE(asksAfter(23h));
        ASSERT_TRUE(asksAfter(1h));
        tap(view("RatingDialog")->child(answer.button));
        EXPECT_THAT(machine.log.lines, Contains(answer.event));
        EXPECT_TRUE(stage().quitRequested());

        // After an answer the day starts again. "later" and "cancel" ask once more after 24 h,
        // while "decline" and "rate" end the asking for good.
        EXPECT_FALSE(asksAfter(23h));
        EXPECT_EQ(asksAfter(1h), answer.asksAgain);
    }
    EXPECT_THAT(machine.log.lines, Contains("applicationIdRetrieved::org.example.cellarmoor"));
    // One page for four answers: only "rate" opens the store.
    EXPECT_THAT(machine.pages, ElementsAre(HasSubstr(accounts.store)));
}

TEST_F(Shell, DeactivationSilencesAndCoversTheAppUntilItsButtonIsClicked) {
    launchToGrid();
    waitUntil(601s);
    // Leaves and returns twice without a click between, to show that one click on the cover is
    // enough to remove it.
    stage().deactivate();
    stage().activate();
    stage().deactivate();
    stage().activate();
    EXPECT_FALSE(notice().isVisible());
    // Coming back is not enough: the cover still takes the press, and the menu stays where it is.
    tap(icon(1));
    EXPECT_EQ(menu().label(), "menu");

    tap(shell().child("pauseMc.MC"));
    EXPECT_EQ(menu().label(), "menu") << "the click fell through to an icon";
    EXPECT_THAT(machine.audio.names, ElementsAre("stop", "stop"));
    tap(icon(1));
    EXPECT_EQ(menu().label(), "game");
}

TEST_F(Shell, GoesOnWithoutItsMenuButNotWithoutItself) {
    // The menu's package is made unreadable. The shell reports it and carries on with an empty
    // container and its banner.
    support::writeFile(machine.publishDir / "docMain.cmpk", "not a package");
    launch(accounts);
    EXPECT_TRUE(shell().child("Cont").children().empty());
    EXPECT_TRUE(logged("Shell Error: "));
    EXPECT_THAT(machine.log.problems, ElementsAre(HasSubstr("docMain.cmpk")));
    EXPECT_NE(view("HouseBanner"), nullptr);
    EXPECT_FALSE(stage().quitRequested());

    std::filesystem::remove(machine.publishDir / "Shell.cmpk");
    launch(accounts);
    // The problems of the first launch are still in the log, so this looks for the new one among
    // them. Without its own package the shell can only quit.
    EXPECT_THAT(machine.log.problems, Contains(HasSubstr("Shell.cmpk")));
    EXPECT_TRUE(stage().quitRequested());
}

/// A network whose every request throws.
struct BrokenAds : shell::AdService {
    // Claims support, since the shell has to get as far as the requests that throw.
    bool isSupported() const override { return true; }
    bool supportsInterstitials() const override { return true; }
    std::string version() const override { return "0"; }
    void initialise(const std::string&) override {}
    std::shared_ptr<shell::Advert> createBanner(const std::string&, shell::AdvertEvents) override {
        throw std::runtime_error("no banner");
    }
    std::shared_ptr<shell::Advert> createInterstitial(const std::string&, shell::AdvertEvents) override {
        throw std::runtime_error("no interstitial");
    }
};

/// A store that reviews in the app, which the local service cannot, and that fails while it is set up.
struct ReviewingStore : shell::RatingService {
    bool isSupported() const override { return true; }
    std::string version() const override { return "0"; }
    std::string installer() const override { return "store"; }
    void setConditions(Conditions) override {}
    void setListener(std::function<void(const Event&)>) override {}
    void setApplicationId(const std::string&) override {}
    // Fails during the set-up, after which the shell must still be able to use the rest of the
    // service.
    void reportLaunch() override { throw std::runtime_error("no launch"); }
    State state() const override { return State::Unasked; }
    // State, date, review and dialog go into one list, so the test can check their order as well
    // as their presence.
    void setState(State state) override { calls.emplace_back(nameOf(state)); }
    void setLastPromptDate(std::chrono::system_clock::time_point) override { calls.emplace_back("date"); }
    // Makes the prompt due at once, without a day having to pass.
    bool hasMetConditions() const override { return true; }
    bool supportsInAppReview() const override { return true; }
    void requestInAppReview() override { calls.emplace_back("review"); }
    void showDialog() override { calls.emplace_back("dialog"); }

    std::vector<std::string> calls;
};

TEST_F(Shell, ServicesThatThrowStopNeitherTheMenuNorTheInAppReview) {
    BrokenAds ads;
    ReviewingStore store;
    // The services are declared before the stage and so are destroyed after it, which keeps them
    // alive as long as the programs that use them.
    engine::Stage own(machine.device(), shell::programs({ads, store, accounts}));
    engine::loadPackage(own.root(), "Shell.cmpk", {.onComplete = [&](auto root) { own.root().add(root); }});
    // Goes past 603 s, so that the interstitial is requested and throws too.
    own.runFor(604s);
    EXPECT_THAT(machine.log.lines,
                IsSupersetOf({"ERROR::no launch", "no banner", "no interstitial", "loader completed"}));
    own.back();
    // The review takes the place of the dialog. The date and the state "later" are stored after
    // the request.
    EXPECT_THAT(store.calls, ElementsAre("review", "date", "later"));
}

}  // namespace
