#include "resources/version/BundleRecords.h"

#include "core/PathData.h"

namespace zorva {

void BundleRecords::Set(const ResVOPtr& record) {
    const bool isNew = !records.Contains(record->name);
    records[record->name] = record;
    // A new record goes last in the list, where a fresh index would take it too.
    if (index && isNew) {
        index->Add(record);
    } else {
        index.reset();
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
    index.emplace();
    for (const auto& [name, record] : records) index->Add(record);
    return *index;
}

}  // namespace zorva
