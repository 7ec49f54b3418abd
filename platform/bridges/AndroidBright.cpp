/*
 * Forwards requests to native classes that `Awake` looks up by name, and turns a missing answer
 * into a default. Device functions go to `androidCall` and publisher functions to `SDKCall`, while
 * vibration, storage, language and package size go to the framework class. Some answers come later
 * as messages: `getPkgSize` stores a receiver, and `getPkgSizeBack` hands it the size. The class
 * pointers are null until `Awake` has run, so calls made earlier only give their defaults or fall
 * back to the framework manager.
 */
#include "platform/bridges/AndroidBright.h"

#include "base/TypeBuilder.h"
#include "core/files/File.h"
#include "core/log/ErrorTrace.h"
#include "engine/device/AppIdentity.h"
#include "engine/device/Application.h"
#include "engine/device/Console.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Routine.h"
#include "platform/PlatformHost.h"
#include "platform/bridges/AndroidFrameWorkManager.h"
#include "platform/native/NativeServices.h"
#include "platform/native/NativeSide.h"

namespace zorva {
namespace {

using namespace engine;

// `Update` counts up to this, so the menu is hidden on each 16th frame, about four times a second
// at 60 frames a second.
constexpr int FramesBetweenHiding = 16;
// Each entry is both the argument of the native listing and the prefix of the paths made from its
// answer.
constexpr const char* ListedFolders[] = {"ABAsset", "CustomDatas/Audio/GeneratedSoundBanks/Android"};

/// False when `call` failed, which is logged after the label.
template <class Call>
bool Attempt(std::string_view label, Call&& call, LogType logType = LogType::Log) {
    // Only a std::exception is stopped here. Whatever `call` had changed before it threw stays
    // changed.
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Console::Write(logType, fmt::format("{}{},{}", label, error.what(), ErrorTrace(error)));
        return false;
    }
}

// The fallback stands in for an absent answer only; a present one is converted even if it is 0 or
// empty.
template <class T>
T ValueOr(const Value& answer, T fallback) {
    return answer.IsAbsent() ? fallback : FromValue<T>(answer);
}

// `path` is taken by value because the routine outlives its caller: the string in `CaptureScreen`
// is gone when the frame ends, and a reference to it would dangle.
Routine CaptureWhenDrawn(std::string path) {
    co_await Wait::EndOfFrame();
    Graphics::CaptureScreenshot(path);
}

}  // namespace

void AndroidBright::Describe(TypeBuilder<AndroidBright>& type) {
    using Self = AndroidBright;
    type.Base<NativeMessageReceiver>().StaticField("instance", &instance);
    type.Field("playerClass", &Self::playerClass).Transient();
    type.Field("currentActivity", &Self::currentActivity).Transient();
    type.Field("androidCall", &Self::androidCall).Transient();
    type.Field("SDKCall", &Self::SDKCall).Transient();
    type.Field("customframe", &Self::customframe).Transient();
    type.Field("decorView", &Self::decorView).Transient();
    type.Field("pkgDelegate", &Self::pkgDelegate).Transient();
    // Two entries take liberties with their arguments: `GetAllFileFromAssets` accepts any and
    // drops them, and `AndroidSetTextFocus` can be called but does nothing. `CallSDKHandler` may
    // be called without data, which then is the empty text. `Vibrate` is entered twice under one
    // name, once for each overload.
    type.Method("GetOpenUDID", &Self::GetOpenUDID)
        .Method("getVersionCode", &Self::getVersionCode)
        .Method("GetPackageName", &Self::GetPackageName)
        .Method("GetLanguageAndCountry", &Self::GetLanguageAndCountry)
        .Method("getMemoryThreshold", &Self::getMemoryThreshold)
        .Method("getPSSMemory", &Self::getPSSMemory)
        .Method("CopyFileByStreamingAsset", &Self::CopyFileByStreamingAsset)
        .Method("GetCopyFileProgress", &Self::GetCopyFileProgress)
        .Method("GetAllFileFromAssets", [](Self& self, const Rest&) { return self.GetAllFileFromAssets(); })
        .Method("HideSplash", &Self::HideSplash)
        .Method("OpenHeadPic", &Self::OpenHeadPic)
        .Method("DoNotchScreen", &Self::DoNotchScreen)
        .Method("SetTextToClipboard", &Self::SetTextToClipboard)
        .Method("CaptureScreen", &Self::CaptureScreen)
        .Method("AndroidSetTextFocus", [](Self&) {})
        .Method("QuitGame", &Self::QuitGame)
        .Method("CallSDKHandler", &Self::CallSDKHandler, {""})
        .Method("CustomCallFunction", &Self::CustomCallFunction)
        .Method("GetQoAdId", &Self::GetQoAdId)
        .Method("GetHealthTips", &Self::GetHealthTips)
        .Method("SDKEventError", &Self::SDKEventError)
        .Method("Vibrate", Overload<int64_t>(&Self::Vibrate))
        .Method("Vibrate", Overload<const std::vector<int64_t>&, int>(&Self::Vibrate))
        .Method("getSDAvailableSize", &Self::getSDAvailableSize)
        .Method("getLanguage", &Self::getLanguage)
        .Method("getPkgSize", &Self::getPkgSize)
        .Method("SetDravoInit", &Self::SetDravoInit)
        .Method("getPkgSizeBack", &Self::getPkgSizeBack)
        .Method("HideAndroidSplaneImage", &Self::HideAndroidSplaneImage);
}

void AndroidBright::Awake() {
    instance = this;
    const NativeSide& side = NativeSide::Current();
    playerClass = side.FindClass(NativeClassName::Player);
    currentActivity = side.GetCurrentActivity();
    androidCall = side.FindClass(NativeClassName::Utility);
    // The utility class gets the activity before any other call goes to it.
    CallIfPresent(androidCall, "Init", currentActivity);
    CallIfPresent(androidCall, "hideBottomUIMenu");
    CallIfPresent(androidCall, "InitOpenUDID", currentActivity);
    SDKCall = side.FindClass(NativeClassName::PublisherSdk);
    HideSplash();
}

void AndroidBright::Update() {
    // Returns on 15 frames out of 16. The repeat keeps a menu that was shown again after `Awake`
    // from staying for long.
    if (++_hideUpdate < FramesBetweenHiding) return;
    _hideUpdate = 0;
    CallIfPresent(androidCall, "hideBottomUIMenu");
}

std::string AndroidBright::GetOpenUDID() const {
    return CallIfPresent(androidCall, "GetOpenUDID").ToString();
}

int AndroidBright::getVersionCode() const {
    return ValueOr(CallIfPresent(androidCall, "GetVersionCode"), -1);
}

std::string AndroidBright::GetPackageName() const {
    std::string name;
    // `name` stays empty both when the class is absent and when the call throws, so the one test
    // below covers both cases.
    Attempt("error getParentPackageName: ",
            [&] { name = CallIfPresent(androidCall, "getParentPackageName").ToString(); });
    return name.empty() ? AppIdentity::Current().identifier : name;
}

std::string AndroidBright::GetLanguageAndCountry() const {
    return CallIfPresent(androidCall, "GetLanguageAndCountry").ToString();
}

std::vector<float> AndroidBright::getMemoryThreshold() const {
    return ValueOr(CallIfPresent(androidCall, "GetMemoryThreshold"), std::vector<float>{-1});
}

std::vector<int> AndroidBright::getPSSMemory() const {
    return ValueOr(CallIfPresent(androidCall, "GetPssInfo"), std::vector{-1, -1});
}

void AndroidBright::CopyFileByStreamingAsset(std::string_view filePath, std::string_view targetFilePath,
                                             int obbVersion) {
    CallIfPresent(androidCall, "WriteFileByFileStream", filePath, targetFilePath, obbVersion);
}

float AndroidBright::GetCopyFileProgress(std::string_view fileName) const {
    return ValueOr(CallIfPresent(androidCall, "GetWriteFileProgess", fileName), -1.0f);
}

std::vector<std::string> AndroidBright::GetAllFileFromAssets() const {
    std::vector<std::string> paths;
    for (const char* folder : ListedFolders) {
        const std::string names = CallIfPresent(androidCall, "GetAllFileFromAssets", folder).ToString();
        // The native side joins the names with "|". For the folder "ABAsset" the answer "a|b"
        // becomes "ABAsset/a" and "ABAsset/b". Empty parts are dropped, so an empty answer adds no
        // path that is a bare folder.
        for (const std::string_view name : SplitViews(names, "|")) {
            if (!name.empty()) paths.push_back(fmt::format("{}/{}", folder, name));
        }
    }
    return paths;
}

void AndroidBright::HideSplash() {
    CallIfPresent(androidCall, "HideSplash");
}

// Does the same as `HideSplash`, but a failure is logged here and does not reach the sender of the
// message.
void AndroidBright::HideAndroidSplaneImage() {
    Attempt("HideAndroidSplaneImage: ", [this] { HideSplash(); });
}

void AndroidBright::OpenHeadPic() {
    CallIfPresent(androidCall, "OpenAlbum");
}

void AndroidBright::DoNotchScreen() {
    if (!androidCall) return;
    // If the call or the conversion throws, the anchor size is left as it was and only the error
    // is logged.
    Attempt("DoNotchScreen:", [this] {
        const int width = androidCall->CallStatic("GetNotchWidth").ToInt32();
        PlatformHost::Current().SetWindowsTopAnchorSize(width);
        Console::Log(fmt::format("GetNotchWidth:{}", width));
    });
}

// Empty text is ignored, so it cannot be used to clear the clipboard. The call goes to the player
// class, not to the utility class.
void AndroidBright::SetTextToClipboard(std::string_view content) {
    if (!content.empty()) CallIfPresent(playerClass, "setPrimaryClip", content);
}

void AndroidBright::CaptureScreen() {
    const std::string path = Application::GetPersistentDataPath() + "/AndroidScreenshot.png";
    // The old picture goes first, so a file found at this path later can only come from a newer
    // capture.
    File::Delete(path);
    // The capture waits for the end of the frame, so the picture is not there yet when this method
    // returns.
    StartRoutine(CaptureWhenDrawn(path));
}

void AndroidBright::QuitGame() {
    if (androidCall) {
        androidCall->CallStatic("Exit");
    } else {
        Console::Log("There is no native class to quit with; the engine's own quit may leave problems");
        Application::Quit();
    }
}

void AndroidBright::CallSDKHandler(std::string_view funName, std::string_view data) {
    const std::string call = fmt::format("funName:{},data:{}", funName, data);
    if (!SDKCall) {
        Console::Log("The SDK is not initialised, or does not support " + call);
        // The event carries the function's name and the same description that the log line ends
        // with.
        SDKEventError(funName, call);
        return;
    }
    Console::Log("CallSDKHandler:" + call);
    // Empty data means no argument at all, not one empty argument, so functions without parameters
    // can be called as well.
    SDKCall->Call(funName, data.empty() ? List() : List{data});
}

// `str` is the name of the function itself. It is called without arguments, and its answer is
// dropped.
void AndroidBright::CustomCallFunction(std::string_view str) {
    CallIfPresent(SDKCall, str);
}

std::string AndroidBright::GetQoAdId() const {
    std::string id = "unknow";
    // `id` is assigned only after the call and the conversion have succeeded, so a failure gives
    // the same text as a missing SDK.
    if (SDKCall) Attempt("GetQoAdId", [&] { id = SDKCall->CallStatic("GetGoogleAdvertisingId").ToString(); });
    return id;
}

// A failure looks like having no tips: it gives the empty text and, unlike in `GetQoAdId`, no log
// line.
std::string AndroidBright::GetHealthTips() const {
    try {
        return CallIfPresent(SDKCall, "GetHealthTips").ToString();
    } catch (const std::exception&) {
        return "";
    }
}

void AndroidBright::SetDravoInit() {
    Console::Log("dravo sdk init success");
    Console::Log("OpenUDId init");
    // This repeats the call that `Awake` made, now that the SDK has reported itself ready.
    CallIfPresent(androidCall, "InitOpenUDID", currentActivity);

    Console::Log("Starting the crash reporter");
    // The crash reporter is started before the push service, so it is already running when that
    // one starts.
    CrashReporter::Start(PlatformSettings::sdkCrashReportId);
    CrashReporter::EnableExceptionHandler();
    CrashReporter::AddSceneData("Appversion", AppIdentity::Current().version);

    Console::Log("Starting the push service");
    const auto startPush = [] { PushService::Initialize(PushService::ReceiverName); };
    // A failure of the push service is logged as an error and goes no further.
    Attempt("The push service did not start: ", startPush, LogType::Error);
}

NativeClassPtr AndroidBright::FrameworkClass() const {
    // The fallback throws until `AndroidFrameWorkManager::Init` has run, so that must come first
    // unless a script has set `customframe`.
    return customframe ? customframe : AndroidFrameWorkManager::instance().customframe;
}

void AndroidBright::Vibrate(int64_t milliseconds) {
    CallIfPresent(FrameworkClass(), "Vibrate", milliseconds);
}

void AndroidBright::Vibrate(const std::vector<int64_t>& patternArr, int repeat) {
    CallIfPresent(FrameworkClass(), "Vibrate", ToValue(patternArr), repeat);
}

int64_t AndroidBright::getSDAvailableSize() const {
    return CallIfPresent(FrameworkClass(), "getSDAvailableSize").ToInt64();
}

std::string AndroidBright::getLanguage() const {
    return CallIfPresent(FrameworkClass(), "getLanguage").ToString();
}

void AndroidBright::getPkgSize(GetPkgSizeDelegate receiver, std::string_view pack) {
    // Stored before the request goes out, so that the answer finds it however soon it comes. There
    // is one slot: a second request replaces the first receiver, and later answers go to the new
    // one.
    pkgDelegate = std::move(receiver);
    if (customframe) {
        customframe->CallStatic("getPkgSize", pack);
    } else {
        // The manager takes this bridge's `getPkgSizeBack` as its receiver, so the size passes
        // through both objects before it reaches `pkgDelegate`.
        AndroidFrameWorkManager::instance().getPkgSize({this, &AndroidBright::getPkgSizeBack}, pack);
    }
}

void AndroidBright::getPkgSizeBack(const Value& value) {
    // The text "4096" reaches the receiver as the number 4096. The receiver is kept afterwards,
    // and without one the answer is dropped.
    if (pkgDelegate) pkgDelegate(value.ToInt64());
}

}  // namespace zorva
