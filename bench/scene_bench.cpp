#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/package_file.h"
#include "engine/stage.h"
#include "levels/levels.h"
#include "platform/painter.h"
#include "platform/pictures.h"
#include "shell/catalogue.h"
#include "tests/support/test_device.h"

namespace {

using namespace std::chrono_literals;

/// Takes pictures and draws nothing, so that painting on it costs what getting a scene ready to draw does.
class IdleCanvas : public platform::Canvas {
public:
    SDL_Rect extent() const override { return {0, 0, 1600, 960}; }
    void fillBlack(const SDL_Rect& /*area*/) override {}
    std::unique_ptr<Image> keep(platform::Surface /*surface*/) override { return std::make_unique<Idle>(); }

private:
    struct Idle : Image {
        void draw(const engine::Matrix& /*matrix*/, float /*alpha*/, const SDL_Rect& /*clip*/) const override {}
    };
};

double millisOf(const engine::Action& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// Every room and close-up of every level, each on its first showing. The aim: at the median 1.5 times what
/// decoding the backdrop alone takes, and never over 30 ms.
void sceneReadyToDraw(benchmark::State& state) {
    std::vector<double> times;
    std::vector<double> ratios;
    std::vector<std::pair<double, std::string>> slowest;
    const std::filesystem::path publishDir = CELLARMOOR_BUILD_DIR "/Publish";
    const shell::Catalogue catalogue = shell::parseCatalogue(support::readFile(publishDir / "Product.xml"));
    for ([[maybe_unused]] auto _ : state) {
        for (const shell::CatalogueEntry& row : catalogue) {
            // A build of one level packs that one alone.
            if (!std::filesystem::exists(publishDir / row.package)) continue;
            engine::Library library = engine::PackageFile(publishDir / row.package).readLibrary();
            const runtime::Level& level = *std::ranges::find(levels::all(), library.program, &runtime::Level::name);
            support::TestDevice machine{.publishDir = publishDir};
            engine::Stage stage(machine.device(), levels::programs());
            IdleCanvas canvas;
            platform::Painter painter(canvas, machine.log);
            auto root = engine::Package::open(stage, row.package, std::move(library));
            engine::Clip& controller = stage.root().add(std::move(root)).child("gameMc");
            stage.run([&] { controller.show("game"); });
            painter.paint(stage.root());
            stage.runFor(10ms);

            for (const runtime::Scene& scene : level.scenes) {
                if (scene.isWindow()) continue;
                times.push_back(millisOf([&] {
                    stage.run([&] { controller.show(scene.label); });
                    painter.paint(stage.root());
                }));
                const engine::Bytes backdrop =
                    engine::drawList(stage.root()).front().picture->bakings.back().image->read();
                // As the game decodes it: a large backdrop's bands side by side.
                ratios.push_back(times.back() / millisOf([&] { platform::decodePictures({backdrop}); }));
                slowest.emplace_back(times.back(), level.name + " " + scene.label);
            }
        }
    }
    // Named, since the worst is the one to look into.
    std::ranges::sort(slowest, std::greater{});
    for (std::size_t index = 0; index < std::min<std::size_t>(5, slowest.size()); ++index) {
        std::fprintf(stderr, "%6.1f ms  %s\n", slowest[index].first, slowest[index].second.c_str());
    }
    state.counters["scenes"] = static_cast<double>(times.size());
    state.counters["medianMs"] = median(times);
    state.counters["worstMs"] = std::ranges::max(times);
    state.counters["medianTimesBackdrop"] = median(ratios);
}
BENCHMARK(sceneReadyToDraw)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
