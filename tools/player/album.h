#pragma once

#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl.h"

namespace player {

/// A folder of full-size pictures in sections, with captioned contact sheets of each section.
class Album {
public:
    explicit Album(std::filesystem::path folder);

    /// Writes SECTION-NAME.png.
    void add(const std::string& section, const std::string& name, SDL_Surface& picture);
    /// Writes sheet-SECTION-1.png and so on, waits for every file, and gives the sheets' names.
    std::vector<std::string> finish();
    std::size_t size() const { return size_; }

private:
    struct Entry {
        std::string caption;
        platform::Surface thumbnail;
    };

    void write(platform::Surface picture, const std::string& name);

    std::filesystem::path folder_;
    std::map<std::string, std::vector<Entry>> sections_;
    std::size_t size_ = 0;
    /// Encoding a PNG takes far longer than playing and painting, so a few are written side by side.
    std::deque<std::future<void>> writing_;
};

}  // namespace player
