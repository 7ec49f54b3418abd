#pragma once

#include <optional>
#include <string>

namespace zorva {
template <class T>
class TypeBuilder;
}

namespace zorva::engine {

/// The running program: its folders, its frame cap and its end. Folders are absolute and have no closing slash; they
/// are set before the first frame and may then be read from any thread.
class Application {
public:
    static void Describe(TypeBuilder<Application>& type);

    /// `package` holds what ships with the app and `storage` what it writes. Nothing is checked or created.
    static void SetFolders(const std::string& package, const std::string& storage);
    /// The package.
    static const std::string& GetDataPath();
    /// "StreamingAssets" in the package: the packaged files.
    static std::string GetStreamingAssetsPath();
    /// The storage.
    static const std::string& GetPersistentDataPath();

    /// Ends the program once this frame is over. The first request's exit code holds.
    static void Quit(int exitCode = 0);
    /// The exit code, once an end has been asked for in the current engine.
    static std::optional<int> GetQuitRequest();

    /// The most frames per second; 60 at 0 or below.
    static inline int targetFrameRate = -1;
};

}  // namespace zorva::engine
