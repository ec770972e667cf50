/*
 * Holds the flags and values of a level in maps that the constructor fills, so that looking up a
 * name missing there throws and does not add an entry. The setters change memory and then the
 * record, while sharedfun() reads the record back and puts defaults in place of what it cannot
 * accept. resets() changes memory only. Changes of flags are announced through onChange_, but
 * setValue() announces nothing.
 */
#include "runtime/data.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace runtime {
namespace {

constexpr const char* firstScene = "main1";
// Kept in 64 bits, so that a recorded count can be clamped before it is narrowed to int.
constexpr std::int64_t mostSeconds = std::numeric_limits<int>::max();

auto& lookUp(auto& states, std::string_view name) {
    const auto found = states.find(name);
    if (found == states.end()) throw std::logic_error(fmt::format("The level has no flag or value {}", name));
    return found->second;
}

}  // namespace

Data::Data(const Level& level, engine::Clip& controller, engine::Record& record, engine::Action onChange)
    : level_(level), stageIns_(controller), record_(record), onChange_(std::move(onChange)), currentlabel_(firstScene) {
    for (const Flag& flag : level.allFlags()) flags_[flag] = {};
    // Must follow the loop above, which would turn `recorded` back on.
    for (const Flag& flag : level.unrecorded) flags_[flag].recorded = false;
    for (const ValueRow& row : level.values) values_[row.name] = {&row, row.initial};
}

bool Data::isSet(std::string_view flag) const {
    return lookUp(flags_, flag).on;
}

bool Data::allSet(const Flags& flags) const {
    // An empty list counts as all set, so callers for whom no flags means "never" must test for
    // that themselves.
    return std::ranges::all_of(flags, [this](const Flag& flag) { return isSet(flag); });
}

void Data::set(std::string_view flag, bool on) {
    FlagState& state = lookUp(flags_, flag);
    state.on = on;
    if (state.recorded) record_.set(Flag(flag), on);
    // Runs even when the flag already had this state, and setAll() gets here once for each flag.
    onChange_();
}

void Data::setAll(const Flags& flags) {
    for (const Flag& flag : flags) set(flag);
}

int Data::value(std::string_view name) const {
    return lookUp(values_, name).number;
}

bool Data::isInitial(std::string_view name) const {
    const ValueState& state = lookUp(values_, name);
    return state.number == state.row->initial;
}

void Data::setValue(std::string_view name, int number) {
    ValueState& state = lookUp(values_, name);
    // The record would give any other number back as the initial one.
    if (number != state.row->initial && std::ranges::count(state.row->allowed, number) == 0) {
        throw std::logic_error(fmt::format("The value {} does not allow {}", name, number));
    }
    state.number = number;
    record_.set(std::string(name), std::int64_t{number});
}

void Data::resets() {
    volumse = 1;
    bgsoundon = false;
    effctsound = false;
    langvar = 1;
    timeCount_ = 0;
    currentlabel_ = firstScene;
    for (auto& [flag, state] : flags_) state.on = false;
    for (auto& [name, state] : values_) state.number = state.row->initial;
    onChange_();
}

void Data::sharedfun() {
    const Scene* scene = level_.scene(record_.get<std::string>("labelname").value_or(""));
    // An unknown label or that of a window falls back to the first scene.
    currentlabel_ = scene != nullptr && !scene->isWindow() ? scene->label : firstScene;
    const std::int64_t seconds = record_.get<std::int64_t>("timeCount").value_or(0);
    // A recorded -5 becomes 0, and 3000000000 becomes 2147483647.
    timeCount_ = static_cast<int>(std::clamp<std::int64_t>(seconds, 0, mostSeconds));
    for (auto& [flag, state] : flags_) {
        // Unrecorded flags keep the state they have in memory.
        if (state.recorded) state.on = record_.get<bool>(flag).value_or(false);
    }
    for (auto& [name, state] : values_) {
        const auto& allowed = state.row->allowed;
        const auto found = std::ranges::find(allowed, record_.get<std::int64_t>(name).value_or(state.row->initial));
        // The initial number need not be among the allowed ones: when the search fails, it is the
        // result anyway.
        state.number = found != allowed.end() ? *found : state.row->initial;
    }
    onChange_();
}

bool Data::hasSavedGame() const {
    return record_.get<std::string>("saved").has_value();
}

void Data::markSaved() {
    record_.set("saved", std::string("saved"));
}

void Data::recordScene(const std::string& label) {
    // Does not mark the game as saved; the first counted second does that.
    currentlabel_ = label;
    record_.set("labelname", label);
}

void Data::countSecond() {
    if (timeCount_ < mostSeconds) ++timeCount_;
    record_.set("timeCount", std::int64_t{timeCount_});
    markSaved();
}

}  // namespace runtime
