#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The outside services that the shell runs. Any of their calls may throw, and none is needed to play.

namespace shell {

/// The app's accounts with the advertising network and the store.
struct Identifiers {
    std::string publisher;
    std::string bannerUnit;
    std::string interstitialUnit;
    std::string store;
};

/// A banner or an interstitial. Its events end when it is let go.
class Advert {
public:
    virtual ~Advert() = default;
    /// Asks for content; the answer comes as a later event.
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

/// Any of these may be left empty.
struct AdvertEvents {
    std::function<void()> onLoaded;
    std::function<void(int code)> onError;
    std::function<void()> onLeftApplication;
};

/// An advertising network. It draws its adverts itself, above everything else.
class AdService {
public:
    virtual ~AdService() = default;
    virtual bool isSupported() const = 0;
    virtual bool supportsInterstitials() const = 0;
    virtual std::string version() const = 0;
    /// Must come before any advert is loaded.
    virtual void initialise(const std::string& publisher) = 0;
    /// A banner of the standard size, 320 x 50, in the top right corner.
    virtual std::shared_ptr<Advert> createBanner(const std::string& unit, AdvertEvents events) = 0;
    virtual std::shared_ptr<Advert> createInterstitial(const std::string& unit, AdvertEvents events) = 0;
};

/// Asks the player to rate the app in its store, once they have had it for long enough.
class RatingService {
public:
    enum class State { Unasked, Later, Rated, Declined };

    struct Conditions {
        /// Whether the service shows its dialog by itself, at the first launch that meets the conditions.
        bool promptsAutomatically = false;
        int days = 0;
        int launches = 0;
    };

    struct Event {
        /// "dialogDisplayed", "dialogCancelled", "selectedRate", "selectedLater", "selectedDecline",
        /// "applicationIdRetrieved" or "applicationIdError".
        std::string type;
        /// The id or the error; empty for the dialog's events.
        std::string detail;
    };

    virtual ~RatingService() = default;
    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    /// The store that installed the app.
    virtual std::string installer() const = 0;

    virtual void setConditions(Conditions conditions) = 0;
    virtual void setListener(std::function<void(const Event&)> listener) = 0;
    virtual void setApplicationId(const std::string& id) = 0;
    virtual void reportLaunch() = 0;

    virtual State state() const = 0;
    virtual void setState(State state) = 0;
    virtual void setLastPromptDate(std::chrono::system_clock::time_point date) = 0;
    virtual bool hasMetConditions() const = 0;

    virtual bool supportsInAppReview() const = 0;
    virtual void requestInAppReview() = 0;
    virtual void showDialog() = 0;
};

constexpr std::string_view nameOf(RatingService::State state) {
    switch (state) {
        case RatingService::State::Later:
            return "later";
        case RatingService::State::Rated:
            return "rated";
        case RatingService::State::Declined:
            return "declined";
        case RatingService::State::Unasked:
            break;
    }
    return "unasked";
}

}  // namespace shell
