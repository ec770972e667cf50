/*
 * Lets a test build a library symbol by symbol, tie scripts to class names and open the result as
 * a package on a stage. When the program binds a clip, it looks up the clip's class name and, if a
 * script is stored there, gives the clip a behaviour that runs it on the clip's frames. Watched
 * events leave their labels in `seen`, which takeSeen() empties.
 */
#include "tests/support/hand_made.h"

#include <fmt/format.h>

#include <utility>

#include "platform/pictures.h"

namespace support {
namespace {

using Script = std::function<void(engine::Clip&, int)>;

class Scripted : public engine::Behaviour {
public:
    Scripted(engine::Clip& clip, Script script) : clip_(clip), script_(std::move(script)) {}
    void onFrame(int frame) override { script_(clip_, frame); }

private:
    engine::Clip& clip_;
    Script script_;
};

class ScriptProgram : public engine::Program {
public:
    explicit ScriptProgram(std::map<std::string, Script> scripts) : scripts_(std::move(scripts)) {}
    void bind(engine::Clip& clip) override {
        const auto found = scripts_.find(clip.className());
        if (found != scripts_.end()) clip.behave<Scripted>(clip, found->second);
    }

private:
    std::map<std::string, Script> scripts_;
};

}  // namespace

// The factory reads `scripts` when it is called, not here, where the map is still empty, and each
// program gets its own copy. A script has to be in the map by then.
HandMade::HandMade()
    : stage(machine.device(), {{"scripts", [this] { return std::make_unique<ScriptProgram>(scripts); }}}) {}

engine::SymbolIndex HandMade::define(engine::Symbol symbol) {
    library.symbols.push_back(std::move(symbol));
    // The first symbol gets index 0. A parent names its children by index, so children are defined
    // before it.
    return {library.symbols.size() - 1};
}

engine::Clip& HandMade::open(engine::Symbol root) {
    library.root = define(std::move(root));
    const auto clip = engine::Package::open(stage, "hand-made.cmpk", library);
    stage.run([&] { stage.root().add(clip); });
    return *clip;
}

void HandMade::click(engine::Point at) {
    stage.pointerDown(at);
    stage.pointerUp();
}

void HandMade::watch(engine::Clip& clip, engine::EventType type, const std::string& label) {
    clip.on(type, label, [this, label](const engine::Event&) { seen.push_back(label); });
}

std::string HandMade::takeSeen() {
    return fmt::format("{}", fmt::join(std::exchange(seen, {}), " "));
}

std::string plainPng(int width, int height, std::uint32_t colour) {
    const platform::Surface surface = platform::makeSurface(width, height);
    SDL_FillRect(surface.get(), nullptr, colour);
    const TempDir folder;
    platform::savePng(*surface, folder.path() / "plain.png");
    // The bytes are in the returned string before `folder` goes and takes the file with it.
    return readFile(folder.path() / "plain.png");
}

}  // namespace support
