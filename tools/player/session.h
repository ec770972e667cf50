#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/stage.h"

namespace player {

using engine::Clip;
using engine::Millis;
using engine::Point;

struct Folders {
    std::filesystem::path publish;
    /// Empty for a temporary folder that goes with the session.
    std::filesystem::path data;
};

/// The whole app on a virtual clock and a device that only takes notes. Everything that the player does to the
/// game passes through here and into a journal, so any run can be written out as a script and replayed.
class Session {
public:
    /// What the game has sent to the device.
    struct Output {
        std::vector<std::string> sounds;
        std::vector<std::string> log;
        std::vector<std::string> urls;
        std::vector<std::string> problems;
    };

    explicit Session(Folders folders);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// For reading only. Neither it nor any clip outlives a restart.
    engine::Stage& stage() { return app_->stage(); }
    const Folders& folders() const { return folders_; }
    engine::Log& log();
    Output& output() { return output_; }
    Millis now() { return stage().scheduler().now(); }
    bool isPressed() const { return pressed_; }

    // An exception from the game ends the app, which is started again, and comes out of these as a Fault.

    void down(Point at);
    void move(Point at);
    void up();
    void click(Point at);
    void leave();
    void wheel(int notches);
    void back();
    void activate();
    void deactivate();
    void wait(Millis duration);
    /// Waits until the next thing is due, and says how long that was.
    Millis tick();
    /// Ends the app as a kill would and starts it again.
    void restart();

    /// Calls the observer after each single event from now on.
    void observe(engine::Action observer) { observer_ = std::move(observer); }

    /// Adds a comment to the journal.
    void note(const std::string& remark);
    void writeJournal(const std::filesystem::path& file);

private:
    class Recorder;

    void start();
    void enter(std::string line);
    void act(std::string line, const engine::Action& action);
    void guarded(const engine::Action& action);

    Folders folders_;
    bool ownsData_;
    Output output_;
    std::unique_ptr<Recorder> recorder_;
    std::optional<app::App> app_;
    engine::Action observer_;
    bool pressed_ = false;
    std::vector<std::string> journal_;
    /// Time that has passed since the journal's last line.
    Millis waited_{};
};

}  // namespace player
