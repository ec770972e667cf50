#pragma once

#include <memory>

#include "engine/device.h"

namespace platform {

/// The machine's sound output. Where there is none, this is reported and the result plays nothing.
std::unique_ptr<engine::Audio> openAudio(engine::Log& log);

}  // namespace platform
