#pragma once

#include <filesystem>
#include <memory>

#include "engine/stage.h"
#include "platform/painter.h"

namespace platform {

/// Paints stages as the window does, but into memory: it needs no display. Keep one for many shots, as it
/// remembers the pictures it has decoded. Failures throw SdlError.
class Snapshot {
public:
    explicit Snapshot(engine::Log& log, int width = 1600, int height = 960);

    /// The stage as opaque ARGB8888 pixels, which the next call paints over.
    SDL_Surface& paint(const engine::Stage& stage);
    /// Paints the stage and writes it as a PNG.
    void save(const engine::Stage& stage, const std::filesystem::path& file);

private:
    Surface surface_;
    std::unique_ptr<Canvas> canvas_;
    Painter painter_;
};

}  // namespace platform
