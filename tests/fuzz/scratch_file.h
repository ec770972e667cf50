#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace fuzz {

/// Leaves the input as the only file of a folder "scratch" in the working folder, and gives its path.
inline std::filesystem::path scratchFile(std::span<const std::uint8_t> input) {
    const std::filesystem::path folder = "scratch";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "input", std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    return folder / "input";
}

}  // namespace fuzz
