#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "platform/snapshot.h"
#include "tools/player/hand.h"
#include "tools/player/navigator.h"
#include "tools/player/session.h"
#include "tools/player/words.h"

namespace player {

using Json = nlohmann::ordered_json;

/// One running game and the means to play it. The commands of docs/testing.md are carried out on it.
struct Player {
    explicit Player(Folders folders) : session(std::move(folders)) {}

    /// Made on first use, since most runs never draw.
    platform::Snapshot& camera() { return snapshot ? *snapshot : snapshot.emplace(session.log()); }

    Session session;
    Hand hand{session};
    Navigator navigator{session, hand};
    std::optional<platform::Snapshot> snapshot;
};

/// Carries out one command and gives what it adds to the answer. Throws Failure or Fault.
Json execute(Player& player, Words command);
/// The same, for those who need no answer.
void perform(Player& player, Words command);
/// Throws Failure unless the words are a command with as many arguments as it takes.
void checkSyntax(Words command);

}  // namespace player
