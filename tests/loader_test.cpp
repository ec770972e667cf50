/*
 * Loads texts, pictures and packages from a temporary publish folder and checks what reaches the
 * callbacks and the log. Callbacks append to a shared list of seen events, which takeSeen() reads
 * out, and nothing arrives until the stage has run for a while. Broken input is made by cutting or
 * altering valid bytes, so that a refusal can be traced to that one change.
 */
#include "engine/loader.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zip.h>

#include "engine/library_reader.h"
#include "platform/sdl.h"
#include "tests/support/hand_made.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Loader : public support::HandMade {
protected:
    Loader() { fs::create_directories(machine.publishDir); }

    void publish(const std::string& path, std::string_view contents) const {
        support::writeFile(machine.publishDir / path, contents);
    }

    /// A package of one empty symbol, with `padding` bytes of "x" stored as they are.
    std::string packageBytes(std::size_t padding, const std::string& program = "scripts") const {
        // The map owns the bytes until the archive is closed: zip_source_buffer is told not to
        // free them and keeps only a pointer.
        const std::map<std::string, std::string> entries{
            {package_format::libraryEntry, R"(<library version="1" rate="30" program=")" + program +
                                               R"("><symbol class="Root" length="1"/></library>)"},
            {package_format::masksEntry, ""},
            {"padding", std::string(padding, 'x')}};
        const fs::path file = machine.folder.path() / "made.zip";
        platform::Owned<zip_t, zip_close> zip(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr));
        for (const auto& [name, data] : entries) {
            const auto index =
                zip_file_add(zip.get(), name.c_str(), zip_source_buffer(zip.get(), data.data(), data.size(), 0), 0);
            // Stored without compression, the padding appears literally in the file, where a test
            // can find and alter it.
            zip_set_file_compression(zip.get(), index, ZIP_CM_STORE, 0);
        }
        // Closing is what writes the archive, so it must come before the file is read back.
        zip.reset();
        return support::readFile(file);
    }

    // Expects one failed load: no callback during the call itself, then "error" without
    // "complete", and a single log line that names the path and contains `reason`. An empty
    // `reason` matches whatever the line says.
    template <typename Content>
    void expectRefused(void (*load)(Clip&, const std::string&, const Load<Content>&), const std::string& path,
                       const std::string& reason = "") {
        SCOPED_TRACE(path);
        machine.log.lines.clear();
        load(stage.root(), path,
             {.onComplete = [&](const Content&) { seen.emplace_back("complete"); },
              .onError = [&](const std::string&) { seen.emplace_back("error"); }});
        EXPECT_EQ(takeSeen(), "");
        stage.runFor(1s);
        EXPECT_EQ(takeSeen(), "error");
        EXPECT_THAT(machine.log.lines, ElementsAre(AllOf(HasSubstr(path), HasSubstr(reason))));
    }
};

TEST_F(Loader, NoPathLeavesThePublishFolder) {
    // The neighbour's name begins like the publish folder's, which a comparison of prefixes would let through.
    const fs::path secret = machine.folder.path() / "Publisher/secret.txt";
    support::writeFile(secret, "secret");
    publish("sub/open.txt", "open");
    fs::create_symlink(secret, machine.publishDir / "link.txt");
    fs::create_directory_symlink(secret.parent_path(), machine.publishDir / "door");
    // The paths climb out directly, climb out through an existing folder, follow a link to a file,
    // follow a link to a folder, and name the file absolutely.
    for (const char* path :
         {"../Publisher/secret.txt", "sub/../../Publisher/secret.txt", "link.txt", "door/secret.txt", secret.c_str()}) {
        expectRefused(loadText, path, "leaves");
    }
    // These may fail for the absent folder or for the link, so no reason is demanded.
    for (const char* path : {"absent/../link.txt", "absent/../door/secret.txt"}) expectRefused(loadText, path);

    // A path with ".." that stays within the folder must still load.
    loadText(stage.root(), "sub/../sub/open.txt", {.onComplete = [&](const auto& text) { seen.push_back(text); }});
    stage.runFor(1s);
    EXPECT_EQ(takeSeen(), "open");
}

TEST_F(Loader, WhatIsNoUsableFileIsAnErrorAndNeverAHang) {
    publish("folder/inside", "");
    // Opening a pipe for reading normally blocks until someone writes to it, which would hang the
    // load.
    ASSERT_EQ(mkfifo((machine.publishDir / "pipe").c_str(), 0600), 0);
    publish("huge", "");
    fs::resize_file(machine.publishDir / "huge", 1 << 30);
    for (const char* path : {"", "absent", "folder", "pipe", "huge"}) {
        expectRefused(loadText, path);
        expectRefused(loadPicture, path);
        expectRefused(loadPackage, path);
    }
}

TEST_F(Loader, DamagedPackagesAndPicturesAreErrors) {
    const std::string package = packageBytes(1000);
    std::string flipped = package;
    // One changed byte in the padding keeps the size and structure intact, so only the checksum
    // can tell.
    flipped[flipped.find("xxxx")] = 'y';
    publish("flipped.cmpk", flipped);
    publish("truncated.cmpk", package.substr(0, package.size() / 2));
    publish("empty.cmpk", "");
    // This package is undamaged; it is its program name that must be refused.
    publish("foreign.cmpk", packageBytes(0, "unheard-of"));
    for (const char* path : {"flipped.cmpk", "truncated.cmpk", "empty.cmpk", "foreign.cmpk"}) {
        expectRefused(loadPackage, path);
    }

    const std::string picture = support::plainPng(64, 64, 0xff336699);
    publish("truncated.png", picture.substr(0, picture.size() / 2));
    // A complete picture, refused for its width of 9000 pixels.
    publish("vast.png", support::plainPng(9000, 1, 0xff336699));
    publish("text.png", "this is no picture, though it is long enough to have a header");
    for (const char* path : {"truncated.png", "vast.png", "text.png"}) expectRefused(loadPicture, path);
}

TEST_F(Loader, APackageReportsRisingProgressAndThenCompletes) {
    publish("big.cmpk", packageBytes(3 << 20));
    std::vector<double> shares;
    loadPackage(stage.root(), "big.cmpk",
                {.onComplete = [&](const auto& root) { seen.push_back(root->className()); },
                 .onProgress = [&](double loaded, double total) { shares.push_back(loaded / total); }});
    stage.runFor(1s);
    EXPECT_EQ(takeSeen(), "Root");
    ASSERT_GE(shares.size(), 3U);
    // Searches for a neighbouring pair that fails to rise; finding none means that each share is
    // greater than the one before.
    EXPECT_EQ(std::ranges::adjacent_find(shares, std::greater_equal{}), shares.end());
    EXPECT_EQ(shares.back(), 1);
}

TEST_F(Loader, ALoadEndsSilentlyWithItsOwner) {
    publish("thumb.png", support::plainPng(26, 15, 0xff336699));
    Clip& owner = open({});
    Rect bounds;
    loadPicture(owner, "thumb.png", {.onComplete = [&](const auto&) { seen.emplace_back("orphan"); }});
    // The second load of the same file belongs to the root and must complete, which shows that the
    // silence of the first is due to its owner's removal and not to a lack of time.
    loadPicture(stage.root(), "thumb.png", {.onComplete = [&](const auto& clip) { bounds = clip->stageBounds(); }});
    stage.run([&] { owner.remove(); });
    stage.runFor(1s);
    EXPECT_EQ(takeSeen(), "");
    EXPECT_EQ(bounds, (Rect{0, 0, 26, 15}));
}

}  // namespace
}  // namespace engine
