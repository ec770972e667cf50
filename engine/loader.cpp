/*
 * Loads text, pictures and packages for a clip, a step at a time on the owner's timer. proceed
 * schedules a step, reports its progress, and schedules it again until it gives content or throws
 * LoadError. Text and pictures finish in one step; a package takes as many as its checksums need.
 * Files are opened inside the step and not in the function that was called, so a bad path also
 * reaches onError.
 */
#include "engine/loader.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/package.h"
#include "engine/package_file.h"
#include "engine/stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t largestText = 1 << 20;
constexpr std::uintmax_t largestPicture = 16 << 20;
constexpr std::uint64_t bytesPerStep = 1 << 20;
constexpr Millis stepDelay{1};

/// The file that a path names, with links followed so that none can lead out of the publish folder.
fs::path resolve(const Stage& stage, const std::string& path) {
    // A NUL would end the name early once it is passed to the system as a C string.
    if (path.empty() || path.find('\0') != std::string::npos) throw LoadError("not a file name");
    std::error_code error;
    const fs::path folder = fs::canonical(stage.device().publishDir, error);
    // A second call to canonical would clear the error of the first, so it is skipped when there
    // is one.
    fs::path file = error ? fs::path{} : fs::canonical(folder / path, error);
    if (error) throw LoadError(error.message());
    // An absolute path replaces the folder in the join above, so the test is made on the result.
    // With the folder /pub, "a/../../x" becomes /x and then "../x", which is refused. Comparing
    // the whole first component lets a file named "..x" pass.
    const fs::path inside = file.lexically_relative(folder);
    if (inside.empty() || *inside.begin() == "..") throw LoadError("the path leaves the publish folder");
    if (!fs::is_regular_file(file, error)) throw LoadError("no such file");
    return file;
}

std::string readFile(const fs::path& file, std::uintmax_t limit) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) throw LoadError(error.message());
    // Tested before the buffer is allocated.
    if (size > limit) throw LoadError("the file is too large");
    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that did not open, or that shrank since its size was taken, fails here; an empty one
    // reads zero bytes and passes.
    if (!stream.read(content.data(), static_cast<std::streamsize>(size))) throw LoadError("the file cannot be read");
    return content;
}

struct Progress {
    std::uint64_t loaded = 0;
    std::uint64_t total = 0;
};

/// Does a piece of the work, and gives the content once it is all done.
template <typename Content>
using Step = std::function<std::optional<Content>(Progress&)>;

template <typename Content>
void proceed(Clip& owner, const std::string& path, const Load<Content>& load, const Step<Content>& step) {
    // The path, load and step are copied, because the caller's arguments may be gone when the
    // timer fires. The owner is held by reference, which relies on a clip's timers ending with it.
    owner.after(stepDelay, [&owner, path, load, step] {
        Progress progress;
        std::optional<Content> content;
        try {
            content = step(progress);
        } catch (const LoadError& error) {
            const std::string message = fmt::format("Cannot load \"{}\": {}", path, error.what());
            owner.stage().log().debug(message);
            if (load.onError) load.onError(message);
            return;
        }
        // A step fills in the totals so far, not what it added. A total of 0, as for an empty
        // text, is not reported.
        if (load.onProgress && progress.total > 0) load.onProgress(progress.loaded, progress.total);
        // onProgress may have removed the owner, hence the test of isRemoved before onComplete.
        if (!content) {
            proceed(owner, path, load, step);
        } else if (load.onComplete && !owner.isRemoved()) {
            load.onComplete(std::move(*content));
        }
    });
}

}  // namespace

void loadText(Clip& owner, const std::string& path, const Load<std::string>& load) {
    proceed<std::string>(owner, path, load, [&stage = owner.stage(), path](Progress& progress) {
        std::string text = readFile(resolve(stage, path), largestText);
        progress = {text.size(), text.size()};
        return text;
    });
}

void loadPicture(Clip& owner, const std::string& path, const Load<std::shared_ptr<Clip>>& load) {
    proceed<std::shared_ptr<Clip>>(owner, path, load, [&stage = owner.stage(), path](Progress& progress) {
        const std::string content = readFile(resolve(stage, path), largestPicture);
        const Bytes bytes(content.begin(), content.end());
        const auto size = stage.device().measurePicture(bytes);
        if (!size) throw LoadError("not a picture");
        progress = {bytes.size(), bytes.size()};
        // The asset holds the bytes and hands out copies, so the file is not read again. The
        // baking's scale of 1 makes one pixel one unit.
        const auto image = std::make_shared<const Asset>(Asset{path, [bytes] { return Bytes(bytes); }});
        return Clip::ofPicture(stage, {.bounds = {0, 0, size->width, size->height}, .bakings = {{1, image}}});
    });
}

void loadPackage(Clip& owner, const std::string& path, const Load<std::shared_ptr<Clip>>& load) {
    // The step is copied for each round, so the opened package sits behind a shared pointer;
    // otherwise a later round would open the file anew and start verifying from the beginning.
    const auto file = std::make_shared<std::optional<PackageFile>>();
    proceed<std::shared_ptr<Clip>>(
        owner, path, load,
        [&stage = owner.stage(), path, file](Progress& progress) -> std::optional<std::shared_ptr<Clip>> {
            PackageFile& package = *file ? **file : file->emplace(resolve(stage, path));
            // At 1 MiB a step, 10 MiB of contents take about ten rounds.
            const bool verified = package.verify(bytesPerStep);
            progress = {package.bytesVerified(), package.bytesTotal()};
            if (!verified) return std::nullopt;
            // Package::record opens records under this path, so it is normalized: "a/../b" and "b"
            // lead to the same records.
            return Package::open(stage, fs::path(path).lexically_normal().generic_string(), package.readLibrary());
        });
}

}  // namespace engine
