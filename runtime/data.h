#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/clip.h"
#include "engine/record.h"
#include "runtime/level.h"

namespace runtime {

/// The state of one load of a level: its flags, the seconds played, the scene to enter, the sound settings and
/// the input lock. Whatever is to outlast the visit is written to the record as it changes.
///
/// Naming a flag or value that the level does not have is a mistake in the code, and throws; so is setting a value
/// to a number that its row does not allow. A level's code takes the names of flags and values from constants that
/// its tables use too, and never writes them as string literals, which do not build.
class Data {
public:
    /// `onChange` is told whenever a flag may have changed.
    Data(const Level& level, engine::Clip& controller, engine::Record& record, engine::Action onChange);

    bool isSet(std::string_view flag) const;
    bool allSet(const Flags& flags) const;
    void set(std::string_view flag, bool on = true);
    void setAll(const Flags& flags);

    int value(std::string_view name) const;
    bool isInitial(std::string_view name) const;
    void setValue(std::string_view name, int number);

    // A string literal names nothing that the build can check: use the level's constant.
    bool isSet(const char* literal) const = delete;
    void set(const char* literal, bool on = true) = delete;
    int value(const char* literal) const = delete;
    bool isInitial(const char* literal) const = delete;
    void setValue(const char* literal, int number) = delete;

    /// Turns the input of the controller, and of all it holds, off. The lock is not counted.
    void enablefalse() { stageIns_.setInput(false, false); }
    void enabletrue() { stageIns_.setInput(true, true); }

    /// Back to a new game. Leaves the record alone.
    void resets();
    /// Takes the flags, the scene and the seconds from the record, as far as they are sound.
    void sharedfun();

    bool hasSavedGame() const;
    void markSaved();
    void recordScene(const std::string& label);
    void countSecond();

    const std::string& currentlabel() const { return currentlabel_; }
    int timeCount() const { return timeCount_; }

    float volumse = 1;
    bool bgsoundon = false;
    bool effctsound = false;
    int langvar = 1;

private:
    struct FlagState {
        bool on = false;
        bool recorded = true;
    };
    struct ValueState {
        const ValueRow* row;
        int number;
    };

    const Level& level_;
    engine::Clip& stageIns_;
    engine::Record& record_;
    engine::Action onChange_;
    std::map<Flag, FlagState, std::less<>> flags_;
    std::map<std::string, ValueState, std::less<>> values_;
    std::string currentlabel_;
    int timeCount_ = 0;
};

}  // namespace runtime
