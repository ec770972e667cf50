#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device.h"

namespace support {

/// A new empty folder, removed with all its contents when this goes.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Makes the folders on the way too.
void writeFile(const std::filesystem::path& file, std::string_view contents);
std::string readFile(const std::filesystem::path& file);

struct RecordingLog : engine::Log {
    void debug(std::string_view line) override { lines.emplace_back(line); }
    void problem(std::string_view line) override { problems.emplace_back(line); }

    std::vector<std::string> lines;
    std::vector<std::string> problems;
};

struct RecordingAudio : engine::Audio {
    void play(const engine::Sound& sound) override {
        names.push_back(sound.name);
        played.push_back(sound);
    }
    void stopAll() override { names.emplace_back("stop"); }
    void release(const engine::Package* owner) override { released.push_back(owner); }

    /// The sounds started, with "stop" wherever all were stopped.
    std::vector<std::string> names;
    std::vector<engine::Sound> played;
    std::vector<const engine::Package*> released;
};

/// A machine that writes down what is asked of it. Stages made from it one after another share its records.
struct TestDevice {
    engine::Device device();

    TempDir folder;
    /// Empty at first; set it to the build's folder to run real packages.
    std::filesystem::path publishDir = folder.path() / "Publish";
    std::filesystem::path dataDir = folder.path() / "data";
    RecordingLog log;
    RecordingAudio audio;
    std::vector<std::string> pages;
};

}  // namespace support
