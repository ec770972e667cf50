#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "tools/player/checks.h"
#include "tools/player/errors.h"
#include "tools/player/invariants.h"

namespace player {
namespace {

using Values = engine::Record::Values;

/// A number that a child process counts up and its parent reads.
class SharedCount {
public:
    SharedCount() : memory_(mmap(nullptr, sizeof(Count), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (memory_ == MAP_FAILED) fail("cannot share memory with a child process");
    }
    SharedCount(const SharedCount&) = delete;
    SharedCount& operator=(const SharedCount&) = delete;
    ~SharedCount() { munmap(memory_, sizeof(Count)); }

    std::atomic_ref<std::size_t> get() const { return std::atomic_ref(*static_cast<Count*>(memory_)); }

private:
    using Count = std::size_t;
    void* memory_;
};

/// Plays a new game to its end, and reports the record after each event that changed it.
void playWatchingRecord(Player& player, const Walkthrough& walkthrough,
                        const std::function<void(const Values&)>& onChange) {
    const std::string package = player.navigator.packageOf(walkthrough.level());
    player.session.observe([&, last = Values{}]() mutable {
        const Values& now = recordOf(player.session.stage(), package).values();
        if (now != last) onChange(last = now);
    });
    walkthrough.play(player, {});
    player.session.observe({});
}

/// Runs `work` in a child process. False when it ended before the kill came.
bool killDuring(const std::function<void()>& work, std::chrono::microseconds delay) {
    const pid_t child = fork();
    if (child < 0) fail("cannot start a child process");
    if (child == 0) {
        try {
            work();
        } catch (const std::exception&) {
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    if (status != 0) fail<Fault>("the game failed before it was killed");
    return false;
}

}  // namespace

std::string Checks::kill(std::uint64_t seed, long kills) const {
    // Play is the same every time, so one undisturbed game gives every record that may ever be found.
    std::vector<Values> records(1);
    const auto began = std::chrono::steady_clock::now();
    inNewGame([&](Player& player) {
        playWatchingRecord(player, walkthrough_, [&](const Values& values) { records.push_back(values); });
    });
    const auto length = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);

    std::mt19937_64 random(seed);
    long duringCommit = 0;
    for (long done = 0; done < kills;) {
        inNewGame([&](Player& player) {
            // This app has not opened the level's record yet, and reads what the child leaves in their folder.
            const SharedCount finished;
            const auto play = [&] {
                Player victim(player.session.folders());
                playWatchingRecord(victim, walkthrough_, [&](const Values&) { ++finished.get(); });
            };
            if (!killDuring(play, std::chrono::microseconds(random() % length.count()))) return;
            ++done;

            const Values& found =
                recordOf(player.session.stage(), player.navigator.packageOf(walkthrough_.level())).values();
            const std::size_t last = finished.get();
            if (found != records.at(last)) {
                if (last + 1 == records.size() || found != records[last + 1]) {
                    fail<Fault>("after {} saved events, a kill left a record that no event made", last);
                }
                ++duringCommit;
            }
            walkthrough_.play(player, {});
            checkInvariants(player.session);
        });
    }
    return fmt::format("won after each of {} kills, {} of them between a commit and the end of its event", kills,
                       duringCommit);
}

}  // namespace player
