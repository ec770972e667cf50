#include "shell/local_ads.h"

#include <utility>

namespace shell {

using engine::Clip;
using engine::EventType;

/// What both kinds of advert share: a load that is answered in a later event, as a network's would be.
class LocalAds::HouseAdvert : public Advert, public std::enable_shared_from_this<HouseAdvert> {
public:
    HouseAdvert(LocalAds& service, std::string unit, AdvertEvents events)
        : service_(service), unit_(std::move(unit)), events_(std::move(events)) {}

    void load() override {
        service_.stage_.root().after(engine::Millis{1}, [weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->answer();
        });
    }
    bool isLoaded() const override { return loaded_; }

protected:
    LocalAds& service() const { return service_; }
    virtual void onLoaded() {}

    void reportLeaving() const {
        if (events_.onLeftApplication) events_.onLeftApplication();
    }

private:
    void answer() {
        if (!service_.initialised_ || unit_.empty()) {
            if (events_.onError) events_.onError(service_.initialised_ ? NoUnit : NotInitialised);
            return;
        }
        loaded_ = true;
        onLoaded();
        if (events_.onLoaded) events_.onLoaded();
    }

    LocalAds& service_;
    std::string unit_;
    AdvertEvents events_;
    bool loaded_ = false;
};

/// May be shown before it has loaded, and is blank until then.
class LocalAds::Banner : public HouseAdvert {
public:
    using HouseAdvert::HouseAdvert;

    void show() override {
        if (view_.get() == nullptr) view_ = service().showView_("HouseBanner");
        view_.get()->setVisible(isLoaded());
    }

private:
    void onLoaded() override {
        if (Clip* view = view_.get()) view->setVisible(true);
    }

    engine::ClipRef view_;
};

/// Covers the stage until it is closed.
class LocalAds::Interstitial : public HouseAdvert {
public:
    using HouseAdvert::HouseAdvert;

    void show() override {
        if (!isLoaded()) return;
        // A player who was away for an hour has one advert to close, not six.
        if (Clip* earlier = service().interstitialView_.get()) earlier->remove();

        Clip& view = service().showView_("HouseInterstitial");
        service().interstitialView_ = view;
        view.stage().addCover(view, [] { return true; });
        view.arm(view.child("close"), EventType::Click, [&view] { view.remove(); });

        // A house advert links to nowhere, so the only way out of the app from it is to switch away.
        const auto left = [weak = weak_from_this(), this](const engine::Event&) {
            if (const auto alive = weak.lock()) reportLeaving();
        };
        view.stage().root().on(EventType::Deactivate, "leftApplication", left, &view);
    }
};

LocalAds::LocalAds(engine::Stage& stage, ShowView showView, bool supported)
    : stage_(stage), showView_(std::move(showView)), supported_(supported) {}

std::shared_ptr<Advert> LocalAds::createBanner(const std::string& unit, AdvertEvents events) {
    return std::make_shared<Banner>(*this, unit, std::move(events));
}

std::shared_ptr<Advert> LocalAds::createInterstitial(const std::string& unit, AdvertEvents events) {
    return std::make_shared<Interstitial>(*this, unit, std::move(events));
}

}  // namespace shell
