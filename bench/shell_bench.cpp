#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "app/app.h"
#include "platform/snapshot.h"
#include "tests/support/test_device.h"

namespace {

using namespace std::chrono_literals;
using engine::Clip;

/// The built game, standing on the level grid and painted in software at 1600 x 960.
class Visitor {
public:
    Visitor() {
        stage().runFor(2100ms);
        click(menu().child("continue_btn"));
    }

    engine::Stage& stage() { return app_.stage(); }
    const support::RecordingAudio& audio() const { return machine_.audio; }

    /// Presses the first icon and follows the real clock until the level's title page is painted.
    bool openLevel() {
        const auto pressed = std::chrono::steady_clock::now();
        const engine::Millis start = stage().scheduler().now();
        stage().pointerDown(menu().child("PanelMc.Cont").children().at(0)->stageBounds().centre());
        stage().pointerUp();
        while (menu().label() == "init") {
            if (stage().takeChanged()) screen_->paint(stage());
            std::this_thread::sleep_for(1ms);
            stage().advanceTo(start + std::chrono::floor<engine::Millis>(std::chrono::steady_clock::now() - pressed));
        }
        screen_->paint(stage());
        return menu().label() == "game";
    }

    /// Lets the level start its clock and its music, and then goes home.
    void playAndLeave() {
        Clip& controller = menu().child("ContainerMc").children().at(0)->child("gameMc");
        stage().run([&] { controller.show("game"); });
        stage().runFor(3s);
        screen_->paint(stage());
        click(menu().child("homeBtn"));
    }

    /// The recordings hold on to sounds, and through them to their packages' files.
    void forgetRecordings() {
        machine_.log = {};
        machine_.audio = {};
    }

    /// The painter keeps lines of text, such as each new reading of a level's clock, until its budget is full.
    void emptyPainterCache() {
        screen_.emplace(machine_.log);
        screen_->paint(stage());
    }

private:
    Clip& menu() { return *stage().root().children().at(0)->child("Cont").children().at(0); }

    void click(const Clip& button) {
        stage().pointerDown(button.stageBounds().centre());
        stage().pointerUp();
        stage().runFor(20ms);
        screen_->paint(stage());
    }

    support::TestDevice machine_{.publishDir = CELLARMOOR_BUILD_DIR "/Publish"};
    app::App app_{machine_.device(), {}};
    std::optional<platform::Snapshot> screen_{std::in_place, machine_.log};
};

double heapBytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// The aim is under 100 ms.
void iconPressToTitlePage(benchmark::State& state) {
    Visitor visitor;
    for ([[maybe_unused]] auto _ : state) {
        if (!visitor.openLevel()) return state.SkipWithError("level 1 does not load");
        state.PauseTiming();
        visitor.playAndLeave();
        state.ResumeTiming();
    }
}
BENCHMARK(iconPressToTitlePage)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Each counter is what 50 visits leave behind, after a first one has filled the caches. The aim is nothing.
void leftAfterFiftyVisits(benchmark::State& state) {
    Visitor visitor;
    if (!visitor.openLevel()) return state.SkipWithError("level 1 does not load");
    visitor.playAndLeave();
    visitor.forgetRecordings();
    visitor.emptyPainterCache();

    const engine::Scheduler& scheduler = visitor.stage().scheduler();
    const auto timers = [&] { return static_cast<double>(scheduler.timerCount() + scheduler.tweenCount()); };
    const auto listeners = [&] { return static_cast<double>(visitor.stage().root().listenerCount()); };
    const double timersBefore = timers();
    const double listenersBefore = listeners();
    const double heapBefore = heapBytes();
    double sounds = 0;
    for ([[maybe_unused]] auto _ : state) {
        visitor.openLevel();
        visitor.playAndLeave();
        const auto& started = visitor.audio().names;
        sounds += static_cast<double>(std::find(started.rbegin(), started.rend(), "stop") - started.rbegin());
        visitor.forgetRecordings();
    }
    const double heapWithCache = heapBytes();
    visitor.emptyPainterCache();
    const double heapAfter = heapBytes();
    state.counters["painterCacheBytes"] = heapWithCache - heapAfter;
    state.counters["heapBytes"] = heapAfter - heapBefore;
    state.counters["timers"] = timers() - timersBefore;
    state.counters["listeners"] = listeners() - listenersBefore;
    state.counters["sounds"] = sounds;
}
BENCHMARK(leftAfterFiftyVisits)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
