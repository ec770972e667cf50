#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/player/hosted_level.h"

namespace player {

/// The ways between a level's scenes, as its art and its tables give them. Whether a way is open shows only on
/// the spot, so whoever follows a route reports the ways that were shut and asks again.
class Routes {
public:
    struct Way {
        std::string from;
        std::string to;
        /// The instance to press.
        std::string button;
        /// It depends on a flag, or on the frame that a symbol shows.
        bool doubtful = false;
    };
    /// Why a way is shut, by where it starts and its button.
    using Shut = std::map<std::pair<std::string, std::string>, std::string>;

    explicit Routes(const HostedLevel& level);

    /// The first way of the best route that avoids the shut ones. From a scene to itself, the route leaves it and
    /// comes back.
    std::optional<Way> next(const std::string& from, const std::string& to, const Shut& shut) const;

private:
    std::map<std::string, std::vector<Way>> ways_;
};

}  // namespace player
