#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/player/hosted_level.h"
#include "tools/player/session.h"

namespace player {

/// Presses, drags and dials things by name, with real pointer events. Each operation waits for a locked level to
/// take input again before it starts, but not for its own effects afterwards: that is what settle() is for.
/// What cannot be done throws a Failure that says what was in the way.
class Hand {
public:
    /// While it lives, has the hand report the time that has passed after each tick of its waits.
    class Watch {
    public:
        Watch(Hand& hand, std::function<void(Millis)> watcher) : hand_(hand) { hand.watcher_ = std::move(watcher); }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        ~Watch() { hand_.watcher_ = nullptr; }

    private:
        Hand& hand_;
    };

    explicit Hand(Session& session) : session_(session) {}

    /// Lets time pass until nothing is under way. Input that stays locked is a Fault.
    void settle();
    /// Lets time pass until the condition holds, for a minute at most, and says whether it does.
    bool waitUntil(const std::function<bool()>& condition);
    /// Waits until a clip shows the frame with that number or label.
    void await(const std::string& path, const std::string& frame);

    /// What a path means, from the controller or else from the stage; never empty.
    std::vector<Clip*> find(const std::string& path) const;
    /// The paths of the things that a press could reach now, outside the inventory.
    std::vector<std::string> pressable() const;

    void tap(const std::string& path);
    void tap(const Clip& clip);
    /// Scrolls the inventory until the item can be pressed, and gives its slot.
    Clip& reveal(Item item);
    /// Carries an item until its centre is on a point, and lets go.
    void carry(Item item, Point to);
    /// Drops the first of the items that is held on the centre of a target, which must accept it.
    void drag(const runtime::Items& alternatives, const std::string& path);
    /// Turns the wheels within `lock`, or anywhere if that is empty, to these faces.
    void dial(const std::string& lock, const std::vector<int>& code);

private:
    void waitForInput();
    Clip& findShown(const std::string& path) const;
    void scrollTo(const Clip& slot);
    void turn(Clip& wheel, int face);

    Session& session_;
    std::function<void(Millis)> watcher_;
};

}  // namespace player
