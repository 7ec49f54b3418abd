#include "resources/update/ResUpdate.h"

#include "core/PathData.h"
#include "core/files/PersistentFileUtil.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "resources/download/ServerUrl.h"
#include "resources/files/DecompressionAndWriteFileUtil.h"
#include "resources/files/InstalledFiles.h"
#include "resources/version/GameVersion.h"

namespace zorva {
namespace {

constexpr char UnknownHostText[] = "Unable to resolve host";

// The two labels look swapped, but the scripts know them so.
void ReportTextFailure(const std::string& error) {
    if (Contains(error, UnknownHostText)) return SendUpdateError("-10");
    SendUpdateError(Contains(error, "Connection time out") ? "-9" : LabelError("version:", error));
}

void ReportListFailure(const std::string& error) {
    SendUpdateError(Contains(error, UnknownHostText) ? "-11" : LabelError("versionTime:", error));
}

template <class Entry>
void CheckEntries(const std::vector<std::optional<Entry>>& entries) {
    for (const std::optional<Entry>& entry : entries) {
        if (!entry) throw FormatError("the list has a null entry");
        if (!InstalledFiles::IsSafe(ResVO(*entry, false))) {
            Throw<FormatError>("the file name of \"{}\" is not allowed", entry->pathName);
        }
    }
}

/// Strict, because a list that read as empty would have every installed file deleted.
Serialization ReadServerList(std::string_view text) {
    Serialization list = Serialization::Parse(text);
    if (!list.hasABList) throw FormatError("the list has no abList");
    CheckEntries(list.abList);
    CheckEntries(list.notABList);
    return list;
}

void ForEachServerRecord(const auto& visit) {
    const GameVersion& lists = GameVersion::instance();
    for (const auto& [name, record] : lists.ServerBundles()) visit(record);
    for (const auto& [name, record] : lists.ServerFiles()) visit(record);
}

bool IsDropped(const ResVO& record) {
    const GameVersion& lists = GameVersion::instance();
    return record.isCustomAsset ? !lists.ServerFiles().Contains(record.name)
                                : !lists.ServerBundleRecords().Find(record.name);
}

}  // namespace

ResUpdate& ResUpdate::instance() {
    return engine::Engine::Get<ResUpdate>();
}

void ResUpdate::Init() {
    _resList.Clear();
    _delList.clear();
    comparedVersionTime.reset();
    _resText.SetData("");
}

void ResUpdate::UpdateCurVersioConfig() {
    GameVersion::instance().InitCurVersionVO(_resText.text());
}

bool ResUpdate::SaveVersionFile(bool isRightNow) {
    if (isRightNow) return _resText.Save(InstalledFiles::ListPath());
    DecompressionAndWriteFileUtil::instance().AddVersionSave(_resText.text());
    return true;
}

void ResUpdate::GetServerVersionTime(const std::string& url, TextHandler complete) {
    RequestVersionFile(url, std::move(complete), ReportTextFailure);
}

void ResUpdate::GetServerVersion(const std::string& serverVersionPath, ListHandler back) {
    const std::string versionTime = GameVersion::instance().serverVersionTime;
    const std::string suffix = fmt::format("_{}.txt", GameVersion::vesionForNum(versionTime));
    const std::string url = ReplaceAll(serverVersionPath, ".txt", suffix);
    RequestVersionFile(
        url,
        [this, url, versionTime, back = std::move(back)](std::string_view text) {
            OnServerList(url, text, versionTime, back);
        },
        ReportListFailure);
}

void ResUpdate::OnServerList(const std::string& url, std::string_view text, const std::string& versionTime,
                             const ListHandler& back) {
    // A list that would build more than an honest one of its size fails as a body over its limit does.
    const size_t reading = Serialization::ReadingBytes(text), limit = Serialization::MaxReadingBytes(text.size());
    if (reading > limit) {
        const std::string error =
            fmt::format("The list would take {} bytes to read, above the limit of {} bytes", reading, limit);
        LogGivenUp(url, error);
        return ReportListFailure(error);
    }
    try {
        const Serialization list = ReadServerList(text);
        GameVersion::instance().SetServerList(&list);
    } catch (const Error& error) {
        return SendUpdateError(LabelError("versionTime:", error.what()));
    }
    UpdateCurVersioConfig();
    CheckHotUpdateRes();
    comparedVersionTime = versionTime;
    back(_resList);
}

bool ResUpdate::IsCompared() const {
    return comparedVersionTime == GameVersion::instance().serverVersionTime;
}

void ResUpdate::CheckHotUpdateRes() {
    _resList.Clear();
    _delList.clear();
    const GameVersion& lists = GameVersion::instance();
    BundleRecords::Walk currentBundles(lists.CurBundleRecords());
    ForEachServerRecord([&](const ResVOPtr& server) {
        Compare(server,
                server->isCustomAsset ? lists.CurFiles().Find(server->name) : currentBundles.Find(server->name));
    });
    DeleteListedFiles();
    ResetDeleteFile();
}

// Runs for every record of a hot update: it copies no shared pointer unless it keeps one.
void ResUpdate::Compare(const ResVOPtr& server, const ResVOPtr* current) {
    const bool isChanged = !current || (*current)->abHashStr() != server->abHashStr();
    if (server->dynamic()) {
        if (isChanged || (*current)->md5 != server->md5) _resText.Add(*server);
        if (isChanged && current) _delList.push_back(*current);
    } else if (isChanged || !((*current)->isStreamingFile() || (*current)->isPersistentFile())) {
        _resList[server->name] = server;
    }
}

// The current bundles, then the current plain files, walked in place. Their records leave the saved list only at the
// end of the update, in `HotUpdateEnd`.
void ResUpdate::ResetDeleteFile() {
    const GameVersion& lists = GameVersion::instance();
    BundleRecords::Walk serverBundles(lists.ServerBundleRecords());
    for (const ResVOMap* records : {&lists.CurBundles(), &lists.CurFiles()}) {
        for (const auto& [name, current] : *records) {
            const bool isDropped = current->isCustomAsset ? !lists.ServerFiles().Contains(current->name)
                                                          : !serverBundles.Find(current->name);
            if (isDropped) _delList.push_back(current);
        }
    }
}

void ResUpdate::DeleteListedFiles() const {
    if (_delList.empty()) return;
    ResVOMap byFile;
    for (const ResVOPtr& record : _delList) byFile[record->LocalPath()] = record;
    // A bundle that has only changed its resource path looks dropped, while its file is the fresh one.
    ForEachServerRecord([&](const ResVOPtr& server) {
        if (!server->dynamic()) byFile.Remove(server->LocalPath());
    });
    for (const auto& [path, record] : byFile) InstalledFiles::Delete(*record);
}

bool ResUpdate::HotUpdateEnd() {
    DeleteListedFiles();
    // A dropped record leaves the list only now, after its file. The run saves the list after each file it writes,
    // so a record taken out during the comparison would be gone from the saved list of an update cut short, while its
    // file stayed; the next check must find it again to delete it.
    for (const ResVOPtr& record : std::exchange(_delList, {})) {
        if (!IsDropped(*record)) continue;
        record->isCustomAsset ? _resText.RemoveNotABResVO(*record) : _resText.RemoveResVO(*record);
    }
    PersistentFileUtil::DeleteFile(PathData::URL_COMPRESS_ASSET);
    if (!SaveVersionFile(true)) return false;
    UpdateCurVersioConfig();
    if (!GameVersion::SaveVersionTime(GameVersion::instance().serverVersionTime)) return false;
    engine::Console::Log("热更新完毕");
    return true;
}

}  // namespace zorva
