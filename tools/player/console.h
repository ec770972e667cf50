#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "tools/player/player.h"

namespace player {

/// Answers commands, each with one line of JSON.
class Console {
public:
    struct Answer {
        std::string json;
        /// Empty when the command succeeded.
        std::string error;
    };

    explicit Console(Player& player) : player_(player) {}

    /// From now on, accepts only what someone with eyes and one finger can do.
    void blindfold() { blind_ = true; }

    Answer answer(Words command);
    /// Ends at the first failure, which it reports on `errors` with the line, the scene and the inventory.
    bool runScript(const std::filesystem::path& file, std::ostream& answers, std::ostream& errors);
    /// Carries on after failures, until the input ends.
    void converse(std::istream& commands, std::ostream& answers);

private:
    Player& player_;
    bool blind_ = false;
};

}  // namespace player
