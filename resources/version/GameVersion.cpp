/*
 * Keeps three version lists, the packaged, the current and the server's, each as bundle records
 * plus a map of plain files, and answers look-ups on them. InitGameVersionConfig fills the first
 * two at the start: it reads the version texts, decides whether the installation has to be wiped,
 * and then loads the installed list or builds one from the package. ResUpdate later sets the
 * server's list and reloads the current one. ResUpdate also holds the list that is saved to disk,
 * so a new current bundle has to be added in both places.
 */
#include "resources/version/GameVersion.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/PathData.h"
#include "core/PredefineUtil.h"
#include "core/files/PersistentFileUtil.h"
#include "core/log/ErrorTrace.h"
#include "core/log/LogManager.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "resources/AssetManager.h"
#include "resources/ResourceHost.h"
#include "resources/TypeAB.h"
#include "resources/files/InstalledFiles.h"
#include "resources/files/PackagedText.h"
#include "resources/unpack/DecompressPackageFileManager.h"
#include "resources/update/ResUpdate.h"
#include "resources/version/UnCompressFile.h"

namespace zorva {
namespace {

using engine::Console;

// Keys the records by path name, so of two entries with the same path the later one wins. A single
// null entry discards the whole list: the caller gets an empty map, not the records converted so
// far. `list` and `caller` serve only the warning.
template <class Entry>
ResVOMap ToRecords(const Serialization& list, const std::vector<std::optional<Entry>>& entries, const char* caller) {
    const UnCompressFile& uncompressed = UnCompressFile::instance();
    ResVOMap records;
    records.Reserve(entries.size());
    for (const std::optional<Entry>& entry : entries) {
        if (!entry) {
            WarnOfNullEntry(fmt::format("GameVersion.{}()", caller), list.ToJson());
            return {};
        }
        // UnCompressFile decides the second argument, so its InitData has to run before any list
        // is converted. Records made earlier do not follow a later change of its data.
        records[entry->pathName] = std::make_shared<ResVO>(*entry, !uncompressed.IsNoCompressFile(entry->pathName));
    }
    return records;
}

// Copies the pointers, not the records: the caller may reorder or shorten the list freely, but a
// change to a record shows in the version list too.
std::vector<ResVOPtr> ToList(const ResVOMap& records) {
    std::vector<ResVOPtr> list;
    for (const auto& [name, record] : records) list.push_back(record);
    return list;
}

// A null record gives an empty string, so the name and path look-ups below need no check of their
// own for an unknown path.
std::string GuidNameOf(const ResVOPtr& record) {
    return record ? record->guidName : "";
}

std::string WwwPathOf(const ResVOPtr& record) {
    return record ? record->wwwPath() : "";
}

}  // namespace

void GameVersion::Describe(TypeBuilder<GameVersion>& type) {
    type.StaticProperty("instance", [] { return &instance(); })
        .StaticField("VERSION_TIME_NAME", &VERSION_TIME_NAME)
        .StaticField("VERSION_NAME", &VERSION_NAME)
        .Field("oldVersionTime", &GameVersion::oldVersionTime)
        .Field("serverVersionTime", &GameVersion::serverVersionTime)
        .Field("curVersionTime", &GameVersion::curVersionTime)
        .Field("resVersionTime", &GameVersion::resVersionTime)
        .Property("isNeedServerDown", &GameVersion::isNeedServerDown)
        .Method("InitGameVersionConfig", &GameVersion::InitGameVersionConfig, {false})
        .Method("IsNewApp", &GameVersion::IsNewApp)
        .Method("GetNeedServerDown", &GameVersion::GetNeedServerDown)
        .Method("GetResourceVersionTime", &GameVersion::GetResourceVersionTime)
        .Method("GetResourceVersion", &GameVersion::GetResourceVersion)
        .Method("InitServerVersionVO", &GameVersion::InitServerVersionVO)
        .Method("InitCurVersionVO", &GameVersion::InitCurVersionVO)
        .Method("AddDeCompressPackageResVO", &GameVersion::AddDeCompressPackageResVO)
        .Method("GetNeedDecompressPackage", &GameVersion::GetNeedDecompressPackage)
        .Method("GetNeedCompressResVOByName", &GameVersion::GetNeedCompressResVOByName)
        .Method("GetCurResVO", &GameVersion::GetCurResVO)
        .Method("GetStreamResVO", &GameVersion::GetStreamResVO)
        .Method("GetServerResVO", &GameVersion::GetServerResVO)
        .Method("GetCurNotABResVO", &GameVersion::GetCurNotABResVO)
        .Method("GetStreamNotABResVO", &GameVersion::GetStreamNotABResVO)
        .Method("GetServerNotABResVO", &GameVersion::GetServerNotABResVO)
        .Method("GetCurResVOKeys", &GameVersion::GetCurResVOKeys)
        .Method("GetCurNotABResVOKeys", &GameVersion::GetCurNotABResVOKeys)
        .Method("GetServerResVOKeys", &GameVersion::GetServerResVOKeys)
        .Method("GetServerNotABResVOKeys", &GameVersion::GetServerNotABResVOKeys)
        .Method("GetResNotABVOList", &GameVersion::GetResNotABVOList)
        .Method("GetCurNotABVOList", &GameVersion::GetCurNotABVOList)
        .Method("GetServerNotABVOList", &GameVersion::GetServerNotABVOList)
        .Method("GetAllVerionInfo", &GameVersion::GetAllVerionInfo)
        .Method("GetResVOByResourcePath", &GameVersion::GetResVOByResourcePath)
        .Method("GetGameResVOByGuid", &GameVersion::GetGameResVOByGuid)
        .Method("GetGameResVOBywwwPath", &GameVersion::GetGameResVOBywwwPath)
        .Method("GetGuidName", &GameVersion::GetGuidName)
        .Method("GetWWWPath", &GameVersion::GetWWWPath)
        .Method("GetGameResVOGuidName", &GameVersion::GetGameResVOGuidName)
        .Method("GetCurResVOWWWPath", &GameVersion::GetCurResVOWWWPath)
        .Method("GetStreamResVOByWWWPath", &GameVersion::GetStreamResVOByWWWPath)
        .Method("GameStartAlertShow", &GameVersion::GameStartAlertShow);

    // Scripts call these on the instance too.
    type.Method("vesionForNum", [](GameVersion&, std::string_view text) { return vesionForNum(text); })
        .Method("GetResourceByVersionTxt", [](GameVersion&) { return GetResourceByVersionTxt(); })
        .Method("ConvertGameVersionString",
                [](GameVersion&, std::string_view text) { return ConvertGameVersionString(text); })
        .Method("ConvertResVO", [](GameVersion&, Serialization* list) { return ConvertResVO(list); })
        .Method("ConvertNotABResVO", [](GameVersion&, Serialization* list) { return ConvertNotABResVO(list); })
        .Method("IsExistVersionTimeInPersistent", [](GameVersion&) { return IsExistVersionTimeInPersistent(); })
        .Method("IsExistVersionInPersistent", [](GameVersion&) { return IsExistVersionInPersistent(); });
}

GameVersion& GameVersion::instance() {
    return engine::Engine::Get<GameVersion>();
}

void GameVersion::InitGameVersionConfig(bool isEditor) {
    // ResUpdate's list is emptied first because BuildListFromPackage adds to it, and
    // UnCompressFile is loaded before the first conversion because ToRecords asks it about every
    // path.
    ResUpdate::instance().Init();
    UnCompressFile::instance().InitData();
    SetServerList(nullptr);
    InitCurVersionVO("");
    ReadVersionTexts();

    // Read before WipeInstallation, which deletes the marker.
    const bool isMarkedForRepair = PersistentFileUtil::IsExistFile(PathData::URL_FIXGAME_FILE);
    Console::Log(fmt::format("安装包版本：{}  当前游戏版本：{}  修复游戏的标识：{}", resVersionTime, curVersionTime,
                             BoolToString(isMarkedForRepair)));
    // Under IS_RESOURCES only the version stamp may be missing; the list file is required either
    // way.
    const bool isComplete =
        (IsExistVersionTimeInPersistent() || PredefineUtil::IS_RESOURCES) && IsExistVersionInPersistent();
    // An installed 1.0.1 under a packaged 1.0.2 gives 100000001 < 100000002 and is wiped. An
    // installed 1.0.3, as after a hot update, is kept unless a file is missing or the repair
    // marker is there.
    _isNewApp = vesionForNum(curVersionTime) < vesionForNum(resVersionTime) || !isComplete || isMarkedForRepair;
    AssetManager::SetSyncLoadAB(!_isNewApp);
    if (_isNewApp) WipeInstallation();

    const std::string packagedText = ReadPackagedList();
    const auto packaged = ConvertGameVersionString(packagedText);
    _resVersionConfigDic = BundleRecords(ConvertResVO(packaged.get()));
    _resNotABVersionConfigDic = ConvertNotABResVO(packaged.get());

    // After a wipe, or under IS_RESOURCES, no installed list is read, and the empty text leads to
    // the package below.
    const bool hasInstalledList = !_isNewApp && !PredefineUtil::IS_RESOURCES;
    const std::string installedText = hasInstalledList ? PersistentFileUtil::ReadFile(InstalledFiles::ListPath()) : "";
    // An installed list that reads as empty is also rebuilt from the package. In the editor the
    // packaged list is taken whole as the current one, with the records that BuildListFromPackage
    // would leave out.
    if (installedText.empty() && !isEditor) return BuildListFromPackage();
    LoadInstalledList(installedText.empty() ? packagedText : installedText);
}

void GameVersion::ReadVersionTexts() {
    if (!PackagedText::Load(PackagedText::VersionTime)) {
        LogManager::instance().LogWarning("资源文件中没有VersionTime 版本文件");
    }
    // Refreshes resVersionTime, which the lines below fall back on when no version stamp is
    // installed.
    GetResourceVersion();
    const bool isInstalled = IsExistVersionTimeInPersistent() && !PredefineUtil::IS_RESOURCES;
    curVersionTime = isInstalled ? PersistentFileUtil::ReadFile(InstalledFiles::VersionTimePath()) : resVersionTime;
    // Filled only while empty, so a second initialisation keeps the version seen first. As this
    // runs before the wipe, an installed 1.0.1 under a packaged 1.0.2 leaves oldVersionTime at
    // 1.0.1 while curVersionTime becomes 1.0.2.
    if (oldVersionTime.empty()) oldVersionTime = curVersionTime;
}

// In this order, a start that is cut short at any point leaves the next one to wipe again.
void GameVersion::WipeInstallation() {
    Console::Log("新安装大包APP");
    InstalledFiles::DeleteAll();
    PersistentFileUtil::DeleteFile(PathData::URL_FIXGAME_FILE);
    // Changes the member only. The stamp on disk is written by SaveVersionTime, which is not
    // called here.
    curVersionTime = resVersionTime;
}

void GameVersion::LoadInstalledList(const std::string& text) {
    try {
        // An unreadable text does not throw here: ConvertGameVersionString catches the parse
        // error, and the current records end up empty. The handler below is for errors that come
        // from the other steps.
        InitCurVersionVO(text);
        ResUpdate::instance().InitPersistentVersionData(text);
    } catch (const Error& error) {
        LogManager& log = LogManager::instance();
        log.LogWarning(fmt::format("Version初始化报错堆栈：{}!!message:{}", ErrorTrace(error), error.what()));
        log.LogWarning("Version初始化报错：" + text);
        ResourceHost::Current().FixGame(true);
    }
}

// Only what can be opened where it lies: the rest joins the list when it is unpacked.
void GameVersion::BuildListFromPackage() {
    DecompressPackageFileManager& package = DecompressPackageFileManager::instance();
    package.InitFileInfo();
    for (const auto& [name, record] : _resVersionConfigDic.All()) {
        // A bundle found in a piece is left out even if it is not zipped itself. Under
        // IS_RESOURCES the pieces are not asked, and only isZip decides.
        const bool isInPiece = !PredefineUtil::IS_RESOURCES && package.GetInfo(name);
        if (!record->isZip() && !isInPiece) AddDeCompressPackageResVO(record);
    }
    // The copied map shares its record objects with the packaged one. It holds the zipped files
    // too, while the loop below puts only the unzipped ones into the list that is saved.
    _curNotABVersionConfigDic = _resNotABVersionConfigDic;
    for (const auto& [name, record] : _curNotABVersionConfigDic) {
        if (!record->isZip()) ResUpdate::instance().AddNotABResVO(*record);
    }
    // Written at once, not through the write worker. This is the file that
    // IsExistVersionInPersistent looks for at the next start.
    ResUpdate::instance().SaveVersionFile(true);
}

// A stamp that already holds exactly this text is not written again and counts as success.
bool GameVersion::SaveVersionTime(std::string_view versionTime) {
    const std::string path = InstalledFiles::VersionTimePath();
    const bool isStamped = IsExistVersionTimeInPersistent() && PersistentFileUtil::ReadFile(path) == versionTime;
    return isStamped || InstalledFiles::WriteText(path, versionTime);
}

// Reads the parts as digits in base 10000: "1.2.3" gives 1 * 100000000 + 2 * 10000 + 3 =
// 100020003. Compare only texts with the same number of parts, as "1.2" gives 10002, far below the
// 100000000 of "1.0.0". The order holds for up to three parts, with the first at most 20 and the
// others from 0 to 9999.
int32_t GameVersion::vesionForNum(std::string_view text) {
    if (text.empty()) return 0;
    const std::vector<std::string_view> parts = SplitViews(Trim(text), ".");
    try {
        int32_t number = 0;
        for (size_t index = 0; index < parts.size(); ++index) {
            // The last part has weight 1, the one before it 10000. A weight beyond the int32_t
            // range is held at its maximum, and the product and sum wrap, so long texts cause no
            // undefined signed overflow.
            const auto weight = SaturatingCast<int32_t>(std::pow(10000.0, parts.size() - 1 - index));
            number = WrappingAdd(number, WrappingMultiply(ParseInt32(Trim(parts[index])), weight));
        }
        return number;
    } catch (const Error& error) {
        LogManager::instance().LogInfo(
            fmt::format("GameVersion.vesionForNum版本号解析出现错误：{},{},{}", text, error.what(), ErrorTrace(error)));
        // Zero ranks below any ordinary version. An unreadable installed version therefore looks
        // older than the package and leads to a wipe, while an unreadable server version asks for
        // no download.
        return 0;
    }
}

bool GameVersion::GetNeedServerDown(std::string_view nowVersionTime) const {
    // An empty current version would count as 0 and make every ordinary server version look newer.
    if (nowVersionTime.empty() || curVersionTime.empty()) return false;
    return vesionForNum(curVersionTime) < vesionForNum(nowVersionTime);
}

const std::string& GameVersion::GetResourceVersion() {
    // Loads the text anew at each call and keeps the last known value when there is none. The
    // returned reference is to the member, so it follows later changes.
    resVersionTime = PackagedText::Load(PackagedText::VersionTime).value_or(resVersionTime);
    return resVersionTime;
}

ResVOMap GameVersion::GetResourceByVersionTxt() {
    return ConvertResVO(ConvertGameVersionString(ReadPackagedList()).get());
}

std::string GameVersion::ReadPackagedList() {
    std::optional<std::string> text = PackagedText::Load(PackagedText::Version);
    if (!text) LogManager::instance().LogWarning("资源文件中没有Version 版本更新文件");
    // A missing list becomes an empty text, which ConvertGameVersionString turns into null and the
    // converters into empty maps.
    return std::move(text).value_or("");
}

// Null stands for both an empty and an unreadable text; only the latter is logged.
std::shared_ptr<Serialization> GameVersion::ConvertGameVersionString(std::string_view text) {
    if (text.empty()) return nullptr;
    try {
        return std::make_shared<Serialization>(Serialization::Parse(text));
    } catch (const Error& error) {
        WarnOfUnreadableList("GameVersion.ConvertResVO()", error);
        return nullptr;
    }
}

ResVOMap GameVersion::ConvertResVO(const Serialization* list) {
    return list ? ToRecords(*list, list->abList, "ConvertResVO") : ResVOMap();
}

ResVOMap GameVersion::ConvertNotABResVO(const Serialization* list) {
    return list ? ToRecords(*list, list->notABList, "ConvertNotABResVO") : ResVOMap();
}

// Null empties both halves, as at the start. They are replaced together so that a comparison does
// not mix the bundles of one version with the plain files of another.
void GameVersion::SetServerList(const Serialization* list) {
    _serverVersionConfigDic = BundleRecords(ConvertResVO(list));
    _serverNotABVersionConfigDic = ConvertNotABResVO(list);
}

void GameVersion::InitCurVersionVO(std::string_view text) {
    const auto list = ConvertGameVersionString(text);
    // Replaces the current bundles whole. A raw pointer from Find, or a Walk, over the former ones
    // must not be used afterwards, while shared pointers to their records stay good.
    _curVersionConfigDic = BundleRecords(ConvertResVO(list.get()));
    _curNotABVersionConfigDic = ConvertNotABResVO(list.get());
}

void GameVersion::AddDeCompressPackageResVO(const ResVOPtr& resVO) {
    // The first list is the one saved, the second the one searched. Without the first the bundle
    // would be missing after the next reload; without the second, look-ups would miss it until
    // then. Saving is left to the caller.
    ResUpdate::instance().AddResVO(Require(resVO));
    _curVersionConfigDic.Set(resVO);
}

bool GameVersion::IsExistVersionTimeInPersistent() {
    return PersistentFileUtil::IsExistFile(InstalledFiles::VersionTimePath());
}

bool GameVersion::IsExistVersionInPersistent() {
    return PersistentFileUtil::IsExistFile(InstalledFiles::ListPath());
}

bool GameVersion::GetNeedDecompressPackage(const TablePtr& table) const {
    // The keys are the bundle names and the values are not read. A null or empty table needs
    // nothing, and the search ends at the first name without a current record.
    return table && std::ranges::any_of(table->Keys(), [&](const Value& key) { return !GetCurResVO(key.ToString()); });
}

std::vector<ResVOPtr> GameVersion::GetNeedCompressResVOByName(std::string_view resName) const {
    // Starts from the packaged bundles and drops those that have a current record or whose name
    // does not contain `resName`. The match may be anywhere in the name, and the packaged order is
    // kept.
    std::vector<ResVOPtr> records = ToList(_resVersionConfigDic.All());
    std::erase_if(records,
                  [&](const ResVOPtr& each) { return GetCurResVO(each->name) || !Contains(each->name, resName); });
    return records;
}

ResVOPtr GameVersion::GetCurNotABResVO(std::string_view path) const {
    return BundleRecords::FindRecord(_curNotABVersionConfigDic, path);
}

ResVOPtr GameVersion::GetStreamNotABResVO(std::string_view path) const {
    return BundleRecords::FindRecord(_resNotABVersionConfigDic, path);
}

ResVOPtr GameVersion::GetServerNotABResVO(std::string_view path) const {
    return BundleRecords::FindRecord(_serverNotABVersionConfigDic, path);
}

std::vector<ResVOPtr> GameVersion::GetResNotABVOList() const {
    return ToList(_resNotABVersionConfigDic);
}

std::vector<ResVOPtr> GameVersion::GetCurNotABVOList() const {
    return ToList(_curNotABVersionConfigDic);
}

std::vector<ResVOPtr> GameVersion::GetServerNotABVOList() const {
    return ToList(_serverNotABVersionConfigDic);
}

std::vector<ResVOPtr> GameVersion::GetAllVerionInfo() const {
    // Bundles come first, then plain files. A name present in both kinds appears twice.
    std::vector<ResVOPtr> records = ToList(CurBundles());
    std::ranges::copy(GetCurNotABVOList(), std::back_inserter(records));
    return records;
}

ResVOPtr GameVersion::GetResVOByResourcePath(std::string_view path) const {
    // The current record goes first, as a hot update may have replaced the packaged one. The
    // packaged list still answers for bundles that have not been unpacked.
    if (ResVOPtr current = GetCurResVO(path)) return current;  // Moved, not copied: this runs for every record.
    return GetStreamResVO(path);
}

ResVOPtr GameVersion::GetResVOByAssetPath(std::string_view assetPath) const {
    // The asset path is first turned into its bundle's path. A record without a manifest name
    // counts as not found.
    const ResVOPtr record = GetResVOByResourcePath(TypeAB::GetFileABPath(assetPath));
    return record && !record->guidName.empty() ? record : nullptr;
}

ResVOPtr GameVersion::GetGameResVOByGuid(std::string_view guidName) const {
    // Here too the current list goes before the packaged one, so a manifest name in both gives the
    // current record.
    if (ResVOPtr current = _curVersionConfigDic.ByGuid(guidName)) return current;
    return _resVersionConfigDic.ByGuid(guidName);
}

ResVOPtr GameVersion::GetGameResVOBywwwPath(std::string_view wwwPath) const {
    if (ResVOPtr current = _curVersionConfigDic.ByWwwPath(wwwPath)) return current;
    return GetStreamResVOByWWWPath(wwwPath);
}

ResVOPtr GameVersion::GetDependencyResVO(std::string_view manifestName) const {
    return GetGameResVOByGuid(PathData::GetBundleName(manifestName));
}

std::string GameVersion::GetGuidName(std::string_view path) const {
    return GuidNameOf(GetResVOByResourcePath(path));
}

std::string GameVersion::GetWWWPath(std::string_view path) const {
    return WwwPathOf(GetResVOByResourcePath(path));
}

std::string GameVersion::GetGameResVOGuidName(std::string_view path) const {
    // Asks only the current list, unlike GetGuidName, so a bundle known only from the package
    // gives an empty name.
    return GuidNameOf(GetCurResVO(path));
}

std::string GameVersion::GetCurResVOWWWPath(std::string_view path) const {
    return WwwPathOf(GetCurResVO(path));
}

void GameVersion::GameStartAlertShow(const Value& param) const {
    // Any other value is ignored.
    if (param == Value("checkDll")) ResourceHost::Current().DllUpdateRestartGame();
}

}  // namespace zorva
