#pragma once

#include <optional>

#include "base/Callback.h"
#include "resources/version/ResVO.h"

namespace zorva {

class DownQueuest;
class DownRequest;

/// The hot update, as the scripts drive it. `resIP` is the server's base address, to which file names are appended as
/// they are. Main thread only; the engine owns it.
class ResManager : public Object {
public:
    static void Describe(TypeBuilder<ResManager>& type);
    static ResManager& instance();

    /// At every start: forgets the last check and any run.
    void Init();

    /// Fetches the version text only, and calls `complete(needDown, 0)` or `error(text)`.
    void CheckServerVersion(const std::string& resIP, const Callback& complete, const Callback& error);
    /// Also fetches and compares the list, and calls `action(hasUpdate, totalSize)`. After a failure it sends the event
    /// "GAME_UPDATE_ERROR" instead.
    void HasServerResfresh(const std::string& resIP, const Callback& action);
    /// Downloads what that check found, and ends the update: `complete()`, `process(AsynProgressVO)`,
    /// `error(AsynErrorVO)`. The new files are in use after the next restart.
    void StartVersionResfresh(const std::string& resIP, const Callback& complete, const Callback& process,
                              const Callback& error);

    /// Also where on-demand downloads come from.
    std::string resIPAddress;

private:
    void OnVersionText(const std::string& resIP, std::string_view text, const Callback& action);
    void StartDownloads(const std::string& resIP);
    void OnProgress(float value, int total) const;
    void OnFileComplete(bool isLast);
    /// Tells whether the update could be ended.
    bool EndUpdate();
    void ReportError(const std::string& reason) const;
    void Fail(const std::string& reason) const;

    Callback _completeBack;
    Callback _processBack;
    Callback _errorBack;
    /// The files to fetch, once a list has been compared.
    std::optional<ResVOMap> _list;
    int _curUpdateResNum = 0;
    int _totalUpdateResNum = 0;
    std::shared_ptr<DownQueuest> _downQueuest;
};

}  // namespace zorva
