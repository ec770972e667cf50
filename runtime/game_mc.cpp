/*
 * Leads a level from its start page through the game to the score page, and joins the inventory,
 * controls, dragging and navigation. onFrame() picks the page by frame number, and any other frame
 * by the label of its scene. gameFrame() prepares a game and startgame() starts the helpers a
 * moment later; handOver() has removel() stop them before the score page is shown. The flags live
 * in data_, which reports changes to followFlags(), and that walks the whole clip tree to update
 * what is visible.
 */
#include "runtime/game_mc.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/stage.h"
#include "runtime/art_names.h"
#include "runtime/saved_game.h"

namespace runtime {

using engine::Clip;
using engine::EventType;

GameMc::GameMc(Clip& clip, const Level& level)
    : clip_(clip),
      level_(level),
      sharedobj_(clip.package().record(saved::recordName)),
      data_(level, clip, sharedobj_, [this] { followFlags(clip_); }) {}

void GameMc::onFrame(int frame) {
    const Level::Pages& pages = level_.pages;
    if (frame == pages.start) {
        startPage();
    } else if (frame == pages.inst) {
        clip_.arm(clip_.child("backbtn"), EventType::Click, [this] { backfn(); });
    } else if (frame == pages.game) {
        gameFrame();
    } else if (frame == pages.cong) {
        scorePage();
    } else if (const Scene* scene = level_.scene(clip_.label())) {
        navigation_.enter(*scene);
    }
}

// Pages

void GameMc::startPage() {
    if (level_.titleSlide) clip_.after(level_.titleSlide->delay, [this] { slideTitleIn(*level_.titleSlide); });
    Clip& continuebtn = clip_.child("continuebtn");
    clip_.arm(continuebtn, EventType::Click, [this] { continuefun(); });
    clip_.arm(clip_.child("playbtn"), EventType::Click, [this] { playfn(); });

    continuebtn.setVisible(data_.hasSavedGame());
    if (data_.hasSavedGame()) {
        // Loaded as soon as the page is shown, not on the press of a button; playfn() throws the
        // loaded state away again.
        data_.sharedfun();
    } else {
        data_.resets();
    }
}

void GameMc::slideTitleIn(const TitleSlide& slide) {
    for (const auto& [name, to] :
         {std::pair("playbtn", slide.play), std::pair("continuebtn", slide.resume), std::pair("mbut", slide.emblem)}) {
        if (Clip* button = clip_.find(name)) {
            button->tween({.x = to.x, .y = to.y, .duration = 1000ms, .ease = engine::Ease::ExpoOut});
        }
    }
}

void GameMc::playfn() {
    // Also when no game was saved: flags left from its first second would turn up in this one when it is continued.
    forgetGame();
    // Written after forgetGame(), which would clear it from the record. resets() has put langvar
    // back to 1 by then.
    sharedobj_.set("langvar", std::int64_t{data_.langvar});
    goTo("inst");
}

void GameMc::gameFrame() {
    // Lets the next win hand over again after another game.
    handingOver_ = false;
    for (const std::string& name : level_.fields) fields_[name] = 0;
    inventory_.ScrollbarContentExampleView();
    if (level_.onGameFrame) level_.onGameFrame(*this);
    clip_.after(5ms, [this] { startgame(); });
}

void GameMc::startgame() {
    controls_.interaction();
    inventory_.hideinventary();
    dragging_.start(handlerHolder());
    navigation_.start(handlerHolder());
    navigation_.inerwindowfun();
    const auto& finale = level_.finale;
    // Comes last, so that the clock and the handlers are in place when the first scene is entered.
    // A finale whose flag is set wins over the recorded scene.
    goTo(finale && data_.isSet(finale->when) ? finale->scene : std::string(data_.currentlabel()));
}

void GameMc::handOver() {
    // Further calls before the next game frame do nothing, so the score page is entered once.
    if (std::exchange(handingOver_, true)) return;
    clip_.after(500ms, [this] {
        if (level_.onHandOver) level_.onHandOver(*this);
        // The lock is not counted, so one call ends it however often it was set.
        data_.enabletrue();
        removel();
        goTo("cong");
    });
}

void GameMc::followUp(Millis delay, engine::Action action) {
    // The action needs its own timer's id, which is known only once after() has returned; the
    // shared box carries it there.
    auto id = std::make_shared<engine::TimerId>();
    *id = clip_.after(delay, [this, id, action = std::move(action)] {
        // Forgotten before the action runs, so that a removel() set off by it does not cancel a
        // timer that has already fired.
        std::erase(followUps_, *id);
        action();
    });
    followUps_.push_back(*id);
}

void GameMc::removel() {
    // Follow-ups still waiting would otherwise act on a level that is over.
    for (const engine::TimerId timer : std::exchange(followUps_, {})) clip_.stage().scheduler().cancel(timer);
    controls_.stop();
    dragging_.stop(handlerHolder());
    navigation_.stop(handlerHolder());
    inventory_.shutDown();
}

void GameMc::scorePage() {
    constexpr std::int64_t topScore = 1'000'000;
    // At least one second, or the division below would be by zero.
    const std::int64_t seconds = std::max(data_.timeCount(), 1);
    // Rounds to the nearest whole number: 70 seconds give 2000070 / 140, which is 14286, where
    // 1000000 / 70 alone would be cut to 14285.
    clip_.child("score").setText(std::to_string((2 * topScore + seconds) / (2 * seconds)));
    clip_.stage().audio().stopAll();
    // Only after the score is worked out, because this sets the time back to 0. It also leaves no
    // saved game to continue.
    forgetGame();
    clip_.arm(clip_.child("playagnbtn"), EventType::Click, [this] { playagnfn(); });
}

void GameMc::playagnfn() {
    forgetGame();
    goTo("start");
}

void GameMc::forgetGame() {
    data_.resets();
    sharedobj_.clear();
}

Clip& GameMc::handlerHolder() const {
    return level_.listensOnStage ? clip_.stage().root() : clip_;
}

// For symbols and scenes

void GameMc::giveBack(Item item) {
    const Flags& spentWhen = level_.item(item)->spentWhen;
    // The test for empty is needed because allSet() is true for an empty list, and an item without
    // such flags must come back.
    if (!spentWhen.empty() && data_.allSet(spentWhen)) {
        visiblefalse(item);
    } else {
        visibletrue(item);
    }
}

void GameMc::offer(Clip& holder, const Reward& reward, const Flags& gates) {
    // The click handler keeps a copy of this, so the reward is captured by value; the holder is
    // captured by reference and must outlive the handler.
    const auto hide = [&holder, reward] {
        holder.child(reward.child).setVisible(false);
        if (!reward.companion.empty()) holder.child(reward.companion).setVisible(false);
    };
    if (inventory_.isTaken(reward.item)) {
        hide();
        return;
    }
    // A mirror hides what is taken but offers nothing to click.
    if (holder.isMirror()) return;
    Clip& spot = holder.child(reward.child);
    holder.arm(spot, EventType::Click, [this, &holder, &spot, item = reward.item, gates, hide] {
        // Tested at the click and not when the offer is made, so flags set in the meantime count.
        if (!data_.allSet(gates)) return;
        playsound("itemcollect");
        clickFunction(item);
        hide();
        holder.disarm(spot);
    });
}

void GameMc::showByFlags(Clip& holder, const std::vector<Piece>& shown, const std::vector<Piece>& hidden) {
    for (const Piece& piece : shown) {
        if (Clip* child = holder.find(piece.child)) child->setVisible(data_.isSet(piece.flag));
    }
    for (const Piece& piece : hidden) {
        Clip* child = holder.find(piece.child);
        // Hides only: clearing the flag does not bring the piece back here, unlike the shown ones
        // above.
        if (child != nullptr && data_.isSet(piece.flag)) child->setVisible(false);
    }
}

void GameMc::dress(Clip& clip) {
    const std::string& name = clip.name();
    if (name == "downbtn" || name == "closeBtn" || leadsToScene(name)) clip.setHand(true);
    // Never makes a clip visible, so one that is hidden for another reason stays so.
    if (!shows(clip)) clip.setVisible(false);
}

bool GameMc::shows(const Clip& clip) {
    // A taken item hides its picture even where the placement's condition holds.
    if (const Item item = itemNamedBy(clip.name()); item != 0 && inventory_.isTaken(item)) return false;
    return std::ranges::all_of(conditionsOf(clip.placement().shownIf), [this](const Condition& condition) {
        return data_.isSet(condition.flag) == condition.set;
    });
}

void GameMc::followFlags(Clip& clip) {
    // Clips without a condition are left alone, as shows() would be true for most of them and undo
    // hiding done elsewhere.
    if (!clip.placement().shownIf.empty()) clip.setVisible(shows(clip));
    for (const auto& child : clip.children()) followFlags(*child);
}

}  // namespace runtime
