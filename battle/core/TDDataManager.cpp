/*
 * Reads each config table from the host on first request and indexes its rows. `InitBaseData`
 * fills the table under a lock and then sets `isRegistered`; from then on the lookups read it
 * without locking. An absent or empty file leaves the flag unset, so the next request tries again.
 */
#include "battle/core/TDDataManager.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/core/BattleContext.h"
#include "battle/core/BattleEnvironment.h"
#include "battle/core/TDBattleLog.h"
#include "core/json/JSONNode.h"

namespace zorva::battle {
namespace {

// The key under which `getSingleBaseDataByAttr` finds a row. A skill fills the second half with 0,
// the default of that method's second argument.
std::optional<std::pair<int32_t, int32_t>> QueryKeyOf(const BaseLoObject& record) {
    if (const auto* skill = dynamic_cast<const TDSkill*>(&record)) return {{skill->skillid, 0}};
    if (const auto* mutex = dynamic_cast<const TDBuffMutex*>(&record)) return {{mutex->attrType, mutex->stateType}};
    if (const auto* plan = dynamic_cast<const TDPlannumber*>(&record)) return {{plan->plantCount, plan->group}};
    return std::nullopt;
}

/// Publishes a table when its load ends, also by a row that throws: the rows before that one stay.
struct Registration {
    // Pairs with the acquire in `getBaseDataMap`: a thread that sees true also sees every row
    // added before it.
    ~Registration() { isRegistered.store(true, std::memory_order_release); }
    std::atomic<bool>& isRegistered;
};

}  // namespace

TDDataManager& TDDataManager::Instance() {
    return BattleContext::Current().Environment().tables;
}

bool TDDataManager::InitServerData() {
    const auto load = [this]<class... Rows>() { (getBaseDataMap<Rows>(), ...); };
    // Loads the tables one after another in this order. An unreadable file is logged and leaves
    // the result true, while a malformed table throws.
    load.operator()<TDHero, TDSkill, TDBuff, TDLevelData, TDPattern, TDWavesUnit, TDGridConfig, TDMonster,
                    TDHeroAttribute, TDSummon, TDBuffMutex, TDInjuredEvent, TDPlannumber, TDMultiple, TDSkillEffect>();
    return true;
}

const ConfigTable* TDDataManager::InitBaseData(std::string_view name, ConfigTable& table, RecordFactory makeRecord) {
    // One lock serves all tables and is not recursive, so a record's `Parse` or `OnParseEnd` must
    // not ask for a table that is still unregistered.
    const std::lock_guard lock(loadMutex);
    // Asked again under the lock, because another thread may have finished the load while this one
    // waited.
    if (table.isRegistered) return &table;

    // A context of its own keeps the load out of the trace of whichever battle happens to ask first.
    BattleContext loading(environment);
    const BattleScope scope(loading);
    const std::optional<std::string> text = LoadTextFileStringSync(name);
    if (!text || text->empty()) {
        TDBattleLog::Log("基础数据表{}的json文件不存在", name);
        return nullptr;
    }

    const JSONNode rows = JSON::Parse(*text);
    // Stands after the parse: text that fails to parse leaves the table unregistered. From here on
    // a throw registers it, empty if it is no array, or with two rows if the third is malformed.
    const Registration registration{table.isRegistered};
    if (rows == nullptr || !rows.IsArray()) Throw<FormatError>("The table {} is not a JSON array", name);
    for (const JSONNode& row : rows.Values()) {
        std::unique_ptr<BaseLoObject> record = makeRecord();
        record->Parse(row);
        record->OnParseEnd();
        AddRow(name, table, std::move(record));
    }
    return &table;
}

std::string TDDataManager::TablePath(std::string_view name, bool isResources) {
    return isResources ? fmt::format("GameData/basedb_F/basedata/{}_json.json", name)
                       : fmt::format("GameData/basedb_F/basedata_jit/{}_json.bytes", name);
}

std::optional<std::string> TDDataManager::LoadTextFileStringSync(std::string_view name) {
    const bool isResources = environment.host.IsResources();
    const std::string path = TablePath(name, isResources);
    if (const std::optional<std::string> bytes = environment.host.ReadTable(path)) return ToValidUtf8(*bytes);
    TDBattleLog::Error("textPath:{0} is not Exists;PredefineUtil.IS_RESOURCES:{1}", path, BoolToString(isResources));
    return std::nullopt;
}

void TDDataManager::AddRow(std::string_view name, ConfigTable& table, std::unique_ptr<BaseLoObject> record) {
    // The first row with an id wins. A repeated one is destroyed on return and enters neither
    // index.
    if (!table.byId.emplace(record->id, record.get()).second) {
        if (name == TDMonster::TableName) return;
        TDBattleLog::Log(">>>>>>>>>>>>>>>>>>> id = {} id 重复  loName = {}", record->id, name);
        return;
    }
    if (const auto key = QueryKeyOf(*record)) table.byQuery.emplace(*key, record.get());
    // Both indexes hold plain pointers, which stay valid because growing `rows` moves the owners
    // and not the records.
    table.rows.push_back(std::move(record));
}

void TDDataManager::LogMiss(std::string_view name, int32_t id) {
    if (!TDBattleLog::enble) return;
    environment.host.Log(BattleLogLevel::Normal, fmt::format("基础数据表{}基础数据主键值为{}不存在", name, id));
}

}  // namespace zorva::battle
