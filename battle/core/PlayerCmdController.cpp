/*
 * Runs one operation of the player against the battle, whether it comes from live input or from a
 * record. An operation on an existing unit goes through RunOnUnit and a placement through
 * CreatePlayCmd; the two entry points differ in the type they read and in where they store the
 * outcome.
 */
#include "battle/core/PlayerCmdController.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/report/BaseVerifyVo.h"
#include "battle/units/collectables/HoneyEntity.h"

namespace zorva::battle {
namespace {

bool GetSumPlayCmd(BaseEntity& unit, TDBattleData& battle) {
    auto* honey = dynamic_cast<HoneyEntity*>(&unit);
    if (!honey) return false;
    // Reported before Get, and so also when Get then refuses.
    TaskCommandManager::ReportHoneyMove(honey->Guid, &battle, false);
    return honey->Get();
}

bool PlayBigSkillPlayCmd(BaseEntity& unit, TDBattleData& battle) {
    // A unit already using its skill is refused first, so it neither costs a use nor sets the
    // error code. The uses are counted on the strawberry hero, not on this unit.
    if (unit.IsUsingPowSkill()) return false;
    if (!battle.GetPlantCoolVoCountEnough(battle.StrawberryHeroId)) {
        battle.ErrorCode = ResultCode::Result_14;  // In a live battle too.
        return false;
    }
    battle.MinusPlantCoolVoCount(battle.StrawberryHeroId);
    unit.m_usePowSkill = true;
    return true;
}

bool RunOnUnit(ClientReportActionType type, int32_t guid, TDBattleData& battle) {
    BaseEntity* unit = battle.Entities.Find(guid);
    if (!IsAlive(unit)) return false;
    switch (type) {
        case ClientReportActionType::GetSum: return GetSumPlayCmd(*unit, battle);
        case ClientReportActionType::PlayBigSkill: return PlayBigSkillPlayCmd(*unit, battle);
        case ClientReportActionType::Remove: unit->m_isClientRemove = true; return true;
        case ClientReportActionType::Touch: unit->OnTouch(); return true;
        default: return false;
    }
}

// Starts out as a refusal; the guid stays -1 until a unit exists.
struct Placement {
    int32_t errorCode = 0;
    int32_t useCount = 0;
    int32_t guid = -1;
    bool isCreated = false;
};

Placement CreatePlayCmd(TDBattleData& battle, int32_t x, int32_t y, int32_t baseId, int32_t teamType) {
    // Runs before the check, and stays done if the check refuses.
    if (battle.isGuid) battle.RemoveNoInitPlantInfo(x, y);
    Placement placement;
    placement.errorCode = battle.CheckPlayerCmdCanPlant(x, y, baseId, placement.useCount);
    // Gets refusals as well, with their error code, so it has to stand before the early return.
    TaskCommandManager::CreatePlant(baseId, placement.errorCode, battle.taskMgr);
    if (placement.errorCode > 0) return placement;

    // The check has charged the player even when no unit comes of it, such as for a team with no kind of this id.
    BaseEntity* plant = battle.CreateEntity(baseId, {x, y}, teamType);
    if (!plant) return placement;
    plant->useHoneyCount = placement.useCount;
    placement.isCreated = true;
    placement.guid = plant->Guid;
    return placement;
}

}  // namespace

bool PlayerCmdController::DoCommand(ClientToServerReportVo& vo, TDBattleData& battle) {
    if (vo.reportType != ClientReportActionType::Create) return RunOnUnit(vo.reportType, vo.guid, battle);

    // Read before the placement, because the check inside it charges the player.
    vo.hasCount = battle.HoneyNum;
    const Placement placement =
        CreatePlayCmd(battle, static_cast<int32_t>(vo.x), static_cast<int32_t>(vo.y), vo.baseId, vo.teamType);
    vo.useCount = placement.useCount;
    vo.guid = placement.guid;
    return placement.isCreated;
}

bool PlayerCmdController::DoReportCommand(BaseVerifyVo& vo, TDBattleData& battle) {
    if (vo.type != ClientReportActionType::Create) return vo.hasRun = RunOnUnit(vo.type, vo.guid, battle);

    const CreatePlant& record = *CheckedCast<CreatePlant>(&vo);
    const Placement placement = CreatePlayCmd(battle, record.gridX, record.gridY, record.baseId, record.teamType);
    // A placement that passes the check but yields no unit sets no error code here; only hasRun
    // tells of it.
    if (placement.errorCode > 0) battle.ErrorCode = placement.errorCode;
    return vo.hasRun = placement.isCreated;
}

}  // namespace zorva::battle
