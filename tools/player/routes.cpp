/*
 * Builds a graph of scenes from the placements that cover each scene's frame, and searches it for
 * the cheapest route. Ways that may turn out shut cost more, and those already found shut are left
 * out, so asking again with a fuller list gives the next best route.
 */
#include "tools/player/routes.h"

#include <set>

namespace player {
namespace {

void collect(const HostedLevel& level, const runtime::Scene& scene, const engine::Placement& placement, bool nested,
             std::vector<Routes::Way>& ways) {
    if (placement.mirror) return;
    const std::string& to = placement.name == "downbtn" ? scene.back : placement.name;
    if (to != scene.label && level.tables().scene(to) != nullptr) {
        ways.push_back({scene.label, to, placement.name, nested || !placement.shownIf.empty()});
    }
    const auto* index = std::get_if<engine::SymbolIndex>(&placement.content);
    if (index == nullptr) return;
    const engine::Symbol& symbol = level.controller().package().library().symbols[index->value];
    // The scene's frame tells which children show only as long as playback runs with the parent
    // from the top. Below any other symbol all children are taken, and their ways count as
    // doubtful.
    const bool followsScene = !nested && symbol.playback == engine::Symbol::Playback::WithParent;
    for (const auto& child : symbol.children) {
        if (!followsScene || child.covers(scene.frame)) collect(level, scene, child, !followsScene, ways);
    }
}

}  // namespace

Routes::Routes(const HostedLevel& level) {
    for (const runtime::Scene& scene : level.tables().scenes) {
        // A scene without ways gets an empty list too, since the search looks scenes up with at,
        // which throws for a missing label.
        auto& ways = ways_[scene.label];
        for (const auto& placement : level.controller().symbol()->children) {
            if (placement.covers(scene.frame)) collect(level, scene, placement, false, ways);
        }
    }
}

std::optional<Routes::Way> Routes::next(const std::string& from, const std::string& to, const Shut& shut) const {
    // Past the first step, one doubtful way costs 3 and loses to two sure ones, which cost 2.
    constexpr int doubtfulCost = 3;
    struct Route {
        const Way* first;
        const Way* last;
    };
    std::multimap<int, Route> open;
    const auto extend = [&](const std::string& scene, int cost, const Way* first) {
        for (const Way& way : ways_.at(scene)) {
            if (shut.contains({way.from, way.button})) continue;
            // A way out of the present scene costs nothing to try.
            const int step = way.doubtful && first != nullptr ? doubtfulCost : 1;
            open.emplace(cost + step, Route{first != nullptr ? first : &way, &way});
        }
    };

    std::set<std::string> visited{from};
    extend(from, 0, nullptr);
    while (!open.empty()) {
        const auto [cost, route] = *open.begin();
        open.erase(open.begin());
        // The goal is tested before the visited set, which holds the start from the beginning; the
        // other order would lose the routes that come back to it.
        if (route.last->to == to) return *route.first;
        if (visited.insert(route.last->to).second) extend(route.last->to, cost, route.first);
    }
    return std::nullopt;
}

}  // namespace player
