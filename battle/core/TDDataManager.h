#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "battle/core/ConfigRecords.h"

namespace zorva::battle {

class BattleEnvironment;

/// The records of one config table. Never changed once it is registered, so any thread may read it.
class ConfigTable {
public:
    const BaseLoObject* Find(int32_t id) const {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }
    /// In file order.
    const std::vector<std::unique_ptr<BaseLoObject>>& Rows() const { return rows; }

private:
    friend class TDDataManager;
    using QueryKey = std::pair<int32_t, int32_t>;

    std::vector<std::unique_ptr<BaseLoObject>> rows;
    std::unordered_map<int32_t, const BaseLoObject*> byId;
    /// The first row for each value of the columns that the table is queried by.
    std::map<QueryKey, const BaseLoObject*> byQuery;
    std::atomic<bool> isRegistered = false;
};

/// The store of the sixteen config tables, owned by the battle environment and safe to share among threads. A table is
/// read when it is first asked for and never again; loading leaves no mark on any trace. Tables are named by their
/// record type: `Tables().getBaseDataLO<TDHero>(id)`.
class TDDataManager {
public:
    explicit TDDataManager(BattleEnvironment& environment) : environment(environment) {}

    /// The store of the thread's current battle.
    static TDDataManager& Instance();

    template <class Row>
    const Row* getBaseDataLONoLog(int32_t id) {
        const ConfigTable* table = getBaseDataMap<Row>();
        return table ? static_cast<const Row*>(table->Find(id)) : nullptr;
    }
    /// Logs a miss.
    template <class Row>
    const Row* getBaseDataLO(int32_t id) {
        const Row* row = getBaseDataLONoLog<Row>(id);
        if (!row) LogMiss(Row::TableName, id);
        return row;
    }
    /// Null while the table's file cannot be read.
    template <class Row>
    const ConfigTable* getBaseDataMap() {
        ConfigTable& table = std::get<Slot<Row>>(_allBaseData);
        if (table.isRegistered.load(std::memory_order_acquire)) [[likely]]
            return &table;
        return InitBaseData(Row::TableName, table, &GetVo<Row>);
    }
    template <class Row>
    int32_t getBaseDataNum() {
        const ConfigTable* table = getBaseDataMap<Row>();
        return table ? static_cast<int32_t>(table->Rows().size()) : 0;
    }
    template <class Row>
    bool checkBaseDataLO(int32_t id) {
        return getBaseDataLONoLog<Row>(id) != nullptr;
    }
    /// The first row in file order with these column values. `TDSkill` is queried by (skillid), `TDBuffMutex` by
    /// (attrType, stateType) and `TDPlannumber` by (plantCount, group).
    template <class Row>
    const Row* getSingleBaseDataByAttr(int32_t first, int32_t second = 0) {
        const ConfigTable* table = getBaseDataMap<Row>();
        if (!table) return nullptr;
        const auto found = table->byQuery.find({first, second});
        return found == table->byQuery.end() ? nullptr : static_cast<const Row*>(found->second);
    }

    /// Loads every table that the battle logic reads, so that a malformed one shows at start-up.
    bool InitServerData();

    /// Where the host finds a table: the plain file, or the scrambled copy that a release build reads.
    static std::string TablePath(std::string_view name, bool isResources);

private:
    template <class Row>
    struct Slot : ConfigTable {};
    template <class Kinds>
    struct SlotsOf;
    template <class... Rows>
    struct SlotsOf<RecordKinds<Rows...>> {
        using type = std::tuple<Slot<Rows>...>;
    };
    using RecordFactory = std::unique_ptr<BaseLoObject> (*)();

    template <class Row>
    static std::unique_ptr<BaseLoObject> GetVo() {
        return std::make_unique<Row>();
    }

    const ConfigTable* InitBaseData(std::string_view name, ConfigTable& table, RecordFactory makeRecord);
    std::optional<std::string> LoadTextFileStringSync(std::string_view name);
    static void AddRow(std::string_view name, ConfigTable& table, std::unique_ptr<BaseLoObject> record);
    void LogMiss(std::string_view name, int32_t id);

    BattleEnvironment& environment;
    std::mutex loadMutex;
    SlotsOf<ConfigRecordKinds>::type _allBaseData;
};

/// The config tables of the current battle.
inline TDDataManager& Tables() {
    return TDDataManager::Instance();
}

}  // namespace zorva::battle
