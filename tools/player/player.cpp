/*
 * Carries out commands given as words and gathers their answers as JSON. parse() takes off the
 * prefixes, finds the command in a table and checks the number of arguments against its usage
 * text. execute() then wraps the player and the arguments in a Call and runs the table's function
 * on it. Those functions index their arguments without counting them, which holds only while usage
 * and function agree; what the arguments say is checked as each is read. checkSyntax() stops after
 * parsing and so touches no game.
 */
#include "tools/player/player.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "tools/player/errors.h"
#include "tools/player/invariants.h"
#include "tools/player/sight.h"
#include "tools/player/walkthrough.h"

namespace player {
namespace {

/// One command being carried out.
struct Call {
    Player& player;
    // A view of the caller's words without prefixes and command name. The caller has to keep the
    // words alive until the command is done.
    Words args;
    bool hurried = false;
    // Starts as an object, so a command with nothing to tell answers {} and not null.
    Json answer = Json::object();

    Session& session() const { return player.session; }
    HostedLevel level() const { return HostedLevel(session().stage()); }
    Point point() const { return {toCoordinate(args[0]), toCoordinate(args[1])}; }
    void settle() const {
        // Hurrying affects the commands that settle through here. Those that go straight to the
        // navigator, or to settle itself, wait all the same.
        if (!hurried) player.hand.settle();
    }
};

Json describeNode(const Clip& clip) {
    const engine::Rect bounds = clip.stageBounds();
    Json node{{"name", clip.name()},
              {"class", clip.className()},
              {"frame", clip.frame()},
              {"frames", clip.length()},
              {"label", clip.label()},
              {"playing", clip.isPlaying()},
              {"visible", clip.isVisible()},
              {"alpha", clip.pose().alpha},
              {"x", clip.pose().x},
              {"y", clip.pose().y},
              {"bounds", {bounds.left, bounds.top, bounds.width, bounds.height}}};
    if (std::holds_alternative<engine::TextField>(clip.placement().content)) node["text"] = clip.text();
    if (clip.isMirror()) node["mirror"] = true;
    const auto point = pressPoint(clip);
    // An array of x and y, or null if pressPoint() finds nowhere to press the clip.
    node["point"] = point ? Json{point->x, point->y} : Json();
    node["children"] = Json::array();
    for (const auto& child : clip.children()) node["children"].push_back(describeNode(*child));
    return node;
}

struct ValueToJson {
    Json operator()(const engine::List& list) const {
        Json items = Json::array();
        // The visitor hands itself on to each item, so a list inside a list would become an array
        // inside an array.
        for (const auto& item : list) items.push_back(std::visit(*this, item));
        return items;
    }
    Json operator()(const auto& scalar) const { return scalar; }
};

void record(Call& call) {
    // Set before the loop, so an empty record is answered as {} instead of being left out.
    Json& object = call.answer["record"] = Json::object();
    for (const auto& [key, value] : call.level().record().values()) object[key] = std::visit(ValueToJson{}, value);
}

void wait(Call& call) {
    const float duration = toCoordinate(call.args[0]);
    if (duration < 0 || duration > 1e9F) fail("cannot wait for {} milliseconds", call.args[0]);
    // A whole number is read again as an integer, because a float holds whole numbers exactly only
    // up to 16777216: 16777217 would lose 1. Fractions are rounded, 2.5 to 3.
    call.session().wait(Millis{isInteger(call.args[0]) ? toInteger(call.args[0]) : std::lround(duration)});
}

void back(Call& call) {
    call.session().back();
    if (call.session().stage().quitRequested()) call.answer["quit"] = true;
}

void shot(Call& call) {
    // The words are joined again, so a file name may contain spaces: my and page.png become "my
    // page.png".
    const auto file = std::filesystem::absolute(fmt::format("{}", fmt::join(call.args, " ")));
    call.player.camera().save(call.session().stage(), file);
    call.answer["file"] = file.string();
}

void look(Call& call) {
    call.answer["where"] = whereabouts(call.session().stage());
    call.answer["pressable"] = call.player.hand.pressable();
}

void tap(Call& call) {
    for (const std::string& path : call.args) {
        call.player.hand.tap(path);
        // Settles after each path and not just at the end, since the next clip may appear only
        // through the press before it.
        call.settle();
    }
}

void take(Call& call) {
    const Item item = toInteger(call.args[0]);
    const HostedLevel level = call.level();
    const runtime::ItemRow* row = level.tables().item(item);
    if (row == nullptr) fail("the level has no item {}", item);
    if (level.isSet(row->taken)) fail("{} has been taken already", level.describe(item));
    // Without a path the clip is named after the item: for item 7 it is pt7.
    call.player.hand.tap(call.args.size() > 1 ? call.args[1] : "pt" + call.args[0]);
    call.settle();
    // Not asked of a hurried take, which has not waited for what the press sets going.
    if (!call.hurried && !level.isSet(row->taken)) fail("the press did not take {}", level.describe(item));
}

void drag(Call& call) {
    runtime::Items alternatives;
    // The word 3|5 gives the items 3 and 5 as alternatives for the hand.
    for (const std::string& word : splitAt(call.args[0], '|')) alternatives.push_back(toInteger(word));
    call.player.hand.drag(alternatives, call.args[1]);
    call.settle();
}

void dial(Call& call) {
    // A first word that is not an integer names the lock: "3 1 4" is all code, while "safe 3 1"
    // dials 3 1 on safe.
    const bool namesLock = !isInteger(call.args[0]);
    std::vector<int> code;
    for (const std::string& word : call.args.subspan(namesLock ? 1 : 0)) code.push_back(toInteger(word));
    // A lock's name alone satisfies the argument count, so a missing code has to be caught here.
    if (code.empty()) fail("there are no faces to dial");
    call.player.hand.dial(namesLock ? call.args[0] : "", code);
    call.settle();
}

void expectFlag(const HostedLevel& level, const std::string& flag, bool wanted) {
    level.requireKnown(flag);
    // Fails whether the flag is wanted or not, so no-flag cannot pass merely because nothing
    // records the flag.
    if (level.isUnrecorded(flag)) fail("{} is never recorded, so it cannot be seen", flag);
    if (level.holds(flag) != wanted) fail("{} is {}", flag, wanted ? "not set" : "set");
}

void expect(Call& call) {
    const std::string& what = call.args[0];
    const bool alone = call.args.size() == 1;
    // The same word as what if there is just one argument, so it is used as a subject only where
    // alone is false.
    const std::string& subject = call.args.back();
    if (alone && what == "consistent") {
        checkInvariants(call.session());
    } else if (alone && what == "score") {
        if (!call.player.navigator.showsScore()) fail("the score page is not showing");
        call.answer["score"] = call.level().controller().child("score").text();
    } else if (!alone && (what == "flag" || what == "no-flag")) {
        expectFlag(call.level(), subject, what == "flag");
    } else if (!alone && what == "scene") {
        if (call.level().label() != subject) fail("the scene is \"{}\"", call.level().label());
    } else if (!alone && (what == "holds" || what == "lacks")) {
        const bool held = call.level().holdsItem(toInteger(subject));
        if (held != (what == "holds")) fail("item {} is {}", subject, held ? "held" : "not held");
    } else {
        // A known word with the wrong number of arguments ends here too, such as scene without a
        // label, because the usage allows one or two for every kind.
        fail("expect takes flag F, no-flag F, scene LABEL, holds ITEM, lacks ITEM, score or consistent");
    }
}

void walkThrough(Call& call) {
    // The file is read for the level that is open, so currentLevel() fails first if there is none.
    const Walkthrough walkthrough(call.args[0], call.player.navigator.currentLevel());
    if (call.args.size() == 1) return walkthrough.play(call.player, {});
    walkthrough.playUntil(call.player, call.args[1]);
}

struct Command {
    std::string_view name;
    /// Optional arguments stand in brackets, and "..." means any number more.
    std::string_view usage;
    // A plain function pointer, to which both the functions above and lambdas without captures
    // convert, so the table can be constexpr.
    void (*run)(Call&);
};

// An argument that a function indexes unasked must stand in the usage without brackets. sounds,
// log and urls hand over what has gathered and leave their lists empty, so each entry is answered
// once.
constexpr Command commands[] = {
    {"down", "X Y", [](Call& c) { c.session().down(c.point()); }},
    {"move", "X Y", [](Call& c) { c.session().move(c.point()); }},
    {"up", "", [](Call& c) { c.session().up(); }},
    {"leave", "", [](Call& c) { c.session().leave(); }},
    {"click", "X Y", [](Call& c) { c.session().click(c.point()); }},
    {"wheel", "NOTCHES", [](Call& c) { c.session().wheel(toInteger(c.args[0])); }},
    {"wait", "MS", wait},
    {"back", "", back},
    {"deactivate", "", [](Call& c) { c.session().deactivate(); }},
    {"activate", "", [](Call& c) { c.session().activate(); }},
    {"restart", "", [](Call& c) { c.session().restart(); }},
    {"tree", "", [](Call& c) { c.answer["tree"] = describeNode(c.session().stage().root()); }},
    {"record", "", record},
    {"sounds", "", [](Call& c) { c.answer["sounds"] = std::exchange(c.session().output().sounds, {}); }},
    {"log", "", [](Call& c) { c.answer["log"] = std::exchange(c.session().output().log, {}); }},
    {"urls", "", [](Call& c) { c.answer["urls"] = std::exchange(c.session().output().urls, {}); }},
    {"shot", "FILE...", shot},
    {"look", "", look},
    {"open", "LEVEL", [](Call& c) { c.player.navigator.open(toInteger(c.args[0])); }},
    {"play", "", [](Call& c) { c.player.navigator.play(); }},
    {"continue", "", [](Call& c) { c.player.navigator.continueGame(); }},
    {"goto", "LABEL", [](Call& c) { c.player.navigator.goTo(c.args[0]); }},
    {"tap", "PATH...", tap},
    {"take", "ITEM [PATH]", take},
    {"drag", "ITEM PATH", drag},
    {"dial", "FACE...", dial},
    {"settle", "", [](Call& c) { c.player.hand.settle(); }},
    {"await", "PATH FRAME", [](Call& c) { c.player.hand.await(c.args[0], c.args[1]); }},
    {"expect", "WHAT [SUBJECT]", expect},
    {"walk", "FILE [STEP]", walkThrough},
};

struct Parsed {
    const Command* command = nullptr;
    Words args;
    bool hurried = false;
    bool optional = false;
};

Parsed parse(Words words) {
    Parsed parsed;
    // Prefixes may come in either order, and repeating one changes nothing.
    for (; !words.empty() && (words[0] == "hurry" || words[0] == "try"); words = words.subspan(1)) {
        (words[0] == "try" ? parsed.optional : parsed.hurried) = true;
    }
    if (words.empty()) fail("a command is missing");
    parsed.command = std::ranges::find(commands, words[0], &Command::name);
    if (parsed.command == std::end(commands)) fail("there is no command \"{}\"", words[0]);
    parsed.args = words.subspan(1);

    // Names are counted by the spaces between them. "ITEM [PATH]" names two with one in brackets,
    // so one or two arguments pass; "PATH..." names one, and its dots lift the upper limit.
    const std::string_view usage = parsed.command->usage;
    const auto named = usage.empty() ? 0 : std::ranges::count(usage, ' ') + 1;
    const auto given = std::ssize(parsed.args);
    if (given < named - std::ranges::count(usage, '[') || (given > named && !usage.ends_with("..."))) {
        fail("{} takes {}", words[0], usage.empty() ? "no arguments" : usage);
    }
    return parsed;
}

}  // namespace

Json execute(Player& player, Words command) {
    // Parsed outside the try block, so a misspelt command fails even with the try prefix.
    const Parsed parsed = parse(command);
    Call call{.player = player, .args = parsed.args, .hurried = parsed.hurried};
    try {
        parsed.command->run(call);
    } catch (const Failure& failure) {
        if (!parsed.optional) throw;
        // Whatever the command put into the answer before it failed stays there beside this.
        call.answer["skipped"] = failure.what();
    }
    // A return does not move a member of a local by itself, so without the move the whole tree
    // would be copied.
    return std::move(call.answer);
}

void perform(Player& player, Words command) {
    execute(player, command);
}

void checkSyntax(Words command) {
    parse(command);
}

}  // namespace player
