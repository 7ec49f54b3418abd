/*
 * Runs a hot update in two steps that share `_list`. HasServerResfresh fetches the version text
 * and, if an update is needed, the compared list; StartVersionResfresh then downloads that list
 * and ends the update through ResUpdate. The callbacks and counters of the run are members,
 * because the handlers given to the download queue use them long after the call has returned. A
 * failed download or a failed end goes through Fail, which logs it, tells the error callback and
 * shows an alert that can restart the game.
 */
#include "resources/update/ResManager.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/scene/Timers.h"
#include "resources/ResourceHost.h"
#include "resources/download/DownQueuest.h"
#include "resources/update/AsynProgressVO.h"
#include "resources/update/ResUpdate.h"
#include "resources/version/GameVersion.h"

namespace zorva {
namespace {

constexpr float CompletionDelay = 2;

template <class... Arguments>
void CallIfSet(const Callback& callback, const Arguments&... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

void ResManager::Describe(TypeBuilder<ResManager>& type) {
    type.StaticProperty("instance", [] { return &instance(); })
        .Field("resIPAddress", &ResManager::resIPAddress)
        .Method("Init", &ResManager::Init)
        .Method("CheckServerVersion", &ResManager::CheckServerVersion, {Value()})
        .Method("HasServerResfresh", &ResManager::HasServerResfresh)
        .Method("StartVersionResfresh", &ResManager::StartVersionResfresh, {Value(), Value()});
}

ResManager& ResManager::instance() {
    return engine::Engine::Get<ResManager>();
}

void ResManager::Init() {
    // Without a list, a StartVersionResfresh that sees a newer server version reports an error
    // until HasServerResfresh has stored one again. The address is kept.
    _completeBack = _processBack = _errorBack = nullptr;
    _list.reset();
    _curUpdateResNum = _totalUpdateResNum = 0;
    _downQueuest.reset();
}

void ResManager::CheckServerVersion(const std::string& resIP, const Callback& complete, const Callback& error) {
    if (resIP.empty()) return CallIfSet(complete, false, 0);
    resIPAddress = resIP;
    RequestVersionFile(
        resIP + GameVersion::VERSION_TIME_NAME,
        [complete](std::string_view text) { CallIfSet(complete, GameVersion::instance().GetNeedServerDown(text), 0); },
        [error](const std::string& failure) { CallIfSet(error, LabelError("version:", failure)); });
}

void ResManager::HasServerResfresh(const std::string& resIP, const Callback& action) {
    if (resIP.empty()) return CallIfSet(action, false, 0);
    resIPAddress = resIP;
    ResUpdate::instance().GetServerVersionTime(
        resIP + GameVersion::VERSION_TIME_NAME,
        [this, resIP, action](std::string_view text) { OnVersionText(resIP, text, action); });
}

void ResManager::OnVersionText(const std::string& resIP, std::string_view text, const Callback& action) {
    // Stored first, as both the check below and GetServerVersion, which builds the list's file
    // name from it, depend on this value.
    GameVersion::instance().serverVersionTime = text;
    if (!GameVersion::instance().isNeedServerDown()) return CallIfSet(action, false, 0);
    ResUpdate::instance().GetServerVersion(resIP + GameVersion::VERSION_NAME, [this, action](const ResVOMap& files) {
        // An empty map still counts as a list: it says that the comparison ran and found nothing
        // to fetch.
        _list = files;
        CallIfSet(action, true, ReportedSize(files));
    });
}

void ResManager::StartVersionResfresh(const std::string& resIP, const Callback& complete, const Callback& process,
                                      const Callback& error) {
    resIPAddress = resIP;
    _completeBack = complete;
    _processBack = process;
    _errorBack = error;
    if (resIP.empty() || !GameVersion::instance().isNeedServerDown()) return CallIfSet(complete);
    // A list alone is not enough. If a later check stored a newer serverVersionTime but its list
    // could not be fetched, `_list` still belongs to the earlier version, and IsCompared tells so.
    if (!_list || !ResUpdate::instance().IsCompared())
        return ReportError("the server's version list has not been fetched");
    if (!_list->empty()) return StartDownloads(resIP);
    // With nothing to fetch there may still be dropped files to delete and a version to stamp.
    // When this returns false, Fail has already told the error callback.
    if (EndUpdate()) CallIfSet(complete);
}

void ResManager::StartDownloads(const std::string& resIP) {
    _curUpdateResNum = 0;
    _totalUpdateResNum = static_cast<int>(_list->size());
    _downQueuest = std::make_shared<DownQueuest>(false);  // A new one, as a queue that has failed never ends.
    _downQueuest->OnStartDownAssets(
        resIP, *_list, [this](const ResCompleteVO& state, DownRequest*) { OnFileComplete(state.isEnd); },
        [this](DownRequest&, float value, int total) { OnProgress(value, total); },
        [this](DownRequest& request, const RequestErorr& error) {
            Fail(fmt::format("{},error:{}", request.requestURL, error.error()));
        });
}

void ResManager::OnProgress(float value, int total) const {
    if (!_processBack) return;
    const auto progress = std::make_shared<AsynProgressVO>();
    progress->allAsynNum = _totalUpdateResNum;
    progress->curCompleteAsynNum = _curUpdateResNum;
    progress->curAsynCompleteProgress = value;
    progress->curAsynTotalProgress = static_cast<float>(total);
    _processBack(progress);
}

void ResManager::OnFileComplete(bool isLast) {
    ++_curUpdateResNum;
    // EndUpdate runs for the last file only. The callback is looked up when the timer fires, so an
    // Init during the delay leaves nothing to call.
    if (isLast && EndUpdate()) engine::timers::After(CompletionDelay, [this] { CallIfSet(_completeBack); });
}

bool ResManager::EndUpdate() {
    ResUpdate& update = ResUpdate::instance();
    // HotUpdateEnd stamps serverVersionTime as it is now. Had another check replaced it during the
    // downloads, the stamp would name a version whose files were not the ones fetched.
    if (!update.IsCompared()) {
        Fail("the server's version has changed meanwhile");
    } else if (!update.HotUpdateEnd()) {
        Fail("the version files could not be written");
    } else {
        return true;
    }
    return false;
}

void ResManager::ReportError(const std::string& reason) const {
    engine::RunGuarded("The error callback of the hot update",
                       [&] { CallIfSet(_errorBack, std::make_shared<AsynErrorVO>("热更新资源下载失败：" + reason)); });
}

void ResManager::Fail(const std::string& reason) const {
    engine::Console::LogWarning("热更新资源下载失败：" + reason);  // Also when no script listens for it.
    ReportError(reason);
    ResourceHost& host = ResourceHost::Current();
    host.CallAlertWindow(host.GetResourcesLanguage("hotUpdateError"), host.GetResourcesLanguage("loading5"),
                         [] { ResourceHost::Current().RestartGame(); }, {});
}

}  // namespace zorva
