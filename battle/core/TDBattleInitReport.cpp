/*
 * Parses a level's text fields into starting units, fog cells and timed zombies, then releases the
 * zombies as frames pass. `CreateByTDLevelData` has to run first, since the parsing steps and
 * their log lines read the level it stores. In each `Update`, `AdvanceWaves` moves one list's
 * clock and `StartCreate` shifts the due zombies into `m_createList`, from which `SpawnDueZombies`
 * places them in the battle. Waiting times are relative to the last start pass, so that pass must
 * rebase them and reset the clock together.
 */
#include "battle/core/TDBattleInitReport.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/core/EntityCreator.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/TDPoolManager.h"
#include "battle/units/attributes/AttributeType.h"

namespace zorva::battle {
namespace {

constexpr int32_t SpawnColumn = 10;
// Zombies over this number stay in `m_createList`, in order, for the following frames.
constexpr int32_t MaxSpawnsPerFrame = 2;

/// An item is team_x_y_id_attack_defence_hp_interval_speed_coolTime_count.
InitLoopCreateVo* ParseInitialUnit(std::string_view item) {
    const std::vector<std::string_view> parts = SplitViews(item, "_");
    auto* unit = Take<InitLoopCreateVo>(PoolKey::INIT_LOOP_VO);
    unit->type = ParseInt32(At(parts, 0));
    // Row and column stay text because `CreatePlantOrZombiesData` joins them into the map key.
    unit->row = At(parts, 1);
    unit->colunm = At(parts, 2);
    unit->heroId = ParseInt32(At(parts, 3));
    // The field index is 3 + type, so this relies on the attribute numbers running without gaps
    // from `Attack` = 1 (field 4) to `MoveSpeed` = 5 (field 8). Renumbering them would shift the
    // fields read.
    for (int32_t type = AttributeType::Attack; type <= AttributeType::MoveSpeed; ++type) {
        unit->attributeTable.Set(type, Fix64::Parse(At(parts, 3 + type)));
    }
    unit->coolTime = ParseInt32(At(parts, 9));
    unit->count = ParseInt32(At(parts, 10));
    return unit;
}

}  // namespace

// Pooled objects are reused, so a field added to the class needs its reset here, or it carries
// over a value from an earlier zombie.
void ZombiesUnitVo::OnPoolReset() {
    waves = waveIdx = monsterId = row = monsterWaves = 0;
    time = Fix64::Zero;
    isLastOne = false;
}

void TDBattleInitReport::WaveList::NoteDueTime(Fix64 time) {
    // Keeps the earliest time: noting 800, 300 and 500 leaves 300.
    if (nextTime == 0 || nextTime > time) nextTime = time;
}

void TDBattleInitReport::CreateByTDLevelData(const TDLevelData& level, const TDBattleData& battle) {
    Trace(TraceId::TDBattleInitReport_CreateByTDLevelData);
    // Stored before any parsing, because the helpers take the level id for their messages from it.
    m_tdlevelData = &level;
    m_tdPattern = &Require(Tables().getBaseDataLONoLog<TDPattern>(level.type));
    initHoney = level.initHoneyCount;
    initJellyBeans = level.initJellyBeans;
    createHoneyOnce = level.createHoneyCount;
    honeycreateinvms = Fix64(level.honeyTimeSpan);
    hasguard = level.hasguard == 1;
    emBattle = m_tdPattern->emBattle == 1;
    if (m_tdPattern->isFog == 1) {
        TDBattleLog::Log("关卡id = {} 模式填写为迷雾模式 但是没有设置迷雾格子数据 m_tdlevelData.fogGrid = null ",
                         level.id);
    }

    // `isGuid` has to be set on the battle before this call, or the pre-level is left out.
    const bool hasPreLevel = level.preLevelId > 0 && battle.isGuid;
    const TDLevelData* preLevel =
        hasPreLevel ? &Require(Tables().getBaseDataLONoLog<TDLevelData>(level.preLevelId)) : nullptr;
    // The pre-level's units go first, so they win when both levels fill the same cell. The
    // separator is added only when both texts have content.
    std::string units = preLevel ? preLevel->initPlantsOrZombies : "";
    if (!units.empty() && !level.initPlantsOrZombies.empty()) units += '|';
    units += level.initPlantsOrZombies;
    if (!units.empty()) CreatePlantOrZombiesData(units);

    // This order gives the pre-level the lower wave numbers: if it has 2 waves, they are 0 and 1,
    // and the level's own start at 2.
    if (preLevel) CreateWavesData(*preLevel, preLevelZombies);
    CreateWavesData(level, zombiesWaves);
    CurrentWave = 0;
    // Taken after both loads, so it covers the zombies of both lists.
    LeftMonsterCount = TotalMonsterCount;
}

void TDBattleInitReport::CreatePlantOrZombiesData(std::string_view text) {
    Trace(TraceId::TDBattleInitReport_CreatePlantOrZombiesData);
    for (std::string_view item : SplitViews(text, "|")) {
        if (item.empty()) continue;
        InitLoopCreateVo* unit = ParseInitialUnit(item);
        // `emplace` keeps the unit already on the cell and reports the later one. Keys are
        // compared as text, so "2_5" and "02_5" count as different cells.
        if (!initPlantsOrZombies.emplace(unit->row + "_" + unit->colunm, unit).second) {
            TDBattleLog::Warn("关卡:{0}, 初始化数据key重复: initData:{1}", m_tdlevelData->id, text);
        }
    }
}

void TDBattleInitReport::CreateWavesData(const TDLevelData& level, WaveList& list) {
    Trace(TraceId::TDBattleInitReport_CreateWavesData);
    // The main level's id, also while the pre-level is being parsed.
    const int32_t levelId = m_tdlevelData->id;
    list.nextTime = Fix64::Zero;
    if (level.zombiesWaves.empty()) {
        TDBattleLog::Log("关卡id = {} 没有配置怪物波次数据 , m_tdlevelData.zombiesWaves = null ", levelId);
        return;
    }
    if (level.zombiesWavesTimeSpan.empty()) {
        TDBattleLog::Log("关卡id = {} 没有配置怪物波次时间间隔数据, m_tdlevelData.zombiesWavesTimeSpan = null ",
                         levelId);
        return;
    }
    const std::vector<std::string_view> waveIds = SplitViews(level.zombiesWaves, "_");
    const std::vector<std::string_view> gaps = SplitViews(level.zombiesWavesTimeSpan, "_");
    const int32_t earlierWaves = TotalWave;
    // Counted before the length check, so waves of a level with mismatched gaps still enter
    // `TotalWave`, though they add no zombies.
    TotalWave += static_cast<int32_t>(waveIds.size());
    if (waveIds.size() != gaps.size()) {
        TDBattleLog::Log("关卡id = {} 配置怪物波次时间间隔数据 与 怪物波次数据匹配不一致 ", levelId);
        return;
    }

    // A wave starts its gap after the last zombie of the wave before it.
    int32_t time = 0;
    // With gaps of 5000 and 3000 and a longest delay of 2000 in the first wave, the waves start at
    // 5000 and at 5000 + 2000 + 3000 = 10000. An empty entry is skipped but keeps its index, so
    // later waves keep their numbers.
    for (int32_t i = 0; i < std::ssize(waveIds); ++i) {
        if (waveIds[i].empty() || gaps[i].empty()) continue;
        time = WrappingAdd(time, ParseInt32(gaps[i]));
        time = WrappingAdd(time, AddWave(ParseInt32(waveIds[i]), i, earlierWaves + i, time, list));
    }
}

/// Returns the wave's longest delay.
int32_t TDBattleInitReport::AddWave(int32_t waveId, int32_t waveIdx, int32_t waveNumber, int32_t startTime,
                                    WaveList& list) {
    const TDWavesUnit* wave = Tables().getBaseDataLO<TDWavesUnit>(waveId);
    if (!wave) {
        TDBattleLog::Log("关卡id = {}  lo.zombiesWaves 字段中  monsterWavesId = {} 在 TDWavesUnit 表找不到",
                         m_tdlevelData->id, waveId);
        // With 0 returned, the next wave starts just its own gap later.
        return 0;
    }
    const std::vector<std::string_view> army = SplitViews(wave->armyIds, "_");
    const std::vector<std::string_view> rows = SplitViews(wave->zombiesBornRow, "_");
    const std::vector<std::string_view> delays = SplitViews(wave->zombiesTimeSpan, "_");
    if (army.size() != rows.size() || army.size() != delays.size()) {
        TDBattleLog::Log(
            "关卡id = {} 中的解析 TDWavesUnit id = {} 在 TDWavesUnit 表 中 armyIds ，zombiesTimeSpan，zombiesBornRow "
            "三个字段中配置的数据不匹配 ",
            m_tdlevelData->id, waveId);
        return 0;
    }

    // Starting from 0 means that negative delays never pull the next wave forward.
    int32_t longestDelay = 0;
    ZombiesUnitVo* latest = nullptr;
    for (int32_t i = 0; i < std::ssize(army); ++i) {
        if (army[i].empty()) continue;
        auto* zombie = Take<ZombiesUnitVo>(PoolKey::ZOMBIES_UNIT_VO);
        zombie->waves = waveNumber;
        zombie->waveIdx = waveIdx;
        zombie->monsterWaves = i;
        zombie->monsterId = ParseInt32(army[i]);
        zombie->row = ParseInt32(rows[i]);
        const int32_t delay = ParseInt32(delays[i]);
        zombie->time = Fix64(WrappingAdd(startTime, delay));

        longestDelay = std::max(longestDelay, delay);
        // On equal times the later-listed zombie wins, because `StartCreate` walks the list in
        // this order. Delays of 0, 4000 and 4000 mark the third, so `finishWave` moves only once
        // the whole wave has started.
        if (zombie->time >= (latest ? latest->time : Fix64::Zero)) latest = zombie;
        list.NoteDueTime(zombie->time);
        list.zombies.push_back(zombie);
        ++TotalMonsterCount;
    }
    if (latest) latest->isLastOne = true;
    return longestDelay;
}

void TDBattleInitReport::CreateFogData(std::string_view text) {
    Trace(TraceId::TDBattleInitReport_CreateFogData);
    // The text "3_2|4_2" appends the pairs (3, 2) and (4, 2); cells already in `fogGrids` stay.
    for (std::string_view item : SplitViews(text, "|")) {
        if (item.empty()) continue;
        const std::vector<std::string_view> parts = SplitViews(item, "_");
        fogGrids.push_back({ParseInt32(At(parts, 0)), ParseInt32(At(parts, 1))});
    }
}

void TDBattleInitReport::Update(Fix64 deltaTime, TDBattleData& battle) {
    Trace(TraceId::TDBattleInitReport_Update, deltaTime);
    // While pre-level zombies are waiting, the level's own clock and the repeating units stand
    // still. They resume in the frame after the last of those zombies has started, whether or not
    // it is still alive.
    if (battle.isGuid && !preLevelZombies.zombies.empty()) {
        AdvanceWaves(preLevelZombies, deltaTime);
    } else {
        AdvanceWaves(zombiesWaves, deltaTime);
        UpdateLoopCreators(battle);
    }
    SpawnDueZombies(battle);
}

void TDBattleInitReport::AdvanceWaves(WaveList& list, Fix64 deltaTime) {
    if (list.zombies.empty()) return;
    list.duration = Fix64::FastAdd(list.duration, deltaTime);
    // A list whose `nextTime` is 0 gets its pass on the first frame.
    if (list.duration >= list.nextTime) StartCreate(list);
}

void TDBattleInitReport::StartCreate(WaveList& list) {
    Trace(TraceId::TDBattleInitReport_StartCreate);
    // Cleared so that the zombies still waiting can set a new minimum in the loop.
    list.nextTime = Fix64::Zero;
    for (ZombiesUnitVo*& zombie : list.zombies) {
        // With a clock of 3050, times of 3000 and 5000 become -50 and 1950. The first zombie
        // starts, the second is next due at 1950, and the overshoot of 50 is not lost.
        zombie->time -= list.duration;
        if (zombie->time > 0) {
            list.NoteDueTime(zombie->time);
            continue;
        }
        m_createList.push_back({zombie->monsterId, zombie->row});
        LeftMonsterCount = std::max(LeftMonsterCount - 1, 0);
        CurrentWave = zombie->waves;
        if (zombie->isLastOne) finishWave = zombie->waveIdx + 1;
        // Leaves a null in the slot, to be erased after the loop; erasing here would invalidate
        // the iteration.
        DisposeAndClear(zombie);
    }
    std::erase(list.zombies, nullptr);
    // Has to follow the loop, where every waiting time is reduced by the old value.
    list.duration = Fix64::Zero;
}

void TDBattleInitReport::UpdateLoopCreators(TDBattleData& battle) {
    for (const auto& [heroId, creator] : battle.m_initLoopCreateAttribute) {
        creator->currentCoolTime = Fix64::FastSub(creator->currentCoolTime, TDBattleData::OneLogicFrameTmsec);
        if (creator->currentCoolTime > 0) continue;
        for (int32_t i = 0; i < creator->count; ++i) battle.m_entityCreator->CreateLoopEntity(*creator);
        // Restarts from the full cool time and drops any overshoot. With a cool time of 100 and
        // frames of 30, it fires on every fourth frame, at -20.
        creator->currentCoolTime = Fix64(creator->coolTime);
    }
}

void TDBattleInitReport::SpawnDueZombies(TDBattleData& battle) {
    for (int32_t spawned = 0; spawned < MaxSpawnsPerFrame && !m_createList.empty(); ++spawned) {
        // Copied because the next line erases the element. Five due zombies enter as 2, 2 and 1
        // over three frames.
        const DueZombie zombie = m_createList.front();
        m_createList.erase(m_createList.begin());
        battle.CreateSystemMonster(zombie.monsterId, {SpawnColumn, zombie.row}, TeamType::Right);
    }
}

void TDBattleInitReport::Dispose() {
    Trace(TraceId::TDBattleInitReport_Dispose);
    for (const WaveList* list : {&zombiesWaves, &preLevelZombies}) {
        // The waiting zombies must be disposed before the assignment below drops the pointers to
        // them.
        for (ZombiesUnitVo* zombie : list->zombies) zombie->Dispose();
    }
    *this = TDBattleInitReport();
}

}  // namespace zorva::battle
