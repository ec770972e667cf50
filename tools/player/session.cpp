/*
 * Runs the app against a recording device, and turns each input into a journal line followed by a
 * guarded call on the stage. Waiting is added up and written ahead of the next line, so lines must
 * go in through enter to keep their timing. An exception from the game leads through guarded to a
 * restart, which builds a new app over the same data folder while the journal, the output and the
 * observer carry on.
 */
#include "tools/player/session.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <utility>

#include "platform/pictures.h"
#include "tools/player/errors.h"

namespace player {
namespace {

namespace fs = std::filesystem;

fs::path makeTemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "cellarmoor-play-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) fail("cannot make the folder {}", name);
    return name;
}

/// The databases that are open, with their write-ahead logs, as they lie on the disk now.
std::map<fs::path, std::string> readOpenDatabases(const fs::path& folder) {
    constexpr std::string_view logSuffix = "-wal";
    std::map<fs::path, std::string> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string log = entry.path().string();
        // A log marks its database as open: "save.db-wal" brings in itself and "save.db", while a
        // database without a log is left out.
        if (!log.ends_with(logSuffix)) continue;
        for (const std::string& file : {log, log.substr(0, log.size() - logSuffix.size())}) {
            const auto size = fs::file_size(file, error);
            if (error) continue;
            std::string content(size, '\0');
            std::ifstream stream(file, std::ios::binary);
            if (stream.read(content.data(), std::ssize(content))) files[file] = std::move(content);
        }
    }
    return files;
}

}  // namespace

// Belongs to the session and not to the app, so the output and the measured sizes last over a
// restart.
class Session::Recorder : public engine::Log, public engine::Audio {
public:
    explicit Recorder(Output& output) : output_(output) {}

    void debug(std::string_view line) override { output_.log.emplace_back(line); }
    void problem(std::string_view line) override {
        fmt::print(stderr, "{}\n", line);
        output_.log.emplace_back(line);
        output_.problems.emplace_back(line);
    }
    void play(const engine::Sound& sound) override { output_.sounds.push_back(sound.name); }
    void stopAll() override { output_.sounds.emplace_back("stop"); }
    void release(const engine::Package* /*owner*/) override {}

    /// Every visit of the menu measures the same thumbnails.
    std::optional<engine::Size> measure(const engine::Bytes& picture) {
        // The picture's bytes are the key. A picture that gives no size is remembered as well, and
        // not measured again.
        const auto [known, isNew] = sizes_.try_emplace(picture);
        if (isNew) known->second = platform::measurePicture(picture);
        return known->second;
    }

private:
    Output& output_;
    std::map<engine::Bytes, std::optional<engine::Size>, std::less<>> sizes_;
};

// The order of the members matters: folders_ is filled before ownsData_ looks at it and before the
// temporary folder is put in.
Session::Session(Folders folders)
    : folders_(std::move(folders)), ownsData_(folders_.data.empty()), recorder_(std::make_unique<Recorder>(output_)) {
    if (ownsData_) folders_.data = makeTemporaryFolder();
    start();
}

Session::~Session() {
    // The app has to end before the folder that it works in is removed.
    app_.reset();
    std::error_code ignored;
    if (ownsData_) fs::remove_all(folders_.data, ignored);
}

engine::Log& Session::log() {
    return *recorder_;
}

void Session::start() {
    pressed_ = false;
    app_.emplace(engine::Device{.log = *recorder_,
                                .audio = *recorder_,
                                .publishDir = folders_.publish,
                                .dataDir = folders_.data,
                                .measurePicture = [this](const auto& picture) { return recorder_->measure(picture); },
                                .openPage = [this](const std::string& url) { output_.urls.push_back(url); }});
}

void Session::restart() {
    enter("restart");
    // Closing a database tidies its files, which a kill does not, so they are put back as they were.
    const auto files = readOpenDatabases(folders_.data);
    // The files are read before the app closes them, and written back before the new app opens
    // them; another order would lose the state that a kill leaves.
    app_.reset();
    for (const auto& [file, content] : files) std::ofstream(file, std::ios::binary) << content;
    start();
}

// Runs one event and then the observer. After a crash the observer is skipped, and the caller gets
// a Fault with a new app already running.
void Session::guarded(const engine::Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        // The stage was left in the middle of an event, and is of no more use.
        restart();
        fail<Fault>("the game crashed, and was started again: {}", error.what());
    }
    if (observer_) observer_();
}

void Session::act(std::string line, const engine::Action& action) {
    // The line goes in first, so an event that crashes the game is still in the journal, followed
    // by the restart.
    enter(std::move(line));
    guarded(action);
}

void Session::down(Point at) {
    pressed_ = true;
    act(fmt::format("down {} {}", at.x, at.y), [&] { stage().pointerDown(at); });
}

void Session::move(Point at) {
    act(fmt::format("move {} {}", at.x, at.y), [&] { stage().pointerMove(at); });
}

void Session::up() {
    pressed_ = false;
    act("up", [&] { stage().pointerUp(); });
}

void Session::click(Point at) {
    down(at);
    up();
}

void Session::leave() {
    pressed_ = false;
    act("leave", [&] { stage().pointerLeave(); });
}

void Session::wheel(int notches) {
    act(fmt::format("wheel {}", notches), [&] { stage().turnWheel(notches); });
}

void Session::back() {
    act("back", [&] { stage().back(); });
}

void Session::activate() {
    act("activate", [&] { stage().activate(); });
}

void Session::deactivate() {
    act("deactivate", [&] { stage().deactivate(); });
}

void Session::wait(Millis duration) {
    waited_ += duration;
    const Millis end = now() + duration;
    // Stopping at each deadline lets the observer run in between. With deadlines 20 and 35 ahead,
    // a wait of 50 advances to 20, 35 and 50. An overdue deadline is handled at the present time,
    // and a wait of zero still runs once.
    do {
        const Millis due = std::clamp(stage().scheduler().nextDeadline().value_or(end), now(), end);
        guarded([&] { stage().advanceTo(due); });
    } while (now() < end);
}

Millis Session::tick() {
    constexpr Millis longest{100};
    const Millis due = stage().scheduler().nextDeadline().value_or(now() + longest);
    // An overdue deadline still gives 1 ms, so time moves on for a caller that ticks in a loop.
    // With nothing due for 250 ms, the tick is 100.
    const Millis duration = std::clamp(due - now(), Millis{1}, longest);
    wait(duration);
    return duration;
}

void Session::enter(std::string line) {
    // Waits add up until another line comes: 20 and then 30 are written as one "wait 50".
    if (waited_ > Millis{}) journal_.push_back(fmt::format("wait {}", std::exchange(waited_, {}).count()));
    journal_.push_back(std::move(line));
}

void Session::note(const std::string& remark) {
    enter("# " + remark);
}

void Session::writeJournal(const fs::path& file) {
    // This also brings any time not yet written into the journal.
    enter("expect consistent");
    std::ofstream stream(file);
    for (const std::string& line : journal_) stream << line << '\n';
    if (!stream.flush()) fail("cannot write {}", file.string());
}

}  // namespace player
