#pragma once

#include <string>

#include "tools/packer/cache.h"

namespace packer {

/// An ABC tune as Ogg Vorbis that loops without a seam, at the loudness that all tunes share.
std::string bakeTune(const std::string& abc, const Cache& cache);

/// The WAV file that sox makes from nothing with these effects.
std::string bakeEffect(const std::string& effects, const Cache& cache);

}  // namespace packer
