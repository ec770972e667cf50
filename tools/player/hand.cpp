/*
 * Plays the game as a finger would: finds clips by path, waits until input is possible, and
 * presses or drags at points that can be reached. Session time advances in `waitUntil` through
 * ticks, and `settle`, `waitForInput` and `await` are conditions on top of it. The larger gestures
 * build on the small ones: `drag` reveals a slot, scrolling if need be, and carries it, and `dial`
 * turns wheels by tapping. Clips can disappear during a press or a tick, so code that goes on
 * afterwards looks them up anew or holds a `ClipRef`. Failures say what stood in the way.
 */
#include "tools/player/hand.h"

#include <algorithm>

#include "tools/player/errors.h"
#include "tools/player/sight.h"
#include "tools/player/words.h"

namespace player {
namespace {

using namespace std::chrono_literals;
using engine::Rect;

constexpr Millis longestWait = 60s;
/// Longer than any pause between a cause and its animation.
constexpr Millis longestDelay = 3s;
// The height of the item column that shows at one time, as `scrollTo` uses it.
constexpr float inventoryHeight = 450;

/// Whether the clip plays the loop of a step that is waiting.
bool idles(const Clip& clip, const runtime::Level& tables) {
    const auto chain = std::ranges::find(tables.symbols, clip.className(), &runtime::Chain::symbol);
    if (chain == tables.symbols.end()) return false;
    for (std::size_t step = 0; step < chain->steps.size(); ++step) {
        // Both ends count: a step idles from its stop frame up to and including `idlesUntil`.
        if (clip.frame() >= chain->stopFrameOf(step) && clip.frame() <= chain->steps[step].idlesUntil) return true;
    }
    return false;
}

/// A clip of the level whose playing should come to an end, or null.
const Clip* findAnimation(engine::Stage& stage) {
    if (findController(stage) == nullptr) return nullptr;
    const HostedLevel level(stage);
    const Clip* found = nullptr;
    walk(level.controller(), [&](const Clip& clip) {
        // Symbols marked as loops are left out, since waiting for them to end would be pointless.
        const bool ends = clip.isPlaying() && clip.symbol()->playback != engine::Symbol::Playback::Loop;
        if (ends && !idles(clip, level.tables())) found = &clip;
        return found == nullptr;
    });
    return found;
}

// Names the first condition that is not met, so the order matters: the later lines use clips whose
// existence the earlier ones have established. When everything else holds, a missing overlap is
// the reason left.
std::string whyRefused(const HostedLevel& level, const runtime::DropRule& rule) {
    if (rule.scene != level.label()) return fmt::format("is for \"{}\"", rule.scene);
    if (level.isSet(rule.flag)) return "has fired already";
    for (const auto& gate : rule.gates) {
        // A gate that is unrecorded counts as met, just like one that is set.
        if (!level.isSet(gate) && !level.isUnrecorded(gate)) return "needs " + gate;
    }
    Clip* target = level.controller().find(rule.target);
    if (target == nullptr) return "finds no " + rule.target;
    if (rule.state && !rule.state->holdsFor(*target)) {
        const auto& state = *rule.state;
        return fmt::format("needs {} on {}, not on frame {}", pathOf(*target),
                           state.label.empty() ? fmt::format("frame {}", state.first) : state.label, target->frame());
    }
    if (target->find(rule.hit) == nullptr) return fmt::format("finds no {} in {}", rule.hit, pathOf(*target));
    return fmt::format("needs an overlap with {}{}", pathOf(*target->find(rule.hit)),
                       rule.places.empty() ? "" : " at a free place");
}

std::string whyRefused(const HostedLevel& level, Item item) {
    std::vector<std::string> reasons;
    for (const auto& rule : level.tables().dropRules) {
        if (!accepts(rule, item)) continue;
        // A rule without a flag is named by its target instead.
        const std::string& name = rule.flag.empty() ? rule.target : rule.flag;
        reasons.push_back(fmt::format("the rule of {} {}", name, whyRefused(level, rule)));
    }
    return reasons.empty() ? "no drop rule accepts it" : fmt::format("{}", fmt::join(reasons, "; "));
}

}  // namespace

// Tests before the first tick, so a condition that holds already costs no game time. False means
// that more than the longest wait has passed. The watcher may throw, which ends the wait and the
// command around it.
bool Hand::waitUntil(const std::function<bool()>& condition) {
    for (Millis waited{}; !condition();) {
        if (waited > longestWait) return false;
        const Millis passed = session_.tick();
        waited += passed;
        if (watcher_) watcher_(passed);
    }
    return true;
}

void Hand::settle() {
    engine::Stage& stage = session_.stage();
    Millis lastActive = session_.now();
    // A symbol that idles in a loop keeps the scheduler busy for good, so a long enough calm counts as well.
    const bool settled = waitUntil([&] {
        // The quick way out: nothing is scheduled at all. Otherwise the stage must stay calm for
        // over three seconds, and a lock, a tween or an animation that should end starts that
        // count again.
        if (!stage.scheduler().isBusy()) return true;
        if (isLocked(stage) || stage.scheduler().tweenCount() > 0 || findAnimation(stage) != nullptr) {
            lastActive = session_.now();
        }
        return session_.now() - lastActive > longestDelay;
    });
    // Tested even after success, because an idle scheduler does not prove that input was unlocked.
    if (isLocked(stage)) fail<Fault>("input stays locked, with nothing running to unlock it");
    if (settled) return;
    const Clip* culprit = findAnimation(stage);
    fail("{} never comes to rest (a clip meant to go on needs play=\"loop\")",
         culprit != nullptr ? pathOf(*culprit) : "a tween");
}

void Hand::waitForInput() {
    if (!waitUntil([&] { return !isLocked(session_.stage()); })) fail<Fault>("input stays locked");
}

void Hand::await(const std::string& path, const std::string& frame) {
    Clip* controller = findController(session_.stage());
    // Held as a `ClipRef` because ticks may remove the clip; the condition below checks that it is
    // still there before searching it.
    const engine::ClipRef top = controller != nullptr ? *controller : session_.stage().root();
    const auto shows = [&](const Clip* clip) {
        // A whole number is compared with the frame, other text with the label.
        return isInteger(frame) ? clip->frame() == toInteger(frame) : clip->label() == frame;
    };
    if (waitUntil([&] { return top.get() != nullptr && std::ranges::any_of(search(*top.get(), path), shows); })) return;
    const Clip& clip = findShown(path);
    fail("{} never shows frame {}: it {} frame {} of {}", pathOf(clip), frame,
         clip.isPlaying() ? "is playing" : "stands on", clip.frame(), clip.length());
}

std::vector<Clip*> Hand::find(const std::string& path) const {
    const Clip* controller = findController(session_.stage());
    auto found = controller != nullptr ? search(*controller, path) : std::vector<Clip*>{};
    // Falls back to the whole stage for clips that lie outside the controller.
    if (found.empty()) found = search(session_.stage().root(), path);
    if (!found.empty()) return found;

    if (const auto dot = path.rfind('.'); dot != std::string::npos) {
        // Searching for the holder narrows the message: if `a.b.c` is missing but `a.b` exists, it
        // says that `a.b` has no `c`; if `a.b` is missing too, the inner call reports that. The
        // result is never empty, so callers may use `front`.
        const Clip& holder = *find(path.substr(0, dot)).front();
        fail("{} has no {} on frame {}", pathOf(holder), path.substr(dot + 1), holder.frame());
    }
    fail("there is no {} here, only {}", path, fmt::join(pressable(), ", "));
}

Clip& Hand::findShown(const std::string& path) const {
    // Prefers a clip that shows, but settles for the first match, so that callers can still
    // describe a hidden one.
    const auto found = find(path);
    const auto shown = std::ranges::find_if(found, [](const Clip* clip) { return isShown(*clip); });
    return shown != found.end() ? **shown : *found.front();
}

std::vector<std::string> Hand::pressable() const {
    const Clip* controller = findController(session_.stage());
    std::vector<std::string> paths;
    for (const Clip* clip : targetsIn(controller != nullptr ? *controller : session_.stage().root())) {
        const std::string path = pathOf(*clip);
        if (path.starts_with("mcContent") || path.starts_with("mcScrollbar") || !pressPoint(*clip)) continue;
        const bool tellsFrame = clip->length() > 1;
        paths.push_back(tellsFrame ? fmt::format("{} (frame {})", path, clip->frame()) : path);
    }
    return paths;
}

void Hand::tap(const std::string& path) {
    waitForInput();
    for (const Clip* clip : find(path)) {
        if (const auto point = pressPoint(*clip)) return session_.click(*point);
    }
    // No match could be pressed, so this call serves to fail with the obstacle.
    tap(findShown(path));
}

void Hand::tap(const Clip& clip) {
    const auto point = pressPoint(clip);
    if (!point) fail("{} {}", pathOf(clip), obstacle(clip));
    session_.click(*point);
}

void Hand::scrollTo(const Clip& slot) {
    Clip& controller = *findController(session_.stage());
    const Clip& thumb = controller.child("mcScrollbar.thumb");
    const auto grip = pressPoint(thumb);
    if (!grip) fail("the inventory cannot be scrolled: its thumb {}", obstacle(thumb));

    const Rect track = controller.child("mcScrollbar.track").stageBounds();
    const Rect column = slot.parent()->stageBounds();
    const float depth = slot.stageBounds().centre().y - column.top;
    // Aims to bring the slot to the middle of the visible part. In a column 1450 high, a slot at
    // depth 725 gives (725 - 225) / 1000 = 0.5; slots near either end are clamped to 0 or 1.
    const float fraction = std::clamp((depth - inventoryHeight / 2) / (column.height - inventoryHeight), 0.F, 1.F);
    const Rect held = thumb.stageBounds();
    session_.down(*grip);
    // Moves the pointer by as much as the thumb's top must move, which keeps the grip. With a
    // track at 100, 400 high, and a thumb 80 high at its top, 0.5 puts the thumb at 260, a move of
    // 160.
    session_.move({grip->x, grip->y + track.top + fraction * (track.height - held.height) - held.top});
    session_.up();
    settle();
}

Clip& Hand::reveal(Item item) {
    waitForInput();
    // Looks the slot up at each use, because scrolling lets time pass and an earlier reference
    // might no longer be right.
    const auto slot = [&]() -> Clip& {
        const HostedLevel level(session_.stage());
        if (Clip* shown = level.slotShowing(item)) return *shown;
        fail("{} is {}", level.describe(item), level.holdsItem(item) ? "held, but its slot is hidden" : "not held");
    };
    if (!reaches(slot(), slot().stageBounds().centre())) scrollTo(slot());
    // Guarantees a press point, which `carry` takes without testing.
    if (!pressPoint(slot())) fail("the slot of item {} {}", item, obstacle(slot()));
    return slot();
}

void Hand::carry(Item item, Point to) {
    const Clip& slot = reveal(item);
    const Point grip = *pressPoint(slot);
    const Point centre = slot.stageBounds().centre();
    session_.down(grip);
    // Brings the slot's centre, not the pointer, to `to`. Gripped at x 110 with its centre at 100,
    // a slot bound for 300 needs the pointer at 310.
    session_.move({to.x + grip.x - centre.x, to.y + grip.y - centre.y});
    session_.up();
}

void Hand::drag(const runtime::Items& alternatives, const std::string& path) {
    waitForInput();
    const HostedLevel level(session_.stage());
    const auto item = std::ranges::find_if(alternatives, [&](Item candidate) { return level.holdsItem(candidate); });
    if (item == alternatives.end()) fail("item {} is not held", fmt::join(alternatives, " or "));
    const runtime::ItemRow* row = level.tables().item(*item);
    if (row != nullptr && !row->window.empty()) fail("{} opens \"{}\" and is never dragged", row->name, row->window);

    // First, since time passes while the inventory scrolls.
    reveal(*item);
    // Clipped to the stage so that the centre aimed at lies in view, even for a target that
    // reaches beyond the edge.
    const Rect target = findShown(path).stageBounds().intersected(engine::stageRect);
    if (target.empty()) fail("{} has no picture or area on the stage", path);
    const engine::Record::Values before = level.record().values();
    carry(*item, target.centre());
    // Refused means that nothing was recorded and the item still shows in its slot; either change
    // alone counts as accepted.
    if (level.record().values() == before && level.slotShowing(*item) != nullptr) {
        fail("{} jumped back: {}", level.describe(*item), whyRefused(level, *item));
    }
}

void Hand::turn(Clip& wheel, int face) {
    const engine::ClipRef alive = wheel;
    // Taken now, since the wheel may be gone when a message needs it.
    const std::string path = pathOf(wheel);
    if (face < 1 || face > wheel.length()) fail("{} has {} faces, and none is {}", path, wheel.length(), face);
    // Allows one full round. It presses before comparing, so a wheel that shows the face already
    // is turned all the way round, which `dial` relies on.
    for (int presses = wheel.length(); presses > 0; --presses) {
        const int before = wheel.frame();
        tap(wheel);
        if (alive.get() != nullptr && wheel.isPlaying()) settle();
        // The press that opens a lock may take its wheels away.
        if (alive.get() == nullptr || wheel.frame() == face) return;
        if (wheel.frame() == before) fail("{} does not turn: it stays on face {}", path, before);
    }
    fail("{} never shows face {}", path, face);
}

void Hand::dial(const std::string& lock, const std::vector<int>& code) {
    waitForInput();
    const std::string within = lock.empty() ? "" : lock + ".";
    const Clip& controller = HostedLevel(session_.stage()).controller();
    // Wheels are named `N1`, `N2` and so on, or `L1`, `L2` where there is no `N1`.
    const bool lettered = search(controller, within + "N1").empty() && !search(controller, within + "L1").empty();
    const auto wheel = [&](std::size_t number) -> Clip& {
        return findShown(fmt::format("{}{}{}", within, lettered ? 'L' : 'N', number));
    };

    bool turned = false;
    for (std::size_t number = 1; number <= code.size(); ++number) {
        const int face = code[number - 1];
        // A lock tests its code only on a press, so a code that is showing already must come round once more.
        const bool lastChance = number == code.size() && !turned;
        // If 3, 1, 4 is wanted and already showing, the first two wheels are skipped and the third
        // goes round once. Had an earlier wheel been turned, the third would be skipped too.
        if (wheel(number).frame() == face && !lastChance) continue;
        const engine::ClipRef current = wheel(number);
        turn(wheel(number), face);
        turned = true;
        // The wheel went away with its press, so there is nothing left to dial.
        if (current.get() == nullptr) return;
    }
}

}  // namespace player
