/*
 * Loads a table on its first request and keeps it for the object's life; getBaseDataMap is the way
 * in for the lookups by id, count, list and field. A row is one shared table held both by id and
 * in file order, so the language overlay, laid at loading and again by OnLocalize, shows in
 * either. Field searches keep their results beside the rows they came from. Callers receive the
 * stored rows and lists themselves, so a change they make is seen by the next caller.
 */
#include "app/boot/data/BaseDataManager.h"

#include <algorithm>

#include "core/events/GameEventType.h"
#include "core/json/JSONNode.h"
#include "core/log/LogManager.h"
#include "resources/AssetManager.h"
#include "ui/localization/XLocalizationManager.h"

namespace zorva {
namespace {

void Warn(std::string_view table, std::string_view fault) {
    LogManager::instance().LogWarning(fmt::format("基础数据表{}{}", table, fault));
}

/// Absent for a missing or empty file.
JSONNode ReadJson(std::string_view folder, std::string_view table) {
    const std::string path = fmt::format("GameData/basedb_A/{}/{}.json", folder, table);
    const std::string text =
        AssetManager::HasAsset(path) ? AssetManager::LoadTextFileStringSync(path).value_or("") : "";
    return text.empty() ? JSONNode() : JSON::Parse(text);
}

// The text is the cache key: type 3 and quality 2 give "type:3,quality:2,", in the order in which
// the table yields its fields.
std::string QueryText(const Table& filters) {
    std::string text;
    for (const auto& [field, wanted] : filters) text += fmt::format("{}:{},", field.ToString(), wanted.ToString());
    return text;
}

// The predicate holds the filters by reference and must not outlive them. A row that lacks a
// wanted field fails, and an empty filter accepts every row.
auto Matching(const Table& filters) {
    return [&filters](const Value& row) {
        for (const auto& [field, wanted] : filters) {
            const Value* value = row.AsTable()->Find(field);
            if (!value || value->ToString() != wanted.ToString()) return false;
        }
        return true;
    };
}

}  // namespace

BaseDataManager::~BaseDataManager() {
    // The token is empty unless Init ran.
    if (localizeHandler) EventManager::instance().DelHandler(FrameWorkEventType::BEFORE_ON_LOCALIZE, localizeHandler);
}

void BaseDataManager::Init() {
    localizeHandler = EventManager::instance().AddHandler(FrameWorkEventType::BEFORE_ON_LOCALIZE,
                                                          {this, &BaseDataManager::OnLocalize});
}

void BaseDataManager::OnLocalize() {
    for (const auto& [name, table] : _allDataDic) InitLanguage(name, table);
}

BaseDataManager::DataTable* BaseDataManager::getBaseDataMap(const std::string& loName) {
    if (DataTable* known = _allDataDic.Find(loName)) return known;
    DataTable& table = _allDataDic[loName];  // First, so that a failure is met only once.

    const JSONNode file = ReadJson("basedata", loName);
    if (file == nullptr) {
        // The first warning is for a file that is missing or empty, the second for one whose JSON
        // is itself null.
        Warn(loName, file.IsAbsent() ? "不存在" : "的json文件不存在");
        return nullptr;
    }
    // The file names its own id column: with "key" as "id", a row whose "id" is "7" is stored
    // under "7".
    const std::string idField = file["key"].Value();
    for (const JSONNode& fields : file["data"].Values()) {
        if (!fields.IsObject()) Throw<FormatError>("A row of {} is not an object", loName);
        const TablePtr row = MakeTable();
        SamePropertyObjectUtil::CopyJsonToHashtable(fields, row);
        table.rowsById.Add(fields[idField].Value(), row);
        table.rows->push_back(row);
    }
    InitLanguage(loName, table);
    return &table;
}

void BaseDataManager::InitLanguage(const std::string& loName, const DataTable& table) const {
    // The language's id is the folder: "en" and a table "Item" read
    // "GameData/basedb_A/en/Item.json". Without such a file the rows keep the texts they have.
    const JSONNode overlay = ReadJson(XLocalizationManager::GetCurrentLg(), loName);
    if (overlay == nullptr) return;
    for (const auto& [id, fields] : overlay.Linq()) {
        const TablePtr* row = table.rowsById.Find(id);
        SamePropertyObjectUtil::CopyJsonToHashtable(fields, row ? *row : nullptr);
    }
}

TablePtr BaseDataManager::getBaseDataLO(const std::string& loName, const std::string& baseId) {
    TablePtr row = getBaseDataLONoLog(loName, baseId);
    if (!row) Warn(loName, fmt::format("基础数据主键值为{}不存在", baseId));
    return row;
}

TablePtr BaseDataManager::getBaseDataLONoLog(const std::string& loName, const std::string& baseId) {
    const DataTable* table = getBaseDataMap(loName);
    const TablePtr* row = table ? table->rowsById.Find(baseId) : nullptr;
    return row ? *row : nullptr;
}

int BaseDataManager::getBaseDataNum(const std::string& loName) {
    const DataTable* table = getBaseDataMap(loName);
    return table ? static_cast<int>(table->rowsById.size()) : 0;
}

ListPtr BaseDataManager::getBaseDataLOAry(const std::string& loName) {
    const DataTable* table = getBaseDataMap(loName);
    return table ? table->rows : nullptr;
}

BaseDataManager::DataTable* BaseDataManager::TableToSearch(const std::string& loName, const TablePtr& parms) {
    // Without a filter the table is not even loaded.
    DataTable* table = parms ? getBaseDataMap(loName) : nullptr;
    return table && !table->rows->empty() ? table : nullptr;
}

ListPtr BaseDataManager::getBaseDataByAttr(const std::string& loName, const TablePtr& parms) {
    DataTable* table = TableToSearch(loName, parms);
    if (!table) return nullptr;
    ListPtr& found = table->matches[QueryText(*parms)];
    // An empty list is a finished search without a match; only a null slot is still to be filled.
    if (!found) {
        found = MakeList();
        std::ranges::copy_if(*table->rows, std::back_inserter(*found), Matching(*parms));
    }
    return found;
}

TablePtr BaseDataManager::getSingleBaseDataByAttr(const std::string& loName, const TablePtr& parms) {
    DataTable* table = TableToSearch(loName, parms);
    if (!table) return nullptr;
    const std::string query = QueryText(*parms);
    // Here null is a valid cached answer, for a search that found no row, so the test is whether
    // the key exists.
    if (const TablePtr* cached = table->firstMatches.Find(query)) return *cached;
    const auto row = std::ranges::find_if(*table->rows, Matching(*parms));
    return table->firstMatches[query] = row == table->rows->end() ? nullptr : row->AsTable();
}

}  // namespace zorva
