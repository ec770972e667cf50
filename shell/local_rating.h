#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/stage.h"
#include "shell/local_view.h"
#include "shell/services.h"

namespace shell {

/// Gives the date and time of day. The stage's clock will not do, since it starts at zero with every run.
using Calendar = std::function<std::chrono::system_clock::time_point()>;

/// A rating service that needs no store. It counts launches and days in a record of its own and asks with its
/// own dialog. After "later" the days count anew from that prompt; after "rate" or "no thanks" it never asks again.
class LocalRating : public RatingService {
public:
    LocalRating(engine::Stage& stage, ShowView showView, bool supported, Calendar calendar);

    bool isSupported() const override { return supported_; }
    std::string version() const override { return "local 1.0"; }
    std::string installer() const override { return "none"; }

    void setConditions(Conditions conditions) override { conditions_ = conditions; }
    void setListener(std::function<void(const Event&)> listener) override { listener_ = std::move(listener); }
    void setApplicationId(const std::string& id) override;
    void reportLaunch() override;

    State state() const override;
    void setState(State state) override;
    void setLastPromptDate(std::chrono::system_clock::time_point date) override;
    bool hasMetConditions() const override;

    bool supportsInAppReview() const override { return false; }
    void requestInAppReview() override { showDialog(); }
    void showDialog() override;

    /// Runs the action once the open dialog has been answered, or at once when none is open.
    void afterDialog(engine::Action action);

private:
    engine::Record& record() const;
    void answer(State state, const std::string& event);
    void notify(const Event& event) const;

    engine::Stage& stage_;
    ShowView showView_;
    bool supported_;
    Calendar calendar_;
    Conditions conditions_;
    std::function<void(const Event&)> listener_;
    std::string applicationId_;
    engine::ClipRef dialog_;
    engine::Action afterDialog_;
};

}  // namespace shell
