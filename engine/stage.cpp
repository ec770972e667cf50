#include "engine/stage.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct Hit {
    bool found = false;
    /// Null while no clip on the way up has claimed the hit.
    Clip* target = nullptr;
};

/// `masked` is true where the point lies outside a mask, so that only floating clips can be hit.
/// `whole` is true inside a clip that is pressed as a whole.
Hit hitTest(Clip& clip, Point inParent, bool masked, bool whole) {
    if (!clip.isVisible() || !(clip.takesInput() || clip.childrenTakeInput())) return {};
    const auto inward = clip.matrix().inverted();
    if (!inward) return {};
    const Point point = inward->apply(inParent);
    const Rect* mask = clip.mask();
    masked = (masked && !clip.floats()) || (mask != nullptr && !mask->contains(point));

    const bool claims = !whole && (!clip.name().empty() || !clip.className().empty());
    const Hit own{.found = true, .target = claims ? &clip : nullptr};
    for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
        const Hit hit = hitTest(**child, point, masked, whole || !clip.childrenTakeInput());
        if (hit.target != nullptr) return hit;
        if (hit.found && clip.takesInput()) return own;
    }
    return !masked && clip.takesInput() && clip.contentCovers(point) ? own : Hit{};
}

const Placement& rootPlacement() {
    static const Placement placement{.name = "stage"};
    return placement;
}

}  // namespace

Stage::Stage(Device device, Programs programs)
    : device_(std::move(device)),
      programs_(std::move(programs)),
      records_(device_.dataDir, device_.log),
      root_(std::make_shared<Clip>(*this, nullptr, rootPlacement())) {}

void Stage::run(const Action& action) {
    // Within an event, the action is part of it.
    if (eventDepth_ > 0) return action();
    eventDepth_ = 1;
    try {
        action();
        runWatchers();
    } catch (const std::exception& fault) {
        // Unhandled, it leaves the stage in the middle of an event, and of no more use.
        if (!recover(fault)) throw;
    }
    eventDepth_ = 0;
    followPointer();
    records_.commit();
    scheduler_.prune();
    removed_.clear();
}

void Stage::afterEachEvent(Clip& owner, Action action) {
    watchers_.push_back(std::make_shared<Watcher>(Watcher{.owner = owner, .action = std::move(action)}));
}

void Stage::runWatchers() {
    std::erase_if(watchers_, [](const auto& watcher) { return watcher->owner.get() == nullptr; });
    // A watcher may add another, which waits for the next event.
    for (const auto& watcher : std::vector(watchers_)) {
        if (watcher->owner.get() != nullptr) watcher->action();
    }
}

void Stage::onFault(Clip& owner, FaultHandler handler) {
    faultHandlers_.push_back({.owner = owner, .handler = std::move(handler)});
}

bool Stage::recover(const std::exception& fault) {
    // The scripts that the fault cut short will not come back to count themselves out.
    scriptDepth_ = 0;
    scriptsAbandoned_ = false;
    records_.discard();
    std::erase_if(faultHandlers_, [](const FaultWatcher& watcher) { return watcher.owner.get() == nullptr; });
    // A handler may add another, which waits for the next fault.
    const std::vector<FaultWatcher> handlers = faultHandlers_;
    for (auto watcher = handlers.rbegin(); watcher != handlers.rend(); ++watcher) {
        if (watcher->owner.get() != nullptr && watcher->handler(fault)) {
            runWatchers();
            return true;
        }
    }
    return false;
}

void Stage::advanceTo(Millis time) {
    run([&] { scheduler_.advanceTo(time); });
}

void Stage::runFor(Millis duration) {
    const Millis end = scheduler_.now() + duration;
    for (auto due = scheduler_.nextDeadline(); due && *due <= end; due = scheduler_.nextDeadline()) {
        advanceTo(std::max(*due, scheduler_.now()));
    }
    advanceTo(end);
}

Clip& Stage::targetAt(Point at) const {
    Clip* target = hitTest(*root_, at, false, false).target;
    return target != nullptr ? *target : *root_;
}

void Stage::dispatch(EventType type, Clip& target, int notches) {
    // The way up is fixed first, since a handler may remove the clips along it.
    std::vector<Clip*> path;
    for (Clip* clip = &target; clip != nullptr; clip = clip->parent()) path.push_back(clip);
    const Event event{.type = type, .target = target, .at = pointer_, .notches = notches};
    for (Clip* clip : path) clip->handle(event);
}

void Stage::hover(Clip* target) {
    Clip* before = hovered_.get();
    if (before == target) return;
    hovered_ = target != nullptr ? ClipRef(*target) : ClipRef();
    if (before != nullptr) dispatch(EventType::Out, *before);
    if (target != nullptr) dispatch(EventType::Over, *target);
}

void Stage::setPointer(Point at) {
    // A held button reports places outside the window; whatever is dragged must stay within reach.
    pointer_ = {std::clamp(at.x, 0.F, stageRect.width - 1), std::clamp(at.y, 0.F, stageRect.height - 1)};
    pointerInside_ = true;
    followPointer();
    hover(&targetAt(pointer_));
}

void Stage::pointerMove(Point at) {
    run([&] {
        setPointer(at);
        dispatch(EventType::Move, targetAt(pointer_));
    });
}

void Stage::pointerDown(Point at) {
    run([&] {
        setPointer(at);
        Clip& target = targetAt(pointer_);
        pressed_ = target;
        dispatch(EventType::Press, target);
    });
}

void Stage::pointerUp() {
    if (!pointerInside_) return;
    run([&] {
        Clip& target = targetAt(pointer_);
        const ClipRef pressed = std::exchange(pressed_, {});
        dispatch(EventType::Release, target);
        if (pressed.get() == &target) dispatch(EventType::Click, target);
        hover(&targetAt(pointer_));
    });
}

void Stage::pointerLeave() {
    run([&] {
        pointerInside_ = false;
        pressed_ = {};
        hover(nullptr);
        dispatch(EventType::Leave, *root_);
    });
}

void Stage::turnWheel(int notches) {
    if (pointerInside_) run([&] { dispatch(EventType::Wheel, targetAt(pointer_), notches); });
}

void Stage::back() {
    run([&] { dispatch(EventType::Back, *root_); });
}

void Stage::activate() {
    active_ = true;
    run([&] { dispatch(EventType::Activate, *root_); });
}

void Stage::deactivate() {
    active_ = false;
    run([&] { dispatch(EventType::Deactivate, *root_); });
    records_.sync();
}

bool Stage::isPlayable() const {
    return active_ && std::ranges::none_of(
                          covers_, [](const Cover& cover) { return cover.clip.get() != nullptr && cover.covering(); });
}

void Stage::addCover(Clip& cover, std::function<bool()> covering) {
    std::erase_if(covers_, [](const Cover& old) { return old.clip.get() == nullptr; });
    covers_.push_back({.clip = cover, .covering = std::move(covering)});
}

bool Stage::takeChanged() {
    return std::exchange(changed_, false);
}

bool Stage::showsHand() const {
    if (!pointerInside_) return false;
    for (const Clip* clip = &targetAt(pointer_); clip != nullptr; clip = clip->parent()) {
        if (clip->showsHand()) return true;
    }
    return false;
}

void Stage::startDrag(Clip& clip) {
    const Point grabbed = clip.parent()->fromStage(pointer_);
    dragged_ = clip;
    grabOffset_ = {clip.pose().x - grabbed.x, clip.pose().y - grabbed.y};
}

void Stage::followPointer() {
    if (Clip* clip = dragged_.get()) {
        const Point at = clip->parent()->fromStage(pointer_);
        clip->moveTo({at.x + grabOffset_.x, at.y + grabOffset_.y});
    }
}

}  // namespace engine
