#pragma once

#include "resources/download/RequestErorr.h"
#include "resources/version/ResVO.h"

namespace zorva {

/// Fetches single files for the scripts through the on-demand downloader, has the write worker install them, and
/// reports by events named after the record.
class DownLoadDynResComponent {
public:
    static void DownLoadAsset(const ResVOPtr& resVO);
    static std::string GetUrl(const ResVO& resVO);

private:
    static void OnComplete(const ResVOPtr& resVO, const std::string& fileName);
    static void OnError(const ResVOPtr& resVO, const RequestErorr& error);
    static void DecompressCallBack(const std::string& fileName, const ResVOPtr& resVO);
    static void DecompressErrorBack(const std::string& fileName, const ResVOPtr& resVO);
};

}  // namespace zorva
