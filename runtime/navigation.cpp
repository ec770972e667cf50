/*
 * Moves the game between scenes by the name of the clicked child, and applies what an arrival
 * does. `zoomFun` finds the target and checks its guards, and the controller then makes the move.
 * Rooms and windows remember their way back separately: `enter` keeps the label for `downbtn`,
 * while `openWindow` keeps the label and item that `closeWindow` needs.
 */
#include "runtime/navigation.h"

#include <algorithm>

#include "runtime/art_names.h"
#include "runtime/game_mc.h"

namespace runtime {

using engine::Clip;
using engine::EventType;

void Navigation::start(Clip& holder) {
    backFrame_.clear();
    lastFrame_.clear();
    lastobj_ = 0;
    const auto click = [this](const engine::Event& event) { zoomFun(event.target.name()); };
    holder.on(EventType::Click, "zoomFun", click, &game_.clip());
}

void Navigation::stop(Clip& holder) {
    // Must name the same event, key and owner as `start` does, or the handler stays on the holder.
    holder.off(EventType::Click, "zoomFun", &game_.clip());
}

void Navigation::enter(const Scene& scene) {
    Data& data = game_.data();
    // A window skips all of this, so once it closes `downbtn` still leads where it led before.
    if (!scene.isWindow()) {
        if (scene.records != Scene::Records::Nothing) data.recordScene(scene.label);
        if (scene.records == Scene::Records::LabelAndSaved) data.markSaved();
        // A scene without a `back` keeps the label of an earlier one.
        if (!scene.back.empty()) backFrame_ = scene.back;
        // Whatever was using an item went with the scene before, and cannot give it back any more.
        for (const Item item : game_.inventory().lent()) game_.giveBack(item);
    }
    data.setAll(scene.clues);
    game_.showByFlags(game_.clip(), scene.shown, scene.hidden);
    for (const Item item : scene.takes) game_.offer(game_.clip(), item, scene.takeGates);
}

void Navigation::zoomFun(std::string_view name) {
    if (name == "closeBtn") {
        closeWindow();
        return;
    }
    if (name != "downbtn" && !leadsToScene(name)) return;
    const Scene* scene = game_.level().scene(name == "downbtn" ? backFrame_ : name);
    // An unknown label or an unset guard ends here, before the sound, so the click goes
    // unanswered.
    if (scene == nullptr || !game_.data().allSet(scene->guards)) return;
    game_.playsound("arrowsnd");
    game_.goTo(scene->label);
}

void Navigation::openWindow(const ItemRow& item) {
    const Scene* scene = game_.level().scene(game_.clip().label());
    if (scene == nullptr || scene->isWindow()) return;
    lastFrame_ = scene->label;
    lastobj_ = item.item;
    // What was lent before goes back first; then the window's own item is lent until
    // `closeWindow`.
    for (const Item tool : game_.inventory().lent()) game_.giveBack(tool);
    game_.inventory().lend(item.item);
    game_.goTo(item.window);
}

void Navigation::closeWindow() {
    // Comes before the rules, so that a rule that removes this item has the last word.
    game_.visibletrue(lastobj_);
    game_.playsound("arrowsnd");
    for (const VanishRule& rule : game_.level().vanishRules) {
        // A rule that removes item 3 and has no `onClosing` applies when the window of item 3
        // closes. An `onClosing` that is present but empty matches no window.
        const Items& closing = rule.onClosing ? *rule.onClosing : rule.items;
        if (std::ranges::find(closing, lastobj_) != closing.end()) apply(rule);
    }
    game_.goTo(lastFrame_);
}

void Navigation::inerwindowfun() {
    for (const VanishRule& rule : game_.level().vanishRules) {
        if (rule.atEntry) apply(rule);
    }
    // A game that was left between a drop and the end of its animation has not used these up yet.
    for (const ItemRow& row : game_.level().items) game_.giveBack(row.item);
    for (const DropRule& rule : game_.level().dropRules) {
        // Follows the giving back above, which would otherwise undo it. A drop rule without a flag
        // leaves no sign that it was met, so it is passed over.
        if (!rule.flag.empty()) apply({.items = rule.followUp.usesUp, .when = {rule.flag}});
    }
}

void Navigation::apply(const VanishRule& rule) {
    if (!game_.data().allSet(rule.when)) return;
    for (const Item item : rule.items) game_.visiblefalse(item);
}

}  // namespace runtime
