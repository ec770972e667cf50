/*
 * Runs the app on a publish folder put together from built packages, a thumbnail and a generated
 * catalogue, and works it by clicks and game time. The constructor fills the folder before
 * launch() creates the app, and a test may change the files in between. A new launch replaces the
 * app but keeps the machine, so data files and log lines carry over.
 */
#include "tests/support/shell_rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "platform/pictures.h"

namespace support {

using namespace std::chrono_literals;

ShellRig::ShellRig() {
    const std::filesystem::path build = CELLARMOOR_BUILD_DIR;
    std::filesystem::create_directories(machine.publishDir);
    for (const char* file : {"Publish/Shell.cmpk", "Publish/docMain.cmpk", "fixtures/hosted.cmpk"}) {
        // The files land side by side in the publish folder, which is why the catalogue can name
        // "hosted.cmpk" without a path.
        std::filesystem::copy(build / file, machine.publishDir);
    }
    platform::savePng(*platform::makeSurface(26, 40), machine.publishDir / "thumb.png");
    writeCatalogue(8);
}

void ShellRig::writeCatalogue(int rows) const {
    std::string layers;
    for (int row = 1; row <= rows; ++row) {
        layers += fmt::format(R"(<Layer Title="Row {}" Thumb="thumb.png" pathSWF="hosted.cmpk"/>)", row);
    }
    writeFile(machine.publishDir / "Product.xml", "<Product><Level>" + layers + "</Level></Product>");
}

void ShellRig::launch(const shell::Identifiers& identifiers) {
    // The app gets a function, not a date, so a test can change `today` while the app is running.
    app_.emplace(machine.device(), identifiers, [this] { return today; });
    wait(2100ms);
}

void ShellRig::launchToGrid(const shell::Identifiers& identifiers) {
    launch(identifiers);
    tap(menu().child("continue_btn"));
}

void ShellRig::tap(const engine::Clip& clip) {
    stage().pointerDown(clip.stageBounds().centre());
    stage().pointerUp();
    wait(20ms);
}

bool ShellRig::logged(std::string_view part) const {
    return std::ranges::any_of(machine.log.lines, [&](const auto& line) { return line.find(part) != line.npos; });
}

}  // namespace support
