/*
 * Keeps a level's music, effects and clock in step with the switches that show them. interaction()
 * arms the buttons and a one-second timer, and stop() cancels that timer and silences the level.
 * The switch states live in Data, where playsound() reads them too. Silence can come from
 * elsewhere, so the audio's count of stop-alls is compared after events with the count noted last.
 */
#include "runtime/controls.h"

#include <fmt/format.h>

#include <utility>

#include "engine/stage.h"
#include "runtime/game_mc.h"

namespace runtime {
namespace {

using engine::Clip;
using engine::Event;
using engine::EventType;

void showSwitch(Clip& button, bool on) {
    button.show(on ? 1 : 2);
}

}  // namespace

void Controls::interaction() {
    Clip& controller = game_.clip();
    Data& data = game_.data();
    data.bgsoundon = true;
    data.effctsound = true;
    pausevar_ = false;
    gsound_ = false;
    heardAfter_ = controller.stage().audio().stops();
    // stop() leaves this watcher in place, so only the first call registers it; another would add
    // a second one.
    if (!std::exchange(watching_, true)) controller.afterEachEvent([this] { followSilence(); });
    // A pause within these 200 ms keeps the music from starting here. soundreset() then starts it,
    // as gsound_ is set by that time.
    controller.after(200ms, [this] {
        gsound_ = true;
        if (!pausevar_) soundActions(game_.data().bgsoundon);
    });

    id_ = controller.every(1000ms, [this] { timerfun(); });
    controller.child("timeText").setText(data.hasSavedGame() ? "" : "0:0");

    const auto arm = [&](std::string_view name, EventType type, std::string_view handler,
                         const engine::Action& action) {
        Clip& button = controller.child(name);
        button.setHand(true);
        button.on(type, handler, [action](const Event&) { action(); });
    };
    arm("btnMute", EventType::Click, "soundActions", [this] { soundActions(!game_.data().bgsoundon); });
    arm("effectsoundbtn", EventType::Click, "effectsoundActions", [this] { effectsoundActions(); });
    arm("pausebut", EventType::Press, "pauseGame", [this] { pauseGame(); });
}

void Controls::stop() {
    Clip& controller = game_.clip();
    stopAllSound();
    controller.stage().scheduler().cancel(id_);
    controller.child("btnMute").off(EventType::Click, "soundActions");
    controller.child("pausebut").off(EventType::Press, "pauseGame");
}

void Controls::timerfun() {
    // Time behind the shell's pause screen, an advert or another app cannot be played.
    if (pausevar_ || !game_.clip().stage().isPlayable()) return;
    game_.data().countSecond();
    // Minutes are not split into hours: 3725 seconds show as "62:05".
    const int seconds = game_.data().timeCount();
    if (Clip* field = game_.clip().find("timeText"))
        field->setText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void Controls::playsound(std::string_view name) {
    const Data& data = game_.data();
    if (!data.effctsound || (game_.level().effectsNeedMusic && !data.bgsoundon)) return;
    game_.clip().package().playSound(name, data.volumse);
}

void Controls::soundActions(bool on) {
    game_.data().bgsoundon = on;
    showSwitch(game_.clip().child("btnMute"), on);
    if (!on) {
        stopAllSound();
    } else if (gsound_) {
        game_.clip().package().loopSound("soundBg");
    }
    // Noted last, so that stop-alls made until now, such as those while the music was off, do not
    // switch it off again after the event.
    heardAfter_ = game_.clip().stage().audio().stops();
}

void Controls::followSilence() {
    Data& data = game_.data();
    // Stop-alls from pauseGame() and effectsoundActions() count as well: neither touches
    // bgsoundon, and the music switch goes off through this check.
    if (!data.bgsoundon || game_.clip().stage().audio().stops() == heardAfter_) return;
    data.bgsoundon = false;
    if (Clip* button = game_.clip().find("btnMute")) showSwitch(*button, false);
}

void Controls::effectsoundActions() {
    Data& data = game_.data();
    data.effctsound = !data.effctsound;
    showSwitch(game_.clip().child("effectsoundbtn"), data.effctsound);
    // The music falls silent too, and its switch follows.
    if (!data.effctsound) stopAllSound();
}

void Controls::pauseGame() {
    pausevar_ = true;
    game_.clip().child("pauseMc").show(2);
    stopAllSound();
}

void Controls::soundreset() {
    // Before the music is ready, soundActions() only sets the switch; with the pause cleared, the
    // timer from interaction() then starts the music.
    pausevar_ = false;
    soundActions(true);
}

void Controls::stopAllSound() {
    game_.clip().stage().audio().stopAll();
}

}  // namespace runtime
