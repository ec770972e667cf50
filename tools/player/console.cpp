/*
 * Runs commands against one player and turns each result or exception into a line of JSON. Scripts
 * and conversations share `answer`; they differ in whether a failure ends the run.
 */
#include "tools/player/console.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <nlohmann/json.hpp>

#include "tools/player/errors.h"

namespace player {
namespace {

constexpr std::array<std::string_view, 6> blindCommands{"click", "down", "move", "up", "wait", "shot"};

}  // namespace

// The command must have at least one word, as `front` is read without a test; `converse` skips
// blank lines for this reason.
Console::Answer Console::answer(Words command) {
    Json json{{"ok", true}};
    std::string error;
    try {
        if (blind_ && std::ranges::count(blindCommands, command.front()) == 0) {
            fail("the commands are {}", fmt::join(blindCommands, ", "));
        }
        json.update(execute(player_, command));
    } catch (const std::exception& failure) {
        error = failure.what();
        json = {{"ok", false}, {"error", error}};
    }
    // Bytes that are not valid UTF-8 are replaced, since `dump` would otherwise throw here,
    // outside the `try`.
    return {json.dump(-1, ' ', false, Json::error_handler_t::replace), error};
}

bool Console::runScript(const std::filesystem::path& file, std::ostream& answers, std::ostream& errors) {
    for (const Line& line : readScript(file)) {
        const auto [json, error] = answer(line.words);
        answers << json << std::endl;
        if (error.empty()) continue;
        errors << fmt::format("{}:{}: {}: {}\n  {}\n", file.string(), line.number, line.text(), error,
                              whereabouts(player_.session.stage()));
        return false;
    }
    return true;
}

void Console::converse(std::istream& commands, std::ostream& answers) {
    for (std::string line; std::getline(commands, line);) {
        const auto words = splitWords(line);
        // `std::endl` flushes, so a program at the other end of a pipe gets its answer before it
        // sends more.
        if (!words.empty()) answers << answer(words).json << std::endl;
    }
}

}  // namespace player
