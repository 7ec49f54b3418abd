/*
 * Keeps the set of unpacked bundles across runs. InitPackageVersion refills it from the stored
 * JSON list, and Save writes it back in the same form, so a bundle added in between is remembered
 * only once Save has succeeded.
 */
#include "resources/unpack/UnpackedSet.h"

#include <algorithm>

#include "core/PredefineUtil.h"
#include "core/files/PersistentFileUtil.h"
#include "resources/files/InstalledFiles.h"

namespace zorva {

void UnpackedSet::InitPackageVersion() {
    _packageDict.Clear();
    if (PredefineUtil::IS_RESOURCES || !PersistentFileUtil::IsExistFile(InstalledFiles::UnpackedSetPath())) return;
    try {
        const auto stored = PackageDecompress::Parse(PersistentFileUtil::ReadFile(InstalledFiles::UnpackedSetPath()));
        // Checked before the loop, which dereferences every entry. One null entry therefore leaves
        // the set empty instead of filled up to that point.
        if (!std::ranges::all_of(stored.data, [](const auto& entry) { return entry.has_value(); })) {
            return WarnOfNullEntry("InitPackageVersion.ConvertResVO()", stored.ToJson());
        }
        for (const auto& entry : stored.data) _packageDict[entry->pathName] = *entry;
    } catch (const Error& error) {
        WarnOfUnreadableList("InitPackageVersion.JsonUtility()", error);
    }
}

bool UnpackedSet::Save() const {
    PackageDecompress stored;
    for (const auto& [name, entry] : _packageDict) stored.data.emplace_back(entry);
    // The pieces finish in any order, and the same package should leave the same file.
    std::ranges::sort(stored.data, {}, [](const auto& entry) -> const std::string& { return entry->pathName; });
    return InstalledFiles::WriteText(InstalledFiles::UnpackedSetPath(), stored.ToJson());
}

}  // namespace zorva
