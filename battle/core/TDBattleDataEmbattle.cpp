// The battle state before the first frame: heroes, initial units, the embattle phase and the set-up of a replay.

#include "base/Value.h"
#include "battle/core/EntityCreator.h"
#include "battle/core/HeroAttributeManager.h"
#include "battle/core/IdCreator.h"
#include "battle/core/PlantCooling.h"
#include "battle/core/PlayerCmdController.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/XRandomUtil.h"
#include "battle/core/report/VerifyData.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

void TDBattleData::SetEmbattleData(const Value& emBattleHero, int32_t randomseed) {
    // The rows are kept in a member so that `ResetEmbattle` can build the same heroes again
    // without the script's table.
    m_emBattleHero = HeroAttributeManager::ReadScriptTable(Require(emBattleHero.AsTable()));
    EmbattleHeroes(randomseed);
}

// Seeding comes before the heroes and units are made, so that any random draws on the way repeat
// for the same seed.
void TDBattleData::EmbattleHeroes(int32_t randomseed) {
    ClearHeroes();
    Ramdoms->SetSeed(randomseed);
    m_heroAttributeManager->ParseByHashtable(m_emBattleHero);
    CreateInitialUnits();
}

/// The cooling records stay, so a use that was spent before a restart of the embattle phase stays spent.
void TDBattleData::ClearHeroes() {
    // Puts an empty table in place rather than none, so heroes can be added to it.
    m_embattlePlantInfo.emplace();
    cooling->ResetCountdown();
}

void TDBattleData::CreateInitialUnits() {
    m_entityCreator->CreateInitEntity(m_initEntities, m_initLoopCreateAttribute);
}

void TDBattleData::SetEmbattleHeroData(HeroAttributeTable data, int32_t randomseek) {
    Ramdoms->SetSeed(randomseek);
    m_embattlePlantInfo = std::move(data);
    // The heroes arrive ready-made and skip `ParseByHashtable`, so their cooling records are made
    // here.
    for (const auto& [heroId, attributes] : *m_embattlePlantInfo) m_heroAttributeManager->CreatePlantCoolVo(heroId);
    CreateInitialUnits();
}

void TDBattleData::SetIsUiBattle(bool isUi) {
    constexpr int32_t demonstrationSeed = 13331;
    isUiBattle = isUi;
    // A fixed seed makes the demonstration start from the same random sequence each time.
    Ramdoms->SetSeed(demonstrationSeed);
    CreateInitialUnits();
}

// The order matters. `Init` replaces the random generator, so the seed is set after it; heroes
// come before the units, and both before the recorded placements. The cooling reset comes last,
// after those placements. `report` stays valid across `Init`, which keeps an existing
// `m_verifyData`.
void TDBattleData::InitReportBytes(ByteSpan bytes, const Value& emBattleHero, int32_t randomSeed) {
    const VerifyList& report = Deserialize(bytes)->verifyList;
    const TDLevelData* level = Tables().getBaseDataLONoLog<TDLevelData>(report.levelId);
    if (!level) Throw<KeyError>("The report is of the unknown level {}", report.levelId);
    Init(*level, true, nullptr, false);
    Ramdoms->SetSeed(randomSeed == -1 ? report.randomSeek : randomSeed);
    GetHeroData(emBattleHero);
    CreateInitialUnits();
    RunReportEmbattle();
    EmbattlCoolTimeReset();
}

void TDBattleData::GetHeroData(const Value& emBattleHero) {
    // An absent value leaves the present heroes alone. A value that is neither bytes nor a table
    // still clears them, because the clearing comes before the type is checked.
    if (emBattleHero.IsAbsent()) return;
    ClearHeroes();
    if (emBattleHero.IsBytes()) {
        m_heroAttributeManager->GetHeroAttributeByBytes(*emBattleHero.AsBytes());
    } else if (emBattleHero.IsTable()) {
        m_heroAttributeManager->ParseByHashtable(HeroAttributeManager::ReadScriptTable(*emBattleHero.AsTable()));
    }
}

void TDBattleData::RunEmbattleReport() {
    for (size_t i = 0; i < m_reports.size(); ++i) {
        // Lifts the cooling before the placement runs, so that several placements of one hero in
        // this phase do not wait for each other.
        if (m_reports[i].reportType == ClientReportActionType::Create) cooling->SkipCooling(m_reports[i].baseId);
        RunClientReport(m_reports[i]);
    }
    m_reports.clear();
    UpdateEmbattleEntitiesData(false);
}

// Takes the operations of frame 0 when called from `InitReportBytes`, as no frame has run yet.
// Those marked as run are passed over, so they are not applied twice.
void TDBattleData::RunReportEmbattle() {
    for (BaseVerifyVo* operation : Require(m_verifyData).OperationsOf(CurLogicFrame)) {
        if (operation->hasRun) continue;
        if (const auto* placement = dynamic_cast<CreatePlant*>(operation)) cooling->SkipCooling(placement->baseId);
        PlayerCmdController::DoReportCommand(*operation, *this);
    }
}

/// Unlike in a logic frame, no kill is counted and the referee is not told.
void TDBattleData::UpdateEmbattleEntitiesData(bool isReset) {
    // Works in two passes, because removing a unit would change the table being walked. `OnDie`
    // therefore runs while the dying units are all still in the table and the grid.
    m_dieEntitys.clear();
    for (BaseEntity* unit : Entities) {
        if (isReset) unit->m_isClientRemove = true;
        if (!unit->m_isClientRemove) continue;
        unit->OnDie();
        m_dieEntitys.push_back(unit);
    }
    for (BaseEntity* unit : m_dieEntitys) {
        Entities.Remove(unit->Guid);
        Grids->RemoveEntity(unit);
        unit->DeadView();
        unit->Dispose();
    }
    if (isReset) Entities.Clear();
}

// Does nothing for a level without an embattle phase. Otherwise the old units go before the id
// creator is reset, so no old guid is left in the table when new units get theirs. Reusing
// `CurSeed` starts the rebuilt phase from the same random sequence.
void TDBattleData::ResetEmbattle() {
    if (embattledWaitPattern == 0) return;
    m_reports.clear();
    m_verifyData->ResetEmbattle();
    HoneyNum = m_leveldata->initHoneyCount;
    UpdateEmbattleEntitiesData(true);
    Idcreator->Dispose();
    plantCreateCounts.clear();
    EmbattleHeroes(Ramdoms->CurSeed);
    TDPoolManager::Instance().Dispose();  // A replay starts with empty pools, and reuse is traced.
}

}  // namespace zorva::battle
