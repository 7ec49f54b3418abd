#include "resources/version/BundleRecords.h"

#include "core/PathData.h"

namespace zorva {

void BundleRecords::Set(const ResVOPtr& record) {
    records[record->name] = record;
    index.reset();
}

ResVOPtr BundleRecords::ByWwwPath(std::string_view wwwPath) const {
    if (ResVOPtr record = FindRecord(GetIndex().byWwwPath, wwwPath)) return record;
    const ResVOPtr manifest = ByGuid(PathData::MAIN_FEAST_NAME);
    return manifest && manifest->wwwPath() == wwwPath ? manifest : nullptr;
}

ResVOPtr BundleRecords::FindRecord(const ResVOMap& map, std::string_view key) {
    const ResVOPtr* record = map.Find(key);
    return record ? *record : nullptr;
}

const BundleRecords::Index& BundleRecords::GetIndex() const {
    if (index) return *index;
    index.emplace();
    for (const auto& [name, record] : records) {
        index->byGuid.TryAdd(record->guidName, record);
        if (!record->IsManifest()) index->byWwwPath.TryAdd(record->wwwPath(), record);
    }
    return *index;
}

}  // namespace zorva
