/*
 * Opens a zip package, checks its contents against their checksums in pieces, and reads entries
 * out of it. The constructor notes the stated size of each entry and refuses a package beyond the
 * limits; verify then works through the entries by index and keeps its place in Archive between
 * calls. EntryStream serves both verify and the reading of whole entries, so both compare sizes
 * and checksums. The assets from readLibrary share the Archive, which keeps the file open after
 * the PackageFile is gone.
 */
#include "engine/package_file.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <span>

#include "engine/library_reader.h"

namespace engine {
namespace {

// Applied to the file on disk and again to the sum of the unpacked sizes, since a small file can
// unpack into far more.
constexpr std::uint64_t maxPackageBytes = 128 << 20;
constexpr std::uint64_t maxEntryBytes = 16 << 20;
constexpr zip_int64_t maxEntries = 20'000;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Zip openZip(const std::filesystem::path& file) {
    // This also fails for a folder or a pipe, and opening a pipe would block.
    std::error_code failure;
    const auto size = std::filesystem::file_size(file, failure);
    if (failure) throw LoadError(failure.message());
    if (size > maxPackageBytes) throw LoadError("the package is too large");

    int code = 0;
    // zip_discard closes the archive without writing anything back.
    Zip zip(zip_open(file.c_str(), ZIP_RDONLY, &code), zip_discard);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw LoadError(reason);
    }
    return zip;
}

/// One entry being read. It gives exactly the bytes that the directory promises, or throws.
class EntryStream {
public:
    EntryStream(zip_t* zip, std::size_t index, std::uint64_t size)
        : file_(zip_fopen_index(zip, index, 0), zip_fclose), left_(size) {
        if (!file_) throw LoadError(zip_strerror(zip));
    }

    /// Fills as much of the buffer as the entry has left, and says how much that was.
    std::uint64_t read(std::span<std::uint8_t> buffer) {
        const std::uint64_t wanted = std::min<std::uint64_t>(buffer.size(), left_);
        expect(buffer.data(), wanted, wanted);
        left_ -= wanted;
        if (finished()) {
            // The checksum is compared only by a read that meets the end.
            std::uint8_t spare = 0;
            // One more byte must not be there. A count of 1 means that the entry is longer than
            // stated, a negative one that the read or the checksum failed.
            expect(&spare, 1, 0);
        }
        return wanted;
    }

    bool finished() const { return left_ == 0; }

private:
    void expect(std::uint8_t* into, std::uint64_t asked, std::uint64_t expected) {
        const zip_int64_t got = zip_fread(file_.get(), into, asked);
        if (got < 0) throw LoadError(zip_file_strerror(file_.get()));
        if (static_cast<std::uint64_t>(got) != expected) throw LoadError("an entry is not of its stated size");
    }

    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file_;
    std::uint64_t left_;
};

}  // namespace

struct PackageFile::Archive {
    Zip zip;
    // Unpacked sizes by zip index, so entriesVerified is also the index of the next entry to
    // check.
    std::vector<std::uint64_t> sizes;
    std::uint64_t bytesTotal = 0;
    std::uint64_t bytesVerified = 0;
    std::size_t entriesVerified = 0;
    // Declared after `zip` and so destroyed before it, which closes the open entry while its
    // archive still exists.
    std::optional<EntryStream> verifying;

    std::size_t indexOf(const std::string& name) const {
        const zip_int64_t index = zip_name_locate(zip.get(), name.c_str(), 0);
        if (index < 0) throw LoadError(fmt::format("the package lacks \"{}\"", name));
        return static_cast<std::size_t>(index);
    }

    // Opens a stream of its own and so leaves alone an entry that verify has half read.
    Bytes read(std::size_t index) const {
        Bytes bytes(sizes[index]);
        EntryStream(zip.get(), index, bytes.size()).read(bytes);
        return bytes;
    }
};

PackageFile::PackageFile(const std::filesystem::path& file)
    : archive_(std::make_shared<Archive>(Archive{openZip(file)})) {
    zip_t* zip = archive_->zip.get();
    const zip_int64_t entries = zip_get_num_entries(zip, 0);
    if (entries > maxEntries) throw LoadError("the package has too many entries");
    for (zip_int64_t index = 0; index < entries; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip, index, 0, &entry) != 0) throw LoadError(zip_strerror(zip));
        if (entry.size > maxEntryBytes) throw LoadError("an entry is too large");
        archive_->sizes.push_back(entry.size);
        // Up to 20,000 entries of 16 MiB can be added before the total is tested, about 336 GB,
        // which 64 bits hold easily.
        archive_->bytesTotal += entry.size;
    }
    if (archive_->bytesTotal > maxPackageBytes) throw LoadError("the package is too large");
}

bool PackageFile::verify(std::uint64_t bytes) {
    Archive& archive = *archive_;
    std::array<std::uint8_t, 32 << 10> buffer;
    // With 1 MiB to spend on one large entry, the loop makes 32 reads of 32 KiB. An entry of no
    // bytes takes nothing from the budget but still passes through read, which checks its end.
    while (bytes > 0 && archive.entriesVerified < archive.sizes.size()) {
        if (!archive.verifying) {
            archive.verifying.emplace(archive.zip.get(), archive.entriesVerified,
                                      archive.sizes[archive.entriesVerified]);
        }
        const auto got =
            archive.verifying->read(std::span(buffer).first(std::min<std::uint64_t>(bytes, buffer.size())));
        bytes -= got;
        archive.bytesVerified += got;
        // An unfinished entry stays open in `verifying`, where the next call goes on with it.
        if (archive.verifying->finished()) {
            archive.verifying.reset();
            ++archive.entriesVerified;
        }
    }
    return archive.entriesVerified == archive.sizes.size();
}

std::uint64_t PackageFile::bytesVerified() const {
    return archive_->bytesVerified;
}

std::uint64_t PackageFile::bytesTotal() const {
    return archive_->bytesTotal;
}

Library PackageFile::readLibrary() {
    const auto findAsset = [this](const std::string& name) {
        // The name is looked up now, so a library that names an absent entry fails to load, while
        // the bytes are read when the asset is asked for them. The lambda holds the archive and
        // not `this`, since it may run after the PackageFile is gone.
        const auto read = [archive = archive_, index = archive_->indexOf(name)] {
            try {
                return archive->read(index);
            } catch (const LoadError&) {
                // By the time an asset is read the load may be long over, so a failure gives empty
                // bytes and does not throw.
                return Bytes{};
            }
        };
        return std::make_shared<const Asset>(Asset{name, read});
    };
    const Bytes masks = archive_->read(archive_->indexOf(package_format::masksEntry));
    return parseLibrary(archive_->read(archive_->indexOf(package_format::libraryEntry)), masks, findAsset);
}

}  // namespace engine
