#pragma once

#include "base/Value.h"
#include "resources/version/BundleRecords.h"

namespace zorva {

/// The three version lists and their version texts: the packaged one ("res", "Stream"), the installed one ("cur") and
/// the server's. It decides at each start whether the app is newly installed. Main thread only; the engine owns it.
class GameVersion : public Object {
public:
    static void Describe(TypeBuilder<GameVersion>& type);
    static GameVersion& instance();

    static inline std::string VERSION_TIME_NAME = "VersionTime.txt";
    static inline std::string VERSION_NAME = "Version.txt";

    /// Wipes the installed resources when they are older than the package, incomplete or marked for repair, and reads
    /// the packaged and the installed list.
    void InitGameVersionConfig(bool isEditor = false);
    bool IsNewApp() const { return _isNewApp; }
    /// Stamps the installed set as complete. After a new installation, the start-up chain calls it with
    /// `resVersionTime` once the unpack is over. False when the file could not be written.
    static bool SaveVersionTime(std::string_view versionTime);

    /// "1.2.3" is 100020003, wrapping in 32 bits; a text that is no version is 0.
    static int32_t vesionForNum(std::string_view text);
    bool isNeedServerDown() const { return GetNeedServerDown(serverVersionTime); }
    bool GetNeedServerDown(std::string_view nowVersionTime) const;

    // These read the packaged files anew.
    int32_t GetResourceVersionTime() { return vesionForNum(GetResourceVersion()); }
    const std::string& GetResourceVersion();
    static ResVOMap GetResourceByVersionTxt();
    /// The text of the packaged list; a missing one is warned of, and empty.
    static std::string ReadPackagedList();

    /// Null, with warnings, when the text does not parse.
    static std::shared_ptr<Serialization> ConvertGameVersionString(std::string_view text);
    // Empty, with a warning, when the list has a null entry.
    static ResVOMap ConvertResVO(const Serialization* list);
    static ResVOMap ConvertNotABResVO(const Serialization* list);
    void InitServerVersionVO(std::string_view text) { SetServerList(ConvertGameVersionString(text).get()); }
    void SetServerList(const Serialization* list);
    void InitCurVersionVO(std::string_view text);
    void AddDeCompressPackageResVO(const ResVOPtr& resVO);

    static bool IsExistVersionTimeInPersistent();
    static bool IsExistVersionInPersistent();
    /// Whether any key of the table is missing from the current bundles.
    bool GetNeedDecompressPackage(const TablePtr& table) const;
    /// The packaged bundles that are not current and whose name contains the text.
    std::vector<ResVOPtr> GetNeedCompressResVOByName(std::string_view resName) const;

    // Null when there is no such record.
    ResVOPtr GetCurResVO(std::string_view path) const { return _curVersionConfigDic.ByName(path); }
    ResVOPtr GetStreamResVO(std::string_view path) const { return _resVersionConfigDic.ByName(path); }
    ResVOPtr GetServerResVO(std::string_view path) const { return _serverVersionConfigDic.ByName(path); }
    ResVOPtr GetCurNotABResVO(std::string_view path) const;
    ResVOPtr GetStreamNotABResVO(std::string_view path) const;
    ResVOPtr GetServerNotABResVO(std::string_view path) const;
    /// The current record of the same name and kind.
    ResVOPtr GetCurRecordOf(const ResVO& other) const {
        return other.isCustomAsset ? GetCurNotABResVO(other.name) : GetCurResVO(other.name);
    }

    const BundleRecords& CurBundleRecords() const { return _curVersionConfigDic; }
    const BundleRecords& ServerBundleRecords() const { return _serverVersionConfigDic; }
    const ResVOMap& CurBundles() const { return _curVersionConfigDic.All(); }
    const ResVOMap& CurFiles() const { return _curNotABVersionConfigDic; }
    const ResVOMap& ServerBundles() const { return _serverVersionConfigDic.All(); }
    const ResVOMap& ServerFiles() const { return _serverNotABVersionConfigDic; }
    std::vector<std::string> GetCurResVOKeys() const { return CurBundles().Keys(); }
    std::vector<std::string> GetCurNotABResVOKeys() const { return CurFiles().Keys(); }
    std::vector<std::string> GetServerResVOKeys() const { return ServerBundles().Keys(); }
    std::vector<std::string> GetServerNotABResVOKeys() const { return ServerFiles().Keys(); }
    std::vector<ResVOPtr> GetResNotABVOList() const;
    std::vector<ResVOPtr> GetCurNotABVOList() const;
    std::vector<ResVOPtr> GetServerNotABVOList() const;
    /// The current bundles, then the current plain files.
    std::vector<ResVOPtr> GetAllVerionInfo() const;

    // The current bundle, else the packaged one; null or "" when there is neither.
    ResVOPtr GetResVOByResourcePath(std::string_view path) const;
    /// The record of the bundle that holds the asset at a full resource path.
    ResVOPtr GetResVOByAssetPath(std::string_view assetPath) const;
    ResVOPtr GetGameResVOByGuid(std::string_view guidName) const;
    ResVOPtr GetGameResVOBywwwPath(std::string_view wwwPath) const;
    /// The record of a dependency as the manifest names it, whatever hash that name carries.
    ResVOPtr GetDependencyResVO(std::string_view manifestName) const;
    std::string GetGuidName(std::string_view path) const;
    std::string GetWWWPath(std::string_view path) const;

    // Of one list only.
    std::string GetGameResVOGuidName(std::string_view path) const;
    std::string GetCurResVOWWWPath(std::string_view path) const;
    ResVOPtr GetStreamResVOByWWWPath(std::string_view wwwPath) const { return _resVersionConfigDic.ByWwwPath(wwwPath); }

    /// A click handler for start-up alerts: "checkDll" restarts the whole app.
    void GameStartAlertShow(const Value& param) const;

    /// The installed version at the first start of this process.
    std::string oldVersionTime;
    std::string serverVersionTime;
    /// The installed version as of the last start; an update changes it only at the next.
    std::string curVersionTime;
    std::string resVersionTime;

private:
    void ReadVersionTexts();
    void WipeInstallation();
    void LoadInstalledList(const std::string& text);
    void BuildListFromPackage();

    BundleRecords _curVersionConfigDic;
    BundleRecords _resVersionConfigDic;
    BundleRecords _serverVersionConfigDic;
    ResVOMap _curNotABVersionConfigDic;
    ResVOMap _resNotABVersionConfigDic;
    ResVOMap _serverNotABVersionConfigDic;
    bool _isNewApp = false;
};

}  // namespace zorva
