#pragma once

#include <functional>
#include <string>

namespace zorva {

enum class PlatformGroup { Desktop, Ios, Android, Other };

/// Where the app and its files are. The start-up code fills it in from the engine, before any other thread runs.
struct AppLocation {
    static const AppLocation& Current();
    /// Also points `PersistentFileUtil` at `persistentDataPath`.
    static void Set(AppLocation location);

    PlatformGroup platform = PlatformGroup::Other;
    /// The app's data folder; on Android its package file.
    std::string dataPath;
    std::string persistentDataPath;
    /// The folder of the packaged files.
    std::string streamingAssetsPath;
    /// Whether a path names a packaged file. The resource layer keeps that list; without it none does.
    std::function<bool(const std::string& path)> isPackaged;
};

}  // namespace zorva
