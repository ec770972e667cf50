#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device.h"

namespace platform {

/// The address as it may be given to a browser, with spaces and the like escaped. Nothing unless it is an http or
/// https address: any other scheme could start any program.
std::optional<std::string> webAddress(std::string_view url);

/// Opens a web page in the user's browser, without waiting for it.
void openPage(std::string_view url, engine::Log& log);

}  // namespace platform
