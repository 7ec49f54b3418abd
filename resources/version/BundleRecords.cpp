#include "resources/version/BundleRecords.h"

#include <utility>

#include "core/PathData.h"

namespace zorva {

void BundleRecords::Set(const ResVOPtr& record) {
    const bool isNew = !records.Contains(record->name);
    records[record->name] = record;
    std::optional<Index> kept = std::exchange(index, std::nullopt);
    // A new record goes last in the list, where a fresh index would take it too. Should that throw, the index is built
    // afresh at the next look-up.
    if (kept && isNew) {
        kept->Add(record);
        index = std::move(kept);
    }
}

ResVOPtr BundleRecords::ByWwwPath(std::string_view wwwPath) const {
    if (const ResVOPtr* record = GetIndex().byWwwPath.Find(wwwPath)) return *record;
    const ResVOPtr manifest = ByGuid(PathData::MAIN_FEAST_NAME);
    return manifest && manifest->wwwPath() == wwwPath ? manifest : nullptr;
}

ResVOPtr BundleRecords::FindRecord(const ResVOMap& map, std::string_view key) {
    return CopyOf(map.Find(key));
}

void BundleRecords::Index::Add(const ResVOPtr& record) {
    byName.Add(record->name, record);
    byGuid.Add(record->guidName, record);
    if (!record->IsManifest()) byWwwPath.Add(record->wwwPath(), record);
}

const BundleRecords::Index& BundleRecords::GetIndex() const {
    if (index) return *index;
    Index fresh;  // Kept only whole.
    for (const auto& [name, record] : records) fresh.Add(record);
    return index.emplace(std::move(fresh));
}

}  // namespace zorva
