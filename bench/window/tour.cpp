// The game in its real window, led through every scene of every level as often as its argument says.

#include <fmt/format.h>

#include <deque>

#include "app/app.h"
#include "bench/window/report.h"
#include "levels/levels.h"
#include "platform/audio.h"
#include "platform/console_log.h"
#include "platform/folders.h"
#include "platform/pictures.h"
#include "platform/window.h"
#include "tests/support/test_device.h"

namespace {

using namespace std::chrono_literals;
using engine::Clip;

/// Does one thing on each turn of the window's loop, so that each is drawn before the next.
class Tour {
public:
    // Only queues the steps; they run from the timer at the end, inside the window's loop. With 0
    // rounds the queue is just: wait for the menu, print the time, quit.
    Tour(engine::Stage& stage, int rounds) : stage_(stage) {
        until([this] { return menu() != nullptr; });
        then([] { fmt::print("first frame {:.0f} ms\n", bench::sinceLaunch()); });
        for (int round = 1; round <= rounds; ++round) {
            // Later rounds start on the grid already, where the last visit() of the round before
            // has left the menu.
            if (round == 1) press("continue_btn");
            for (std::size_t index = 0; index < levels::all().size(); ++index) visit(index);
            then([round] { fmt::print("resident {:.1f} MiB after round {}\n", bench::residentMiB(), round); });
        }
        then([this] { stage_.requestQuit(); });
        stage.root().every(1ms, [this] {
            // A step that returns false stays at the front and is tried again on the next tick, so
            // a waiting step holds up all those behind it.
            if (!steps_.empty() && steps_.front()()) steps_.pop_front();
        });
    }

private:
    void until(std::function<bool()> done) { steps_.push_back(std::move(done)); }
    void then(const engine::Action& action) {
        until([action] {
            action();
            return true;
        });
    }

    static Clip* firstIn(Clip* clip) {
        return clip == nullptr || clip->children().empty() ? nullptr : clip->children()[0].get();
    }
    // Null until the shell and the menu inside it are there, which is what the first step waits
    // for.
    Clip* menu() const {
        Clip* shell = firstIn(&stage_.root());
        return shell != nullptr ? firstIn(shell->find("Cont")) : nullptr;
    }
    // Goes through the container without a check, so it may be called only while a level is open.
    Clip& controller() const { return firstIn(menu()->find("ContainerMc"))->child("gameMc"); }

    void click(const Clip& button) {
        stage_.pointerDown(button.stageBounds().centre());
        stage_.pointerUp();
    }

    /// Presses a button of the menu until it has led to the grid.
    void press(const std::string& name) {
        until([this, name] {
            // Clicks again on each turn until the grid has icons. A button that is not there at
            // the moment is passed over, and the waiting goes on.
            if (const Clip* button = menu()->find(name)) click(*button);
            return menu()->label() == "menu" && firstIn(menu()->find("PanelMc.Cont")) != nullptr;
        });
    }

    void visit(std::size_t index) {
        // The icons must lie in the order of levels::all(); otherwise the scenes shown below would
        // belong to another level.
        then([this, index] { click(*menu()->child("PanelMc.Cont").children().at(index)); });
        until([this] { return menu()->label() == "game"; });
        then([this] { controller().show("game"); });
        // The scenes are shown only after the controller has moved on from the label that the step
        // before sent it to.
        until([this] { return controller().label() != "game"; });
        for (const runtime::Scene& scene : levels::all()[index].scenes) {
            // The step runs after this function has returned, so the reference needs the list
            // behind levels::all() to stay in place.
            then([this, &scene] { controller().show(scene.label); });
        }
        then([] { fmt::print("resident {:.1f} MiB in a level\n", bench::residentMiB()); });
        press("homeBtn");
    }

    engine::Stage& stage_;
    std::deque<std::function<bool()>> steps_;
};

}  // namespace

int main(int argc, char** argv) {
    // Declared first, so that it outlasts the game that keeps its progress there.
    const support::TempDir data;
    platform::ConsoleLog log(false);
    platform::Window window("Cellarmoor", platform::Window::Mode::FullScreen, log);
    const auto audio = platform::openAudio(log);
    app::App game({.log = log,
                   .audio = *audio,
                   .publishDir = platform::defaultPublishDir(),
                   .dataDir = data.path(),
                   .measurePicture = platform::measurePicture});
    Tour tour(game.stage(), argc > 1 ? std::stoi(argv[1]) : 0);
    window.run(game.stage());
}
