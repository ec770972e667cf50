#pragma once

#include "engine/package.h"
#include "shell/services.h"

namespace shell {

/// The outside services and the app's accounts with them. The services must outlive the shell's last event.
struct Services {
    AdService& ads;
    RatingService& rating;
    Identifiers identifiers;
};

/// The code of the packages Shell.cmpk and docMain.cmpk.
engine::Programs programs(Services services);

}  // namespace shell
