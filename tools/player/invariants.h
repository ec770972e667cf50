#pragma once

#include <string>

#include "tools/player/session.h"

namespace player {

/// Throws a Fault unless all that must hold at every moment of play does: the held slots form one run and show
/// what the record says, no item is doubled or lost, input is not locked with nothing running, and the game has
/// reported no problem.
void checkInvariants(Session& session);

/// Restarts the app, and throws a Fault if the record of that package is not afterwards what it was.
void restartKeepingRecord(Session& session, const std::string& package);

}  // namespace player
