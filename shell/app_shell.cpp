/*
 * Runs the outermost clip: it prepares the rating service on construction, then sets up pausing,
 * the advert timers and the banner, and loads the main menu. The methods that call the services
 * run through `guarded`, which turns an exception into a debug line so that the shell carries on.
 * The pause screen is a behaviour of its own, and the shell drives it only by choosing its frame.
 */
#include "shell/app_shell.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <utility>

#include "engine/loader.h"
#include "engine/stage.h"

namespace shell {
namespace {

using namespace std::chrono_literals;
using engine::EventType;

// The three timers run with periods of their own, so their distance grows. The first round falls
// at 600, 602 and 603 seconds, the second at 1200, 1204 and 1206.
constexpr auto showNoticeEvery = 600s;
constexpr auto hideNoticeEvery = 602s;
constexpr auto interstitialEvery = 603s;
constexpr engine::Point noticePosition{150, 150};

}  // namespace

AppShell::AppShell(engine::Clip& clip, const Services& services) : clip_(clip), services_(services) {
    // The Back key is what leads to the rating prompt.
    const auto onBack = [this](const engine::Event&) { guarded("ERROR::", &AppShell::handleKeys); };
    clip_.stage().root().on(EventType::Back, "handleKeys", onBack, &clip_);
    guarded("ERROR::", &AppShell::init);
}

void AppShell::onFrame(int /*frame*/) {
    // Activation needs no handler: the pause screen stays until the player dismisses it.
    const auto onDeactivate = [this](const engine::Event&) { volFade(); };
    clip_.stage().root().on(EventType::Deactivate, "volFade", onDeactivate, &clip_);

    clip_.every(showNoticeEvery, [this] { guarded("", &AppShell::ad_fun); });
    clip_.every(interstitialEvery, [this] { guarded("", &AppShell::ad_play); });
    clip_.every(hideNoticeEvery, [this] { ad_off(); });

    // Guarded on its own, so that a banner that fails does not keep the menu on the next line from
    // loading.
    guarded("", &AppShell::showBanner);
    ShellMain_fun();
}

void AppShell::init() {
    RatingService& rating = services_.rating;
    debug(fmt::format("Rating supported: {}", rating.isSupported()));
    // Without support no conditions, listener or launch are set up.
    if (!rating.isSupported()) return;
    debug("Rating version: " + rating.version());
    debug(fmt::format("Rating state: {}", nameOf(rating.state())));
    debug("Rating installer: " + rating.installer());
    debug("supported");

    rating.setConditions({.promptsAutomatically = false, .days = 1, .launches = 1});
    // Set before the launch is reported, so that events caused by the report reach the debug log
    // too. An event with a detail is written as "type::detail".
    rating.setListener([this](const RatingService::Event& event) {
        debug(event.detail.empty() ? event.type : event.type + "::" + event.detail);
    });
    rating.setApplicationId(services_.identifiers.store);
    rating.reportLaunch();
}

void AppShell::handleKeys() {
    RatingService& rating = services_.rating;
    debug(fmt::format("state: {}", nameOf(rating.state())));
    // Until the conditions set in `init` are met, pressing Back only writes a debug line.
    if (!rating.hasMetConditions()) return;
    if (rating.supportsInAppReview()) {
        // The store never tells how a review ended, so the prompt counts as put off.
        rating.requestInAppReview();
        rating.setLastPromptDate(std::chrono::system_clock::now());
        rating.setState(RatingService::State::Later);
    } else {
        rating.showDialog();
    }
}

void AppShell::volFade() {
    pauseGame1();
    ad_off();
}

void AppShell::pauseGame1() {
    debug("pause");
    // Choosing this frame is all it takes to cover the app: the condition that `PauseScreen`
    // registers tests for it.
    clip_.child("pauseMc").show(PauseScreen::pausedFrame);
    clip_.stage().audio().stopAll();
}

void AppShell::showBanner() {
    AdService& ads = services_.ads;
    debug(fmt::format("Adverts supported: {}", ads.isSupported()));
    debug("Adverts version: " + ads.version());
    if (!ads.isSupported()) return;

    ads.initialise(services_.identifiers.publisher);
    // Kept in a member so that the banner outlives this method. Its callbacks use the shell and
    // only write debug lines.
    adView_ = ads.createBanner(services_.identifiers.bannerUnit,
                               {.onLoaded = [this] { debug("Ad Received"); },
                                .onError = [this](int code) { debug(fmt::format("ERROR: {}", code)); }});
    // Asked for on both sides of showing, since a network may fill only a view that is on the screen.
    adView_->load();
    adView_->show();
    adView_->load();
}

void AppShell::ad_fun() {
    engine::Clip& notice = clip_.child("ad_load");
    // The notice keeps its times in every build, but announces no advert that will not come.
    notice.child("caption").setVisible(services_.ads.supportsInterstitials());
    notice.moveTo(noticePosition);
    notice.setVisible(true);
}

void AppShell::ad_off() {
    clip_.child("ad_load").setVisible(false);
}

void AppShell::ad_play() {
    // Asked again at each round, so without support the timer runs on but nothing is created.
    if (!services_.ads.supportsInterstitials()) return;
    AdvertEvents events;
    // This may run after `ad_play` has returned, when the guard around that call is gone, so
    // showing gets a guard of its own.
    events.onLoaded = [this] { guarded("", &AppShell::showInterstitial); };
    events.onError = [this](int code) { debug(fmt::format("Error{}", code)); };
    events.onLeftApplication = [this] {
        ad_off();
        debug("interstitial_leftApplicationHandler");
    };
    // Replaces the advert of the round before. It is stored before `load` is called, because
    // `showInterstitial` reads the member and would otherwise find the old advert, or none in the
    // first round.
    interstitial_ = services_.ads.createInterstitial(services_.identifiers.interstitialUnit, std::move(events));
    debug("inter");
    interstitial_->load();
}

void AppShell::showInterstitial() {
    if (!interstitial_->isLoaded()) return;
    // The notice goes away first, so it is not left standing when the advert closes.
    ad_off();
    interstitial_->show();
}

void AppShell::ShellMain_fun() {
    // The outcome arrives through one of the two callbacks. Ownership of the loaded menu passes on
    // to `CompleteSWF_fun`.
    engine::loadPackage(clip_, "docMain.cmpk",
                        {.onComplete = [this](auto menu) { CompleteSWF_fun(std::move(menu)); },
                         .onError = [this](const std::string& error) { ErrorSWF_fun(error); }});
}

void AppShell::CompleteSWF_fun(std::shared_ptr<engine::Clip> menu) {
    // The class name is read from the clip that `add` returns, since `menu` has been moved from by
    // then.
    debug("Shell Complete: " + clip_.child("Cont").add(std::move(menu)).className());
}

void AppShell::ErrorSWF_fun(const std::string& error) {
    debug("Shell Error: " + error);
    // A missing menu is reported as a problem as well as a debug line, unlike a failed service,
    // because the app has nothing to show without it.
    clip_.stage().log().problem("The main menu cannot be loaded: " + error);
}

// Runs one step and stops an exception from going further. What the step did before it threw stays
// done. Something thrown that is not a std::exception still passes through.
void AppShell::guarded(const std::string& prefix, void (AppShell::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& failure) {
        debug(prefix + failure.what());
    }
}

void AppShell::debug(const std::string& line) const {
    clip_.stage().log().debug(line);
}

void PauseScreen::onFrame(int frame) {
    // The cover is registered on the first call only. From then on the condition follows the
    // clip's current frame, so showing a frame is enough to raise or lift it.
    if (!std::exchange(covering_, true)) {
        clip_.stage().addCover(clip_, [this] { return clip_.frame() == pausedFrame; });
    }
    // Armed anew at each arrival on the paused frame, so the button answers for every pause and
    // not just the first.
    if (frame == pausedFrame) clip_.arm(clip_.child("MC"), EventType::Click, [this] { resetpause(); });
}

void PauseScreen::resetpause() {
    // Leaving the paused frame makes the cover's condition false. The sounds that `pauseGame1`
    // stopped are not started again here.
    clip_.show(idleFrame);
}

}  // namespace shell
