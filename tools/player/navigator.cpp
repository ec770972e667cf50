/*
 * Brings the shell and a level to a wanted page or scene through the session and the hand, and
 * fails with a reason if it cannot. Operations that go somewhere start from clearTheWay(),
 * directly or through open(), so that no held press or overlay gets in the way. resume() opens the
 * level if need be and enters its game; goTo() opens a window through a held item or travels from
 * scene to scene along Routes. The stage is looked at again after presses, since a press may lead
 * elsewhere than planned. The catalogue's packages and the routes of each level are kept after
 * first use.
 */
#include "tools/player/navigator.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "shell/catalogue.h"
#include "tools/player/errors.h"
#include "tools/player/sight.h"

namespace player {
namespace {

/// On the inventory's ground, beside every slot and far from every target.
constexpr Point harmlessPoint{2, 2};

std::vector<std::string> readPackages(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) fail("cannot read {}", file.string());
    std::vector<std::string> packages;
    for (const auto& entry : shell::parseCatalogue(std::string(std::istreambuf_iterator<char>(stream), {}))) {
        // Normalised, as isHosted() compares paths as plain text: levels/./one becomes levels/one.
        // The order is kept too, since it gives the levels their numbers.
        packages.push_back(std::filesystem::path(entry.package).lexically_normal().generic_string());
    }
    return packages;
}

// Searches from the end, so the newest line about the subject is given. The log command empties
// this log, so lines it has handed out are not found here.
std::string lastLogLineAbout(Session& session, std::string_view subject) {
    const auto& log = session.output().log;
    for (auto line = log.rbegin(); line != log.rend(); ++line) {
        if (line->find(subject) != std::string::npos) return *line;
    }
    return "the log gives no reason";
}

}  // namespace

const std::string& Navigator::packageOf(int level) {
    // Read on the first call. Once filled the list does not change, so a reference given out stays
    // valid, and open() holds one across its presses.
    if (packages_.empty()) packages_ = readPackages(session_.folders().publish / "Product.xml");
    // Levels count from 1: with 12 packages, 1 to 12 are accepted and become indexes 0 to 11.
    if (level < 1 || level > std::ssize(packages_)) fail("the catalogue has no level {}", level);
    return packages_[level - 1];
}

bool Navigator::isHosted(int level) {
    const Clip* controller = findController(session_.stage());
    return controller != nullptr && controller->package().path() == packageOf(level);
}

int Navigator::currentLevel() {
    if (findController(session_.stage()) == nullptr) fail("no level is open");
    // The search ends even if the open package is not in the catalogue, because packageOf() fails
    // at the first number past its end. A package listed twice gets the lower number.
    int level = 1;
    while (!isHosted(level)) ++level;
    return level;
}

bool Navigator::showsScore() const {
    const Clip* controller = findController(session_.stage());
    return controller != nullptr && controller->label() == "cong";
}

// Presses one button at most and tells whether it did, so the caller repeats it to get through
// several layers. Buttons without a point to press are passed over.
bool Navigator::dismissOverlay() {
    for (const char* path : {"HouseInterstitial.close", "pauseMc.MC"}) {
        for (const Clip* button : search(session_.stage().root(), path)) {
            if (const auto point = pressPoint(*button)) {
                session_.click(*point);
                return true;
            }
        }
    }
    return false;
}

void Navigator::returnStrayItems() {
    if (findController(session_.stage()) == nullptr) return;
    const HostedLevel level(session_.stage());
    if (level.scene() == nullptr) return;
    for (const Clip* slot : level.shownSlots()) {
        const engine::Pose& home = slot->placement().pose;
        // A slot away from the pose it was placed with has been left lying. It is picked up and
        // let go where no target can take it.
        if (slot->position() == Point{home.x, home.y}) continue;
        if (const auto grip = pressPoint(*slot)) {
            session_.down(*grip);
            session_.move(harmlessPoint);
            session_.up();
        }
    }
}

void Navigator::clearTheWay() {
    if (session_.isPressed()) {
        // Moved before letting go, since an item still in hand would otherwise drop wherever the
        // pointer is, perhaps on a target.
        session_.move(harmlessPoint);
        session_.up();
    }
    hand_.settle();
    // An advert, the shell's pause screen and the level's can lie one upon another.
    constexpr int mostOverlays = 3;
    // The button is pressed before the count is tested, so three presses pass and a fourth is a
    // Fault instead of an endless loop.
    for (int count = 0; dismissOverlay(); ++count) {
        if (count == mostOverlays) fail<Fault>("a pause screen does not go away");
    }
    returnStrayItems();
    hand_.settle();
}

void Navigator::open(int level) {
    // Asked before anything is pressed, so a wrong number fails with the game untouched.
    const std::string& package = packageOf(level);
    clearTheWay();
    if (findController(session_.stage()) != nullptr) {
        // This return also ends a recursion: enterGame() below may call play() or continueGame(),
        // which call open() for the level already hosted.
        if (isHosted(level) && HostedLevel(session_.stage()).label() == "start") return;
        // The pages before the game have no home button.
        enterGame();
        hand_.waitUntil([&] { return findMenu(session_.stage())->child("homeBtn").isVisible(); });
        hand_.tap("homeBtn");
        hand_.settle();
    }

    // The menu can be on the stage before it has reached a labelled page, so both are waited for.
    const auto onPage = [&] {
        const Clip* menu = findMenu(session_.stage());
        return menu != nullptr && !menu->label().empty();
    };
    if (!hand_.waitUntil(onPage)) fail("the menu does not load: {}", lastLogLineAbout(session_, ""));
    hand_.settle();
    if (findMenu(session_.stage())->label() == "start") {
        hand_.tap("continue_btn");
        hand_.settle();
    }
    const std::string icon = fmt::format("level{}.Btn", level);
    turnToIcon(icon);
    hand_.tap(icon);
    hand_.settle();
    // The taps may have led elsewhere without failing, so the arrival itself is checked.
    if (!isHosted(level)) fail("{} does not open: {}", package, lastLogLineAbout(session_, package));
}

void Navigator::turnToIcon(const std::string& icon) {
    // Far more pages than a catalogue has, in case the arrows stop answering.
    constexpr int mostTurns = 100;
    for (int turn = 0; turn < mostTurns; ++turn) {
        const std::vector<Clip*> found = search(session_.stage().root(), icon);
        // Gives up silently, as after the last turn. open() taps the icon next and then checks
        // that the level is hosted.
        if (found.empty()) return;
        const engine::Rect bounds = found.front()->stageBounds();
        if (bounds.left >= 0 && bounds.right() <= engine::stageRect.width) return;
        // The arrows are named for the way they move the strip.
        hand_.tap(bounds.left < 0 ? "right_btn" : "left_btn");
        hand_.settle();
    }
}

void Navigator::play() {
    clearTheWay();
    // From the inst page backbtn is enough. From anywhere else, a game under way included, the way
    // goes back over the title page.
    if (HostedLevel(session_.stage()).label() != "inst") {
        open(currentLevel());
        hand_.tap("playbtn");
        hand_.settle();
    }
    hand_.tap("backbtn");
    hand_.settle();
}

void Navigator::continueGame() {
    open(currentLevel());
    if (!HostedLevel(session_.stage()).record().get<std::string>("saved")) fail("there is no saved game");
    hand_.tap("continuebtn");
    hand_.settle();
}

// Does nothing on labels other than start and inst, so a game under way and the score page stay as
// they are.
void Navigator::enterGame() {
    const HostedLevel level(session_.stage());
    if (level.label() == "start" && level.record().get<std::string>("saved")) {
        continueGame();
    } else if (level.label() == "start" || level.label() == "inst") {
        play();
    }
}

void Navigator::resume(int level) {
    clearTheWay();
    if (!isHosted(level)) open(level);
    enterGame();
}

void Navigator::goTo(const std::string& label) {
    clearTheWay();
    const HostedLevel level(session_.stage());
    const runtime::Scene* goal = level.tables().scene(label);
    if (goal == nullptr) fail("the level's tables have no scene \"{}\"", label);
    if (level.scene() == nullptr) fail("no game is under way: use play or continue first");
    for (const auto& guard : goal->guards) {
        // A guard that is not recorded cannot be looked up, so it does not stop the attempt here.
        if (!level.isSet(guard) && !level.isUnrecorded(guard)) fail("\"{}\" is shut until {} is set", label, guard);
    }
    if (goal->isWindow()) return openWindow(label);

    // Noted before the tap, as level shows the stage as it is now. Closing a window may already
    // reveal the goal, and then no travel is needed; without a window, travel() is called even for
    // the scene that is showing.
    const bool wasInWindow = level.scene()->isWindow();
    if (wasInWindow) {
        hand_.tap("closeBtn");
        hand_.settle();
    }
    if (!wasInWindow || level.label() != label) travel(label);
}

void Navigator::openWindow(const std::string& label) {
    const HostedLevel level(session_.stage());
    // Asked again after each press, since what is held may have changed. 0 means that no held item
    // opens the window.
    const auto opener = [&]() -> Item {
        for (const Item item : level.held()) {
            const runtime::ItemRow* row = level.tables().item(item);
            if (row != nullptr && row->window == label) return item;
        }
        return 0;
    };
    // A window whose item was used up inside it cannot be opened again.
    if (opener() == 0 && level.label() == label) return;
    if (opener() != 0 && level.scene()->isWindow()) {
        hand_.tap("closeBtn");
        hand_.settle();
    }
    if (opener() == 0) fail("no item that opens \"{}\" is held", label);
    hand_.tap(hand_.reveal(opener()));
    if (level.label() != label) fail("a press on {} does not open \"{}\"", level.describe(opener()), label);
    hand_.settle();
}

void Navigator::travel(const std::string& label) {
    const HostedLevel level(session_.stage());
    // Routes are built on the first journey in a level and kept under the name of its tables.
    const Routes& routes = routes_.try_emplace(level.tables().name, level).first->second;
    // Lasts for this journey only, so a way found shut now is tried again on the next one.
    Routes::Shut shut;
    // Ends, as every turn either gets nearer or finds one more way shut.
    while (level.scene() != nullptr) {
        const auto way = routes.next(level.label(), label, shut);
        if (!way) break;
        if (auto reason = follow(*way)) {
            shut[{way->from, way->button}] = std::move(*reason);
            continue;
        }
        hand_.settle();
        if (way->to == label) return;
        // Settling can carry the game on: if a way from A to B ends in C, its button counts as
        // shut and the next search starts from C.
        if (level.label() != way->to) shut[{way->from, way->button}] = "leads on to " + level.label();
    }
    // The loop also stops when no scene is showing. If that is because the score page has come up,
    // it is not a failure.
    if (level.label() == label || showsScore()) return;

    std::string reasons;
    for (const auto& [way, why] : shut) reasons += fmt::format("; in \"{}\", {} {}", way.first, way.second, why);
    fail("no way leads to \"{}\"{}", label, shut.empty() ? ": no button of that name can be got to" : reasons);
}

std::optional<std::string> Navigator::follow(const Routes::Way& way) {
    const HostedLevel level(session_.stage());
    const auto buttons = search(level.controller(), way.button);
    if (buttons.empty()) return "is not on the frame that its symbol shows";
    for (const Clip* button : buttons) {
        const auto point = pressPoint(*button);
        if (!point) continue;
        // Read before the click, after which something else may lie at that point.
        const std::string pressed = pathOf(session_.stage().targetAt(*point));
        session_.click(*point);
        if (level.label() == way.to) return std::nullopt;
        return fmt::format("does not lead to \"{}\" (the press went to {})", way.to, pressed);
    }
    return obstacle(*buttons.front());
}

}  // namespace player
