#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace player {

/// A command that cannot be carried out as things stand. The game itself may be quite sound.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game has done what it must never do, whatever the player tried.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename Error = Failure, typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace player
