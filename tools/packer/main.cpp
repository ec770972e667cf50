/*
 * Parses the command line, then does no more than the chosen outputs need. Constructing the packer
 * reads and compiles the sources, so that happens on every run that gets past parsing. Pictures
 * are baked once for previews and package alike, and sounds only for the package. A std::exception
 * ends the run with its message on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/packer/package_writer.h"
#include "tools/packer/packer.h"
#include "tools/packer/preview.h"

int main(int argc, char** argv) try {
    std::vector<std::filesystem::path> folders;
    std::filesystem::path output;
    std::filesystem::path thumbnail;
    std::filesystem::path cache;
    std::filesystem::path previews;
    packer::PreviewOptions preview;

    CLI::App app("Packs folders of art sources into a package. With nothing to write, it only checks the sources.");
    app.add_option("folders", folders, "Later folders override earlier ones")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", output, "The package to write");
    app.add_option("--thumbnail", thumbnail, "The PNG thumbnail to write");
    app.add_option("--cache", cache, "A folder that keeps what is baked from run to run");
    app.add_option("--preview", previews, "A folder in which to write a PNG of each scene");
    // Several values go into one argument, as in a,b. Otherwise a vector option would also swallow
    // the folders that follow it.
    app.add_option("--scene", preview.scenes, "Preview these labels only")->delimiter(',')->allow_extra_args(false);
    app.add_option("--flags", preview.flags, "Flags that are set in previews")->delimiter(',')->allow_extra_args(false);
    app.add_option("--frame", preview.frames, "Class=N or Class=last; * is every class within a scene")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_flag("--areas", preview.outlineAreas, "Outline areas in previews");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help lands here too; exit prints the text and picks the exit code.
        return app.exit(error);
    }

    const packer::Packer packer(folders, cache);
    if (!thumbnail.empty()) packer.writeThumbnail(thumbnail);
    // The thumbnail is drawn from the sources, so it needs no baked library.
    if (output.empty() && previews.empty()) return 0;

    engine::Library library = packer.bakePictures();
    if (!previews.empty()) packer::writePreviews(library, preview, previews);
    if (!output.empty()) {
        packer.bakeSounds(library);
        packer::writePackage(library, output);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
