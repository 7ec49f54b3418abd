#include "platform/desktop/PackagedFiles.h"

#include "core/files/File.h"
#include "core/json/JSONNode.h"
#include "core/log/ErrorTrace.h"
#include "engine/device/Application.h"
#include "platform/bridges/AndroidBright.h"
#include "platform/native/NativeSide.h"

namespace zorva {
namespace {

std::string PathOf(const std::string& name) {
    if (Contains("/" + name + "/", "/../")) Throw<IoError>("\"{}\" is not in the package", name);
    return engine::Application::GetStreamingAssetsPath() + "/" + name;
}

BytesPtr ReadOrNull(const std::string& name) {
    try {
        return MakeBytes(File::ReadAllBytes(PathOf(name)));
    } catch (const IoError&) {
        return nullptr;
    }
}

bool IsReady(const std::shared_future<BytesPtr>& read) {
    return read.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

Value PackagedFiles::GetAllFileFromAssets(const std::string& folder) const {
    if (!Directory::Exists(PathOf(folder))) return {};
    std::vector<std::string> names;
    for (const std::string& path : Directory::GetFiles(PathOf(folder))) names.emplace_back(Path::GetFileName(path));
    return Join(names, "|");
}

void PackagedFiles::StartReadAssetFile(const std::string& name) {
    if (!reads.contains(name)) reads[name] = std::async(std::launch::async, ReadOrNull, name);
}

int PackagedFiles::CheckAssetHasLoad(const std::string& name) {
    StartReadAssetFile(name);
    if (!IsReady(reads.at(name))) return 0;
    return reads.at(name).get() ? 1 : -1;
}

BytesPtr PackagedFiles::GetAssetByte(const std::string& name) const {
    return reads.contains(name) && IsReady(reads.at(name)) ? reads.at(name).get() : nullptr;
}

void PackagedFiles::WriteFileByFileStream(const std::string& name, const std::string& target) {
    Copy& copy = copies[name];
    copy.work = {};  // Waits for an earlier copy of this file.
    copy.progress = 0;
    copy.work = std::async(std::launch::async, [=, this, &copy] { CopyAndReport(name, target, copy.progress); });
}

float PackagedFiles::GetWriteFileProgess(const std::string& name) const {
    return copies.contains(name) ? copies.at(name).progress.load() : 0;
}

void PackagedFiles::CopyAndReport(const std::string& name, const std::string& target,
                                  std::atomic<float>& progress) const {
    std::string message;
    std::string stack;
    try {
        CopyFile(name, target, progress);
    } catch (const std::exception& error) {
        message = error.what();
        stack = ErrorTrace(error);
    }
    if (stop.stop_requested()) return;

    JSONNode result = JSONObject();
    result.Set("fileName", name);
    result.Set("targetFileName", target);
    result.Set("errorMessage", message);
    result.Set("errorStack", stack);
    side.PostMessage(AndroidBright::ObjectName, "CustomEvent", "WriteFileByFileStream_" + result.ToString());
}

void PackagedFiles::CopyFile(const std::string& name, const std::string& target, std::atomic<float>& progress) const {
    FileStream from(PathOf(name), FileStream::Mode::Read);
    Directory::CreateParentOf(target);
    FileStream to(target, FileStream::Mode::Replace);

    const auto length = static_cast<double>(from.Length());
    double copied = 0;
    ByteArray buffer(FileStream::ChunkSize);
    for (ByteSpan piece = from.Read(buffer); !piece.empty() && !stop.stop_requested(); piece = from.Read(buffer)) {
        to.Write(piece);
        copied += static_cast<double>(piece.size());
        progress = static_cast<float>(copied / length);
    }
    progress = 1;
}

}  // namespace zorva
