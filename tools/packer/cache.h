#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace packer {

/// Results of slow work, filed under a hash of all that went into them. Threads and processes may share a folder.
class Cache {
public:
    /// With an empty path nothing is kept.
    explicit Cache(std::filesystem::path folder);

    /// The result that is filed for these inputs, made and filed first if there is none.
    std::string get(std::initializer_list<std::string_view> inputs, const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder_;
};

}  // namespace packer
