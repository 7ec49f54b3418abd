#include "resources/download/DownLoadResVOGroup.h"

namespace zorva {

void DownLoadResVOGroup::AddDownLoadResVO(const ResVOPtr& record) {
    if (downLoadMap.TryAdd(record->name, record)) progressMap[record->name] = 0;
}

float DownLoadResVOGroup::curProgress() const {
    const auto total = static_cast<double>(TotalSize(downLoadMap));
    double progress = 0;
    for (const auto& [name, record] : downLoadMap) {
        const double share = total > 0 ? record->size / total : 1.0 / static_cast<double>(downLoadMap.size());
        progress += share * progressMap.At(name);
    }
    return static_cast<float>(progress);
}

}  // namespace zorva
