/*
 * Turns drags, presses on the track and wheel notches into one fraction, shown by the thumb and
 * passed to a callback. A press beside the thumb scrolls a page; one on it stores the grip that
 * later moves use until a release or leave.
 */
#include "engine/scrollbar.h"

#include "engine/stage.h"

namespace engine {

Scrollbar::Scrollbar(Clip& clip, Clip& wheelArea, Steps steps, std::function<void(float)> onScroll)
    : clip_(clip),
      thumb_(clip.child("thumb")),
      track_(clip.child("track").boundsInParent()),
      steps_(steps),
      onScroll_(std::move(onScroll)) {
    clip.setHand(true);
    clip.on(EventType::Press, "scroll", [this](const Event& event) { press(clip_.fromStage(event.at)); });

    const auto turn = [this](const Event& event) {
        scrollTo(fraction_ + steps_.line * static_cast<float>(event.notches));
    };
    wheelArea.on(EventType::Wheel, "scroll", turn, &clip);

    // A held thumb follows the pointer wherever it strays.
    Clip& stage = clip.stage().root();
    const auto follow = [this](const Event& event) {
        // With a track of 200 and a thumb of 40, travel is 160, so dragging 80 down from the top
        // gives 0.5.
        if (grab_) scrollTo((clip_.fromStage(event.at).y - *grab_ - track_.top) / travel());
    };
    const auto letGo = [this](const Event&) { grab_.reset(); };
    stage.on(EventType::Move, "scroll", follow, &clip);
    stage.on(EventType::Release, "scroll", letGo, &clip);
    stage.on(EventType::Leave, "scroll", letGo, &clip);
}

void Scrollbar::press(Point at) {
    const Rect thumb = thumb_.boundsInParent();
    if (at.y < thumb.top) {
        scrollTo(fraction_ - steps_.page);
    } else if (at.y > thumb.bottom()) {
        scrollTo(fraction_ + steps_.page);
    } else {
        grab_ = at.y - thumb.top;
    }
}

float Scrollbar::travel() const {
    // At least 1, because the drag divides by it.
    return std::max(1.F, track_.height - thumb_.boundsInParent().height);
}

void Scrollbar::scrollTo(float fraction) {
    fraction = std::clamp(fraction, 0.F, 1.F);
    if (fraction == fraction_) return;
    // Moved by the difference, so the thumb's initial position is what stands for fraction 0.
    thumb_.moveTo({thumb_.pose().x, thumb_.pose().y + (fraction - fraction_) * travel()});
    fraction_ = fraction;
    onScroll_(fraction);
}

}  // namespace engine
