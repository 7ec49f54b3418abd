#include "platform/PlatformManager.h"

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/device/AppIdentity.h"
#include "engine/device/Screen.h"
#include "platform/PlatformHost.h"
#include "platform/bridges/AndroidBright.h"
#include "platform/bridges/AndroidFrameWorkManager.h"

namespace zorva {
namespace {

using namespace engine;

constexpr int64_t VibrationMilliseconds = 600;

/// Null when an object of that name exists.
GameObject* CreateOnce(const char* name) {
    if (GameObject::Find(name)) return nullptr;
    GameObject* object = GameObject::Create(name);
    DontDestroyOnLoad(object);
    return object;
}

NativeClass& Utility() {
    return Require(AndroidBright::instance->androidCall);
}

TablePtr VersionTable(int versionCode) {
    return MakeTable({{"version", AppIdentity::Current().version}, {"versionCode", versionCode}});
}

int ScaleSide(int shorter, int longer, int cap) {
    return SaturatingCast<int>(static_cast<float>(cap) / static_cast<float>(longer) * static_cast<float>(shorter));
}

}  // namespace

void PlatformManager::Describe(TypeBuilder<PlatformManager>& type) {
    using Self = PlatformManager;
    type.Constructor<>()
        .StaticProperty("instance", [] { return &instance(); })
        .Field("_curMaxScreenSize", &Self::_curMaxScreenSize)
        .Property("curMaxScreenSize", &Self::curMaxScreenSize, &Self::SetCurMaxScreenSize)
        .Property("screenWidth", &Self::screenWidth)
        .Property("screenHeight", &Self::screenHeight)
        .Property("loginType", &Self::loginType)
        .Property("loginTypeName", &Self::loginTypeName)
        .Property("getHardWareUniqueCode", &Self::getHardWareUniqueCode)
        .Method("InitPlatformInfo", &Self::InitPlatformInfo)
        .Method("Init", &Self::Init)
        .Method("GetIsIphoneX", &Self::GetIsIphoneX)
        .Method("IsLowIphone", &Self::IsLowIphone)
        .Method("IsSupportIphone", &Self::IsSupportIphone)
        .Method("GetIsAB", &Self::GetIsAB)
        .Method("RiddleOpen", &Self::RiddleOpen)
        .Method("GetPlatformId", &Self::GetPlatformId)
        .Method("GetExtraSymbol", &Self::GetExtraSymbol)
        .Method("GetPlatformIdForDll", &Self::GetPlatformIdForDll)
        .Method("GetIosVersionCode", &Self::GetIosVersionCode)
        .Method("GetAndroidVersionCode", &Self::GetAndroidVersionCode)
        .Method("GetVersionCode", &Self::GetVersionCode)
        .Method("GetAppPackageVersion", &Self::GetAppPackageVersion)
        .Method("GetAppPackageName", &Self::GetAppPackageName)
        .Method("GetAdId", &Self::GetAdId)
        .Method("GetLanguageAndCountry", &Self::GetLanguageAndCountry)
        .Method("RotateScreen", &Self::RotateScreen)
        .Method("InitNotchScreen", &Self::InitNotchScreen)
        .Method("Vibrate", &Self::Vibrate)
        .Method("getSDAvailableSize", &Self::getSDAvailableSize)
        .Method("getLanguage", &Self::getLanguage)
        .Method("GetPkgSize", &Self::GetPkgSize)
        .Method("SetTextToClipboard", &Self::SetTextToClipboard)
        .Method("CustomCallFunction", &Self::CustomCallFunction)
        .Method("StartReadAssetFile", &Self::StartReadAssetFile)
        .Method("CheckAssetHasLoad", &Self::CheckAssetHasLoad)
        .Method("GetAssetByte", &Self::GetAssetByte)
        .Method("ClearOneAssetByte", &Self::ClearOneAssetByte)
        .Method("ClearAllAssetByte", &Self::ClearAllAssetByte);
    // Scripts call these, and they do nothing in this build.
    for (const char* name : {"GotoCustom", "SetScreenResolution"}) type.Method(name, [](Self&, const Rest&) {});
}

PlatformManager& PlatformManager::instance() {
    return Engine::Get<PlatformManager>();
}

void PlatformManager::InitPlatformInfo() {
    if (GameObject* object = CreateOnce("PingManager")) PlatformHost::Current().AddPingManager(*object);
    if (GameObject* object = CreateOnce(AndroidBright::ObjectName)) object->AddComponent<AndroidBright>();
}

void PlatformManager::Init() {
    if (_screenWidth == 0) {
        _screenWidth = Screen::GetWidth();
        _screenHeight = Screen::GetHeight();
    }
    AndroidFrameWorkManager::Init();
}

TablePtr PlatformManager::GetIosVersionCode() const {
    return VersionTable(1);
}

TablePtr PlatformManager::GetAndroidVersionCode() const {
    return VersionTable(AndroidBright::instance->getVersionCode());
}

const std::string& PlatformManager::GetAppPackageVersion() {
    if (_appPackageVersion.empty()) {
        const TablePtr info = GetAndroidVersionCode();
        _appPackageVersion = info->Get("version").ToString() + "." + info->Get("versionCode").ToString();
    }
    return _appPackageVersion;
}

const std::string& PlatformManager::GetAppPackageName() {
    if (_appPackageName.empty()) _appPackageName = AppIdentity::Current().identifier;
    return _appPackageName;
}

const std::string& PlatformManager::getHardWareUniqueCode() {
    if (_openudid.empty()) _openudid = AndroidBright::instance->GetOpenUDID();
    return _openudid;
}

std::string PlatformManager::GetAdId() const {
    return AndroidBright::instance->GetQoAdId();
}

std::string PlatformManager::GetLanguageAndCountry() const {
    return AndroidBright::instance->GetLanguageAndCountry();
}

void PlatformManager::SetCurMaxScreenSize(int value) {
    if (std::exchange(_curMaxScreenSize, value) == value) return;
    const int width = Screen::GetWidth();
    const int height = Screen::GetHeight();
    if (value >= std::max(width, height)) return;
    if (height > width) {
        Screen::SetResolution(ScaleSide(width, height, value), value, false);
    } else {
        Screen::SetResolution(value, ScaleSide(height, width, value), false);
    }
}

void PlatformManager::RotateScreen(bool isReversal) {
    Screen::autorotateToLandscapeLeft = isReversal;
    Screen::autorotateToLandscapeRight = isReversal;
    Screen::autorotateToPortrait = !isReversal;
    Screen::autorotateToPortraitUpsideDown = false;
    Screen::SetOrientation(isReversal ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
}

void PlatformManager::InitNotchScreen() {
    AndroidBright::instance->DoNotchScreen();
}

void PlatformManager::Vibrate() {
    AndroidFrameWorkManager::instance().Vibrate(VibrationMilliseconds);
}

int64_t PlatformManager::getSDAvailableSize() const {
    return AndroidFrameWorkManager::instance().getSDAvailableSize();
}

std::string PlatformManager::getLanguage() const {
    return AndroidFrameWorkManager::instance().getLanguage();
}

void PlatformManager::GetPkgSize(GetPkgSizeDelegate pkgDelegate, std::string_view pack) {
    AndroidFrameWorkManager::instance().getPkgSize(std::move(pkgDelegate), pack);
}

void PlatformManager::SetTextToClipboard(std::string_view content) {
    AndroidBright::instance->SetTextToClipboard(content);
}

void PlatformManager::CustomCallFunction(std::string_view funStr) {
    AndroidBright::instance->CustomCallFunction(funStr);
}

void PlatformManager::StartReadAssetFile(std::string_view fileName) {
    Utility().CallStatic("StartReadAssetFile", fileName);
}

int PlatformManager::CheckAssetHasLoad(std::string_view fileName) {
    return Utility().CallStatic("CheckAssetHasLoad", fileName).ToInt32();
}

BytesPtr PlatformManager::GetAssetByte(std::string_view fileName) {
    BytesPtr bytes = Utility().CallStatic("GetAssetByte", fileName).AsBytes();
    if (bytes) ClearOneAssetByte(fileName);
    return bytes;
}

void PlatformManager::ClearOneAssetByte(std::string_view fileName) {
    Utility().CallStatic("ClearOneAssetByte", fileName);
}

void PlatformManager::ClearAllAssetByte() {
    Utility().CallStatic("ClearAllAssetByte");
}

}  // namespace zorva
