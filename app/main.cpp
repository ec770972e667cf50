/*
 * Turns the command line into a device and plays the game on it until the window's loop ends.
 * Options replace the default folders; then log, window and sound are opened, and the App is built
 * on top of them. The exit status tells whether the shell has loaded.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/app.h"
#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/console_log.h"
#include "platform/folders.h"
#include "platform/pictures.h"
#include "platform/window.h"

int main(int argc, char** argv) try {
    bool windowed = false;
    bool verbose = false;
    std::string dataDir = platform::defaultDataDir();
    std::string publishDir = platform::defaultPublishDir();

    CLI::App options("Cellarmoor, a point-and-click escape game.", "cellarmoor");
    options.add_flag("--windowed", windowed, "Play in a window instead of full screen");
    options.add_option("--data-dir", dataDir, "Where progress is kept")->type_name("DIR")->capture_default_str();
    options.add_option("--publish-dir", publishDir, "Where the menu and the levels are")->type_name("DIR");
    options.add_flag("--verbose", verbose, "Write debug lines to standard error");
    options.set_version_flag("--version", "Cellarmoor " CELLARMOOR_VERSION);
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Requests for help or the version arrive here too, since CLI11 throws for them as well;
        // exit() prints the text and returns 0 for those, another code for a mistake.
        return options.exit(error);
    }

    using Mode = platform::Window::Mode;
    // The game is handed the log and the audio, so they are declared before it and destroyed after
    // it.
    platform::ConsoleLog log(verbose);
    platform::Window window("Cellarmoor", windowed ? Mode::Windowed : Mode::FullScreen, log);
    const auto audio = platform::openAudio(log);
    app::App game({.log = log,
                   .audio = *audio,
                   .publishDir = publishDir,
                   .dataDir = dataDir,
                   .measurePicture = platform::measurePicture,
                   .openPage = [&log](const std::string& url) { platform::openPage(url, log); }});
    window.run(game.stage());
    return game.hasStarted() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // The log above is out of scope in the handler of a function try block.
    platform::ConsoleLog(false).problem(error.what());
    return EXIT_FAILURE;
}
