#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/library.h"

namespace engine {

/// Why a file could not be loaded.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A package on disk, read a piece at a time so that the screen can show progress. Every member throws
/// LoadError for a file that is missing, truncated, corrupt or too large.
class PackageFile {
public:
    explicit PackageFile(const std::filesystem::path& file);

    /// Checks about `bytes` more of the contents against their checksums; true once all are checked.
    bool verify(std::uint64_t bytes);
    std::uint64_t bytesVerified() const;
    std::uint64_t bytesTotal() const;

    /// The library, checked whole. Its assets keep the file open and outlive this object.
    Library readLibrary();

private:
    struct Archive;
    std::shared_ptr<Archive> archive_;
};

}  // namespace engine
