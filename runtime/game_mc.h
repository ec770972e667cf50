#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"
#include "engine/record.h"
#include "runtime/controls.h"
#include "runtime/data.h"
#include "runtime/dragging.h"
#include "runtime/inventory.h"
#include "runtime/level.h"
#include "runtime/navigation.h"

namespace runtime {

/// The level controller. Its clip's frames are the level's pages and scenes; it runs the pages itself and
/// leaves play to its collaborators. Level symbols reach the rest of the level through it.
class GameMc : public engine::Behaviour {
public:
    GameMc(engine::Clip& clip, const Level& level);

    engine::Clip& clip() const { return clip_; }
    const Level& level() const { return level_; }
    engine::Record& sharedobj() const { return sharedobj_; }
    Data& data() { return data_; }
    Inventory& inventory() { return inventory_; }
    const Dragging& dragging() const { return dragging_; }
    Navigation& navigation() { return navigation_; }
    /// One of the level's `fields`, named as Data names flags.
    int& field(std::string_view name) { return fields_.at(std::string(name)); }
    int& field(const char* literal) = delete;  // use the level's constant

    void goTo(std::string_view label) { clip_.show(label); }
    void playsound(std::string_view name) { controls_.playsound(name); }
    void soundreset() { controls_.soundreset(); }
    void clickFunction(Item item) { inventory_.clickFunction(item); }
    void visiblefalse(Item item) { inventory_.visiblefalse(item); }
    void visibletrue(Item item) { inventory_.visibletrue(item); }
    /// Shows a kept tool again, or removes it if that was its last use.
    void giveBack(Item item);

    /// Hides a reward of `holder` if it is taken, and otherwise lets a click take it while the gates are set.
    void offer(engine::Clip& holder, const Reward& reward, const Flags& gates = {});
    void showByFlags(engine::Clip& holder, const std::vector<Piece>& shown, const std::vector<Piece>& hidden);
    /// Applies to a new clip what its name and its art's condition say.
    void dress(engine::Clip& clip);

    /// The level is won: half a second later play ends and the score page shows. Further calls do nothing.
    void handOver();

    /// Runs what a solve or a drop leads to, after its delay. The controller owns the timer, not the symbol that
    /// asked: it fires whatever scene the player goes to meanwhile, and ends when the level is won or unloaded.
    void followUp(Millis delay, engine::Action action);
    /// Whether a follow-up is still to come.
    bool awaitsFollowUp() const { return !followUps_.empty(); }

    void onFrame(int frame) override;

private:
    void startPage();
    void slideTitleIn(const TitleSlide& slide);
    void playfn();
    void continuefun() { goTo("game"); }
    void backfn() { goTo("game"); }
    void gameFrame();
    void startgame();
    void removel();
    void scorePage();
    void playagnfn();
    void forgetGame();

    engine::Clip& handlerHolder() const;
    bool shows(const engine::Clip& clip);
    void followFlags(engine::Clip& clip);

    engine::Clip& clip_;
    const Level& level_;
    engine::Record& sharedobj_;
    Data data_;
    Inventory inventory_{*this};
    Dragging dragging_{*this};
    Navigation navigation_{*this};
    Controls controls_{*this};
    std::map<std::string, int> fields_;
    std::vector<engine::TimerId> followUps_;
    bool handingOver_ = false;
};

}  // namespace runtime
