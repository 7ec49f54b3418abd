#pragma once

#include "resources/version/ResVO.h"

// The events of on-demand downloads. Each is named "DYNAMIC_RES_DOWN_LOAD_<kind>_" and the path, which is also its
// first argument, and has the hot update's manager as its target. What a handler throws is logged: the downloads go on.
namespace zorva::download_events {

void SendProgress(const std::string& path, float progress, int totalSize);
/// `wasPresent`: nothing had to be fetched.
void SendComplete(const std::string& path, const ResVOPtr& record, bool wasPresent);
void SendError(const std::string& path, const ResVOPtr& record, const std::string& message);

}  // namespace zorva::download_events
