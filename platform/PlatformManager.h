#pragma once

#include "base/Callback.h"

namespace zorva {

/// The names of the systems that a client may log in from.
struct ClientType {
    static constexpr char IOS[] = "IOS";
    static constexpr char ANDROID[] = "ANDROID";
    static constexpr char WEB[] = "WEB";
    static constexpr char H5[] = "H5";
};

/// Where the client asks about the device and the installed package. It answers as the Android build on every system.
/// Owned by the engine. What goes through the bridges needs `InitPlatformInfo` and `Init`.
class PlatformManager : public Object {
public:
    /// Takes the size as an int64.
    using GetPkgSizeDelegate = Callback;

    static void Describe(TypeBuilder<PlatformManager>& type);

    static PlatformManager& instance();

    /// Creates the objects "PingManager" and "AndroidBright", as far as they are missing.
    void InitPlatformInfo();
    /// Notes the screen's size, the first time, and sets up the framework bridge.
    void Init();

    bool GetIsIphoneX() const { return false; }
    bool IsLowIphone() const { return false; }
    bool IsSupportIphone() const { return true; }
    bool GetIsAB() const { return true; }
    bool RiddleOpen() const { return true; }
    std::string_view GetPlatformId() const { return "quarnfell"; }
    std::string_view GetExtraSymbol() const { return ""; }
    std::string_view GetPlatformIdForDll() const { return ""; }
    /// 0 is Android, 1 iOS, and 2 a platform without packaged sound banks.
    int loginType() const { return 0; }
    std::string_view loginTypeName() const { return ClientType::ANDROID; }

    // Each of these is a new table of "version" and "versionCode".
    TablePtr GetIosVersionCode() const;
    TablePtr GetAndroidVersionCode() const;
    TablePtr GetVersionCode() const { return GetAndroidVersionCode(); }
    /// The version and its code: "1.4.2.37".
    const std::string& GetAppPackageVersion();
    const std::string& GetAppPackageName();
    /// The device id. While it is empty, each read asks again.
    const std::string& getHardWareUniqueCode();
    std::string GetAdId() const;
    std::string GetLanguageAndCountry() const;

    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    int curMaxScreenSize() const { return _curMaxScreenSize; }
    /// Caps the longer side of the picture, keeping its shape. Only a change of the value does anything.
    void SetCurMaxScreenSize(int value);
    /// True is landscape, and false portrait.
    void RotateScreen(bool isReversal);
    void InitNotchScreen();

    void Vibrate();
    /// The free storage in bytes.
    int64_t getSDAvailableSize() const;
    std::string getLanguage() const;
    void GetPkgSize(GetPkgSizeDelegate pkgDelegate, std::string_view pack);
    void SetTextToClipboard(std::string_view content);
    void CustomCallFunction(std::string_view funStr);

    /// Starts reading a packaged file, named by its path among the packaged files.
    void StartReadAssetFile(std::string_view fileName);
    /// 1 when it has been read, -1 when the package lacks it, anything else meanwhile.
    int CheckAssetHasLoad(std::string_view fileName);
    /// Takes the bytes over from the native side; null when that has none.
    BytesPtr GetAssetByte(std::string_view fileName);
    void ClearOneAssetByte(std::string_view fileName);
    void ClearAllAssetByte();

    int _curMaxScreenSize = 1400;

private:
    std::string _appPackageVersion;
    std::string _appPackageName;
    std::string _openudid;
    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace zorva
