#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/library.h"

namespace engine {

class Package;

/// Where messages go. Players never see either kind on the screen.
class Log {
public:
    virtual ~Log() = default;
    /// A line for developers, shown with --verbose.
    virtual void debug(std::string_view line) = 0;
    /// Something that the user must be able to find out about, such as progress that cannot be saved.
    virtual void problem(std::string_view line) = 0;
};

struct Sound {
    std::string name;
    std::shared_ptr<const Asset> data;
    float volume = 1;
    /// A looping sound is the music: it repeats without end and replaces the music that was playing.
    bool loop = false;
    const Package* owner = nullptr;
};

class Audio {
public:
    virtual ~Audio() = default;
    virtual void play(const Sound& sound) = 0;
    virtual void stopAll() = 0;
    /// Stops the sounds of a package that is being unloaded and forgets what was decoded for it.
    virtual void release(const Package* owner) = 0;
};

/// All that the engine needs of the machine it runs on. It must outlive the stage.
struct Device {
    Log& log;
    Audio& audio;
    /// Every relative path is taken from here, and none may leave it.
    std::filesystem::path publishDir;
    /// Where records are kept.
    std::filesystem::path dataDir;
    /// The size of an encoded picture in pixels, or nothing when it does not decode.
    std::function<std::optional<Size>(const Bytes&)> measurePicture;
    std::function<void(const std::string& url)> openPage;
};

}  // namespace engine
