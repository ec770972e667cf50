/*
 * Checks the state of a hosted level against what its tables allow. checkInvariants looks at
 * reported problems first, then at the lock, the recorded slots and the clips that show them, and
 * a breach throws a Fault at once. An item that was taken but is no longer held must be explained
 * by a rule whose conditions are met, or else by a drop matched to that item alone.
 * restartKeepingRecord compares a level's record across a restart.
 */
#include "tools/player/invariants.h"

#include <algorithm>

#include "tools/player/errors.h"
#include "tools/player/hosted_level.h"
#include "tools/player/words.h"

namespace player {
namespace {

using runtime::Items;

bool contains(const Items& items, Item item) {
    return std::ranges::find(items, item) != items.end();
}

bool isUsedUpBy(const HostedLevel& level, const runtime::Chain& chain, Item item) {
    const auto byStep = [&](const runtime::Step& step) {
        return contains(step.usesUp, item) && level.allSet(step.done);
    };
    const auto byCue = [&](const runtime::Cue& cue) {
        if (!contains(cue.usesUp, item)) return false;
        // A cue is taken as reached once every step that stops before its frame is done. With
        // stops at 10, 20 and 30, a cue at 25 needs the first two steps, and one at 5 needs none.
        for (std::size_t step = 0; step < chain.steps.size() && chain.stopFrameOf(step) < cue.frame; ++step) {
            if (!level.allSet(chain.steps[step].done)) return false;
        }
        return true;
    };
    return std::ranges::any_of(chain.steps, byStep) || std::ranges::any_of(chain.cues, byCue);
}

/// Whether something other than a drop has had reason to remove the item.
bool isUsedUp(const HostedLevel& level, const runtime::ItemRow& row) {
    const runtime::Level& tables = level.tables();
    const auto vanishes = [&](const runtime::VanishRule& rule) {
        return contains(rule.items, row.item) && level.allSet(rule.when);
    };
    const auto followsUp = [&](const runtime::DropRule& rule) {
        return contains(rule.followUp.usesUp, row.item) &&
               std::ranges::all_of(rule.places, [&](const auto& place) { return level.isSet(place.flag); });
    };
    // allSet is true for an empty list, so without the first test each item that names no flags
    // would count as spent.
    return (!row.spentWhen.empty() && level.allSet(row.spentWhen)) ||
           std::ranges::any_of(tables.vanishRules, vanishes) || std::ranges::any_of(tables.dropRules, followsUp) ||
           std::ranges::any_of(tables.symbols, [&](const auto& chain) { return isUsedUpBy(level, chain, row.item); });
}

/// The drops that have consumed an item. Several items may fit the same drops, so each missing item has to be
/// matched with a drop of its own.
class Drops {
public:
    // A rule with places gives one drop for each filled place, and a place without items of its
    // own takes the rule's. A rule without places gives one drop, which counts as possible from
    // the start if there is no flag to tell.
    explicit Drops(const HostedLevel& level) {
        for (const auto& rule : level.tables().dropRules) {
            if (rule.kept) continue;
            if (rule.places.empty() && (rule.flag.empty() || level.isSet(rule.flag))) drops_.push_back({&rule.items});
            for (const auto& place : rule.places) {
                if (level.isSet(place.flag)) drops_.push_back({place.items.empty() ? &rule.items : &place.items});
            }
        }
    }

    bool accountFor(Item item) {
        for (Drop& drop : drops_) drop.tried = false;
        return assign(item);
    }

private:
    struct Drop {
        const Items* accepts;
        Item consumed = 0;
        bool tried = false;
    };

    // Finds a drop for the item, moving earlier items to other drops if need be. Say drop A
    // accepts 3 and 4, B only 3, and 3 has A: for 4, A is marked as tried, 3 moves to B, and A
    // goes to 4. The marks keep the search from going round in circles.
    bool assign(Item item) {
        for (Drop& drop : drops_) {
            if (drop.tried || !contains(*drop.accepts, item)) continue;
            drop.tried = true;
            if (drop.consumed != 0 && !assign(drop.consumed)) continue;
            drop.consumed = item;
            return true;
        }
        return false;
    }

    std::vector<Drop> drops_;
};

void checkItems(const HostedLevel& level, const std::vector<Item>& slots) {
    if (!std::ranges::is_partitioned(slots, [](Item item) { return item != 0; })) {
        fail<Fault>("the held slots have a gap: {}", fmt::join(slots, " "));
    }
    Drops drops(level);
    for (const runtime::ItemRow& row : level.tables().items) {
        const auto count = std::ranges::count(slots, row.item);
        const bool taken = level.isSet(row.taken);
        if (count > 1) fail<Fault>("{} is held {} times", level.describe(row.item), count);
        if (count == 1 && !taken) fail<Fault>("{} is held, but {} is not set", level.describe(row.item), row.taken);
        // The other rules are asked first, since accountFor ties up a drop.
        if (count == 0 && taken && !isUsedUp(level, row) && !drops.accountFor(row.item)) {
            fail<Fault>("{} is lost: it was taken, is not held, and no rule has used it", level.describe(row.item));
        }
    }
}

bool isKeptTool(const runtime::Level& tables, Item item) {
    return std::ranges::any_of(tables.dropRules, [&](const auto& rule) { return rule.kept && accepts(rule, item); });
}

void checkShownSlots(const HostedLevel& level, std::vector<Item> unseen) {
    for (const Clip* slot : level.shownSlots()) {
        // The name is one character and then the slot's number, counted from 1.
        Item& recorded = unseen.at(toInteger(std::string_view(slot->name()).substr(1)) - 1);
        if (recorded != slot->frame()) {
            fail<Fault>("slot {} shows item {}, but the record has {}", slot->name(), slot->frame(), recorded);
        }
        // What is still non-zero after the loop is held but not shown.
        recorded = 0;
    }
    for (const Item item : unseen) {
        if (item == 0 || isKeptTool(level.tables(), item)) continue;
        const runtime::ItemRow* row = level.tables().item(item);
        // The scene is not null here: the caller has made sure of that.
        const bool inUse = row != nullptr && !row->window.empty() && level.scene()->isWindow();
        if (!inUse) fail<Fault>("{} is held, but its slot is hidden", level.describe(item));
    }
}

}  // namespace

void checkInvariants(Session& session) {
    const auto& problems = session.output().problems;
    if (!problems.empty()) fail<Fault>("the game reported a problem: {}", problems.front());
    if (findController(session.stage()) == nullptr) return;

    const HostedLevel level(session.stage());
    if (isLocked(session.stage()) && !session.stage().scheduler().isBusy()) {
        fail<Fault>("input is locked, with nothing running to unlock it");
    }
    const std::vector<Item> slots = level.slots();
    checkItems(level, slots);
    if (level.scene() != nullptr) checkShownSlots(level, slots);
}

void restartKeepingRecord(Session& session, const std::string& package) {
    // This is a copy, since the restart ends the app that the record belongs to.
    const engine::Record::Values before = recordOf(session.stage(), package).values();
    session.restart();
    const engine::Record::Values& after = recordOf(session.stage(), package).values();
    if (before == after) return;
    // The values differ, so at most one of the two iterators is at its end.
    const auto [lost, gained] = std::ranges::mismatch(before, after);
    fail<Fault>("a restart changed the record, at the key {}", lost != before.end() ? lost->first : gained->first);
}

}  // namespace player
