/*
 * Paints a stage through a canvas laid over its own surface, which is therefore built before the
 * canvas, and can write the result to a file.
 */
#include "platform/snapshot.h"

#include "platform/pictures.h"

namespace platform {

Snapshot::Snapshot(engine::Log& log, int width, int height)
    : surface_(makeSurface(width, height)), canvas_(makeCanvas(*surface_)), painter_(*canvas_, log) {}

SDL_Surface& Snapshot::paint(const engine::Stage& stage) {
    painter_.paint(stage.root());
    return *surface_;
}

void Snapshot::save(const engine::Stage& stage, const std::filesystem::path& file) {
    savePng(paint(stage), file);
}

}  // namespace platform
