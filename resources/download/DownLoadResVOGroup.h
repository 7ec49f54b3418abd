#pragma once

#include "base/Callback.h"
#include "resources/version/ResVO.h"

namespace zorva {

/// All the missing files that one requested path needs, and those who asked for it. Shared between the list of waiting
/// groups and the component that fetches it.
struct DownLoadResVOGroup {
    void AddDownLoadResVO(const ResVOPtr& record);

    int totalSize() const { return ReportedSize(downLoadMap); }
    /// The files' progress, weighed by their sizes; evenly when these add up to nothing.
    float curProgress() const;

    /// The order among background groups.
    int sortIndex = 0;
    std::string pathName;
    std::vector<Callback> actions;
    std::vector<Value> parms;
    bool isABPackage = false;
    bool isBackground = false;
    /// The failures that it may still survive.
    int errorRetryTime = 0;
    ResVOMap downLoadMap;
    /// 0..1 by name.
    OrderedMap<std::string, float> progressMap;
};

}  // namespace zorva
