#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/library.h"

namespace engine {

class Clip;
class Package;
class Stage;

using Millis = std::chrono::milliseconds;
using Action = std::function<void()>;
using TimerId = std::uint64_t;

enum class EventType {
    // These start at the clip under the pointer and bubble up to the stage's root.
    Press,
    Release,
    Click,
    Move,
    Over,
    Out,
    Wheel,
    // These reach the root only.
    Leave,
    Back,
    Activate,
    Deactivate,
};

struct Event {
    EventType type;
    Clip& target;
    /// The pointer, on the stage.
    Point at;
    /// Notches of the mouse wheel; positive scrolls down.
    int notches = 0;
};

using Handler = std::function<void(const Event&)>;

/// Refers to a clip for as long as it has not been removed.
class ClipRef {
public:
    ClipRef() = default;
    ClipRef(Clip& clip);  // NOLINT(google-explicit-constructor): stands in for a reference

    Clip* get() const;

private:
    std::weak_ptr<Clip> clip_;
};

/// The code of one clip, which owns it.
class Behaviour {
public:
    virtual ~Behaviour() = default;
    /// The frame's script: runs whenever the clip comes to show a frame, once that frame's children exist.
    virtual void onFrame(int /*frame*/) {}
    /// The clip has left the stage, other than by the unloading of its package.
    virtual void onRemoved() {}
};

/// A motion made by code. Only the properties that it names move.
struct Tween {
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> scale;
    Millis duration{};
    Ease ease = Ease::Out;
    Action onEnd;
};

/// What the overlap tests count of a clip. An area is invisible, yet a target's hit area stands for the target;
/// a dragged item counts only what it draws, not the area by which it is pressed.
enum class Drawn { WithAreas, PicturesOnly };

/// A node of the display list: an instance of a symbol with its timeline, or a picture, an area or a text field.
///
/// A clip that is removed stays valid until the current event ends, so a script may remove the very clip it
/// runs on. Timers, tweens and listeners end with the clip that owns them, so their functions may refer to it
/// and to its behaviour freely.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    /// Clips are made by a Package, or by their parent's timeline.
    Clip(Stage& stage, std::shared_ptr<Package> package, const Placement& placement);
    /// A clip that shows a picture of its own, such as a loaded thumbnail.
    static std::shared_ptr<Clip> ofPicture(Stage& stage, Picture picture);

    Stage& stage() const { return stage_; }
    /// Not for the stage's root or a loaded picture, which belong to no package.
    Package& package() const { return *package_; }
    const std::string& name() const { return placement_.name; }
    const std::string& className() const;
    const Placement& placement() const { return placement_; }
    /// Null for a picture, an area or a text field.
    const Symbol* symbol() const { return symbol_; }
    /// True for a view of something whose home is another scene, and for everything in it.
    bool isMirror() const { return mirror_; }
    bool isRemoved() const { return removed_; }

    template <typename T, typename... Args>
    T& behave(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *made;
        behaviour_ = std::move(made);
        return result;
    }
    /// The behaviour that code gave this clip, for code of another clip to call. Throws std::logic_error, naming
    /// the clip and the kind, when the clip has none of that kind.
    template <typename T>
    T& behaviour() const {
        if (T* found = dynamic_cast<T*>(behaviour_.get())) return *found;
        lacksBehaviour(typeid(T));
    }

    // Children

    Clip* parent() const { return parent_; }
    /// Back to front.
    const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
    /// The child at a path of names such as "bmc1.bmc2"; the empty path is this clip. Looks through groups,
    /// and past mirrors unless this clip is one.
    Clip* find(std::string_view path);
    /// For a child that the art must have; throws std::logic_error when it does not.
    Clip& child(std::string_view path);
    /// Puts a clip in front of the other children and runs its first scripts.
    Clip& add(std::shared_ptr<Clip> clip);
    void remove();
    /// Brings this clip in front of its siblings.
    void raise();

    // Timeline

    int frame() const { return frame_; }
    int length() const { return symbol_ != nullptr ? symbol_->length : 1; }
    std::string_view label() const;
    bool isPlaying() const { return playing_; }
    void play();
    void stop() { playing_ = false; }
    /// Shows a frame and stops there. A number out of range is clamped; an unknown label does nothing.
    void show(int frame);
    void show(std::string_view label);
    void playFrom(int frame);
    void playFrom(std::string_view label);

    // Looks

    const Pose& pose() const { return pose_; }
    void setPose(const Pose& pose);
    Point position() const { return {pose_.x, pose_.y}; }
    void moveTo(Point position);
    void setScale(float x, float y);
    void setAlpha(float alpha);
    /// False also for a part that its symbol shows only at home, in a view of it from another scene.
    bool isVisible() const { return visible_ && !(mirror_ && placement_.homeOnly); }
    void setVisible(bool visible);
    bool glows() const { return glow_; }
    /// A soft white halo around whatever the clip draws.
    void setGlow(bool glow);
    bool floats() const { return floating_; }
    /// A floating clip is not cut by the masks of the clips around it.
    void setFloating(bool floating);
    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Null unless this clip is a picture.
    const Picture* picture() const { return picture_; }
    /// Null unless this clip is a text field.
    const TextField* field() const { return field_; }
    /// In this clip's coordinates; null where it has none.
    const Rect* mask() const { return mask_; }

    // Geometry

    /// From this clip's coordinates to its parent's.
    const Matrix& matrix() const { return matrix_; }
    Matrix stageMatrix() const;
    Point fromStage(Point point) const;
    /// Bounds include hidden children and ignore masks.
    Rect boundsUnder(const Matrix& view, Drawn drawn = Drawn::WithAreas) const;
    Rect boundsInParent() const { return boundsUnder(matrix_); }
    Rect stageBounds(Drawn drawn = Drawn::WithAreas) const { return boundsUnder(stageMatrix(), drawn); }
    /// Whether a picture, area or text of this clip itself lies at a point in its own coordinates.
    bool contentCovers(Point point, Drawn drawn = Drawn::WithAreas) const;
    /// Whether the bounds of this clip, areas included, meet those of the other, counted as `otherDrawn` says.
    bool overlaps(const Clip& other, Drawn otherDrawn = Drawn::WithAreas) const {
        return stageBounds().overlaps(other.stageBounds(otherDrawn));
    }
    /// Whether some drawn point of this clip, areas included, meets a point of the other counted as `otherDrawn`.
    bool overlapsPixels(const Clip& other, Drawn otherDrawn = Drawn::WithAreas) const;

    // Input

    bool takesInput() const { return input_; }
    bool childrenTakeInput() const { return childInput_; }
    /// With input for itself only, the clip is pressed as a whole; with neither, presses pass through it.
    void setInput(bool self, bool children);
    bool showsHand() const { return hand_; }
    void setHand(bool hand) { hand_ = hand; }

    /// Adds a handler; one that is added again under the same name is kept once. It ends with this clip, or
    /// with `owner` when there is one.
    void on(EventType type, std::string_view name, Handler handler, Clip* owner = nullptr);
    void off(EventType type, std::string_view name, Clip* owner = nullptr);
    /// Gives a child the hand cursor and a handler, for as long as this clip shows its current frame.
    void arm(Clip& button, EventType type, Action action);
    void disarm(Clip& button);
    void disarm();
    /// Runs this clip's own handlers for an event.
    void handle(const Event& event);
    std::size_t listenerCount() const;

    // Time: what these make belongs to this clip and ends with it. A follow-up that must outlive a symbol is made
    // on a clip that outlives it, such as the level's controller.

    TimerId after(Millis delay, Action action);
    TimerId every(Millis period, Action action);
    /// Runs once for each frame of this clip's package.
    TimerId everyFrame(Action action);
    /// Runs at the end of every event while this clip lives, without waking the clock.
    void afterEachEvent(Action action);
    /// Takes over the properties it names from any tween that is moving them.
    void tween(Tween tween);

private:
    friend class Package;
    friend class Scheduler;

    struct Listener {
        EventType type;
        std::string name;
        ClipRef owner;
        Handler handler;
        bool active = true;
    };

    [[noreturn]] void lacksBehaviour(const std::type_info& kind) const;
    bool isGroup() const;
    Clip* findNamed(std::string_view name);
    void build(Clip* parent);
    void layOut();
    void start();
    void startChildren();
    void enter(int frame);
    void advance();
    void markRemoved();
    bool drawsAt(Point point, Drawn drawn) const;

    Stage& stage_;
    // First, so that the library and the program outlive everything below that refers to them.
    std::shared_ptr<Package> package_;
    const Placement& placement_;
    const Symbol* symbol_ = nullptr;
    const Picture* picture_ = nullptr;
    /// Keeps alive the placement and picture of a clip that is not part of a timeline.
    std::shared_ptr<const void> source_;
    std::unique_ptr<Behaviour> behaviour_;

    Clip* parent_ = nullptr;
    std::vector<std::shared_ptr<Clip>> children_;
    /// Drawing order among siblings: the index of the placement, until the clip is raised.
    std::size_t depth_ = 0;

    std::vector<std::shared_ptr<Listener>> listeners_;
    std::vector<std::pair<ClipRef, EventType>> armed_;

    // What drawing and hit-testing read of every clip lies together.
    Pose pose_;
    Matrix matrix_;
    const TextField* field_ = nullptr;
    const Rect* mask_ = nullptr;
    int frame_ = 1;
    bool started_ = false;
    bool playing_ = false;
    bool scheduled_ = false;
    bool removed_ = false;
    bool mirror_ = false;
    bool visible_ = true;
    bool glow_ = false;
    bool floating_ = false;
    bool input_ = true;
    bool childInput_ = true;
    bool hand_ = false;
    std::string text_;
};

}  // namespace engine
