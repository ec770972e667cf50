#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/clip.h"

namespace engine {

/// The one clock, and all that waits on it: timers, tweens and playing timelines.
class Scheduler {
public:
    Millis now() const { return now_; }
    /// When something is next due; nothing while all is at rest.
    std::optional<Millis> nextDeadline() const;
    /// Runs what is due by then, each thing once: after a stall nothing catches up.
    void advanceTo(Millis time);

    TimerId after(Clip& owner, Millis delay, Action action);
    TimerId every(Clip& owner, Millis period, Action action);
    TimerId everyFrame(Clip& owner, Action action);
    void cancel(TimerId id);
    void tween(Clip& clip, Tween tween);
    void play(Clip& clip);

    /// Forgets what has ended or lost its clip. Must run before removed clips are freed.
    void prune();

    std::size_t timerCount() const { return timers_.size(); }
    std::size_t tweenCount() const { return tweens_.size(); }
    /// Whether a one-shot timer, a tween or a timeline that does not loop is still under way.
    bool isBusy() const;

private:
    struct Timer {
        TimerId id;
        ClipRef owner;
        Millis due;
        Millis period;
        int frameRate;
        Action action;
        bool ended = false;

        bool repeats() const { return period > Millis{} || frameRate > 0; }
    };
    struct Motion {
        ClipRef clip;
        Tween tween;
        Pose from;
        Millis start;
        bool ended = false;
    };

    TimerId add(Timer timer);
    void fireTimers();
    void moveTweens();

    Millis now_{};
    TimerId lastId_ = 0;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Motion>> tweens_;
    std::vector<ClipRef> playing_;
};

}  // namespace engine
