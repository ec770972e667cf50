#pragma once

#include <memory>
#include <string>

#include "engine/services.h"
#include "engine/stage.h"
#include "platform/local_view.h"

namespace platform {

/// An advertising service that needs no network: it serves a house banner and a house interstitial.
class LocalAds : public engine::AdService {
public:
    /// The codes with which a load fails.
    enum Error { NotInitialised = 1, NoUnit = 2 };

    LocalAds(engine::Stage& stage, ShowView showView, bool supported);

    bool isSupported() const override { return supported_; }
    bool supportsInterstitials() const override { return supported_; }
    std::string version() const override { return "local 1.0"; }
    void initialise(const std::string& publisher) override { initialised_ = !publisher.empty(); }
    std::shared_ptr<engine::Advert> createBanner(const std::string& unit, engine::AdvertEvents events) override;
    std::shared_ptr<engine::Advert> createInterstitial(const std::string& unit, engine::AdvertEvents events) override;

private:
    class HouseAdvert;
    class Banner;
    class Interstitial;

    engine::Stage& stage_;
    ShowView showView_;
    bool supported_;
    bool initialised_ = false;
    engine::ClipRef interstitialView_;
};

}  // namespace platform
