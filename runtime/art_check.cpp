/*
 * Compares a level's tables with the art they rely on, and gives a line of text for each mismatch
 * it finds; an empty list means that the two agree. The controller symbol is looked up first, and
 * without it nothing else is checked, because the other checks search it or report against it.
 * After that the tables are gone through row by row, and then the library's own symbols and
 * sounds. The checks share small helpers that look up a child, label, flag, item or scene. A miss
 * is added to the list and the work goes on, so one run can show many mismatches.
 */
#include "runtime/art_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "runtime/art_names.h"
#include "runtime/inventory.h"

namespace runtime {
namespace {

using engine::Placement;
using engine::Symbol;

/// Stands for whichever frame of a symbol holds the child.
constexpr int anyFrame = 0;

// Made for a single run: the list of mismatches is not cleared, so a second run would repeat the
// first. It holds references to the level and the library, which must both outlive it.
class ArtCheck {
public:
    ArtCheck(const Level& level, const engine::Library& library) : level_(level), library_(library) {
        for (const Flag& flag : level.allFlags()) flags_.insert(flag);
    }

    std::vector<std::string> run() {
        controller_ = symbol("GameMc");
        // The lookup has already reported the missing class, so the list is not empty here.
        if (controller_ == nullptr) return mismatches_;
        child(library_.symbols[library_.root.value], "gameMc", 1);
        checkPages();
        checkSlots();
        checkSceneNames();
        checkItems();
        for (const VanishRule& rule : level_.vanishRules) checkVanishRule(rule);
        for (const Scene& scene : level_.scenes) checkScene(scene);
        for (const DropRule& rule : level_.dropRules) checkRule(rule);
        for (const Chain& chain : level_.symbols) checkChain(chain);
        // For these rows and the links only the class itself has to exist, so the result is
        // dropped.
        for (const OneOff& row : level_.oneOffs) symbol(row.symbol);
        for (const Link& row : level_.links) symbol(row.symbol);
        for (const Symbol& each : library_.symbols) checkNames(each);
        checkSounds();
        return mismatches_;
    }

private:
    template <typename... Args>
    void report(const Symbol& where, fmt::format_string<Args...> text, Args&&... args) {
        mismatches_.push_back(
            fmt::format("{}: {}: {}", where.source, where.className, fmt::format(text, std::forward<Args>(args)...)));
    }

    /// For a mismatch of a row that knows where it is written.
    template <typename... Args>
    void report(const Written& row, const Symbol& where, fmt::format_string<Args...> text, Args&&... args) {
        mismatches_.push_back(fmt::format("{}:{}: {}: {}: {}", row.file, row.line, where.source, where.className,
                                          fmt::format(text, std::forward<Args>(args)...)));
    }

    // Gives null after reporting a missing class. There is then no symbol to name in the message,
    // so it names the level instead.
    const Symbol* symbol(const std::string& className) {
        const Symbol* found = library_.find(className);
        if (found == nullptr) mismatches_.push_back(fmt::format("{}: the art has no class {}", level_.name, className));
        return found;
    }

    // Null goes in and comes out, so the result of a search can be passed on untested. Null also
    // stands for a placement whose content is something other than a symbol.
    const Symbol* symbolOf(const Placement* placement) const {
        const auto* index = placement != nullptr ? std::get_if<engine::SymbolIndex>(&placement->content) : nullptr;
        return index != nullptr ? &library_.symbols[index->value] : nullptr;
    }

    // Searches depth first and gives the first match. A group that plays with its parent shares
    // its frames, so the same frame number holds inside it. A clip with a playback of its own is
    // not entered: its children are reached only by a path with a dot.
    const Placement* findNamed(const Symbol& holder, std::string_view name, int frame) const {
        for (const Placement& placement : holder.children) {
            if (placement.mirror || (frame != anyFrame && !placement.covers(frame))) continue;
            if (placement.name == name) return &placement;
            const Symbol* group = symbolOf(&placement);
            if (group == nullptr || group->playback != Symbol::Playback::WithParent) continue;
            if (const Placement* inner = findNamed(*group, name, frame)) return inner;
        }
        return nullptr;
    }

    /// Reports a child that is missing or too short. Gives its symbol, if it has one.
    const Symbol* child(const Symbol& holder, std::string_view path, int frame, int frames = 1) {
        // An empty path means the holder itself, so an optional name that is left blank passes
        // without a report.
        if (path.empty()) return &holder;
        const auto dot = path.find('.');
        const Placement* placement = findNamed(holder, path.substr(0, dot), frame);
        const Symbol* found = symbolOf(placement);
        // Only the last part of a path may be something other than a symbol; an earlier part must
        // have children to search.
        if (placement == nullptr || (dot != std::string_view::npos && found == nullptr)) {
            report(holder, "no child {}{}", path, frame == anyFrame ? "" : fmt::format(" on frame {}", frame));
            return nullptr;
        }
        // For "mcScrollbar.thumb", mcScrollbar must be there on the given frame, but thumb may be
        // on whichever frame of its clip, which counts frames of its own. The length asked for
        // applies to the last part alone.
        if (dot != std::string_view::npos) return child(*found, path.substr(dot + 1), anyFrame, frames);
        if ((found != nullptr ? found->length : 1) < frames) report(holder, "{} needs {} frames", path, frames);
        // Null here does not mean that the child is missing: it was found, but is not a symbol.
        return found;
    }

    // Frames count from 1, so 0 is free to mean that the label was not found.
    int label(const Symbol& holder, const std::string& name) {
        const int frame = holder.frameOf(name);
        if (frame == 0) report(holder, "no label {}", name);
        return frame;
    }

    void labelAt(const std::string& name, int frame) {
        const int found = label(*controller_, name);
        // A missing label has been reported already, and is not reported again as misplaced.
        if (found != 0 && found != frame) report(*controller_, "{} is on frame {}, not {}", name, found, frame);
    }

    static bool isLabelled(const Symbol& art, int frame) {
        return std::ranges::find(art.labels, frame, &engine::Label::frame) != art.labels.end();
    }

    /// Whether the art marks the frame: it has a label, follows one, or a child comes, goes or has a key on it.
    bool marks(const Symbol& art, int frame) const {
        // With a label on frame 10, both 10 and 11 are marked: an animation may end on the label
        // or start just after it.
        return isLabelled(art, frame) || isLabelled(art, frame - 1) || movesOn(art, frame);
    }

    /// Whether a child of the holder, or of a group in it, comes, goes or has a key on the frame.
    bool movesOn(const Symbol& holder, int frame) const {
        return std::ranges::any_of(holder.children, [this, frame](const Placement& child) {
            const auto edge = [frame](const engine::Span& span) {
                // A child present on frames 5 to 9 marks 5, where it comes, and 10, the first
                // frame without it.
                return span.first == frame || span.last + 1 == frame;
            };
            const Symbol* group = symbolOf(&child);
            return std::ranges::any_of(child.spans, edge) ||
                   std::ranges::find(child.keys, frame, &engine::Key::frame) != child.keys.end() ||
                   (group != nullptr && group->playback == Symbol::Playback::WithParent && movesOn(*group, frame));
        });
    }

    // Blank names get no exemption here, unlike in the check for scenes, so a caller with an
    // optional flag has to leave it out itself.
    void flags(const Symbol& where, const Flags& names) {
        for (const Flag& name : names) {
            if (!flags_.contains(name)) report(where, "the level has no flag {}", name);
        }
    }

    void items(const Symbol& where, const Items& numbers) {
        for (const Item number : numbers) {
            if (level_.item(number) == nullptr) report(where, "the level has no item {}", number);
        }
    }

    // A blank name means that the row leads to no scene.
    void sceneIfAny(const Symbol& where, const std::string& name) {
        if (!name.empty() && level_.scene(name) == nullptr) report(where, "the level has no scene {}", name);
    }

    void children(const Symbol& holder, const std::vector<Piece>& rows, int frame) {
        for (const Piece& piece : rows) {
            child(holder, piece.child, frame);
            flags(holder, {piece.flag});
        }
    }

    void checkPages() {
        const Symbol& game = *controller_;
        const Level::Pages& pages = level_.pages;
        labelAt("start", pages.start);
        labelAt("inst", pages.inst);
        labelAt("game", pages.game);
        labelAt("cong", pages.cong);
        for (const char* name : {"playbtn", "continuebtn"}) child(game, name, pages.start);
        child(game, "backbtn", pages.inst);
        for (const char* name : {"score", "playagnbtn"}) child(game, name, pages.cong);
        for (const char* name : {"mcScrollbar.thumb", "mcScrollbar.track", "pauseMc.MC", "txtObject", "txtPlate"}) {
            child(game, name, pages.game);
        }
        // The game frame is compared with itself here, so this finds only controls that are
        // missing there. The scenes are compared with it later.
        checkControls(pages.game);
    }

    void checkSlots() {
        for (const std::string& slot : numbered("mcContent.mcContainer.i", Inventory::inventaryitemcount)) {
            // Each slot needs at least one frame per item: with 12 items, a slot of 11 frames is
            // reported.
            child(*controller_, slot, level_.pages.game, static_cast<int>(level_.items.size()));
        }
    }

    void checkSceneNames() {
        const Symbol& game = *controller_;
        if (level_.finale) {
            flags(game, {level_.finale->when});
            sceneIfAny(game, level_.finale->scene);
        }
        for (const engine::Label& each : game.labels) {
            // This goes from the art to the tables: a label that looks like a scene's must have a
            // row. The opposite way, from a scene's row to its label, is checked with each scene.
            if (leadsToScene(each.name) || each.name.starts_with("iner")) sceneIfAny(game, each.name);
        }
    }

    /// The code holds on to the controls, so they must be the same clips on every frame of play.
    void checkControls(int frame) {
        for (const char* name :
             {"mcContent", "mcScrollbar", "btnMute", "effectsoundbtn", "pausebut", "pauseMc", "timeText"}) {
            const Placement* here = findNamed(*controller_, name, frame);
            // Compares addresses, not names. A control taken away and placed again under the same
            // name is another placement, and so another clip, and is reported although a search by
            // name finds it on both frames.
            if (here == nullptr || here != findNamed(*controller_, name, level_.pages.game)) {
                report(*controller_, "{} does not last from the game frame to frame {}", name, frame);
            }
        }
    }

    void checkItems() {
        symbol("tweenMc");
        if (std::ssize(level_.items) > Inventory::inventaryitemcount) report(*controller_, "more items than slots");
        for (const ItemRow& row : level_.items) {
            // Looking up a row's number must lead back to that very row. Two rows with the same
            // number cannot both pass, since the lookup gives one of them.
            if (level_.item(row.item) != &row) report(*controller_, "item {} stands out of order", row.item);
            sceneIfAny(*controller_, row.window);
            flags(*controller_, row.spentWhen);
        }
    }

    void checkVanishRule(const VanishRule& rule) {
        items(*controller_, rule.items);
        flags(*controller_, rule.when);
    }

    void checkScene(const Scene& scene) {
        const Symbol& game = *controller_;
        labelAt(scene.label, scene.frame);
        checkControls(scene.frame);
        if (scene.isWindow()) child(game, "closeBtn", scene.frame);
        if (!scene.back.empty()) child(game, "downbtn", scene.frame);
        sceneIfAny(game, scene.back);
        flags(game, joined({scene.clues, scene.guards, scene.takeGates}));
        items(game, scene.takes);
        // An item that can be taken in a scene needs its picture on that scene's frame, under the
        // name that a reward for the item would have.
        for (const Item item : scene.takes) child(game, Reward(item).child, scene.frame);
        children(game, joined({scene.shown, scene.hidden}), scene.frame);
    }

    void checkRule(const DropRule& rule) {
        sceneIfAny(*controller_, rule.scene);
        const Scene* scene = level_.scene(rule.scene);
        // The target is sought on the scene's frame. If the scene or the target is missing, the
        // rest of the rule has nothing to be checked against and is skipped.
        const Symbol* target = scene != nullptr ? child(*controller_, rule.target, scene->frame) : nullptr;
        if (target == nullptr) return;
        // With a blank target path the target is the controller, whose children must be there on
        // the scene's frame. Another target has frames of its own, so its children may be on
        // whichever frame, unless the rule names a state.
        const int frame = checkState(rule, *target, target == controller_ ? scene->frame : anyFrame);
        items(*target, rule.items);
        flags(*target, rule.gates);
        // A rule with places may do without a flag of its own, as the places have theirs. Without
        // places, the flag is checked even when blank.
        if (rule.places.empty() || !rule.flag.empty()) flags(*target, {rule.flag});
        if (!rule.playFrom.empty()) label(*target, rule.playFrom);
        child(*target, rule.hit, frame);
        checkPlaces(rule, *target, frame);
        checkFollowUp(rule, *target);
    }

    /// Gives the frame on which the target takes the drop, or anyFrame.
    int checkState(const DropRule& rule, const Symbol& target, int frame) {
        if (!rule.state) return frame;
        // If the label is missing this gives 0, which is also anyFrame. The later checks then
        // search all frames of the target, instead of reporting its children as missing from a
        // frame that is not known.
        if (!rule.state->label.empty()) return label(target, rule.state->label);
        const auto [first, last] = std::pair(rule.state->first, rule.state->last);
        if (first < 1 || last < first || last > target.length) report(target, "has no frames {} to {}", first, last);
        // Only the first frame of the range is searched for children, not those after it.
        return first;
    }

    void checkPlaces(const DropRule& rule, const Symbol& target, int frame) {
        for (const Place& place : rule.places) {
            // A piece that is played needs a second frame to move to; otherwise being there is
            // enough.
            child(target, place.piece, frame, rule.pieces == DropRule::Pieces::Played ? 2 : 1);
            child(target, place.hit, frame);
            items(target, place.items);
            // The place's name has two meanings: with a value of 0 it is a flag, and otherwise it
            // is the value that is set to the rule's number.
            if (rule.value == 0) {
                flags(target, {place.flag});
            } else {
                checkValue(target, place.flag, rule.value);
            }
        }
    }

    /// A number that the record would not take back counts as the initial one when a game is continued.
    void checkValue(const Symbol& where, const std::string& name, int number) {
        const auto row = std::ranges::find(level_.values, name, &ValueRow::name);
        if (row == level_.values.end()) {
            report(where, "the level has no value {}", name);
        } else if (std::ranges::count(row->allowed, number) == 0) {
            report(where, "{} would be set to {}, which its allowed numbers lack", name, number);
        }
    }

    void checkFollowUp(const DropRule& rule, const Symbol& target) {
        items(target, rule.followUp.usesUp);
        sceneIfAny(target, rule.followUp.goTo);
        const bool followUpPlays = !rule.flag.empty() && rule.followUp.playsBoard && rule.followUp.goTo.empty();
        // The controller's frames are its pages and scenes, so playing it would leave the scene. A
        // rule without places counts as playing its target. One with places counts only if it has
        // a flag and a follow-up that plays the board and goes to no scene.
        if (&target == controller_ && (rule.places.empty() || followUpPlays)) {
            report(target, "a rule in {} would play the controller", rule.scene);
        }
    }

    void checkChain(const Chain& chain) {
        const Symbol* found = symbol(chain.symbol);
        if (found == nullptr) return;
        const Symbol& art = *found;
        for (std::size_t index = 0; index < chain.steps.size(); ++index) {
            checkStop(chain, index, art);
            checkSegment(chain, index, art);
            checkStepNames(chain, index, art);
        }
        // Art without steps has nothing to play through, so it must be a single frame. With steps,
        // its length must equal the chain's last frame exactly, and a difference is reported at
        // the row of the last step, which is the likeliest to need a change.
        if (chain.steps.empty() && art.length != 1) report(art, "has {} frames, not 1", art.length);
        if (!chain.steps.empty() && art.length != chain.lastFrame()) {
            report(chain.steps.back().segment.written, art, "has {} frames, not {}", art.length, chain.lastFrame());
        }
        checkRewards(chain, art);
        children(art, joined({chain.shown, chain.hidden, chain.slots}), anyFrame);
        for (const Cue& cue : chain.cues) checkCue(chain, cue, art);
    }

    /// A stop before the last is where the art's animations meet, and the art labels it. So a retimed
    /// animation moves a label, and the tables must follow.
    void checkStop(const Chain& chain, std::size_t index, const Symbol& art) {
        const Segment& segment = chain.steps[index].segment;
        const int from = chain.stopFrameOf(index);
        // A step that waits on frame 10 may stop on 10 but not on 9. A stop on the art's last
        // frame needs no label, even when more steps follow.
        if (segment.stop < from) {
            report(segment.written, art, "step {} stops on frame {}, before frame {} that it waits on", index + 1,
                   segment.stop, from);
        } else if (index + 1 < chain.steps.size() && segment.stop != art.length && !isLabelled(art, segment.stop)) {
            report(segment.written, art, "step {} stops on frame {}, which has no label", index + 1, segment.stop);
        }
    }

    /// A segment starts after the frame on which its step waits and ends before its stop, or else on a frame that
    /// the art marks: a label, the frame after one, or a frame on which a child comes, goes or has a key.
    void checkSegment(const Chain& chain, std::size_t index, const Symbol& art) {
        const Step& step = chain.steps[index];
        const Segment& segment = step.segment;
        const int from = chain.stopFrameOf(index);
        // With a wait on frame 10 and a stop on 30, a lock on 11 always fits, one from 12 to 30
        // fits if the art marks it, and 31 does not. A lock of 0 means that there is none.
        const bool lockFits = segment.lock > from && segment.lock <= segment.stop &&
                              (segment.lock == from + 1 || marks(art, segment.lock));
        if (segment.lock != 0 && !lockFits) {
            report(segment.written, art, "step {} locks on frame {}, which the art does not mark", index + 1,
                   segment.lock);
        }
        // The mark is sought on the frame after the unlock, where the next animation begins. With
        // the same wait and stop, 29 fits because 30 is the stop, 20 fits if 21 is marked, and 30
        // is too late. The unlock may share the lock's frame but not come before it.
        const bool unlockFits = segment.unlock > from && segment.unlock >= segment.lock &&
                                segment.unlock < segment.stop &&
                                (segment.unlock + 1 == segment.stop || marks(art, segment.unlock + 1));
        if (segment.unlock != 0 && !unlockFits) {
            report(segment.written, art, "step {} unlocks on frame {}, which the art does not mark", index + 1,
                   segment.unlock);
        }
        // Both ends are excluded: between a wait on 10 and a stop on 30, only 11 to 29 will do. 0
        // means that the step does not idle.
        if (step.idlesUntil != 0 && (step.idlesUntil <= from || step.idlesUntil >= segment.stop)) {
            report(segment.written, art, "step {} idles until frame {}, outside frames {} to {}", index + 1,
                   step.idlesUntil, from, segment.stop);
        }
    }

    void checkStepNames(const Chain& chain, std::size_t index, const Symbol& art) {
        const Step& step = chain.steps[index];
        flags(art, joined({step.done, step.gates}));
        items(art, step.usesUp);
        sceneIfAny(art, step.goTo);
        if (!step.playFrom.empty()) label(art, step.playFrom);
        // What a step needs must be there on the frame where it waits, and be long enough, not
        // merely appear somewhere in the art.
        for (const Need& need : step.needs) child(art, need.child, chain.stopFrameOf(index), need.frames);
    }

    /// A reward is offered on the last frame, so a picture of it before then would be pressed in vain.
    void checkRewards(const Chain& chain, const Symbol& art) {
        const int last = chain.lastFrame();
        for (const Reward& reward : chain.rewards) {
            items(art, {reward.item});
            child(art, reward.child, last);
            // Not every reward needs a companion: a blank one passes.
            child(art, reward.companion, last);
            if (const int early = firstShown(art, reward.child, last); early != 0) {
                report(art, "shows {} from frame {}, but offers it only on frame {}", reward.child, early, last);
            }
        }
    }

    /// The first frame before `before` on which a child of that name, or one in a group, can be seen; 0 if none.
    int firstShown(const Symbol& holder, std::string_view name, int before) const {
        // Tries each frame in turn from 1. If the last frame is 1 there is none before it, and the
        // answer is 0.
        for (int frame = 1; frame < before; ++frame) {
            if (isShownOn(holder, name, frame)) return frame;
        }
        return 0;
    }

    bool isShownOn(const Symbol& holder, std::string_view name, int frame) const {
        // Stricter than the search by name, which also finds hidden children. A picture that is
        // invisible, or has an alpha of 0 on the frame, does not count as shown, and neither does
        // anything inside such a group. So the art may hold a reward from frame 1, as long as it
        // stays faded out until the last.
        return std::ranges::any_of(holder.children, [&](const Placement& placement) {
            if (placement.mirror || !placement.visible || !placement.covers(frame)) return false;
            if (placement.poseOn(frame).alpha <= 0) return false;
            if (placement.name == name) return true;
            const Symbol* group = symbolOf(&placement);
            return group != nullptr && group->playback == Symbol::Playback::WithParent &&
                   isShownOn(*group, name, frame);
        });
    }

    /// A cue stands on a frame that the steps name or the art marks, so that it moves with them.
    void checkCue(const Chain& chain, const Cue& cue, const Symbol& art) {
        // Frame 1 needs no mark. Otherwise the steps vouch for the frame after a wait, a lock, an
        // unlock or a stop: after a wait on 10, a cue on 11 passes even where the art has no mark.
        bool namedBySteps = cue.frame == 1;
        for (std::size_t index = 0; index < chain.steps.size(); ++index) {
            const Segment& segment = chain.steps[index].segment;
            namedBySteps = namedBySteps || cue.frame == chain.stopFrameOf(index) + 1 || cue.frame == segment.lock ||
                           cue.frame == segment.unlock || cue.frame == segment.stop;
        }
        // The range comes first, because a cue on frame 0 would equal the 0 of a step without a
        // lock, and so seem to be named by it.
        if (cue.frame < 1 || cue.frame > art.length) {
            report(art, "no frame {}", cue.frame);
        } else if (!namedBySteps && !marks(art, cue.frame)) {
            report(art, "a cue on frame {}, which neither the steps nor the art mark", cue.frame);
        }
        flags(art, cue.sets);
        items(art, cue.usesUp);
        // 0 stands for no item given back, and must not be looked up as one.
        if (cue.givesBack != 0) items(art, {cue.givesBack});
        sceneIfAny(art, cue.goTo);
    }

    void checkSounds() {
        for (const char* name : {"soundBg", "click", "arrowsnd", "itemcollect"}) {
            if (!library_.sounds.contains(name)) report(*controller_, "the package has no sound {}", name);
        }
    }

    // Goes from names in the art to the tables, and so finds what the tables have left out. Only
    // direct children are read, because a group is itself a symbol of the library and gets its own
    // turn.
    void checkNames(const Symbol& holder) {
        for (const Placement& placement : holder.children) {
            if (leadsToScene(placement.name)) sceneIfAny(holder, placement.name);
            // The name of most children stands for no item, which gives 0 and skips the lookup.
            if (const Item item = itemNamedBy(placement.name)) items(holder, {item});
            for (const Condition& condition : conditionsOf(placement.shownIf)) flags(holder, {Flag(condition.flag)});
        }
    }

    const Level& level_;
    const engine::Library& library_;
    // Null until run has found it. The checks that follow use it without a test, so they must not
    // be called before.
    const Symbol* controller_ = nullptr;
    // Gathered once, so that each name is a quick lookup rather than another pass over the level.
    std::set<Flag> flags_;
    std::vector<std::string> mismatches_;
};

}  // namespace

std::vector<std::string> checkArt(const Level& level, const engine::Library& library) {
    return ArtCheck(level, library).run();
}

}  // namespace runtime
