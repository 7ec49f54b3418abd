#pragma once

#include "resources/update/VersionRequest.h"
#include "resources/version/ResText.h"

namespace zorva {

/// Keeps the installed version list, compares it with the server's, and ends a hot update. Main thread only, but for
/// the list itself; the engine owns it.
class ResUpdate {
public:
    using ListHandler = std::function<void(const ResVOMap& filesToFetch)>;

    static ResUpdate& instance();

    /// Forgets the list and the last comparison.
    void Init();
    ResText& resText() { return _resText; }
    void InitPersistentVersionData(std::string_view text) { _resText.SetData(text); }
    void AddResVO(const ResVO& record) { _resText.AddResVO(record); }
    void AddNotABResVO(const ResVO& record) { _resText.AddNotABResVO(record); }
    /// Reloads the current records from the list.
    void UpdateCurVersioConfig();
    /// At once, or else through the write worker. False when a write at once has failed.
    bool SaveVersionFile(bool isRightNow);

    // After a failure these send "GAME_UPDATE_ERROR" and call nobody back.
    void GetServerVersionTime(const std::string& url, TextHandler complete);
    /// Fetches the list of the server's version, and compares it. A list that is malformed, or that names a file where
    /// none may go, is a failure and changes nothing.
    void GetServerVersion(const std::string& serverVersionPath, ListHandler back);

    /// Finds what to fetch and what to delete. On-demand records go straight into the list, and lose a stale file.
    void CheckHotUpdateRes();
    const ResVOMap& resList() const { return _resList; }
    /// Whether the last comparison was with the list of the server's version as it is known now.
    bool IsCompared() const;
    /// Deletes the dropped files, saves the list and stamps the version. False when that could not be written.
    bool HotUpdateEnd();

private:
    void OnServerList(const std::string& url, std::string_view text, const std::string& versionTime,
                      const ListHandler& back);
    void Compare(const ResVOPtr& server, const ResVOPtr* current);
    void ResetDeleteFile();
    void DeleteListedFiles() const;

    ResText _resText;
    ResVOMap _resList;
    /// The installed records whose files go: changed on-demand ones, and those that the server has dropped.
    std::vector<ResVOPtr> _delList;
    std::optional<std::string> comparedVersionTime;
};

}  // namespace zorva
