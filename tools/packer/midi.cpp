#include "tools/packer/midi.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string_view>

namespace packer {
namespace {

constexpr std::uint32_t ringingBeats = 12;
constexpr std::uint32_t metaEvent = 0xff;
constexpr std::uint32_t tempoChange = 0x51;

/// Takes big-endian and variable-length numbers off the front of some bytes.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}

    bool done() const { return rest_.empty(); }

    Cursor take(std::size_t size) {
        if (size > rest_.size()) throw std::runtime_error("the MIDI file is cut short");
        const Cursor part(rest_.substr(0, size));
        rest_.remove_prefix(size);
        return part;
    }

    std::uint32_t fixed(std::size_t size) {
        std::uint32_t value = 0;
        for (const unsigned char byte : take(size).rest_) value = value << 8 | byte;
        return value;
    }

    std::uint32_t variable() {
        for (std::uint32_t value = 0;;) {
            const std::uint32_t byte = fixed(1);
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }

    Cursor chunk() {
        take(4);
        return take(fixed(4));
    }

private:
    std::string_view rest_;
};

/// Microseconds a beat, by the tick from which they hold.
using Tempos = std::map<std::uint32_t, std::uint32_t>;

/// Returns the tick on which the track ends.
std::uint32_t readTrack(Cursor track, Tempos& tempos) {
    std::uint32_t tick = 0;
    std::uint32_t status = 0;
    while (!track.done()) {
        tick += track.variable();
        const std::uint32_t first = track.fixed(1);
        if (first >= 0xf0) {
            const std::uint32_t kind = first == metaEvent ? track.fixed(1) : 0;
            Cursor data = track.take(track.variable());
            if (kind == tempoChange) tempos[tick] = data.fixed(3);
            continue;
        }
        // A repeated status may be left out, and then the first byte was already data.
        const bool hasStatus = first >= 0x80;
        if (hasStatus) status = first;
        const std::size_t dataBytes = status >= 0xc0 && status < 0xe0 ? 1 : 2;
        track.take(hasStatus ? dataBytes : dataBytes - 1);
    }
    return tick;
}

/// A track that does nothing but end on `tick`.
std::string silentTrack(std::uint32_t tick) {
    using namespace std::string_literals;
    std::string track = "MTrk\0\0\0\7"s;
    for (const int shift : {21, 14, 7}) track += static_cast<char>(0x80 | ((tick >> shift) & 0x7f));
    return track + static_cast<char>(tick & 0x7f) + "\xff\x2f\0"s;
}

}  // namespace

MidiLoop prepareLoop(const std::string& midi) {
    Cursor file(midi);
    Cursor header = file.chunk();
    header.fixed(2);
    const std::uint32_t tracks = header.fixed(2);
    const std::uint32_t ticksPerBeat = header.fixed(2);

    Tempos tempos{{0, 500'000}};
    std::uint32_t end = 0;
    for (std::uint32_t track = 0; track < tracks; ++track) end = std::max(end, readTrack(file.chunk(), tempos));
    // abc2midi ends a track a few ticks after its last note or rest.
    const std::uint32_t sixteenth = std::max(1U, ticksPerBeat / 4);
    end = (end + sixteenth / 2) / sixteenth * sixteenth;

    MidiLoop loop{0, midi + silentTrack(end + ringingBeats * ticksPerBeat)};
    for (auto tempo = tempos.begin(); tempo != tempos.end() && tempo->first < end; ++tempo) {
        const auto next = std::next(tempo);
        const std::uint32_t until = next == tempos.end() ? end : std::min(end, next->first);
        loop.seconds += (until - tempo->first) * (tempo->second / 1e6) / ticksPerBeat;
    }
    // The header must now say that tracks play together, and that there is one more.
    loop.padded[9] = 1;
    loop.padded[11] = static_cast<char>(tracks + 1);
    return loop;
}

}  // namespace packer
