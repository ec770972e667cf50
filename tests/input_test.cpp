/*
 * Feeds hand-written SDL events to the input layer and compares what the stage then reports with
 * an expected line of words. The handlers on the stage's root append to a shared list, which
 * takeSeen hands over, so each expectation covers the events since the one before. The last test
 * needs no stage: it checks which addresses may be passed to the browser.
 */
#include "platform/input.h"

#include <fmt/format.h>

#include "platform/browser.h"
#include "tests/support/hand_made.h"

namespace platform {
namespace {

using enum engine::EventType;

/// A window twice as wide as the stage and half as high.
class DeviceEvents : public support::HandMade {
protected:
    DeviceEvents() {
        // The word is copied into the handler, which runs long after this loop is over. These
        // three types also note the place, in stage units; those watched below leave only their
        // name.
        for (const auto& [type, word] : {std::pair{Press, "press"}, {Move, "move"}, {Release, "release"}}) {
            stage.root().on(type, "note", [this, name = word](const engine::Event& event) {
                seen.push_back(fmt::format("{}({},{})", name, event.at.x, event.at.y));
            });
        }
        watch(stage.root(), Leave, "leave");
        watch(stage.root(), Back, "back");
        watch(stage.root(), Activate, "activate");
        watch(stage.root(), Deactivate, "deactivate");
    }

    // With this window size x is halved and y is doubled on the way to the stage: (200,50) arrives
    // as (100,100).
    void send(const SDL_Event& event) { input.handle(event, {1600, 240}); }
    void button(Uint32 type, int x, int y, Uint32 mouse = 0, Uint8 which = SDL_BUTTON_LEFT) {
        send({.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}});
    }
    // SDL gives a finger's place as a share of the window, here the same for both axes: 0.25
    // arrives as (200,120).
    void finger(Uint32 type, SDL_FingerID id, float place, SDL_TouchID screen = 1) {
        send({.tfinger = {.type = type, .touchId = screen, .fingerId = id, .x = place, .y = place}});
    }
    void window(Uint8 change) { send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    Input input{stage};
};

TEST_F(DeviceEvents, TheLeftButtonPressesWhereTheStretchedStageIs) {
    // Neither the right button nor a release without a press may leave a trace, so the expected
    // line starts with the third event.
    button(SDL_MOUSEBUTTONDOWN, 9, 9, 0, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONUP, 9, 9);
    button(SDL_MOUSEBUTTONDOWN, 200, 50);
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 400, .y = 60}});
    // A release at a new place is preceded by a move to it, hence move(300,140) before
    // release(300,140).
    button(SDL_MOUSEBUTTONUP, 600, 70);
    EXPECT_EQ(takeSeen(), "press(100,100) move(200,120) move(300,140) release(300,140)");
}

TEST_F(DeviceEvents, NeitherATouchNorAClickCountsTwice) {
    // SDL can send a touch a second time as a mouse event, marked SDL_TOUCH_MOUSEID, and a click a
    // second time as a touch, marked SDL_MOUSE_TOUCHID. Both copies must be dropped, whether they
    // come before or after the real event.
    button(SDL_MOUSEBUTTONDOWN, 800, 120, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 1, 0.5F);
    finger(SDL_FINGERUP, 1, 0.5F);
    button(SDL_MOUSEBUTTONUP, 800, 120, SDL_TOUCH_MOUSEID);
    EXPECT_EQ(takeSeen(), "press(400,240) release(400,240)");

    finger(SDL_FINGERDOWN, 0, 0.5F, SDL_MOUSE_TOUCHID);
    button(SDL_MOUSEBUTTONDOWN, 800, 120);
    button(SDL_MOUSEBUTTONUP, 800, 120);
    finger(SDL_FINGERUP, 0, 0.5F, SDL_MOUSE_TOUCHID);
    EXPECT_EQ(takeSeen(), "press(400,240) release(400,240)");
}

TEST_F(DeviceEvents, TheFirstFingerKeepsThePointer) {
    finger(SDL_FINGERDOWN, 1, 0.25F);
    finger(SDL_FINGERDOWN, 2, 0.75F);
    // While finger 1 is down, the second finger, the mouse and the pointer's leaving the window
    // change nothing.
    button(SDL_MOUSEBUTTONDOWN, 9, 9);
    window(SDL_WINDOWEVENT_LEAVE);
    finger(SDL_FINGERMOTION, 2, 0.8F);
    finger(SDL_FINGERMOTION, 1, 0.5F);
    finger(SDL_FINGERUP, 1, 0.5F);
    finger(SDL_FINGERUP, 2, 0.8F);
    EXPECT_EQ(takeSeen(), "press(200,120) move(400,240) release(400,240)");
}

TEST_F(DeviceEvents, APressThatEndsElsewhereLeavesTheStage) {
    button(SDL_MOUSEBUTTONDOWN, 0, 0);
    // The release falls at x = -60 on the stage, outside it, so a leave is reported in place of
    // the release.
    button(SDL_MOUSEBUTTONUP, -30, 0);
    EXPECT_EQ(takeSeen(), "press(0,0) leave");

    finger(SDL_FINGERDOWN, 1, 0);
    // Losing the focus ends the press and deactivates once; minimizing after it adds nothing.
    // Finger 1 is forgotten too, though it never rose, or finger 2 could not press.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    finger(SDL_FINGERDOWN, 2, 0);
    EXPECT_EQ(takeSeen(), "press(0,0) leave deactivate activate press(0,0)");
}

TEST_F(DeviceEvents, AHeldKeyGoesBackOnceAndTheWheelScrollsDownWhenPulled) {
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_TAB}) {
        // Of these six events only the first press of Escape and of the Back key count; the
        // repeats and Tab do not.
        for (const Uint8 repeat : {0, 1})
            send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
    }
    EXPECT_EQ(takeSeen(), "back back");

    int notches = 0;
    stage.root().on(Wheel, "note", [&](const engine::Event& event) { notches = event.notches; });
    stage.pointerMove({5, 5});
    // SDL counts a pull towards the user as negative, while the stage's notches grow downwards: -2
    // becomes 2.
    send({.wheel = {.type = SDL_MOUSEWHEEL, .y = -2}});
    EXPECT_EQ(notches, 2);
}

TEST(WebPages, OnlyHttpAndHttpsAddressesReachTheBrowser) {
    using namespace std::string_literals;
    // The string literals carry the s suffix so that the last one keeps its NUL and what follows
    // it. A plain literal would end there and be an acceptable address.
    for (const auto& url :
         {""s, "file:///etc/passwd"s, "javascript:alert(1)"s, "--help"s, " http://example.org"s, "httpx://example.org"s,
          "http://"s, "https:///etc"s, "http://-flag"s, "http://example.org/\nmore"s, "http://example.org/\0more"s}) {
        EXPECT_EQ(webAddress(url), std::nullopt) << url;
    }
    EXPECT_EQ(webAddress("http://example.org/?a=1&b=%20#c"), "http://example.org/?a=1&b=%20#c");
    // A space, a backtick and the two UTF-8 bytes of ö are escaped. The address above passes
    // unchanged: its %20 is not escaped again.
    EXPECT_EQ(webAddress("https://example.org/?t=Two `wörds`"), "https://example.org/?t=Two%20%60w%C3%B6rds%60");
}

}  // namespace
}  // namespace platform
