#pragma once

#include "engine/package.h"
#include "engine/services.h"

namespace shell {

/// The outside services and the app's accounts with them. The services must outlive the shell's last event.
struct Services {
    engine::AdService& ads;
    engine::RatingService& rating;
    engine::Identifiers identifiers;
};

/// The code of the packages Shell.cmpk and docMain.cmpk.
engine::Programs programs(Services services);

}  // namespace shell
