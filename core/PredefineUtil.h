#pragma once

#include <cstdint>

#include "base/Object.h"

namespace zorva {

/// The switches that tell the kinds of build apart. They are fixed when the client is built. The two resource modes are
/// set by the build's options ZORVA_IS_RESOURCES and ZORVA_IS_SCRIPT_RESOURCE, which only PredefineUtil.cpp sees, so
/// that switching one rebuilds a single file.
class PredefineUtil : public Object {
public:
    static void Describe(TypeBuilder<PredefineUtil>& type);

    /// Assets and tables come straight from the project's resource folders instead of bundles.
    static const bool IS_RESOURCES;
    static constexpr bool IS_RELEASE = true;
    static constexpr int32_t RELEASE_TYPE = 1;
    static constexpr int32_t RELEASE_ID = 1;
    /// Texts and scripts are read from the packaged files instead of bundles.
    static const bool IS_SCRIPT_RESOURCE;

    /// Does nothing; scripts call it.
    static void SetLoadAB() {}
};

}  // namespace zorva
