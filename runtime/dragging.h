#pragma once

#include <vector>

#include "engine/clip.h"
#include "runtime/drop_rule.h"
#include "runtime/inventory.h"

namespace runtime {

class GameMc;

/// A press on an inventory slot, from the press to the drop rule that its release fires.
class Dragging {
public:
    explicit Dragging(GameMc& game) : game_(game) {}

    /// `holder` is the clip on which releases are heard.
    void start(engine::Clip& holder);
    /// Also cancels the follow-ups that are still waiting.
    void stop(engine::Clip& holder);
    bool isPressed(const containermc& slot) const { return globalMc_ == &slot; }

private:
    void downFun(containermc& slot);
    void upFun();
    /// Ends the press; null when there was none.
    containermc* letGo();

    bool tryRule(const DropRule& rule, const containermc& slot);
    bool tryPlace(const DropRule& rule, const Place& place, engine::Clip& target, const containermc& slot);
    bool isFree(const DropRule& rule, const Place& place) const;
    void spend(const DropRule& rule, Item item);
    void checkvariables(const DropRule& rule, engine::Clip& board);

    GameMc& game_;
    containermc* globalMc_ = nullptr;
};

}  // namespace runtime
