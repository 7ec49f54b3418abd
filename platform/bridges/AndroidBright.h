#pragma once

#include "platform/bridges/NativeMessageReceiver.h"
#include "platform/native/NativeClass.h"

namespace zorva {

/// The road to the app's native utility class and to the publisher's SDK, and the receiver of their messages. It lives
/// on an object that the facade creates. Where a class is absent, its calls do nothing and give the default noted.
class AndroidBright final : public NativeMessageReceiver {
public:
    /// Takes the size as an int64.
    using GetPkgSizeDelegate = Callback;

    static void Describe(TypeBuilder<AndroidBright>& type);

    /// The native side addresses its messages to this name.
    static constexpr char ObjectName[] = "AndroidBright";

    AndroidBright() : NativeMessageReceiver("SDKEvent") {}

    std::string GetOpenUDID() const;
    /// By default -1.
    int getVersionCode() const;
    /// By default the app's identifier.
    std::string GetPackageName() const;
    std::string GetLanguageAndCountry() const;
    /// By default {-1}.
    std::vector<float> getMemoryThreshold() const;
    /// By default {-1, -1}.
    std::vector<int> getPSSMemory() const;

    /// Copies a packaged file. The result comes with "WRITE_FILE_FROM_STEAMINGASSEET", as a JSON text of "fileName",
    /// "targetFileName", "errorMessage" and "errorStack".
    void CopyFileByStreamingAsset(std::string_view filePath, std::string_view targetFilePath, int obbVersion);
    /// 0..1; by default -1.
    float GetCopyFileProgress(std::string_view fileName) const;
    /// The packaged bundles and sound banks, each with its folder.
    std::vector<std::string> GetAllFileFromAssets() const;

    void HideSplash();
    /// The picked picture's path comes with "UPLOAD_HEAD_PIC".
    void OpenHeadPic();
    void DoNotchScreen();
    void SetTextToClipboard(std::string_view content);
    /// Writes "AndroidScreenshot.png" into the storage at the end of the frame.
    void CaptureScreen();
    /// By default through the engine.
    void QuitGame();

    /// Calls the SDK's function, with `data` unless that is empty. Without the SDK it sends the SDK's error event.
    void CallSDKHandler(std::string_view funName, std::string_view data);
    void CustomCallFunction(std::string_view str);
    /// By default "unknow".
    std::string GetQoAdId() const;
    std::string GetHealthTips() const;

    // These use `customframe`, or else go to AndroidFrameWorkManager.
    void Vibrate(int64_t milliseconds);
    void Vibrate(const std::vector<int64_t>& patternArr, int repeat);
    int64_t getSDAvailableSize() const;
    std::string getLanguage() const;
    void getPkgSize(GetPkgSizeDelegate receiver, std::string_view pack);

    // Messages of the native side.
    /// The SDK is ready: starts the crash reporter and the push service.
    void SetDravoInit();
    void getPkgSizeBack(const Value& value);
    void HideAndroidSplaneImage();

    static inline Handle<AndroidBright> instance;

    NativeClassPtr playerClass;
    Value currentActivity;
    NativeClassPtr androidCall;
    NativeClassPtr SDKCall;
    /// Only scripts set these two.
    NativeClassPtr customframe;
    Value decorView;
    GetPkgSizeDelegate pkgDelegate;

private:
    void Awake() override;
    void Update() override;
    NativeClassPtr FrameworkClass() const;

    int _hideUpdate = 0;
};

}  // namespace zorva
