/*
 * Writes small packages with the packer's own writer, damages them or their library XML, and
 * checks that reading either gives the right content or throws LoadError. A package is opened,
 * verified in steps and only then read for its library, whose sounds are fetched later still. The
 * library tests skip the file and hand XML straight to the parser, starting from one valid text in
 * which a single piece is replaced.
 */
#include "engine/package_file.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

#include "engine/library_reader.h"
#include "tests/support/test_device.h"
#include "tools/packer/package_writer.h"
#include "tools/packer/pictures.h"

namespace {

using engine::LoadError;
using engine::PackageFile;

// Valid as it stands. The fault table finds its pieces here by their first occurrence, so an edit
// can make a row hit another element or find nothing.
constexpr std::string_view soundLibrary = R"(<library version="1" rate="30" root="0">
    <symbol class="Root" length="5"><label name="a" frame="2"/><label name="b" frame="4"/>
      <child symbol="1" pose="1 2 1 1 0 1"><span first="2" last="3"/><key frame="1"/><key frame="5" ease="7"/></child>
    </symbol>
    <symbol class="Inner" length="1"><child picture="0"/></symbol>
    <picture bounds="0 0 9 9" columns="4" rows="4"><baking scale="2" file="p"/></picture></library>)";

// The two mask bytes suffice for the picture's 4 by 4 cells; the fault rows="5" asks for more than
// they hold. Assets are replaced by empty ones held in memory.
engine::Library parse(std::string_view xml) {
    return engine::parseLibrary({xml.begin(), xml.end()}, {0xff, 0},
                                [](const std::string& name) { return packer::assetInMemory(name, ""); });
}

// Matches a callable that throws LoadError with `reason` somewhere in its message; another type of
// exception does not match.
auto refusal(const char* reason) {
    return testing::ThrowsMessage<LoadError>(testing::HasSubstr(reason));
}

/// A small package on disk, with one sound of known bytes.
class PackageFileTest : public testing::Test {
protected:
    PackageFileTest() {
        engine::Library library = parse(soundLibrary);
        library.sounds["tune"] = packer::assetInMemory("tune.ogg", tune);
        packer::writePackage(library, file);
        whole = support::readFile(file);
    }

    engine::Library load(std::string_view bytes) const {
        support::writeFile(file, bytes);
        PackageFile package(file);
        // Verifies 4096 bytes at a time until all are done; damage shows itself as an exception
        // from within the loop.
        while (!package.verify(4096)) {
        }
        return package.readLibrary();
    }

    support::TempDir folder;
    std::filesystem::path file = folder.path() / "a.cmpk";
    std::string tune = std::string(1000, 'x');
    std::string whole;
};

TEST_F(PackageFileTest, VerifiesInStepsAndItsAssetsOutliveIt) {
    engine::Library library;
    {
        PackageFile package(file);
        // A step stops at exactly the number of bytes asked for, and false means that more remain.
        EXPECT_FALSE(package.verify(300));
        EXPECT_EQ(package.bytesVerified(), 300U);
        EXPECT_TRUE(package.verify(package.bytesTotal()));
        EXPECT_EQ(package.bytesVerified(), package.bytesTotal());
        library = package.readLibrary();
    }
    // The package object is gone by now, so the sound must have its own hold on the file.
    EXPECT_EQ(library.sounds.at("tune")->read(), engine::Bytes(tune.begin(), tune.end()));
}

TEST_F(PackageFileTest, RefusesWhatIsMissingTruncatedCorruptOrOversized) {
    EXPECT_THROW(PackageFile(folder.path() / "none"), LoadError);
    EXPECT_THROW(PackageFile(folder.path()), LoadError);
    // Cuts the file after 0, 97, 194 bytes and so on, always short of its full size.
    for (std::size_t size = 0; size < whole.size(); size += 97) EXPECT_THROW(load(whole.substr(0, size)), LoadError);

    whole[whole.find(tune) + 500] = 'y';
    EXPECT_THAT([&] { load(whole); }, refusal("CRC"));
    // Without verification the library still opens, and the damaged sound reads as empty instead
    // of throwing.
    EXPECT_TRUE(PackageFile(file).readLibrary().sounds.at("tune")->read().empty());

    std::filesystem::resize_file(file, 1 << 30);
    EXPECT_THAT([&] { PackageFile{file}; }, refusal("too large"));

    engine::Library bomb = parse(soundLibrary);
    // 17 << 20 is 17,825,792 bytes. The refusal comes on opening, before anything is verified or
    // read.
    bomb.sounds["bomb"] = packer::assetInMemory("bomb.wav", std::string(17 << 20, 0));
    packer::writePackage(bomb, file);
    EXPECT_THAT([&] { PackageFile{file}; }, refusal("too large"));
}

TEST_F(PackageFileTest, ADamagedByteIsRefusedOrHarmless) {
    std::mt19937 random(1);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        // The fixed seed repeats the same damage on each run. The new byte may happen to equal the
        // old one, in which case the load simply succeeds.
        damaged[at] = static_cast<char>(random());
        try {
            EXPECT_EQ(load(damaged).sounds.at("tune")->read(), engine::Bytes(tune.begin(), tune.end())) << at;
        } catch (const LoadError&) {
            continue;
        }
    }
}

TEST(LibraryReaderTest, RefusesWhatTheEngineCouldNotTrust) {
    const struct {
        std::string_view sound;
        const char* unsound;
        const char* reason;
    } faults[] = {
        {R"(version="1")", R"(version="2")", "version"},
        {R"(rate="30")", R"(rate="0")", "rate"},
        {R"(rate="30")", R"(rate="241")", "rate"},
        {R"(root="0")", R"(root="2")", "root"},
        {R"(length="1")", R"(length="0")", "length"},
        {R"(class="Inner")", R"(class="Root")", "class"},
        {R"(symbol="1")", R"(symbol="-1")", "symbol"},
        {R"(picture="0")", R"(picture="1")", "picture"},
        {R"(picture="0")", R"(symbol="0")", "contains itself"},
        {R"(frame="4")", R"(frame="1")", "frame in <label>"},
        {R"(frame="5")", R"(frame="1")", "frame in <key>"},
        {R"(last="3")", R"(last="6")", "last"},
        {R"(ease="7")", R"(ease="8")", "ease"},
        {"1 2 1 1 0 1", "nan 2 1 1 0 1", "pose"},
        {"1 2 1 1 0 1", "1e30 2 1 1 0 1", "pose"},
        {"1 2 1 1 0 1", "1 2", "pose"},
        {"0 0 9 9", "0 0 0 9", "bounds"},
        {R"(rows="4")", R"(rows="5")", "mask"},
        {"<baking", "<other", "bakings"},
        {"</library>", "", "mismatch"},
    };
    for (const auto& fault : faults) {
        std::string xml(soundLibrary);
        // One replacement per row. For example, frame="4" becoming 1 puts label "b" before "a" on
        // 2, and last="6" goes past the symbol's five frames.
        xml.replace(xml.find(fault.sound), fault.sound.size(), fault.unsound);
        EXPECT_THAT([&] { parse(xml); }, refusal(fault.reason)) << fault.unsound;
    }
}

TEST(LibraryReaderTest, BoundsHowFarSymbolsUnfold) {
    // Builds `depth` symbols, each but the last holding `copies` of the next. Depth 10 with 2
    // copies unfolds to 512 innermost instances and passes; depth 20 with 10 copies would reach 10
    // to the power of 19.
    const auto chain = [](int depth, int copies) {
        std::string xml = R"(<library version="1" rate="30">)";
        for (int index = 1; index < depth; ++index) {
            xml += R"(<symbol length="1">)";
            for (int copy = 0; copy < copies; ++copy) xml += fmt::format(R"(<child symbol="{}"/>)", index);
            xml += "</symbol>";
        }
        return xml + R"(<symbol length="1"/></library>)";
    };
    EXPECT_NO_THROW(parse(chain(10, 2)));
    EXPECT_THAT([&] { parse(chain(50'000, 1)); }, refusal("too deeply"));
    EXPECT_THAT([&] { parse(chain(20, 10)); }, refusal("too many instances"));
}

}  // namespace
