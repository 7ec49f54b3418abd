/*
 * Turns a bundle's manifest name into the version records of its dependencies, all or nothing, so
 * that a caller never starts on half a set.
 */
#include "resources/bundles/Dependencies.h"

#include "core/log/LogManager.h"
#include "resources/AssetManager.h"
#include "resources/version/GameVersion.h"

namespace zorva {

std::optional<Dependencies> FindDependencies(const std::string& manifestName) {
    Dependencies records;
    // A manifest name without an answer gives an empty list, not a failure.
    for (const std::string& name :
         AssetManager::GetAllDependencies(manifestName).value_or(std::vector<std::string>())) {
        records.push_back(GameVersion::instance().GetDependencyResVO(name));
        if (records.back()) continue;
        LogManager::instance().LogWarning(
            fmt::format("{} depends on {}, which has no version record", manifestName, name));
        return std::nullopt;
    }
    return records;
}

}  // namespace zorva
