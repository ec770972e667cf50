/*
 * Plays sounds through SDL_mixer, or plays nothing when the device cannot be opened. openAudio()
 * chooses between the two, so callers need no test for silence. A looping sound becomes the one
 * piece of music and replaces the last; the others become effects that share 16 channels. Both
 * kinds remember the package that owns them, by which release() finds what to drop.
 */
#include "platform/audio.h"

#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

#include "platform/sdl.h"

namespace platform {
namespace {

// Reads the bytes in place without copying them, so they must outlive the stream.
SDL_RWops* streamOver(const engine::Bytes& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int mixerVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64, and 1.5 is clamped to 128.
    return static_cast<int>(std::clamp(volume, 0.F, 1.F) * MIX_MAX_VOLUME);
}

class Silence : public engine::Audio {
public:
    void play(const engine::Sound& /*sound*/) override {}
    void stopAll() override {}
    void release(const engine::Package* /*owner*/) override {}
};

/// Effects are decoded once and kept. Music is decoded as it plays, which also makes its loop gapless.
class Mixer : public engine::Audio {
public:
    explicit Mixer(engine::Log& log) : log_(log) {
        constexpr int rate = 44100;
        // 46 ms: too little to notice after a click, and the mixer wakes seldom enough to cost next to nothing.
        constexpr int framesPerBuffer = 2048;
        if (Mix_OpenAudio(rate, MIX_DEFAULT_FORMAT, 2, framesPerBuffer) != 0) throw SdlError(noDevice);
        Mix_AllocateChannels(channels);
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override {
        // Chunks and music must be freed while the mixer is still open. The subsystem, being a
        // member, ends after this body.
        effects_.clear();
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void play(const engine::Sound& sound) override {
        if (!(sound.loop ? playMusic(sound) : playEffect(sound))) {
            log_.debug(fmt::format("Cannot play {}: {}", sound.name, Mix_GetError()));
        }
    }

    void stopAll() override {
        Mix_HaltChannel(-1);
        music_.reset();
    }

    // Freeing a sound also stops it.
    void release(const engine::Package* owner) override {
        std::erase_if(effects_, [&](const auto& entry) { return entry.second.owner == owner; });
        if (music_ && music_->owner == owner) music_.reset();
    }

private:
    struct Effect {
        const engine::Package* owner = nullptr;
        Owned<Mix_Chunk, Mix_FreeChunk> chunk;
    };
    struct Music {
        const engine::Package* owner = nullptr;
        engine::Bytes encoded;
        Owned<Mix_Music, Mix_FreeMusic> stream;
    };

    static constexpr const char* noDevice = "There is no sound device";
    static constexpr int channels = 16;

    bool playMusic(const engine::Sound& sound) {
        // The stream reads from `encoded` for as long as it plays, so it is opened over the bytes
        // in their final place. `stream` is declared after `encoded` and so is destroyed first.
        Music& music = music_.emplace(Music{.owner = sound.owner, .encoded = sound.data->read()});
        music.stream.reset(Mix_LoadMUS_RW(streamOver(music.encoded), SDL_TRUE));
        Mix_VolumeMusic(mixerVolume(sound.volume));
        return music.stream && Mix_PlayMusic(music.stream.get(), -1) == 0;
    }

    bool playEffect(const engine::Sound& sound) {
        // An effect that fails to decode keeps its empty entry: later calls return false at once,
        // without reading the file again.
        const auto [place, isNew] = effects_.try_emplace(sound.data);
        Effect& effect = place->second;
        if (isNew) {
            const engine::Bytes encoded = sound.data->read();
            effect.owner = sound.owner;
            effect.chunk.reset(Mix_LoadWAV_RW(streamOver(encoded), SDL_TRUE));
        }
        if (!effect.chunk) return false;
        // The volume must be set before the sound starts, so the channel is chosen here.
        int channel = Mix_GroupAvailable(-1);
        // With all 16 channels busy, the effect that has played longest gives way. If none is
        // playing any more by then, the call gives -1 and channel 0 is used.
        if (channel < 0) channel = std::max(0, Mix_GroupOldest(-1));
        Mix_Volume(channel, mixerVolume(sound.volume));
        return Mix_PlayChannel(channel, effect.chunk.get(), 0) >= 0;
    }

    engine::Log& log_;
    Subsystem subsystem_{SDL_INIT_AUDIO, noDevice};
    // The key shares ownership, so an asset lives at least as long as its decoded effect.
    std::map<std::shared_ptr<const engine::Asset>, Effect> effects_;
    std::optional<Music> music_;
};

}  // namespace

std::unique_ptr<engine::Audio> openAudio(engine::Log& log) {
    try {
        return std::make_unique<Mixer>(log);
    } catch (const SdlError& error) {
        log.problem(fmt::format("{}. Play goes on in silence.", error.what()));
        return std::make_unique<Silence>();
    }
}

}  // namespace platform
