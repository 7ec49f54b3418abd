/*
 * Shortens a bundle's manifest name to its part before the first underscore and puts the extension
 * back.
 */
#include "core/PathData.h"

#include "base/Text.h"

namespace zorva {

std::string PathData::GetBundleName(std::string_view manifestName) {
    constexpr std::string_view extension = ".assetbundles";
    const size_t hashStart = manifestName.find('_');
    // Without an underscore the count is `npos`, which keeps the whole name, so the extension must
    // not be added again.
    std::string name(manifestName.substr(0, hashStart));
    if (hashStart != std::string_view::npos && Contains(manifestName, extension)) name += extension;
    return name;
}

}  // namespace zorva
