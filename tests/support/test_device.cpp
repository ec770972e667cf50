/*
 * Gives tests temporary folders, whole-file reads and writes, and a device whose folders lie in
 * such a temporary folder and whose output is recorded.
 */
#include "tests/support/test_device.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/pictures.h"

namespace support {

TempDir::TempDir() {
    std::string name = std::filesystem::temp_directory_path() / "cellarmoor-test-XXXXXX";
    // mkdtemp() writes the chosen letters over the X's in `name` itself, so the path is taken from
    // it afterwards.
    if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TempDir::~TempDir() {
    // With an error code remove_all() reports failure instead of throwing, which would end the
    // program if it happened in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty string, not an error.
    return {std::istreambuf_iterator<char>(in), {}};
}

engine::Device TestDevice::device() {
    // openPage holds `this`, so the TestDevice must outlive every stage made from it.
    return {.log = log,
            .audio = audio,
            .publishDir = publishDir,
            .dataDir = dataDir,
            .measurePicture = platform::measurePicture,
            .openPage = [this](const std::string& url) { pages.push_back(url); }};
}

}  // namespace support
