#pragma once

#include "core/convert/SamePropertyObjectUtil.h"
#include "core/events/EventManager.h"

namespace zorva {

/// Reads the base-data tables ("GameData/basedb_A/") at first use, lays the current language's texts over their rows,
/// and finds rows by id or by fields. The scripts have a manager of their own under this name, and nothing in the
/// client makes this one. One thread at a time.
class BaseDataManager : public Object {
public:
    ~BaseDataManager() override;

    /// From now on a change of language reaches the rows that are loaded.
    void Init();
    void OnLocalize();

    /// Null, with a warning, for an unknown id.
    TablePtr getBaseDataLO(const std::string& loName, const std::string& baseId);
    TablePtr getBaseDataLONoLog(const std::string& loName, const std::string& baseId);
    bool checkBaseDataLO(const std::string& loName, const std::string& baseId) {
        return getBaseDataLONoLog(loName, baseId) != nullptr;
    }
    int getBaseDataNum(const std::string& loName);
    /// In the file's order. A missing table is warned of and null the first time, and empty from then on.
    ListPtr getBaseDataLOAry(const std::string& loName);

    // Fields are compared by their texts, and results are cached. Null without a filter or without rows.
    ListPtr getBaseDataByAttr(const std::string& loName, const TablePtr& parms);
    TablePtr getSingleBaseDataByAttr(const std::string& loName, const TablePtr& parms);

    template <std::derived_from<Object> T>
    static std::shared_ptr<T> CreatLOByHashtabel(const TablePtr& loData) {
        auto record = std::make_shared<T>();
        SamePropertyObjectUtil::CopyHashtableToLO(loData, record);
        return record;
    }

private:
    struct DataTable {
        OrderedMap<std::string, TablePtr> rowsById;
        ListPtr rows = MakeList();
        // By the text of the query.
        OrderedMap<std::string, ListPtr> matches;
        OrderedMap<std::string, TablePtr> firstMatches;
    };

    DataTable* getBaseDataMap(const std::string& loName);
    /// The table, if it has rows and there is a filter.
    DataTable* TableToSearch(const std::string& loName, const TablePtr& parms);
    void InitLanguage(const std::string& loName, const DataTable& table) const;

    OrderedMap<std::string, DataTable> _allDataDic;
    EventToken localizeHandler;
};

}  // namespace zorva
