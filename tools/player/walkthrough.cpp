/*
 * Groups the lines of a script into steps and plays them against a running game. The constructor
 * checks only the form of the script; flag names need an open level, so play and playUntil check
 * them after their first resume. Both go through the steps in file order and test each one's flags
 * just before its turn, because earlier steps may have changed them. Whatever runs inside `at` has
 * the file and line put before its error message.
 */
#include "tools/player/walkthrough.h"

#include <algorithm>

#include "tools/player/errors.h"
#include "tools/player/invariants.h"

namespace player {
namespace {

using Step = Walkthrough::Step;

constexpr std::string_view lastBlock = "finish";

bool isHeading(const Line& line) {
    return line.words[0] == "step" || line.words[0] == "detour" || line.words[0] == lastBlock;
}

// Words come in pairs, so an odd count means a keyword without its flag; only a lone "finish" is
// let through first. "step A if B unless C" has six words and gives name A, needs {B} and unless
// {C}.
Step parseHeading(const Line& line) {
    const auto& words = line.words;
    if (words.size() == 1 && words[0] == lastBlock) return {.line = line.number, .name = words[0]};
    if (words[0] == lastBlock || words.size() % 2 != 0) fail("write: step FLAG [if FLAG] [unless FLAG], or: finish");
    Step step{.line = line.number, .name = words[1], .detour = words[0] == "detour"};
    for (std::size_t index = 2; index < words.size(); index += 2) {
        if (words[index] != "if" && words[index] != "unless") fail("\"{}\" is neither if nor unless", words[index]);
        (words[index] == "if" ? step.needs : step.unless).push_back(words[index + 1]);
    }
    return step;
}

// All the needs must hold, while a single unless flag that holds rules the step out. Once the
// score page shows, nothing is pending, not even finish.
bool isPending(Player& player, const Step& step) {
    if (player.navigator.showsScore()) return false;
    const HostedLevel level(player.session.stage());
    const auto holds = [&](const std::string& condition) { return level.holds(condition); };
    return !holds(step.name) && std::ranges::all_of(step.needs, holds) && std::ranges::none_of(step.unless, holds);
}

}  // namespace

Walkthrough::Walkthrough(std::filesystem::path file, int level) : file_(std::move(file)), level_(level) {
    // Asked before each heading is added and again after the last line, so a block after finish
    // fails, and so does an empty file.
    const auto finished = [&] { return !steps_.empty() && steps_.back().name == lastBlock; };
    for (const Line& line : readScript(file_)) {
        at(line.number, line.text(), [&] {
            if (isHeading(line)) {
                if (finished()) fail("finish must be the last block");
                steps_.push_back(parseHeading(line));
                return;
            }
            if (steps_.empty()) fail("a walkthrough begins with a step; it opens the level by itself");
            checkSyntax(line.words);
            steps_.back().commands.push_back(line);
        });
    }
    if (!finished()) fail("{}: the last block must be finish", file_.string());
}

bool Walkthrough::hasDetours() const {
    return std::ranges::any_of(steps_, &Step::detour);
}

void Walkthrough::at(int line, const std::string& what, const std::function<void()>& action) const {
    try {
        action();
    } catch (const Failure& error) {
        // Each error is thrown again as its own kind, so callers can still tell a Failure from a
        // Fault. StartOver is neither and passes through unchanged to play.
        fail("{}:{}: {}: {}", file_.string(), line, what, error.what());
    } catch (const Fault& error) {
        fail<Fault>("{}:{}: {}: {}", file_.string(), line, what, error.what());
    }
}

void Walkthrough::checkNames(const HostedLevel& level) const {
    for (const Step& step : steps_) {
        if (step.name == lastBlock) continue;
        at(step.line, "step " + step.name, [&] {
            level.requireKnown(step.name);
            for (const auto& condition : runtime::joined({step.needs, step.unless})) {
                level.requireKnown(condition);
                // Applies to conditions only: a step may itself be named for an unrecorded flag,
                // and playStep then leaves out its final check.
                if (level.isUnrecorded(condition)) fail("{} is never recorded, so it cannot be tested", condition);
            }
        });
    }
}

void Walkthrough::play(Player& player, const Run& run) const {
    // `checked` outlives a restart, so the names are checked once. Each new round tests every step
    // afresh and passes over those whose flags are still set.
    for (bool checked = false;;) {
        try {
            player.navigator.resume(level_);
            if (!std::exchange(checked, true)) checkNames(HostedLevel(player.session.stage()));
            for (const Step& step : steps_) {
                if ((run.detours || !step.detour) && isPending(player, step)) playStep(player, step, run);
            }
            return;
        } catch (const StartOver&) {
            player.session.note("the walkthrough starts over");
        }
    }
}

void Walkthrough::playStep(Player& player, const Step& step, const Run& run) const {
    const std::string heading = step.name == lastBlock ? step.name : "step " + step.name;
    if (run.beforeStep) at(step.line, "before " + heading, [&] { run.beforeStep(step); });
    // The hook may have left the level or changed its flags, hence the resume and the second
    // isPending.
    at(step.line, heading, [&] { player.navigator.resume(level_); });
    if (!isPending(player, step)) return;

    for (const Line& line : step.commands) {
        // A command can end the level early; the rest of the step is then dropped.
        if (player.navigator.showsScore()) break;
        player.session.note(fmt::format("{}: {}", heading, line.text()));
        at(line.number, line.text(), [&] {
            if (run.beforeCommand) run.beforeCommand(step, line);
            perform(player, line.words);
            checkInvariants(player.session);
            if (run.afterCommand) run.afterCommand(step, line);
        });
    }

    // A step passes if its flag is set, but also if it is no longer pending for another reason,
    // such as the score page showing or an unless flag now holding.
    at(step.line, heading, [&] {
        player.navigator.resume(level_);
        if (step.name == lastBlock) {
            if (!player.hand.waitUntil([&] { return player.navigator.showsScore(); })) fail("no score page shows");
        } else if (isPending(player, step) && !HostedLevel(player.session.stage()).isUnrecorded(step.name)) {
            fail("the commands ran, but {} is not set", step.name);
        }
        if (run.afterStep) run.afterStep(step);
    });
}

// The named step itself is not played. Only its direct needs bring in detours: for "step C if B",
// detour B is played and a detour D before it is not. No hooks run.
void Walkthrough::playUntil(Player& player, const std::string& name) const {
    const auto goal = std::ranges::find(steps_, name, &Step::name);
    if (goal == steps_.end()) fail("{} has no step {}", file_.string(), name);
    player.navigator.resume(level_);
    checkNames(HostedLevel(player.session.stage()));
    for (const Step& step : std::span(steps_.begin(), goal)) {
        const bool wanted = !step.detour || std::ranges::count(goal->needs, step.name) > 0;
        if (wanted && isPending(player, step)) playStep(player, step, {});
    }
}

}  // namespace player
