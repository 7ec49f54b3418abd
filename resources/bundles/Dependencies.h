#pragma once

#include <optional>
#include <vector>

#include "resources/version/ResVO.h"

namespace zorva {

using Dependencies = std::vector<ResVOPtr>;

/// The records of all the bundles that the manifest gives as dependencies. Nothing, with a warning, when the version
/// lists lack one of them: the bundle can't be loaded then.
std::optional<Dependencies> FindDependencies(const std::string& manifestName);

}  // namespace zorva
