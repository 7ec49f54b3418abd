#pragma once

#include <string>
#include <string_view>

#include "base/Value.h"
#include "core/collections/SyncQueue.h"

namespace zorva {

/// Copies files out of the app's package, which on a phone is no folder, and knows which files it holds. Main thread
/// only; its state lasts as long as the engine.
struct StreamingAssetsCopyUtil {
    /// The results of the copies, as JSON objects of "fileName", "targetFileName", "errorMessage" and "errorStack".
    static SyncQueue<std::string>& queue();

    /// Returns at once; the native side copies.
    static void CopyFile(const std::string& fileName, const std::string& targetFileName);
    static void WriteFileFromStreamingAssetCall(const Value& pSelf, std::string_view eventType, const ListPtr& args);
    /// 0..1, or -1 when the native side does not know.
    static float GetCopyFileProgress(const std::string& fileName);

    /// The copy for platforms without that bridge, done inside the call. The job has "oriFile", "targetFileName",
    /// "fileName" and "callBack", which gets the result as a table.
    static void EditorAndIOSCopyFile(const Table& job);
    // Callbacks for it, which queue the result.
    static void EditorCopyComplete(const TablePtr& result);
    static void IOSCopyComplete(const TablePtr& result) { EditorCopyComplete(result); }

    /// Whether the path contains the name of a packaged bundle or sound bank. It is the start-up code's
    /// `AppLocation::isPackaged`.
    static bool FileIsInStreamingAssets(const std::string& filePath);
};

}  // namespace zorva
