#include "core/files/StreamingFileUtil.h"

#include "base/TypeBuilder.h"
#include "core/files/AppLocation.h"
#include "core/log/ConsoleLog.h"

namespace zorva {
namespace {

const char* PackageSuffix(PlatformGroup platform) {
    switch (platform) {
        case PlatformGroup::Desktop: return "/StreamingAssets";
        case PlatformGroup::Ios: return "/Raw";
        case PlatformGroup::Android: return "!assets";
        default: return "/config";
    }
}

}  // namespace

std::string StreamingFileUtil::STREAMING_WWW_ASSETS_PATH;
std::string StreamingFileUtil::STREAMING_FILE_ASSETS_PATH;

void StreamingFileUtil::Describe(TypeBuilder<StreamingFileUtil>& type) {
    type.Constructor<>()
        .StaticField("STREAMING_WWW_ASSETS_PATH", &STREAMING_WWW_ASSETS_PATH)
        .StaticField("STREAMING_FILE_ASSETS_PATH", &STREAMING_FILE_ASSETS_PATH)
        .StaticMethod("InitStreamPath", &InitStreamPath)
        .StaticMethod("GetWWWStreamFilePath", &GetWWWStreamFilePath)
        .StaticMethod("GetStreamFileReadPath", &GetStreamFileReadPath)
        .StaticMethod("IsExistFile", &IsExistFile);
}

void StreamingFileUtil::InitStreamPath() {
    const AppLocation& app = AppLocation::Current();
    STREAMING_FILE_ASSETS_PATH = app.dataPath + PackageSuffix(app.platform);
    STREAMING_WWW_ASSETS_PATH = STREAMING_FILE_ASSETS_PATH;
    if (app.platform == PlatformGroup::Android) {
        STREAMING_WWW_ASSETS_PATH = "jar:file://" + app.dataPath + "!/assets";
        ConsoleLog::Log("Android.STREAMING_WWW_ASSETS_PATH = " + STREAMING_WWW_ASSETS_PATH);
    }
}

std::string StreamingFileUtil::GetWWWStreamFilePath(std::string_view filename) {
    return STREAMING_WWW_ASSETS_PATH + "/" + std::string(filename);
}

std::string StreamingFileUtil::GetStreamFileReadPath(std::string_view filename) {
    const AppLocation& app = AppLocation::Current();
    if (app.platform == PlatformGroup::Ios) return "file://" + app.streamingAssetsPath + "/" + std::string(filename);
    return (app.platform == PlatformGroup::Desktop ? "file:///" : "") + GetWWWStreamFilePath(filename);
}

bool StreamingFileUtil::IsExistFile(std::string_view filename) {
    const auto& isPackaged = AppLocation::Current().isPackaged;
    return isPackaged && isPackaged(GetWWWStreamFilePath(filename));
}

}  // namespace zorva
