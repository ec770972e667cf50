#pragma once

#include <memory>
#include <string>

#include "engine/stage.h"
#include "shell/local_view.h"
#include "shell/services.h"

namespace shell {

/// An advertising service that needs no network: it serves a house banner and a house interstitial.
class LocalAds : public AdService {
public:
    /// The codes with which a load fails.
    enum Error { NotInitialised = 1, NoUnit = 2 };

    LocalAds(engine::Stage& stage, ShowView showView, bool supported);

    bool isSupported() const override { return supported_; }
    bool supportsInterstitials() const override { return supported_; }
    std::string version() const override { return "local 1.0"; }
    void initialise(const std::string& publisher) override { initialised_ = !publisher.empty(); }
    std::shared_ptr<Advert> createBanner(const std::string& unit, AdvertEvents events) override;
    std::shared_ptr<Advert> createInterstitial(const std::string& unit, AdvertEvents events) override;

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

}  // namespace shell
