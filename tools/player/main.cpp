/*
 * Reads the command line and runs the one mode it asks for. Sending commands to a served game
 * comes first and starts no game here; next is a check of a level; otherwise a game takes its
 * commands from a script, a socket or the standard input. declare ties the parser to the fields of
 * Options, and its rules on which options go together spare run and runCheck those tests. The
 * outcome becomes the exit code, and an exception also leaves its message on the standard error.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "platform/folders.h"
#include "tools/player/checks.h"
#include "tools/player/console.h"
#include "tools/player/remote.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    std::string script;
    std::string publishDir = platform::defaultPublishDir().string();
    std::string dataDir;

    // 0 means that no level is to be checked; the parser takes only positive numbers, so it cannot
    // be asked for.
    int level = 0;
    std::string check = "win";
    std::uint64_t seed = 1;
    long actions = 10000;
    long kills = 5;
    std::string sheet;
    std::string replay;

    std::string serve;
    bool blind = false;
    std::vector<std::string> send;
};

void declare(CLI::App& parser, Options& options) {
    auto* script = parser.add_option("script", options.script, "Commands to run; with --level, the walkthrough");
    parser.add_option("--publish-dir", options.publishDir, "Where the packages are");
    auto* data = parser.add_option("--data-dir", options.dataDir, "Where records are kept; by default, not for long");

    auto* level = parser.add_option("--level", options.level, "Check this level with its walkthrough");
    level->check(CLI::PositiveNumber)->needs(script)->excludes(data);
    // Options that need this one want it on the command line: the default does not satisfy them,
    // so --seed 7 without --check is refused.
    auto* check = parser.add_option("--check", options.check, "Which check to run")->capture_default_str();
    check->check(CLI::IsMember({"win", "continue", "monkey", "kill"}))->needs(level);
    parser.add_option("--seed", options.seed, "The first seed of the monkey, or that of the kills")
        ->capture_default_str()
        ->needs(check);
    parser.add_option("--actions", options.actions, "How much the monkey does, at least")
        ->capture_default_str()
        ->check(CLI::PositiveNumber)
        ->needs(check);
    parser.add_option("--kills", options.kills, "How often the kill check kills")->capture_default_str()->needs(check);
    parser.add_option("--sheet", options.sheet, "Picture the level into this folder")->needs(level)->excludes(check);
    parser.add_option("--replay", options.replay, "Where a failed check leaves its script")->needs(level);

    parser.add_option("--serve", options.serve, "After the script, take commands from this socket")->excludes(level);
    parser.add_flag("--blind", options.blind, "After the script, accept only click, down, move, up, wait and shot");
    // At least two words are required, the socket and a command, so run can take the first without
    // looking.
    parser.add_option("--send", options.send, "SOCKET, then commands for the game served there")->expected(2, -1);
}

std::string runCheck(const Options& options) {
    const player::Walkthrough walkthrough(options.script, options.level);
    const std::string replayName = fmt::format("cellarmoor-level{}-{}.play", options.level, options.check);
    const fs::path replay = options.replay.empty() ? fs::temp_directory_path() / replayName : fs::path(options.replay);
    const player::Checks checks(walkthrough, options.publishDir, replay);
    // This has to come first, as options.check still holds "win" when a sheet is asked for.
    if (!options.sheet.empty()) return checks.sheet(options.sheet);
    if (options.check == "continue") return checks.resume();
    if (options.check == "monkey") return checks.monkey(options.seed, options.actions);
    if (options.check == "kill") return checks.kill(options.seed, options.kills);
    return checks.win();
}

bool run(const Options& options) {
    if (!options.send.empty()) {
        const auto words = player::Words(options.send).subspan(1);
        const std::string answers = player::send(options.send[0], fmt::format("{}", fmt::join(words, " ")));
        std::cout << answers;
        // No answer at all is a failure, and so is one refusal among many answers.
        return !answers.empty() && answers.find(R"({"ok":false)") == std::string::npos;
    }
    if (options.level != 0) {
        std::cout << fmt::format("level {}: {}\n", options.level, runCheck(options));
        // An exception from runCheck goes past this to main, which makes it a failure.
        return true;
    }

    player::Player game({.publish = options.publishDir, .data = options.dataDir});
    player::Console console(game);
    if (!options.script.empty() && !console.runScript(options.script, std::cout, std::cerr)) return false;
    // The blindfold goes on only now, so that the script itself may use every command.
    if (options.blind) console.blindfold();
    if (!options.serve.empty()) {
        player::serve(console, options.serve);
    } else if (options.script.empty() || options.blind) {
        // With a script alone, the program ends after it; --blind has it go on with the standard
        // input.
        console.converse(std::cin, std::cout);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App parser("Plays Cellarmoor without a window; see docs/testing.md.", "cellarmoor-play");
    Options options;
    declare(parser, options);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here; exit prints the text and gives 0 for it.
        return parser.exit(error);
    }
    return run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
