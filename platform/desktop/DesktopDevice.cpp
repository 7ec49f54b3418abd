/*
 * Plays the part of the native side on a desktop, by registering classes under the native names
 * with functions written here. The player, utility and framework classes answer from the system or
 * do nothing, while the SDK, crash reporter, push and analytics classes log what they have no
 * function for. A restart takes two steps: "DoRestart" sets a flag and quits, and
 * `RestartIfRequested` then starts the program anew.
 */
#include "platform/desktop/DesktopDevice.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cstring>

#include "base/Numbers.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "core/files/File.h"
#include "core/json/Guid.h"
#include "engine/device/AppIdentity.h"
#include "engine/device/Application.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Console.h"
#include "engine/device/Preferences.h"
#include "engine/device/SystemInfo.h"
#include "platform/bridges/AndroidFrameWorkManager.h"
#include "platform/native/NativeSide.h"

namespace zorva {
namespace {

using namespace engine;

// Set by `Restart` and read by `RestartIfRequested`, so the wish outlasts the engine's quitting.
bool isRestartRequested = false;

/// Logs a call of any function that is not defined.
class RecordingClass final : public NativeClass {
public:
    using NativeClass::NativeClass;

    // A defined function runs as usual. Any other leaves one log line, with tables written as
    // JSON, and gives an empty value.
    Value Call(std::string_view function, const List& arguments) override {
        if (IsDefined(function)) return NativeClass::Call(function, arguments);
        std::vector<std::string> texts;
        for (const Value& each : arguments)
            texts.push_back(each.IsTable() ? ObjectToJsonString(each) : each.ToString());
        Console::Log(fmt::format("{}.{}({})", ToString(), function, Join(texts, ", ")));
        return {};
    }
};

template <class Class = NativeClass>
NativeClass& AddClass(NativeSide& side, const char* name) {
    // The reference returned below relies on `side` keeping the object, because this local pointer
    // ends with the function.
    const auto added = std::make_shared<Class>(name);
    side.SetClass(name, added);
    return *added;
}

void DoNothing() {}

/// Random, and then kept with the storage.
std::string DeviceId() {
    constexpr std::string_view key = "OpenUDID";
    // The id is made only when none is stored, so later calls return the same one. A GUID of 36
    // characters loses its 4 dashes and leaves 32.
    if (!Preferences::HasKey(key)) Preferences::SetString(key, ReplaceAll(Guid::NewGuid().ToString(), "-", ""));
    return Preferences::GetString(key);
}

std::string LanguageAndCountry() {
    const auto [language, country] = SystemInfo::GetLocale();
    // "en" and "US" give "en-US"; without a country the language stands alone.
    return country.empty() ? language : language + "-" + country;
}

int Kilobytes(const std::string& table, std::string_view name) {
    // The kernel writes values such as "2048 kB", so the unit is cut off before parsing. A value
    // that cannot be parsed gives -1.
    return TryParseInt32(ReplaceAll(ReadKernelValue(table, name), "kB", "")).value_or(-1);
}

/// The machine's available and total memory, in MB.
ListPtr MemoryThreshold() {
    const auto megabytes = [](std::string_view name) { return Kilobytes("/proc/meminfo", name) / 1024.0f; };
    return MakeList({megabytes("MemAvailable"), megabytes("MemTotal")});
}

/// This process's proportional and resident memory, in kB.
ListPtr PssInfo() {
    const std::string table = "/proc/self/smaps_rollup";
    return MakeList({Kilobytes(table, "Pss"), Kilobytes(table, "Rss")});
}

int64_t FreeStorage() {
    struct statvfs disk {};
    if (statvfs(Application::GetPersistentDataPath().c_str(), &disk) != 0) return 0;
    // Counts the blocks open to ordinary users, not those reserved for root. With 1000 blocks of
    // 4096 bytes the answer is 4096000.
    return static_cast<int64_t>(disk.f_bavail * disk.f_frsize);
}

int64_t FolderSize(const std::string& folder) {
    int64_t size = 0;
    // An entry that does not exist when its turn comes, such as a file just deleted, counts as 0
    // and is not asked for its length.
    for (const std::string& file : Directory::GetFiles(folder)) size += File::Exists(file) ? File::Length(file) : 0;
    for (const std::string& inner : Directory::GetDirectories(folder)) size += FolderSize(inner);
    return size;
}

void Restart() {
    // The flag is set before quitting, so it is already up whenever the shutdown gets to
    // `RestartIfRequested`.
    isRestartRequested = true;
    Application::Quit();
}

void DefineDeviceFunctions(NativeClass& utility) {
    for (const char* name : {"Init", "InitOpenUDID", "hideBottomUIMenu", "HideSplash", "OpenAlbum"}) {
        utility.Define(name, DoNothing);
    }
    utility.Define("GetOpenUDID", DeviceId)
        .Define("GetVersionCode", [] { return AppIdentity::Current().versionCode; })
        .Define("getParentPackageName", [] { return AppIdentity::Current().identifier; })
        .Define("GetLanguageAndCountry", LanguageAndCountry)
        .Define("GetMemoryThreshold", MemoryThreshold)
        .Define("GetPssInfo", PssInfo)
        .Define("GetNotchWidth", [] { return 0; })
        .Define("Exit", [] { Application::Quit(); })
        .Define("DoRestart", Restart);
}

void DefineFrameworkFunctions(NativeClass& framework) {
    const auto reportSize = [](std::string_view package) {
        const bool isThisApp = package == AppIdentity::Current().identifier;
        const int64_t size = isThisApp ? FolderSize(Application::GetDataPath()) : 0;
        // The size goes back as a message in decimal text, which is what `getPkgSizeBack` takes.
        // For a package other than this app it is 0.
        NativeSide::Current().PostMessage(AndroidFrameWorkManager::ObjectName, "getPkgSizeBack", std::to_string(size));
    };
    framework.Define("init", DoNothing)
        .Define("Vibrate", DoNothing)
        .Define("getSDAvailableSize", FreeStorage)
        .Define("getLanguage", [] { return SystemInfo::GetLocale().language; })
        .Define("getPkgSize", reportSize);
}

}  // namespace

DesktopDevice::DesktopDevice(NativeSide& side) : files(side) {
    AddClass(side, NativeClassName::Player)
        .Define("currentActivity", [] { return "Desktop"; })
        .Define("setPrimaryClip", &Clipboard::SetText);

    NativeClass& utility = AddClass(side, NativeClassName::Utility);
    DefineDeviceFunctions(utility);
    DefineFileFunctions(utility);
    DefineFrameworkFunctions(AddClass(side, NativeClassName::Framework));

    // The two functions defined here give fixed answers; other calls to the SDK end up in the log.
    AddClass<RecordingClass>(side, NativeClassName::PublisherSdk)
        .Define("GetGoogleAdvertisingId", [] { return "unknow"; })
        .Define("GetHealthTips", [] { return ""; });
    for (const char* name : {NativeClassName::CrashReporter, NativeClassName::Push, NativeClassName::Analytics}) {
        AddClass<RecordingClass>(side, name);
    }
}

void DesktopDevice::DefineFileFunctions(NativeClass& utility) {
    // These functions are bound to the address of `files`, so this object must stay alive and in
    // place as long as they can be called.
    utility.Define("GetAllFileFromAssets", {&files, &PackagedFiles::GetAllFileFromAssets})
        .Define("StartReadAssetFile", {&files, &PackagedFiles::StartReadAssetFile})
        .Define("CheckAssetHasLoad", {&files, &PackagedFiles::CheckAssetHasLoad})
        .Define("GetAssetByte", {&files, &PackagedFiles::GetAssetByte})
        .Define("ClearOneAssetByte", {&files, &PackagedFiles::ClearOneAssetByte})
        .Define("ClearAllAssetByte", {&files, &PackagedFiles::ClearAllAssetByte})
        .Define("WriteFileByFileStream", {&files, &PackagedFiles::WriteFileByFileStream})
        .Define("GetWriteFileProgess", {&files, &PackagedFiles::GetWriteFileProgess});
}

void DesktopDevice::RestartIfRequested(char** argv) {
    if (!isRestartRequested) return;
    // execvp replaces the process without flushing the C streams, so output still in their buffers
    // would be lost.
    std::fflush(nullptr);
    // On success this does not return, and neither destructors nor exit handlers run, so anything
    // to be saved must be saved before. The line below is reached only on failure.
    execvp(argv[0], argv);
    Throw<IoError>("The restart failed: {}", std::strerror(errno));
}

}  // namespace zorva
