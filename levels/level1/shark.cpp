// The shark is fed, and then has two endings: a shot that hits it, or two misses and the bomb.

#include "levels/level1/level1.h"
#include "runtime/mechanism.h"

namespace level1 {
namespace {

constexpr int shots = 2;
/// The frames of its swim on which the shark is in the gun's sight.
constexpr int firstInSight = 80;
constexpr int lastInSight = 110;
/// The children that the shooting needs on its stop frame.
const Need gun{"gun", 2};
const Need swimmer{"shark", lastInSight};

void shootfun(Mechanism& sharkMc) {
    GameMc& game = sharkMc.game();
    int& shotsFired = game.field(bulletCount);
    if (shotsFired == shots) {
        game.data().set(failure);
        game.goTo("zoom29");
        return;
    }
    game.playsound("click");
    ++shotsFired;
    sharkMc.child(gun.child).playFrom(2);
    const int swim = sharkMc.child(swimmer.child).frame();
    if (swim >= firstInSight && swim <= lastInSight) sharkMc.complete();
}

void armGun(Mechanism& sharkMc) {
    sharkMc.onClick(gun.child, [&sharkMc] { shootfun(sharkMc); });
}

void skipGunAfterFailure(Mechanism& sharkMc) {
    if (sharkMc.data().isSet(failure)) sharkMc.clip().show("a5");
}

}  // namespace

Chain shark() {
    return {
        .symbol = "shark_358",
        .steps =
            {
                DropStep{"meat_hitted", lockedUntil(42)},
                DropStep{"gun_hitted", lockedUntil(75, 43)},
                Step{.done = {"success"}, .segment = lockedUntil(111, 76), .arm = armGun, .needs = {gun, swimmer}},
                // The first ending: nothing leads on from frame 111.
                Step{.segment = lockedUntil(178, 112)},
                DropStep{"bomb_hitted", lockedUntil(185, 179)},
                ClickStep{"success", lockedUntil(233, 186)},
            },
        .cues = {{.frame = 75, .script = skipGunAfterFailure}},
    };
}

}  // namespace level1
