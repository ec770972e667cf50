#pragma once

#include <string>

namespace packer {

struct MidiLoop {
    /// From the first beat to where the first beat would come again.
    double seconds = 0;
    /// The same file, lengthened by silence so that a synthesizer lets the last notes ring out.
    std::string padded;
};

/// Reads a standard MIDI file.
MidiLoop prepareLoop(const std::string& midi);

}  // namespace packer
