/*
 * Starts a level on a fresh stage, brings it to a known point of play and drives it by presses,
 * drags and game time. Every start goes through newStage(), which replaces the stage while
 * `machine` and its data folder stay; that is how a record written on one stage reaches the next.
 * One of the starting calls has to come before those that look at clips. Clips are found by path
 * through at(), and the waits move time from one scheduler deadline to the next.
 */
#include "tests/support/level_rig.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/package_file.h"
#include "runtime/level_program.h"
#include "shell/catalogue.h"

namespace support {

using namespace std::chrono_literals;
using engine::Clip;

namespace {

constexpr int slots = runtime::saved::slotCount;

// Tries the holder's own lookup first, then its direct children by name or class, so a child can
// be reached by its class too. Null means that neither way found one.
Clip* search(Clip& holder, std::string_view name) {
    if (Clip* own = holder.find(name)) return own;
    for (const auto& child : holder.children()) {
        if (child->name() == name || child->className() == name) return child.get();
    }
    return nullptr;
}

/// What of a clip a press can reach: its children that take input, or the whole clip if none does.
engine::Rect pressable(const Clip& clip) {
    // Each visible child that takes input adds its own pressable part, found the same way, to one
    // enclosing box. Invisible children are left out, since they would pull the centre that tap()
    // aims at away from what the player sees.
    engine::Rect found;
    for (const auto& child : clip.children()) {
        if (child->takesInput() && child->isVisible()) found = found.united(pressable(*child));
    }
    return found.empty() ? clip.stageBounds() : found;
}

}  // namespace

std::string levelPackage(int number) {
    const std::filesystem::path publish = std::filesystem::path(CELLARMOOR_BUILD_DIR) / "Publish";
    const shell::Catalogue catalogue = shell::parseCatalogue(readFile(publish / "Product.xml"));
    // Levels count from 1 and catalogue rows from 0, so level 1 is row 0.
    return "Publish/" + catalogue.at(number - 1).package;
}

LevelRig::LevelRig(runtime::Level tables, std::string package)
    : level(std::move(tables)), package_(std::move(package)) {}

engine::Library LevelRig::readLibrary() const {
    return engine::PackageFile(std::filesystem::path(CELLARMOOR_BUILD_DIR) / package_).readLibrary();
}

void LevelRig::newStage() {
    const auto program = [this] { return std::make_unique<runtime::LevelProgram>(level); };
    stage_.emplace(machine.device(), engine::Programs{{level.name, program}});
}

void LevelRig::launch() {
    newStage();
    stage().run([this] { stage().root().add(engine::Package::open(stage(), package_, readLibrary())); });
    settle();
}

void LevelRig::relaunch() {
    launch();
    tap("continuebtn");
    wait(5ms);
    // Throws away the sounds of the start, so that the test's first call to sounds() returns only
    // what it caused itself.
    sounds();
}

// Seeds the record on one stage and plays it on another: relaunch() builds a second stage, which
// finds the record through the shared data folder. Items fill the slots from 1 upward, so {Key,
// Coin} puts Key in slot 1 and Coin in slot 2, and each also sets its taken flag. Each item needs
// a row in the level's tables.
void LevelRig::resume(const Game& game) {
    newStage();
    stage().run([&] {
        engine::Record& saved = record();
        saved.clear();
        saved.set("saved", std::string("saved"));
        saved.set("labelname", game.scene);
        int number = 0;
        for (const runtime::Item item : game.items) {
            saved.set(runtime::saved::slotKey(++number), slotEntry(item));
            saved.set(level.item(item)->taken, true);
        }
        for (const runtime::Flag& flag : game.flags) saved.set(flag, true);
        for (const auto& [key, value] : game.values) saved.set(key, value);
    });
    relaunch();
}

void LevelRig::newGame() {
    launch();
    tapEach({"playbtn", "backbtn"});
    wait(5ms);
    sounds();
}

// Reads a copy of the data folder through a separate Records, so that the answer comes from the
// files and not from the running stage's memory, and the live folder is left alone.
engine::Record::Values LevelRig::onDisk() {
    const TempDir copy;
    std::filesystem::copy(machine.dataDir, copy.path(), std::filesystem::copy_options::recursive);
    return engine::Records(copy.path(), machine.log).open(package_, runtime::saved::recordName).values();
}

// Only the first part goes through search(); the rest is an ordinary child path. For "zoom2.door"
// that is search("zoom2") and then child("door"). Without a dot, substr() up to npos gives the
// whole path.
Clip& LevelRig::at(std::string_view path) {
    const auto dot = path.find('.');
    Clip* first = search(controller(), path.substr(0, dot));
    if (first == nullptr) throw std::logic_error(fmt::format("{} does not hold {}", scene(), path));
    return dot == std::string_view::npos ? *first : first->child(path.substr(dot + 1));
}

Clip& LevelRig::slot(int number) {
    return at(fmt::format("mcContent.mcContainer.i{}", number));
}

Clip& LevelRig::slotOf(runtime::Item item) {
    for (int number = 1; number <= slots; ++number) {
        // A slot shows an item by standing on the frame with the item's number. Visibility is
        // checked as well, because a hidden slot still has a frame.
        if (slot(number).isVisible() && slot(number).frame() == item) return slot(number);
    }
    throw std::logic_error(fmt::format("No slot shows item {}", item));
}

runtime::Items LevelRig::shown() {
    runtime::Items items;
    for (int number = 1; number <= slots; ++number) {
        if (slot(number).isVisible()) items.push_back(slot(number).frame());
    }
    return items;
}

runtime::Items LevelRig::held() {
    runtime::Items items;
    // Gaps count as 0 and only those at the end are cut: slots of 3, 0, 5, 0, 0 give {3, 0, 5}. A
    // slot without an entry in the record makes value() throw.
    for (int slot = 1; slot <= slots; ++slot) {
        items.push_back(runtime::saved::itemOf(record().get<engine::List>(runtime::saved::slotKey(slot)).value()));
    }
    while (!items.empty() && items.back() == 0) items.pop_back();
    return items;
}

std::vector<std::string> LevelRig::sounds() {
    return std::exchange(machine.audio.names, {});
}

void LevelRig::tap(const Clip& clip) {
    stage().pointerDown(pressable(clip).centre());
    stage().pointerUp();
}

void LevelRig::tapEach(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) tap(path);
}

void LevelRig::drag(runtime::Item item, engine::Point to) {
    stage().pointerDown(slotOf(item).stageBounds().centre());
    stage().pointerMove(to);
    stage().pointerUp();
}

void LevelRig::waitUntil(const std::function<bool()>& condition) {
    const engine::Millis limit = stage().scheduler().now() + 1min;
    // The condition is tested before any time passes, and again after each deadline. With no
    // deadline left nothing more would happen by itself, so the wait fails at once instead of
    // spinning.
    while (!condition()) {
        const auto next = stage().scheduler().nextDeadline();
        if (!next || *next > limit) throw std::runtime_error("Waited in vain");
        stage().advanceTo(*next);
    }
}

void LevelRig::settle() {
    waitUntil([this] { return !stage().scheduler().isBusy(); });
}

}  // namespace support
