/*
 * Checks and escapes a web address, then hands it to the system's browser through SDL.
 */
#include "platform/browser.h"

#include <SDL.h>
#include <fmt/format.h>

namespace platform {

std::optional<std::string> webAddress(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return std::nullopt;
    const std::string_view host = url.substr(url.find("//") + 2);
    if (host.empty() || SDL_isalnum(static_cast<unsigned char>(host.front())) == 0) return std::nullopt;

    constexpr std::string_view neverInAddresses = " \"<>\\^`{|}";
    std::string address;
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < ' ') return std::nullopt;
        // A space becomes %20, and a two-byte "é" becomes %C3%A9. The percent sign itself passes
        // unchanged, so escapes already in the address are not escaped twice.
        const bool plain = byte <= '~' && neverInAddresses.find(c) == std::string_view::npos;
        address += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return address;
}

void openPage(std::string_view url, engine::Log& log) {
    const auto address = webAddress(url);
    if (!address) {
        log.debug(fmt::format("Not a web page: \"{}\"", url));
    } else if (SDL_OpenURL(address->c_str()) != 0) {
        log.problem(fmt::format("Cannot open {}: {}", *address, SDL_GetError()));
    }
}

}  // namespace platform
