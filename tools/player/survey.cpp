/*
 * Plays a walkthrough while painting its scenes and measuring its press targets. Callbacks hung on
 * the run do the work: before each step it tours scenes not yet seen, after each command it checks
 * the present scene, and a watch catches what shows only during animations. They fill one album
 * and a few shared sets and maps, from which the report is made. The rehearsal has to come from
 * the same walkthrough, as steps are matched by their line.
 */
#include "tools/player/survey.h"

#include <algorithm>
#include <map>
#include <set>

#include "tools/player/album.h"
#include "tools/player/errors.h"
#include "tools/player/sight.h"

namespace player {
namespace {

using engine::Rect;
using Step = Walkthrough::Step;

/// 48 units, less what measuring on a grid can miss.
constexpr float smallestSide = 46.5F;
// Left, top, width and height: it spans 480 to 800 across and 0 to 50 down.
constexpr Rect bannerPlace{480, 0, 320, 50};

std::string complaintAbout(const Clip& target) {
    const Rect bounds = pressableBounds(target);
    if (bounds.empty()) return obstacle(target);
    const std::string box =
        fmt::format("{:.0f} x {:.0f} at {:.0f} {:.0f}", bounds.width, bounds.height, bounds.left, bounds.top);
    if (std::min(bounds.width, bounds.height) < smallestSide) return "is too small to press: " + box;
    const Rect covered = bounds.intersected(bannerPlace);
    // An overlap of up to 1 unit is let pass: at the top of the stage, a target that starts
    // further left and ends at 481 is fine, and one that ends at 483 is not.
    return std::min(covered.width, covered.height) > 1 ? "reaches under the banner: " + box : "";
}

class Surveyor {
public:
    Surveyor(Player& player, const Walkthrough& walkthrough, const std::filesystem::path& folder)
        : player_(player), walkthrough_(walkthrough), album_(folder) {}

    void play(const Rehearsal& rehearsal) {
        showPages();
        MidAnimation middle(rehearsal, [&](const Step& step, const Line&) {
            // The callback comes for one command after another, but a step gets only one picture,
            // at the first of them.
            if (filmed_.insert(step.line).second) picture("step", step.name + "-" + level().label());
        });
        // Declared after the object that its callback uses, and so destroyed before it.
        const Hand::Watch watch(player_.hand, [&](Millis passed) {
            middle.watch(player_.session.stage(), passed);
            // Some scenes, such as that of an exit animation, are only ever passed through.
            if (isLocked(player_.session.stage())) pictureIfNew();
        });
        const auto beforeStep = [&](const Step& step) {
            tourNewScenes();
            // The level is won during this step, so this is the last moment between steps to see
            // its scenes in play.
            if (step.line == rehearsal.winningStep) tourAllScenes();
        };
        const auto afterCommand = [&](const Step&, const Line&) {
            pictureIfNew();
            measureTargets();
        };
        walkthrough_.play(player_,
                          {.detours = true,
                           .beforeStep = beforeStep,
                           .beforeCommand = [&](const Step& step, const Line& line) { middle.begin(step, line); },
                           .afterCommand = afterCommand});
        pictureIfNew();
        measureTargets();
    }

    std::string report() {
        const auto sheets = album_.finish();
        std::string text = fmt::format("{} pictures, on {}", album_.size(), fmt::join(sheets, " "));
        // A scene that could not be reached at first but was seen later gets no line.
        for (const auto& [label, reason] : unreached_) {
            if (!seen_.contains(label)) text += fmt::format("\nnever reached {}: {}", label, reason);
        }
        for (const auto& [target, complaint] : complaints_) {
            if (!complaint.empty()) text += fmt::format("\nin {}, {} {}", target.first, target.second, complaint);
        }
        return text;
    }

private:
    HostedLevel level() const { return HostedLevel(player_.session.stage()); }

    void picture(const std::string& section, const std::string& name) {
        album_.add(section, name, player_.camera().paint(player_.session.stage()));
    }

    void pictureIfNew() {
        // Outside a level there is no controller, and so no scene label to file a picture under.
        if (findController(player_.session.stage()) == nullptr) return;
        if (seen_.insert(level().label()).second) picture("first", level().label());
    }

    void showPages() {
        player_.navigator.open(walkthrough_.level());
        // Each page is recorded before the button that leaves it is pressed.
        for (const char* button : {"playbtn", "backbtn"}) {
            pictureIfNew();
            measureTargets();
            player_.hand.tap(button);
            player_.hand.settle();
        }
        player_.hand.tap("pausebut");
        picture("first", "pause");
        player_.navigator.resume(walkthrough_.level());
    }

    bool visit(const std::string& label) {
        try {
            player_.navigator.goTo(label);
        } catch (const Failure& failure) {
            // A scene out of reach does not end the survey, as it is tried again before later
            // steps. Only the latest reason is kept.
            unreached_[label] = failure.what();
            return false;
        }
        pictureIfNew();
        measureTargets();
        return true;
    }

    void tourNewScenes() {
        for (const auto& scene : level().tables().scenes) {
            if (!seen_.contains(scene.label)) visit(scene.label);
        }
    }

    void tourAllScenes() {
        for (const auto& scene : level().tables().scenes) {
            // Scenes seen before are visited again, so the album has their state before the win as
            // well as the first one.
            if (visit(scene.label)) picture("last", scene.label);
        }
    }

    void measureTargets() {
        if (findController(player_.session.stage()) == nullptr) return;
        const HostedLevel hosted = level();
        for (const Clip* target : targetsIn(hosted.controller())) {
            const std::string path = pathOf(*target);
            const bool invites = target->showsHand() || hosted.tables().scene(target->name()) != nullptr;
            if (!invites || path.starts_with("mcContent") || path.starts_with("mcScrollbar")) continue;
            // What is behind a cover at first is judged by the best state in which it is met.
            const auto [entry, isNew] = complaints_.try_emplace({hosted.label(), path});
            // A target is measured again until it is found fine once, and then left alone: "is
            // covered by lid" gives way to an empty text when the lid is off, and stays empty if
            // the lid comes back.
            if (isNew || !entry->second.empty()) entry->second = complaintAbout(*target);
        }
    }

    Player& player_;
    const Walkthrough& walkthrough_;
    Album album_;
    std::set<std::string> seen_;
    std::set<int> filmed_;
    std::map<std::string, std::string> unreached_;
    /// By scene and path; empty for a target that is fine.
    std::map<std::pair<std::string, std::string>, std::string> complaints_;
};

}  // namespace

std::string survey(Player& player, const Walkthrough& walkthrough, const Rehearsal& rehearsal,
                   const std::filesystem::path& folder) {
    Surveyor surveyor(player, walkthrough, folder);
    try {
        surveyor.play(rehearsal);
    } catch (const std::exception& error) {
        // The report goes into the failure too, so that what was pictured and measured up to then
        // is not lost.
        fail("{}\n{}", surveyor.report(), error.what());
    }
    return surveyor.report();
}

}  // namespace player
