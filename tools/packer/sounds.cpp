/*
 * Bakes tunes and effects into sound files by running command-line tools in a temporary folder. A
 * tune passes through abc2midi, `prepareLoop` and fluidsynth to become raw samples, which are
 * folded into a loop and levelled here before sox encodes them. Each step reads the file that an
 * earlier one left, so their order is fixed. An effect needs sox alone, and both kinds go through
 * the cache.
 */
#include "tools/packer/sounds.h"

#include <fmt/format.h>
#include <glib.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "tools/packer/element.h"
#include "tools/packer/midi.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using GlibString = std::unique_ptr<gchar, decltype(&g_free)>;

constexpr int sampleRate = 44'100;
constexpr std::size_t channels = 2;
constexpr double loudnessDb = -24;
/// Peaks above this are rounded off, and stay below twice as much.
constexpr float knee = 0.45F;

/// A temporary folder in which tools are run, removed with all that they leave there.
class Workshop {
public:
    Workshop() {
        const GlibString made(g_dir_make_tmp("cellarmoor-XXXXXX", nullptr), g_free);
        if (!made) throw std::runtime_error("cannot make a temporary folder");
        folder_ = made.get();
    }

    // The destructor deletes the folder, so a copy would take it away from the other object.
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    ~Workshop() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path operator/(std::string_view name) const { return folder_ / name; }

    /// Runs the words of `command` and then `more`, without a shell, and returns what was printed.
    std::string run(std::string_view command, const std::vector<std::string>& more = {}) const {
        std::vector<std::string> words = split(command);
        words.insert(words.end(), more.begin(), more.end());
        // These pointers lead into `words`, which must not change until the tool has ended. The
        // strings of `more` are not split, so a path with spaces stays one argument.
        std::vector<gchar*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        gchar* out = nullptr;
        gchar* err = nullptr;
        int status = 0;
        if (g_spawn_sync(folder_.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err,
                         &status, nullptr) == FALSE) {
            throw std::runtime_error(fmt::format("cannot run {}: is it installed?", words[0]));
        }
        // The two temporary owners free the buffers at the end of this statement, once the text
        // has been copied.
        std::string printed = fmt::format("{}{}", GlibString(out, g_free).get(), GlibString(err, g_free).get());
        if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", words[0], trim(printed)));
        return printed;
    }

private:
    fs::path folder_;
};

// The file name is the outer loop, so the first name, found in any data folder, wins over the
// second in all of them.
fs::path findSoundFont() {
    for (const char* name : {"MuseScore_General_Lite.sf3", "MuseScore_General.sf3"}) {
        for (const gchar* const* data = g_get_system_data_dirs(); *data != nullptr; ++data) {
            for (const char* folder : {"sounds/sf3", "soundfonts"}) {
                if (fs::path file = fs::path(*data) / folder / name; fs::exists(file)) return file;
            }
        }
    }
    throw std::runtime_error("cannot find the sound font: install musescore-general-soundfont-small");
}

/// Lays what rings on after the end over the beginning, as it would sound if the tune were played again.
std::vector<float> foldIntoLoop(const std::string& raw, double seconds) {
    std::vector<float> played(raw.size() / sizeof(float));
    std::memcpy(played.data(), raw.data(), played.size() * sizeof(float));
    // A tune of 10 seconds gives 441,000 pairs of samples, or 882,000 floats. Rounding before the
    // channels are multiplied in keeps the pairs whole, so left never folds onto right.
    std::vector<float> loop(static_cast<std::size_t>(std::llround(seconds * sampleRate)) * channels);
    if (loop.empty()) throw std::runtime_error("the tune has no notes");
    const std::size_t fade = sampleRate * channels / 2;
    for (std::size_t at = 0; at < played.size(); ++at) {
        // With 12 seconds played into a loop of 10, the last 2 are added to the first 2. The final
        // half second of the recording, 44,100 values, is also faded, so that ringing which is cut
        // short does not click.
        loop[at % loop.size()] += played[at] * static_cast<float>(std::min(fade, played.size() - at)) / fade;
    }
    return loop;
}

// The gain comes before the knee, so that peaks are judged at their new level. The target of -24
// dB is a root mean square of about 0.063. A sample that the gain brings to 0.9 is 0.45 over the
// knee and comes out as 0.45 + 0.45 × tanh(1), about 0.79.
void normalise(std::vector<float>& samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    const double rms = std::sqrt(energy / static_cast<double>(samples.size()));
    if (rms < 1e-6) throw std::runtime_error("the tune is silent");
    const auto gain = static_cast<float>(std::pow(10, loudnessDb / 20) / rms);
    for (float& sample : samples) {
        sample *= gain;
        const float over = std::abs(sample) - knee;
        if (over > 0) sample = std::copysign(knee + knee * std::tanh(over / knee), sample);
    }
}

std::string renderTune(const std::string& abc) {
    const Workshop shop;
    writeFile(shop / "tune.abc", abc);
    // It reports mistakes but carries on.
    const std::string report = shop.run("abc2midi tune.abc -o tune.mid");
    if (report.find("Error") != std::string::npos || !fs::exists(shop / "tune.mid")) {
        throw std::runtime_error(fmt::format("abc2midi failed: {}", trim(report)));
    }
    const MidiLoop midi = prepareLoop(readFile(shop / "tune.mid"));
    writeFile(shop / "padded.mid", midi.padded);
    shop.run(fmt::format("fluidsynth -niq -o synth.dynamic-sample-loading=1 -r {} -T raw -O float -F played.raw",
                         sampleRate),
             {findSoundFont().string(), "padded.mid"});

    std::vector<float> loop = foldIntoLoop(readFile(shop / "played.raw"), midi.seconds);
    normalise(loop);
    // Raw floats have no header, so the sox command below must state the rate and channels, while
    // the ending `.f32` tells it the sample type.
    writeFile(shop / "loop.f32", {reinterpret_cast<const char*>(loop.data()), loop.size() * sizeof(float)});
    shop.run(fmt::format("sox -R -r {} -c {} loop.f32 -C 3 tune.ogg", sampleRate, channels));
    return readFile(shop / "tune.ogg");
}

}  // namespace

std::string bakeTune(const std::string& abc, const Cache& cache) {
    // The first word of the key keeps a tune and an effect with the same text apart.
    return cache.get({"tune", abc}, [&] { return renderTune(abc); });
}

// `run` splits the effects into words along with the rest of the command. `trim` stands after them
// so that it limits what they produce, here to 30 seconds.
std::string bakeEffect(const std::string& effects, const Cache& cache) {
    return cache.get({"effect", effects}, [&] {
        const Workshop shop;
        // A synth without a length would fill the disk if it were not trimmed.
        shop.run(fmt::format("sox -R -V1 -r {} -n -b 16 effect.wav {} trim 0 30", sampleRate, effects));
        return readFile(shop / "effect.wav");
    });
}

}  // namespace packer
