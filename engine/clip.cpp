/*
 * Keeps a tree of clips in step with their timelines and runs their scripts. A jump or a tick of
 * playing ends in enter(), which drops what was armed for the old frame, lets layOut() remove,
 * pose and make children, and then runs the clip's own script before those of its new children.
 * Removal marks a whole subtree, and references, listeners and frame changes respect that mark.
 * Clips share the stage's changed flag, its list of removed clips and its count of nested scripts.
 */
#include "engine/clip.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/package.h"
#include "engine/stage.h"

namespace engine {
namespace {

// One name for all armed handlers: arming a button again for the same event from the same clip
// replaces the earlier action, because on() first takes off its namesake.
constexpr std::string_view armedHandler = "armed";
/// Far more frames than any chain of restores passes through.
constexpr int deepestScript = 64;

}  // namespace

// A removed clip counts as gone even while something still holds it.
Clip* ClipRef::get() const {
    const auto clip = clip_.lock();
    return clip && !clip->isRemoved() ? clip.get() : nullptr;
}

ClipRef::ClipRef(Clip& clip) : clip_(clip.weak_from_this()) {}

// placement_ refers to the placement it is given, which must therefore outlive the clip. A
// mirrored clip starts without input, whatever its placement says.
Clip::Clip(Stage& stage, std::shared_ptr<Package> package, const Placement& placement)
    : stage_(stage),
      package_(std::move(package)),
      placement_(placement),
      mirror_(placement.mirror),
      visible_(placement.visible),
      input_(placement.takesInput && !placement.mirror),
      childInput_(input_) {
    field_ = std::get_if<TextField>(&placement.content);
    if (field_ != nullptr) text_ = field_->text;
    if (placement.mask) mask_ = &*placement.mask;
    if (!package_) return;
    const Library& library = package_->library();
    if (const auto* index = std::get_if<SymbolIndex>(&placement.content)) symbol_ = &library.symbols[index->value];
    if (const auto* index = std::get_if<PictureIndex>(&placement.content)) picture_ = &library.pictures[index->value];
}

std::shared_ptr<Clip> Clip::ofPicture(Stage& stage, Picture picture) {
    // No package holds this placement and picture, so the clip owns them through source_, while
    // placement_ and picture_ point into the pair. The index stays unused, as there is no library
    // to look it up in. A set source_ also tells layOut() to leave the clip alone.
    const auto source =
        std::make_shared<std::pair<Placement, Picture>>(Placement{.content = PictureIndex{}}, std::move(picture));
    auto clip = std::make_shared<Clip>(stage, nullptr, source->first);
    clip->picture_ = &source->second;
    clip->source_ = source;
    return clip;
}

const std::string& Clip::className() const {
    static const std::string none;
    return symbol_ != nullptr ? symbol_->className : none;
}

bool Clip::isGroup() const {
    return symbol_ != nullptr && symbol_->playback == Symbol::Playback::WithParent;
}

void Clip::lacksBehaviour(const std::type_info& kind) const {
    std::vector<std::string_view> path;
    // Stops at the clip without a parent, so the root does not appear in the path. Nameless clips
    // are listed by class.
    for (const Clip* clip = this; clip->parent_ != nullptr; clip = clip->parent_) {
        path.push_back(clip->name().empty() ? std::string_view(clip->className()) : clip->name());
    }
    std::ranges::reverse(path);
    int status = 0;
    // The demangled name comes from malloc, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(kind.name(), nullptr, nullptr, &status), &std::free);
    throw std::logic_error(fmt::format("{} ({}) on frame {} has no behaviour of the kind {}", fmt::join(path, "."),
                                       className(), frame_, status == 0 ? readable.get() : kind.name()));
}

// Children

Clip* Clip::findNamed(std::string_view name) {
    for (const auto& clip : children_) {
        // A search stays on its own side: mirrored clips find only mirrored ones, and the others
        // only their like.
        if (clip->mirror_ != mirror_) continue;
        if (clip->name() == name) return clip.get();
        // What lies in a group counts as the parent's own, so it is found without naming the
        // group. Other children are entered only by a dotted path.
        if (!clip->isGroup()) continue;
        if (Clip* inner = clip->findNamed(name)) return inner;
    }
    return nullptr;
}

Clip* Clip::find(std::string_view path) {
    if (path.empty()) return this;
    // "PanelMc.Cont" looks up "PanelMc" here and leaves "Cont" to the clip found. Without a dot
    // the whole path is one name.
    const auto dot = path.find('.');
    Clip* first = findNamed(path.substr(0, dot));
    return first == nullptr || dot == std::string_view::npos ? first : first->find(path.substr(dot + 1));
}

Clip& Clip::child(std::string_view path) {
    if (Clip* found = find(path)) return *found;
    throw std::logic_error(fmt::format("{} has no child {} on frame {}", className(), path, frame_));
}

Clip& Clip::add(std::shared_ptr<Clip> clip) {
    Clip& added = *clip;
    added.parent_ = this;
    children_.push_back(std::move(clip));
    added.raise();
    // Under a removed parent the newcomer is marked as well, and start() then does nothing.
    if (removed_) added.markRemoved();
    added.start();
    return added;
}

void Clip::raise() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    // Depths below this number belong to the symbol's own placements, so children that layOut()
    // makes later still go underneath. With 3 placements and nothing raised yet, a new clip gets
    // max(0, 3) + 1 = 4, and the next one 5.
    const std::size_t placed = parent_->symbol_ != nullptr ? parent_->symbol_->children.size() : 0;
    for (const auto& sibling : siblings) depth_ = std::max({depth_, sibling->depth_, placed});
    ++depth_;
    std::ranges::sort(siblings, {}, [](const auto& clip) { return clip->depth_; });
    stage_.changed_ = true;
}

void Clip::remove() {
    if (removed_) return;
    // The stage gets its reference before the parent gives up its own, so the clip survives a
    // script of its own that removes it.
    stage_.removed_.push_back(shared_from_this());
    if (parent_ != nullptr) std::erase(parent_->children_, shared_from_this());
    parent_ = nullptr;
    stage_.changed_ = true;
    markRemoved();
}

void Clip::markRemoved() {
    removed_ = true;
    playing_ = false;
    // Children first, so onRemoved() runs from the innermost clip outwards. It is skipped once the
    // package is unloaded.
    for (const auto& clip : children_) clip->markRemoved();
    if (behaviour_ && !package_->isUnloaded()) behaviour_->onRemoved();
}

// Timeline

void Clip::build(Clip* parent) {
    parent_ = parent;
    if (parent != nullptr) {
        mirror_ = mirror_ || parent->mirror_;
        // A group has no time of its own and holds its last frame when it is shorter: with the
        // parent on 12 and a length of 5 it stands on 5.
        if (isGroup()) frame_ = std::min(parent->frame_, length());
    }
    pose_ = placement_.poseOn(parent != nullptr ? parent->frame_ : 1);
    matrix_ = placement_.camera * pose_.matrix(placement_.pivot);
    // At this point the clip has its pose but no children yet; layOut() makes them next.
    if (package_->program_) package_->program_->bind(*this);
    layOut();
}

// Makes the children agree with the frame: those it does not hold go, new ones are made, the rest take their pose.
void Clip::layOut() {
    if (symbol_ == nullptr) return;
    const auto& placements = symbol_->children;
    std::vector<bool> present(placements.size());
    // Collected first, because remove() erases from the list being walked.
    std::vector<Clip*> leaving;
    for (const auto& clip : children_) {
        if (clip->source_) continue;
        const Placement& placement = clip->placement_;
        if (!placement.covers(frame_)) {
            leaving.push_back(clip.get());
            continue;
        }
        // The placement lies in the symbol's own array, so the distance from its start is its
        // index. depth_ would not do, since raise() changes it.
        present[static_cast<std::size_t>(&placement - placements.data())] = true;
        // A placement without keys leaves the pose alone, so what a script has set lasts; with
        // keys, each new frame overwrites it.
        if (!placement.keys.empty()) clip->setPose(placement.poseOn(frame_));
        if (clip->isGroup()) {
            clip->frame_ = std::min(frame_, clip->length());
            clip->layOut();
        }
    }
    for (Clip* clip : leaving) clip->remove();

    for (std::size_t depth = 0; depth < placements.size(); ++depth) {
        if (present[depth] || !placements[depth].covers(frame_)) continue;
        auto clip = std::make_shared<Clip>(stage_, package_, placements[depth]);
        clip->depth_ = depth;
        // Keeps the children sorted by depth, which is their order from back to front.
        const auto place = std::ranges::upper_bound(children_, depth, {}, [](const auto& c) { return c->depth_; });
        children_.insert(place, clip);
        clip->build(this);
        stage_.changed_ = true;
    }
}

// Runs the first script of a clip that nobody has sent to another frame yet.
void Clip::start() {
    if (removed_) return;
    if (!started_) {
        // Set before the script runs, so that a nested start() does not run it again.
        started_ = true;
        using enum Symbol::Playback;
        // Playing begins before the first script, so that the script can stop it.
        if (symbol_ != nullptr && (symbol_->playback == Loop || symbol_->playback == Once)) play();
        if (behaviour_) behaviour_->onFrame(frame_);
    }
    startChildren();
}

void Clip::startChildren() {
    // Scripts may add and remove children, so walk a copy.
    std::vector<std::shared_ptr<Clip>> waiting;
    for (const auto& clip : children_) {
        // Groups are visited even when started, because layOut() may have put new clips into them
        // without going through enter().
        if (clip->symbol_ != nullptr && (!clip->started_ || clip->isGroup())) waiting.push_back(clip);
    }
    for (const auto& clip : waiting) clip->start();
}

void Clip::enter(int frame) {
    frame = std::clamp(frame, 1, length());
    // A jump to the present frame does nothing: its script does not run again and its armed
    // buttons stay.
    if (frame == frame_ || removed_ || stage_.scriptsAbandoned_) return;
    // Scripts that send each other on nest here. At the limit the flag makes further jumps return
    // at once, until the outermost enter() has unwound and clears it.
    if (stage_.scriptDepth_ == deepestScript) {
        stage_.log().problem(fmt::format("The frames of {} jump in a circle", className()));
        stage_.scriptsAbandoned_ = true;
        playing_ = false;
        return;
    }
    ++stage_.scriptDepth_;
    disarm();
    frame_ = frame;
    // Tells start() that a frame's script has been seen to, so it does not run one again for a
    // clip sent on before it was started.
    started_ = true;
    layOut();
    if (behaviour_) behaviour_->onFrame(frame);
    startChildren();
    if (--stage_.scriptDepth_ == 0) stage_.scriptsAbandoned_ = false;
}

void Clip::advance() {
    const bool once = symbol_->playback == Symbol::Playback::Once;
    const int next = frame_ < length() ? frame_ + 1 : 1;
    // Stops on the way to the last frame, not after it: with 10 frames, the step from 9 to 10
    // does. As stop() comes before enter(), the last frame's script can still set the clip playing
    // again.
    if (once && next == length()) stop();
    enter(next);
}

std::string_view Clip::label() const {
    return symbol_ != nullptr ? symbol_->labelOf(frame_) : std::string_view{};
}

void Clip::play() {
    if (removed_ || length() == 1) return;
    playing_ = true;
    stage_.scheduler().play(*this);
}

void Clip::show(int frame) {
    stop();
    enter(frame);
}

void Clip::playFrom(int frame) {
    // Before enter(), so that the script of the frame can stop the clip.
    play();
    enter(frame);
}

void Clip::show(std::string_view label) {
    // Frame 0 stands for an unknown label; the clip then carries on as it was and is not even
    // stopped.
    if (const int frame = symbol_ != nullptr ? symbol_->frameOf(label) : 0) show(frame);
}

void Clip::playFrom(std::string_view label) {
    if (const int frame = symbol_ != nullptr ? symbol_->frameOf(label) : 0) playFrom(frame);
}

// Looks

void Clip::setPose(const Pose& pose) {
    if (pose == pose_) return;
    pose_ = pose;
    matrix_ = placement_.camera * pose_.matrix(placement_.pivot);
    stage_.changed_ = true;
}

void Clip::moveTo(Point position) {
    Pose pose = pose_;
    pose.x = position.x;
    pose.y = position.y;
    setPose(pose);
}

void Clip::setScale(float x, float y) {
    Pose pose = pose_;
    pose.scaleX = x;
    pose.scaleY = y;
    setPose(pose);
}

void Clip::setAlpha(float alpha) {
    Pose pose = pose_;
    pose.alpha = alpha;
    setPose(pose);
}

void Clip::setVisible(bool visible) {
    // The flag is only ever raised here, so a change noted earlier is kept when the value stays
    // the same.
    stage_.changed_ |= std::exchange(visible_, visible) != visible;
}

void Clip::setGlow(bool glow) {
    stage_.changed_ |= std::exchange(glow_, glow) != glow;
}

void Clip::setFloating(bool floating) {
    stage_.changed_ |= std::exchange(floating_, floating) != floating;
}

void Clip::setText(std::string text) {
    stage_.changed_ |= text != text_;
    text_ = std::move(text);
}

// Input

void Clip::setInput(bool self, bool children) {
    input_ = self;
    childInput_ = children;
}

void Clip::on(EventType type, std::string_view name, Handler handler, Clip* owner) {
    if (owner == nullptr) owner = this;
    // A handler with the same type, name and owner is replaced, and the new one goes to the end of
    // the order.
    off(type, name, owner);
    listeners_.push_back(std::make_shared<Listener>(
        Listener{.type = type, .name = std::string(name), .owner = *owner, .handler = std::move(handler)}));
}

void Clip::off(EventType type, std::string_view name, Clip* owner) {
    if (owner == nullptr) owner = this;
    std::erase_if(listeners_, [&](const auto& listener) {
        const Clip* holder = listener->owner.get();
        // Also sweeps out listeners whose owner is gone. Clearing active reaches a handle() under
        // way, whose copied list still holds the listener.
        listener->active = holder != nullptr && (holder != owner || listener->type != type || listener->name != name);
        return !listener->active;
    });
}

void Clip::arm(Clip& button, EventType type, Action action) {
    button.setHand(true);
    // This clip owns the handler, not the button, so it falls silent when this clip is removed.
    button.on(
        type, armedHandler, [act = std::move(action)](const Event&) { act(); }, this);
    armed_.emplace_back(button, type);
}

void Clip::disarm(Clip& button) {
    std::erase_if(armed_, [&](const auto& armed) {
        if (armed.first.get() != &button) return false;
        button.setHand(false);
        button.off(armed.second, armedHandler, this);
        return true;
    });
}

void Clip::disarm() {
    for (const auto& [ref, type] : std::exchange(armed_, {})) {
        // Buttons that have been removed since are passed over.
        if (Clip* button = ref.get()) {
            button->setHand(false);
            button->off(type, armedHandler, this);
        }
    }
}

void Clip::handle(const Event& event) {
    // A handler may add or remove handlers, itself included.
    for (const auto& listener : std::vector(listeners_)) {
        // Tested just before each call, as an earlier handler may have taken this one off or
        // removed its owner. Handlers added meanwhile wait for the next event.
        if (listener->type == event.type && listener->active && listener->owner.get() != nullptr) {
            listener->handler(event);
        }
    }
}

std::size_t Clip::listenerCount() const {
    // Listeners of removed owners stay in the list until the next off(), so its size would count
    // too many.
    return std::ranges::count_if(listeners_, [](const auto& listener) { return listener->owner.get() != nullptr; });
}

// Time

TimerId Clip::after(Millis delay, Action action) {
    return stage_.scheduler().after(*this, delay, std::move(action));
}

TimerId Clip::every(Millis period, Action action) {
    return stage_.scheduler().every(*this, period, std::move(action));
}

TimerId Clip::everyFrame(Action action) {
    return stage_.scheduler().everyFrame(*this, std::move(action));
}

void Clip::afterEachEvent(Action action) {
    stage_.afterEachEvent(*this, std::move(action));
}

void Clip::tween(Tween tween) {
    stage_.scheduler().tween(*this, std::move(tween));
}

}  // namespace engine
