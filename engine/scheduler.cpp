/*
 * Moves a clock forward and runs what has fallen due: timers first, then tweens, then the frames
 * of playing clips. The next deadline tells a caller how far time can go before there is work.
 * Actions may add, cancel or restart things during a pass, so the passes walk over copies and
 * check each entry again before using it. What has ended is only marked, and stays in the lists
 * until it is pruned.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/package.h"

namespace engine {
namespace {

constexpr int tweenRate = 60;

/// The first frame boundary after `time`. All clips of one rate share these, so they move together.
Millis nextFrame(Millis time, int rate) {
    // At rate 60, time 16 gives frame 1 and 1059 / 60 = 17; time 17 gives frame 2 and 34. Rounding
    // down would return 16 for time 16, and the clock would stand still.
    const auto frame = time.count() * rate / 1000 + 1;
    return Millis{(frame * 1000 + rate - 1) / rate};
}

int rateOf(const Clip& clip) {
    return clip.package().library().frameRate;
}

}  // namespace

std::optional<Millis> Scheduler::nextDeadline() const {
    std::optional<Millis> first;
    const auto consider = [&](Millis due) { first = std::min(due, first.value_or(due)); };
    for (const auto& timer : timers_) consider(timer->due);
    for (const auto& motion : tweens_) {
        // The end may fall between two frames, and is then a deadline of its own.
        consider(std::min(nextFrame(now_, tweenRate), motion->start + motion->tween.duration));
    }
    for (const ClipRef& ref : playing_) {
        if (const Clip* clip = ref.get()) consider(nextFrame(now_, rateOf(*clip)));
    }
    return first;
}

void Scheduler::advanceTo(Millis time) {
    if (time < now_) return;
    // Chosen first: a clip that a timer starts now shows its first frame for a whole frame's time.
    std::vector<std::pair<ClipRef, int>> due;
    for (const ClipRef& ref : playing_) {
        const Clip* clip = ref.get();
        // Measured from the old `now_`, so this must come before the clock is set. A clip several
        // frames behind is still listed once.
        if (clip != nullptr && clip->isPlaying() && nextFrame(now_, rateOf(*clip)) <= time) {
            due.emplace_back(ref, clip->frame());
        }
    }
    now_ = time;
    fireTimers();
    moveTweens();
    for (const auto& [ref, frame] : due) {
        Clip* clip = ref.get();
        // If a timer or tween has stopped the clip or moved it to another frame, it is not
        // advanced on top of that.
        if (clip != nullptr && clip->isPlaying() && clip->frame() == frame) clip->advance();
    }
}

void Scheduler::fireTimers() {
    std::vector<std::shared_ptr<Timer>> due;
    std::ranges::copy_if(timers_, std::back_inserter(due), [&](const auto& timer) { return timer->due <= now_; });
    // Timers due at the same moment run in the order they were added.
    std::ranges::sort(due, {}, [](const auto& timer) { return std::pair(timer->due, timer->id); });
    for (const auto& timer : due) {
        // Asked again for each timer, because an action before it may have cancelled it or removed
        // its owner.
        if (timer->ended || timer->owner.get() == nullptr) continue;
        if (timer->frameRate > 0) {
            timer->due = nextFrame(now_, timer->frameRate);
        } else if (timer->repeats()) {
            timer->due += timer->period;
            // With period 100 and due at 100, a clock at 130 gives 200 and keeps the rhythm. At
            // 350, 200 is already past, so the next is 450.
            if (timer->due <= now_) timer->due = now_ + timer->period;
        } else {
            timer->ended = true;
        }
        timer->action();
    }
}

void Scheduler::moveTweens() {
    // A copy, since `onEnd` may start another tween and so change the list.
    for (const auto& motion : std::vector(tweens_)) {
        Clip* clip = motion->clip.get();
        if (motion->ended || clip == nullptr) continue;
        const Tween& tween = motion->tween;
        const Millis elapsed = now_ - motion->start;
        // A duration of zero ends at once, so the division below never has a zero divisor.
        motion->ended = elapsed >= tween.duration;
        const float share =
            motion->ended
                ? 1
                : ease(tween.ease, static_cast<float>(elapsed.count()) / static_cast<float>(tween.duration.count()));
        // Starts from the current pose and replaces only what this tween drives, so another can
        // move the clip's other properties meanwhile.
        Pose pose = clip->pose();
        if (tween.x) pose.x = std::lerp(motion->from.x, *tween.x, share);
        if (tween.y) pose.y = std::lerp(motion->from.y, *tween.y, share);
        if (tween.scale) {
            pose.scaleX = std::lerp(motion->from.scaleX, *tween.scale, share);
            pose.scaleY = std::lerp(motion->from.scaleY, *tween.scale, share);
        }
        clip->setPose(pose);
        if (motion->ended && tween.onEnd) tween.onEnd();
    }
}

TimerId Scheduler::add(Timer timer) {
    // Raised before use, so the first id is 1.
    timer.id = ++lastId_;
    timers_.push_back(std::make_shared<Timer>(std::move(timer)));
    return lastId_;
}

TimerId Scheduler::after(Clip& owner, Millis delay, Action action) {
    return add({.owner = owner, .due = now_ + delay, .action = std::move(action)});
}

TimerId Scheduler::every(Clip& owner, Millis period, Action action) {
    return add({.owner = owner, .due = now_ + period, .period = period, .action = std::move(action)});
}

TimerId Scheduler::everyFrame(Clip& owner, Action action) {
    const int rate = rateOf(owner);
    return add({.owner = owner, .due = nextFrame(now_, rate), .frameRate = rate, .action = std::move(action)});
}

void Scheduler::cancel(TimerId id) {
    // Only marks the timer, so this may be called from an action in the middle of a pass. An
    // unknown id changes nothing.
    for (const auto& timer : timers_) timer->ended = timer->ended || timer->id == id;
}

void Scheduler::tween(Clip& clip, Tween tween) {
    for (const auto& motion : tweens_) {
        if (motion->clip.get() != &clip) continue;
        Tween& running = motion->tween;
        if (tween.x) running.x.reset();
        if (tween.y) running.y.reset();
        if (tween.scale) running.scale.reset();
        // The newer tween takes over what both drive: against one of x and y, a new tween of x
        // leaves y running. One left with nothing ends here, and its `onEnd` is not called.
        if (!running.x && !running.y && !running.scale) motion->ended = true;
    }
    tweens_.push_back(
        std::make_shared<Motion>(Motion{.clip = clip, .tween = std::move(tween), .from = clip.pose(), .start = now_}));
}

void Scheduler::play(Clip& clip) {
    // The flag keeps a clip from being listed twice, which would advance it twice in a frame.
    if (!std::exchange(clip.scheduled_, true)) playing_.emplace_back(clip);
}

void Scheduler::prune() {
    std::erase_if(timers_, [](const auto& timer) { return timer->ended || timer->owner.get() == nullptr; });
    std::erase_if(tweens_, [](const auto& motion) { return motion->ended || motion->clip.get() == nullptr; });
    std::erase_if(playing_, [](const ClipRef& ref) {
        Clip* clip = ref.get();
        // Cleared for a clip that has stopped, so that playing it later lists it again.
        if (clip != nullptr) clip->scheduled_ = clip->isPlaying();
        return clip == nullptr || !clip->isPlaying();
    });
}

bool Scheduler::isBusy() const {
    const auto endsByItself = [](const ClipRef& ref) {
        const Clip* clip = ref.get();
        // Loops and repeating timers do not count, since they would keep this true without end.
        return clip != nullptr && clip->symbol()->playback != Symbol::Playback::Loop;
    };
    return !tweens_.empty() || std::ranges::any_of(playing_, endsByItself) ||
           std::ranges::any_of(timers_, [](const auto& timer) { return !timer->repeats(); });
}

}  // namespace engine
