#pragma once

#include <string>

#include "base/Object.h"

namespace zorva::engine {

/// Who the installed app says it is: the members of "App.json" in the package, or else these defaults.
struct AppIdentity {
    static void Describe(TypeBuilder<AppIdentity>& type);

    /// Read once for each engine.
    static const AppIdentity& Current();

    std::string identifier = "com.zorvaworks.zorva";
    std::string version = "1.0.0";
    int versionCode = 1;
};

}  // namespace zorva::engine
