/*
 * Keeps the program's folders as strings of the process and the request to quit as an engine
 * service. The folders therefore outlast an engine, while the request starts out empty in each new
 * one. Quit itself ends nothing: it records the exit code for whoever asks GetQuitRequest.
 */
#include "engine/device/Application.h"

#include <filesystem>

#include "base/TypeBuilder.h"
#include "engine/Engine.h"

namespace zorva::engine {
namespace {

std::string dataPath;
std::string persistentDataPath;

struct QuitRequest {
    std::optional<int> exitCode;
};

std::string ToFolder(const std::string& path) {
    // An empty path stays empty and is not resolved against the working directory.
    if (path.empty()) return path;
    std::string folder = std::filesystem::absolute(path).lexically_normal();
    // Turns "/data/app/" into "/data/app", since callers append a part that begins with a slash.
    // The size check keeps the root "/" whole.
    if (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    return folder;
}

}  // namespace

void Application::SetFolders(const std::string& package, const std::string& storage) {
    dataPath = ToFolder(package);
    persistentDataPath = ToFolder(storage);
}

const std::string& Application::GetDataPath() {
    return dataPath;
}

std::string Application::GetStreamingAssetsPath() {
    return dataPath + "/StreamingAssets";
}

const std::string& Application::GetPersistentDataPath() {
    return persistentDataPath;
}

void Application::Quit(int exitCode) {
    std::optional<int>& request = Engine::Get<QuitRequest>().exitCode;
    if (!request) request = exitCode;
}

std::optional<int> Application::GetQuitRequest() {
    return Engine::Get<QuitRequest>().exitCode;
}

void Application::Describe(TypeBuilder<Application>& type) {
    type.StaticProperty("dataPath", &GetDataPath)
        .StaticProperty("streamingAssetsPath", &GetStreamingAssetsPath)
        .StaticProperty("persistentDataPath", &GetPersistentDataPath)
        .StaticField("targetFrameRate", &targetFrameRate)
        .StaticMethod("Quit", &Quit, {0});
}

}  // namespace zorva::engine
