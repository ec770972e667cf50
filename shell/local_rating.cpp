/*
 * Decides when to ask for a rating from four stored values: first launch, launch count, last
 * prompt and state. reportLaunch updates the counts and may open the dialog, showDialog records a
 * provisional "later", and each button goes through answer, which stores the final state.
 * Conditions must be set before reportLaunch, since it checks them straight away.
 */
#include "shell/local_rating.h"

#include <cstdint>
#include <utility>

namespace shell {
namespace {

constexpr std::int64_t secondsPerDay = std::chrono::seconds{std::chrono::days{1}}.count();

std::int64_t secondsOf(std::chrono::system_clock::time_point date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

}  // namespace

LocalRating::LocalRating(engine::Stage& stage, ShowView showView, bool supported, Calendar calendar)
    : stage_(stage), showView_(std::move(showView)), supported_(supported), calendar_(std::move(calendar)) {}

void LocalRating::setApplicationId(const std::string& id) {
    applicationId_ = id;
    // An empty id is still stored; only the event tells the listener of the error.
    notify(id.empty() ? Event{"applicationIdError", "the id is empty"} : Event{"applicationIdRetrieved", id});
}

void LocalRating::reportLaunch() {
    // Written once and then kept, since the days of a player not yet asked count from it.
    if (!record().get<std::int64_t>("firstLaunch")) record().set("firstLaunch", secondsOf(calendar_()));
    const std::int64_t launches = record().get<std::int64_t>("launches").value_or(0);
    // Stops at the largest value, because signed overflow is undefined.
    if (launches < INT64_MAX) record().set("launches", launches + 1);
    if (conditions_.promptsAutomatically && hasMetConditions()) showDialog();
}

LocalRating::State LocalRating::state() const {
    if (!supported_) return State::Unasked;
    const auto stored = record().get<std::string>("state");
    for (const State known : {State::Later, State::Rated, State::Declined}) {
        // A missing or unknown text matches no name and falls through to Unasked.
        if (stored == nameOf(known)) return known;
    }
    return State::Unasked;
}

void LocalRating::setState(State state) {
    record().set("state", std::string(nameOf(state)));
}

void LocalRating::setLastPromptDate(std::chrono::system_clock::time_point date) {
    record().set("lastPrompt", secondsOf(date));
}

bool LocalRating::hasMetConditions() const {
    if (!supported_ || state() == State::Rated || state() == State::Declined) return false;
    // Days are spans of 86400 seconds, not calendar dates: with days = 3, the start must lie at
    // least 259200 seconds back. Without a stored start the conditions are not met. The current
    // launch is already counted when reportLaunch asks, so launches = 5 can prompt on the fifth.
    const auto since = record().get<std::int64_t>(state() == State::Later ? "lastPrompt" : "firstLaunch");
    return since && *since <= secondsOf(calendar_()) - conditions_.days * secondsPerDay &&
           record().get<std::int64_t>("launches").value_or(0) >= conditions_.launches;
}

void LocalRating::showDialog() {
    // A request while the dialog is open changes nothing, not even the prompt date.
    if (dialog_.get() != nullptr) return;
    engine::Clip& dialog = showView_("RatingDialog");
    dialog_ = dialog;

    // Until it is answered the prompt counts as put off, so an app that is killed now does not ask again at once.
    setState(State::Later);
    setLastPromptDate(calendar_());

    const auto button = [&](std::string_view name, engine::Action action) {
        dialog.arm(dialog.child(name), engine::EventType::Click, std::move(action));
    };
    button("rate", [this] {
        stage_.device().openPage("market://details?id=" + applicationId_);
        answer(State::Rated, "selectedRate");
    });
    button("later", [this] { answer(State::Later, "selectedLater"); });
    button("decline", [this] { answer(State::Declined, "selectedDecline"); });
    button("cancel", [this] { answer(State::Later, "dialogCancelled"); });
    notify({"dialogDisplayed"});
}

void LocalRating::afterDialog(engine::Action action) {
    if (dialog_.get() == nullptr) {
        action();
    } else {
        // Holds a single action; a later call replaces it.
        afterDialog_ = std::move(action);
    }
}

engine::Record& LocalRating::record() const {
    return stage_.records().open("Shell.cmpk", "rating");
}

void LocalRating::answer(State state, const std::string& event) {
    dialog_.get()->remove();
    // Stored before the listener is told, so that a listener that reads state() sees the new
    // answer.
    setState(state);
    notify({event});
    // The member is emptied before the action runs, so the action can't run again with the next
    // answer and may itself set a new one.
    if (const auto action = std::exchange(afterDialog_, {})) action();
}

void LocalRating::notify(const Event& event) const {
    if (listener_) listener_(event);
}

}  // namespace shell
