/*
 * Files each result under a hash of its inputs and calls make only when no file with content is
 * there. A new result goes to a partial file first and is then renamed, so readers never meet a
 * half-written one.
 */
#include "tools/packer/cache.h"

#include <fmt/format.h>
#include <glib.h>

#include <memory>
#include <random>

#include "tools/packer/element.h"

namespace packer {
namespace {

/// Change this whenever the same inputs would be baked differently.
constexpr std::string_view recipeVersion = "7";

std::string hashOf(std::initializer_list<std::string_view> inputs) {
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA1), g_checksum_free);
    const auto add = [&](std::string_view bytes) {
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(bytes.data()), std::ssize(bytes));
    };
    add(recipeVersion);
    for (const std::string_view input : inputs) {
        // The length marks where each input ends: "ab", "c" adds " 2:ab 1:c", but "a", "bc" adds "
        // 1:a 2:bc".
        add(fmt::format(" {}:", input.size()));
        add(input);
    }
    // The checksum owns this string, so it is copied before the checksum is freed.
    return g_checksum_get_string(sum.get());
}

}  // namespace

Cache::Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::string Cache::get(std::initializer_list<std::string_view> inputs, const std::function<std::string()>& make) const {
    if (folder_.empty()) return make();
    const auto file = folder_ / hashOf(inputs);
    // A power cut can leave an empty file behind.
    if (std::filesystem::exists(file) && !std::filesystem::is_empty(file)) return readFile(file);

    std::string result = make();
    std::random_device random;
    // The random suffix keeps two writers of the same result off each other's partial file.
    const std::filesystem::path partial = fmt::format("{}.{:x}{:x}", file.string(), random(), random());
    writeFile(partial, result);
    std::filesystem::rename(partial, file);
    return result;
}

}  // namespace packer
