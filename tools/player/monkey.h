#pragma once

#include <cstdint>
#include <random>

#include "tools/player/walkthrough.h"

namespace player {

/// A careless and impatient player. It does the same for the same seed on every machine.
class Monkey {
public:
    Monkey(Player& player, const Walkthrough& walkthrough, std::uint64_t seed);

    /// Does one thing. Half of what it copies from the walkthrough comes from the step that is due.
    void act(const Walkthrough::Step& due);
    /// A number from 0 to `limit` - 1.
    int below(std::size_t limit);

private:
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& list) {
        return list[below(list.size())];
    }
    Point anywhere();
    Point within(const Clip& clip);

    void actInGame(const Walkthrough::Step& due);
    void actOutsideGame();
    void pressTarget();
    void pressControl(const std::string& name);
    void click(Point at);
    void dragItem();
    Point dropPoint(const HostedLevel& level, Item item);
    void copyStep(const Walkthrough::Step& step);
    void linger();

    Player& player_;
    Session& session_;
    const Walkthrough& walkthrough_;
    std::mt19937_64 random_;
};

}  // namespace player
