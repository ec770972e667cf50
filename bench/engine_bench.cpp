#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/stage.h"
#include "tests/support/test_device.h"

namespace engine {
namespace {

/// A step as a level makes it: a flag, the inventory and the clock, in a record of some 200 values.
/// The record lies in the temporary folder, so point TMPDIR at the disk to be measured.
void saveOneStep(benchmark::State& state) {
    support::TestDevice machine;
    Stage stage(machine.device(), {});
    Record& record = stage.records().open("level.cmpk", "abcd");
    constexpr int flags = 200;
    for (int flag = 0; flag < flags; ++flag) record.set("puzzlesolved" + std::to_string(flag), false);
    record.sync();

    std::vector<double> millis;
    std::int64_t step = 0;
    while (state.KeepRunning()) {
        const auto start = std::chrono::steady_clock::now();
        stage.run([&] {
            record.set("puzzlesolved" + std::to_string(step % flags), step / flags % 2 == 0);
            record.set("inventory", List(20, step));
            record.set("seconds", ++step);
        });
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (!machine.log.problems.empty()) state.SkipWithError(machine.log.problems.front().c_str());
    std::ranges::sort(millis);
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
    state.counters["worst_ms"] = millis.back();
}
BENCHMARK(saveOneStep)->Iterations(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);

/// 100 symbols that all play, each with a still area and one that turns: 300 clips.
Library busyScene() {
    constexpr int length = 60;
    const Placement body{.content = Area{{0, 0, 40, 30}}};
    const Placement lid{.name = "lid",
                        .content = Area{{0, 0, 40, 10}},
                        .keys = {{1, {}}, {length, {.x = 5, .rotation = 90}, Ease::InOut}}};
    const Symbol chest{
        .className = "Chest", .length = length, .children = {body, lid}, .playback = Symbol::Playback::Loop};
    Symbol room;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            room.children.push_back(
                {.content = SymbolIndex{1}, .pose = {static_cast<float>(column * 75), static_cast<float>(row * 45)}});
        }
    }
    return {.symbols = {room, chest}};
}

/// The point hits nothing, so every clip is tested.
void advanceAndHitTest300Clips(benchmark::State& state) {
    support::TestDevice machine;
    Stage stage(machine.device(), {});
    stage.run([&] { stage.root().add(Package::open(stage, "scene.cmpk", busyScene())); });
    while (state.KeepRunning()) {
        stage.advanceTo(*stage.scheduler().nextDeadline());
        benchmark::DoNotOptimize(&stage.targetAt({799, 479}));
    }
}
BENCHMARK(advanceAndHitTest300Clips)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
