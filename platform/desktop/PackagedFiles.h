#pragma once

#include <atomic>
#include <future>
#include <map>
#include <stop_token>

#include "base/Value.h"

namespace zorva {

class NativeSide;

/// The desktop's reads and copies of packaged files, each on a thread of its own. Names are paths below the package's
/// "StreamingAssets"; one that would lead out of it names no file. Owned by the DesktopDevice.
class PackagedFiles : public Object {
public:
    explicit PackagedFiles(NativeSide& side) : side(side) {}
    /// Copies under way stop, without a message.
    ~PackagedFiles() override { stop.request_stop(); }

    /// The names of a folder's own files, joined by "|"; absent when there is no such folder.
    Value GetAllFileFromAssets(const std::string& folder) const;

    void StartReadAssetFile(const std::string& name);
    /// 1, -1 or 0 for read, missing or under way. It starts a read that was not started.
    int CheckAssetHasLoad(const std::string& name);
    BytesPtr GetAssetByte(const std::string& name) const;
    void ClearOneAssetByte(const std::string& name) { reads.erase(name); }
    void ClearAllAssetByte() { reads.clear(); }

    /// The result goes to the Android bridge as the custom message "WriteFileByFileStream".
    void WriteFileByFileStream(const std::string& name, const std::string& target);
    /// 0 for a file whose copy was never started.
    float GetWriteFileProgess(const std::string& name) const;

private:
    struct Copy {
        std::atomic<float> progress = 0;
        std::future<void> work;
    };

    void CopyAndReport(const std::string& name, const std::string& target, std::atomic<float>& progress) const;
    void CopyFile(const std::string& name, const std::string& target, std::atomic<float>& progress) const;

    NativeSide& side;
    std::stop_source stop;
    std::map<std::string, std::shared_future<BytesPtr>> reads;
    std::map<std::string, Copy> copies;
};

}  // namespace zorva
