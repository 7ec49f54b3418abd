#include "resources/download/DownLoadDynResComponent.h"

#include "core/log/LogManager.h"
#include "resources/AssetManager.h"
#include "resources/download/DownloadEvents.h"
#include "resources/download/DynamicDownManager.h"
#include "resources/download/ServerUrl.h"
#include "resources/files/DecompressionAndWriteFileUtil.h"
#include "resources/update/ResManager.h"
#include "resources/version/GameVersion.h"

namespace zorva {

void DownLoadDynResComponent::DownLoadAsset(const ResVOPtr& resVO) {
    if (AssetManager::CheckResExists(*resVO)) return download_events::SendComplete(resVO->name, resVO, true);
    DynamicDownManager::instance().AddData(GetUrl(*resVO), resVO, &OnComplete, &OnError);
}

std::string DownLoadDynResComponent::GetUrl(const ResVO& resVO) {
    return ServerUrl(ResManager::instance().resIPAddress, resVO);
}

void DownLoadDynResComponent::OnComplete(const ResVOPtr& resVO, const std::string& fileName) {
    if (AssetManager::CheckResExists(*resVO)) return download_events::SendComplete(resVO->name, resVO, true);
    DecompressionAndWriteFileUtil::instance().CopyDecompressFile(fileName, resVO, false, true, &DecompressCallBack,
                                                                 &DecompressErrorBack);
}

void DownLoadDynResComponent::OnError(const ResVOPtr& resVO, const RequestErorr& error) {
    const std::string message = error.Message(*resVO, GetUrl(*resVO));
    LogManager::instance().LogInfo(message);
    download_events::SendError(resVO->name, resVO, message);
}

void DownLoadDynResComponent::DecompressCallBack(const std::string& /*fileName*/, const ResVOPtr& resVO) {
    resVO->ClearRealPathCache();
    // The scripts may have handed in the record of another list than the one that the loaders read.
    if (const ResVOPtr current = GameVersion::instance().GetCurRecordOf(*resVO)) current->ClearRealPathCache();
    download_events::SendComplete(resVO->name, resVO, false);
}

void DownLoadDynResComponent::DecompressErrorBack(const std::string& /*fileName*/, const ResVOPtr& resVO) {
    OnError(resVO, {.otherErorr = WriteFailedText});
}

}  // namespace zorva
