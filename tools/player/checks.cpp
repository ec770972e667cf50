/*
 * Plays a level's walkthrough in fresh games to test it in different ways: straight through, with
 * restarts, with random actions between steps, and for a survey in pictures. Every game here runs
 * inside `inNewGame`, which saves the journal and adds the whereabouts when something throws. The
 * restart and monkey checks hook into `Walkthrough::play` and leave a hook by throwing
 * `StartOver`; sets of step lines keep a step from being disturbed again when it comes round once
 * more.
 */
#include "tools/player/checks.h"

#include <algorithm>
#include <set>
#include <utility>

#include "tools/player/errors.h"
#include "tools/player/invariants.h"
#include "tools/player/monkey.h"
#include "tools/player/rehearsal.h"
#include "tools/player/survey.h"

namespace player {

using Step = Walkthrough::Step;

// Keeps a reference to the walkthrough, which must therefore outlive this object.
Checks::Checks(const Walkthrough& walkthrough, std::filesystem::path publishDir, std::filesystem::path replayFile)
    : walkthrough_(walkthrough), publishDir_(std::move(publishDir)), replayFile_(std::move(replayFile)) {}

void Checks::inNewGame(const std::function<void(Player&)>& play) const {
    Player player({.publish = publishDir_});
    try {
        play(player);
    } catch (const std::exception& error) {
        // Must happen while `player` is alive, since the journal and the stage belong to its
        // session.
        player.session.writeJournal(replayFile_);
        // Throws a `Failure` whatever was caught, a `Fault` included, so callers need to catch
        // just that one type.
        fail("{}\n  {}\n  replay: {}", error.what(), whereabouts(player.session.stage()), replayFile_.string());
    }
}

std::vector<bool> Checks::routes() const {
    return walkthrough_.hasDetours() ? std::vector{false, true} : std::vector{false};
}

std::string Checks::win() const {
    std::vector<std::string> games;
    for (const bool detours : routes()) {
        inNewGame([&](Player& player) {
            const Rehearsal played = rehearse(player, walkthrough_, detours);
            const HostedLevel level(player.session.stage());
            if (!level.record().values().empty()) fail<Fault>("the record is not empty after the win");
            games.push_back(fmt::format("won in {} steps{} with a score of {}", played.stepsPlayed,
                                        detours ? ", detours included," : "",
                                        level.controller().child("score").text()));
        });
    }
    return fmt::format("{}", fmt::join(games, "; "));
}

std::string Checks::resume() const {
    int afterSteps = 0;
    int inAnimations = 0;
    for (const bool detours : routes()) {
        Rehearsal rehearsal;
        // A first, undisturbed game records what the second needs in order to find the middle of
        // each animation.
        inNewGame([&](Player& player) { rehearsal = rehearse(player, walkthrough_, detours); });
        inNewGame([&](Player& player) {
            // Does not return: the exception leaves the hook or the tick that called it, after the
            // session has been restarted.
            const auto restart = [&](int& count) {
                ++count;
                restartKeepingRecord(player.session, player.navigator.packageOf(walkthrough_.level()));
                throw Walkthrough::StartOver{};
            };
            MidAnimation middle(rehearsal, [&](const Step&, const Line&) { restart(inAnimations); });
            // `Hand::waitUntil` reports each tick to its watcher, so a restart can strike while a
            // command is still waiting.
            const Hand::Watch watch(player.hand, [&](Millis passed) { middle.watch(player.session.stage(), passed); });

            // A step whose flag was set before its animation was cut short has had its restart.
            std::set<int> restarted;
            const auto afterStep = [&](const Step& step) {
                // The score is tested first, so once it shows no step is marked or restarted.
                if (!player.navigator.showsScore() && restarted.insert(step.line).second) restart(afterSteps);
            };
            walkthrough_.play(player,
                              {.detours = detours,
                               .afterStep = afterStep,
                               .beforeCommand = [&](const Step& step, const Line& line) { middle.begin(step, line); }});
        });
    }
    return fmt::format("won through {} restarts in animations and {} after steps", inAnimations, afterSteps);
}

std::string Checks::monkey(std::uint64_t seed, long actions) const {
    constexpr std::size_t longestBurst = 200;
    long done = 0;
    int games = 0;
    // A game depends on its seed alone, so that one which failed can be run again by itself.
    for (; done < actions; ++games) {
        // With seed 10, a failure in the third game is reported as seed 12. Running that seed with
        // one action plays the same game alone, because the count of actions is checked between
        // games and not within them.
        const std::uint64_t gameSeed = seed + games;
        const auto play = [&](Player& player) {
            Monkey monkey(player, walkthrough_, gameSeed);
            std::set<int> visited;
            const auto letLoose = [&](const Step& step) {
                if (!visited.insert(step.line).second) return;
                player.session.note("the monkey, before " + step.name);
                // Bursts count towards the total as they run, but a game under way is played to
                // its end, so `done` can exceed `actions`.
                for (int count = 1 + monkey.below(longestBurst); count > 0; --count, ++done) {
                    monkey.act(step);
                    // Checked after each action, so that a broken rule is reported right after the
                    // action that broke it.
                    checkInvariants(player.session);
                }
                throw Walkthrough::StartOver{};
            };
            // Even seeds take the detours and odd ones do not, so successive games alternate.
            walkthrough_.play(player, {.detours = gameSeed % 2 == 0, .beforeStep = letLoose});
        };
        try {
            inNewGame(play);
        } catch (const Failure& failure) {
            fail("{}\n  this game alone: --seed {} --actions 1", failure.what(), gameSeed);
        }
    }
    return fmt::format("won {} games with {} actions of the monkey, from seed {}", games, done, seed);
}

std::string Checks::sheet(const std::filesystem::path& folder) const {
    Rehearsal rehearsal;
    // A level is looked at most while it cannot be won yet, and the survey itself will meet the same failure.
    try {
        inNewGame([&](Player& player) { rehearsal = rehearse(player, walkthrough_, true); });
    } catch (const Failure&) {
        rehearsal = {};
    }
    std::string report;
    // Not guarded like the rehearsal: a failure here reaches the caller.
    inNewGame([&](Player& player) { report = survey(player, walkthrough_, rehearsal, folder); });
    return report;
}

}  // namespace player
