#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clip.h"
#include "engine/device.h"
#include "engine/package.h"
#include "engine/record.h"
#include "engine/scheduler.h"

namespace engine {

/// The device's sound as the stage hands it out. It counts the calls that stop all sound, so that a switch can
/// tell when the music it started was stopped by someone else.
class SoundOutput final : public Audio {
public:
    explicit SoundOutput(Audio& device) : device_(device) {}

    void play(const Sound& sound) override { device_.play(sound); }
    void stopAll() override {
        ++stops_;
        device_.stopAll();
    }
    void release(const Package* owner) override { device_.release(owner); }
    /// How often all sound has been stopped.
    std::uint64_t stops() const { return stops_; }

private:
    Audio& device_;
    std::uint64_t stops_ = 0;
};

/// Takes a fault that escaped an event, and answers whether it has dealt with it.
using FaultHandler = std::function<bool(const std::exception& fault)>;

/// The root of the display list, and the door through which input and time come in.
///
/// Each call that brings input or time is one event: when it ends, the records are committed and the clips
/// that it removed are freed. An event that throws commits nothing that it wrote; the fault goes to a handler,
/// or else on out of the call.
class Stage {
public:
    Stage(Device device, Programs programs);

    Clip& root() const { return *root_; }
    const Device& device() const { return device_; }
    const Programs& programs() const { return programs_; }
    Log& log() const { return device_.log; }
    SoundOutput& audio() { return sound_; }
    Records& records() { return records_; }
    Scheduler& scheduler() { return scheduler_; }

    // Input, in stage units

    void pointerMove(Point at);
    void pointerDown(Point at);
    void pointerUp();
    void pointerLeave();
    void turnWheel(int notches);
    void back();
    void activate();
    void deactivate();
    /// Whether the player can play: the app is active and nothing covers it. A level's clock stands still
    /// otherwise.
    bool isPlayable() const;
    /// Lets `cover` stand between the player and the game, such as a pause screen or an advert, for as long as it
    /// lives and `covering` says so.
    void addCover(Clip& cover, std::function<bool()> covering);

    // Time

    /// Follows a real clock, which started at zero with the stage.
    void advanceTo(Millis time);
    /// Lets virtual time pass, stopping at every deadline on the way.
    void runFor(Millis duration);
    /// Runs code from outside the stage as one event.
    void run(const Action& action);
    /// Runs `action` at the end of every event, for as long as `owner` lives. It never wakes the clock by itself,
    /// so it suits a check of what only changes when something else runs.
    void afterEachEvent(Clip& owner, Action action);
    /// Offers `handler` the faults of events for as long as `owner` lives, before any handler added earlier.
    /// It runs in the failing event, once what that wrote to the records has been undone.
    void onFault(Clip& owner, FaultHandler handler);

    // What the screen needs

    /// Whether anything looks different since this was last asked.
    bool takeChanged();
    bool showsHand() const;

    // For scripts

    Point pointer() const { return pointer_; }
    /// The clip that a press at this point would go to: the innermost one with a name or a class that is
    /// visible and takes input, or else the root.
    Clip& targetAt(Point at) const;
    /// Makes a clip follow the pointer, keeping the offset at which it was grabbed.
    void startDrag(Clip& clip);
    void stopDrag() { dragged_ = {}; }
    /// Asks whoever runs the stage to end the app.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    friend class Clip;

    struct Watcher {
        ClipRef owner;
        Action action;
    };
    struct Cover {
        ClipRef clip;
        std::function<bool()> covering;
    };
    struct FaultWatcher {
        ClipRef owner;
        FaultHandler handler;
    };

    void dispatch(EventType type, Clip& target, int notches = 0);
    void runWatchers();
    /// Whether a handler has dealt with the fault.
    bool recover(const std::exception& fault);
    void setPointer(Point at);
    void hover(Clip* target);
    void followPointer();

    Device device_;
    SoundOutput sound_{device_.audio};
    Programs programs_;
    Records records_;
    Scheduler scheduler_;
    std::shared_ptr<Clip> root_;
    std::vector<std::shared_ptr<Clip>> removed_;
    std::vector<std::shared_ptr<Watcher>> watchers_;
    std::vector<Cover> covers_;
    bool active_ = true;
    std::vector<FaultWatcher> faultHandlers_;

    Point pointer_;
    bool pointerInside_ = false;
    ClipRef hovered_;
    ClipRef pressed_;
    ClipRef dragged_;
    Point grabOffset_;

    int eventDepth_ = 0;
    int scriptDepth_ = 0;
    bool scriptsAbandoned_ = false;
    bool changed_ = true;
    bool quitRequested_ = false;
};

}  // namespace engine
