// The logic frame of the battle state, its inputs and its report.

#include <algorithm>

#include "battle/core/AIPlayer.h"
#include "battle/core/BattleContext.h"
#include "battle/core/PlantCooling.h"
#include "battle/core/PlayerCmdController.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleInitReport.h"
#include "battle/core/TDBattleRefere.h"
#include "battle/core/Timer.h"
#include "battle/core/report/VerifyData.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/units/collectables/CreateHoneyUtils.h"

namespace zorva::battle {

// The order inside a frame matters. The AI player, clocks, wave spawns, cooling and queued inputs
// all come before the units and bullets move, so a plant placed by an input takes part in this
// frame's rules with its cost already paid. `isUpdate` stays set until `DoUpdate` has returned.
void TDBattleData::Update() {
    if (!isSetUp) throw StateError("The battle is not set up");
    isUpdate = true;
    if (_comAIPlayer && frameCount > 0) _comAIPlayer->Update();
    m_referee->Update();
    if (m_verifyData->scoreType == CopyZonesScoreType::PERSIST_IN_TIME) {
        m_verifyData->persistInTime = m_referee->Duraction();
    }
    if (m_createMonster) initReport->Update(OneLogicFrameTmsec, *this);
    cooling->CoolingPlantVo();
    UpdateRunReport();
    if (m_canCreateHoney) HoneyUtils->Update(OneLogicFrameTmsec);
    DoUpdate();
    isUpdate = false;

    LateUpdate();
    // The counters move last, so everything in one frame sees the same `CurLogicFrame`. Recording
    // in `RunClientReport` and replay in `RunReports` both depend on that number.
    ++frameCount;
    ++CurLogicFrame;
}

void TDBattleData::DoUpdate() {
    TimerMgr->Update(OneLogicFrameTmsec);
    UpdateUnits();
    UpdateBullets();
}

void TDBattleData::UpdateUnits() {
    // All units get `PreUpdate` before the first `Update`, and the zombie count is complete by
    // then.
    int32_t zombieCount = 0;
    for (BaseEntity* unit : Entities) {
        unit->PreUpdate();
        if (unit->IsZombieUnit()) ++zombieCount;
    }
    // The constant acts as an upper limit here. If the divisor were 20 and the limit 5, 45 zombies
    // would give 45 / 20 + 1 = 3, and 200 would give 11, cut to 5.
    NormalZombieUpdateFrame = std::min(zombieCount / ConstValue::NORMAL_ZOMBIE_UPDATE_FRAME_DIVISOR + 1,
                                       ConstValue::MIN_NORMAL_ZOMBIE_UPDATE_FRAME);

    // The dead are gathered first and removed after the loop, so `Entities` is not changed while
    // it is walked. A unit marked by a later one in this pass, or by a bullet afterwards, is
    // collected in the next frame.
    m_dieEntitys.clear();
    for (BaseEntity* unit : Entities) {
        unit->Update(OneLogicFrameTmsec);
        if (!unit->RemoveState) continue;
        unit->OnDie();
        m_dieEntitys.push_back(unit);
    }
    for (BaseEntity* unit : m_dieEntitys) {
        if (unit->EnitityType == EntityType::Zombie) {
            m_referee->AddKillCnt(1);
            if (m_verifyData->scoreType == CopyZonesScoreType::KILL_MONSTER) m_verifyData->AddKillCount();
        }
        // `Dispose` stays last because `RemoveEntity` and `DeadView` still need the unit.
        RemoveEntity(unit);
        unit->DeadView();
        unit->Dispose();
    }
}

void TDBattleData::UpdateBullets() {
    // Shares the scratch list with `UpdateUnits`, which has finished with it by now.
    m_dieEntitys.clear();
    for (BaseEntity* bullet : Bullets) {
        bullet->Move(OneLogicFrameTs);
        bullet->Update(OneLogicFrameTmsec);
        if (bullet->RemoveState) m_dieEntitys.push_back(bullet);
    }
    for (BaseEntity* bullet : m_dieEntitys) {
        RemoveBullet(bullet->Guid);
        bullet->DeadView();
        bullet->Dispose();
    }
}

// Moves the waiting units and bullets into the battle once `isUpdate` is cleared, so they get
// their first update in the next frame.
void TDBattleData::LateUpdate() {
    for (BaseEntity* unit : m_list) AddEntity(unit);
    m_list.clear();
    for (BaseBullet* bullet : BulletsList) AddBullet(bullet);
    BulletsList.clear();
}

int32_t TDBattleData::CheckIsWin() {
    // The first final result sticks: later calls return it without asking the referee, so the
    // checksum is taken once, before tracking ends.
    if (!isSetUp || resultFlag != BattleResultType::NOT_OVER) return resultFlag;
    resultFlag = m_referee->CheckIsWin();
    if (resultFlag != BattleResultType::NOT_OVER) {
        m_verifyData->verifyList.checksum = FSPDebuger::GetCheckSum();
        FSPDebuger::EndTrack();
    }
    return resultFlag;
}

void TDBattleData::AddReport(const ClientToServerReportVo& vo) {
    // In this mode a new input with this id replaces the first queued one on its cell and goes to
    // the back. With (3,2) and (4,2) waiting, another (3,2) leaves (4,2), (3,2).
    if (isGuid && vo.baseId == ConstValue::HornetsId) {
        const auto isOnSameCell = [&](const ClientToServerReportVo& other) {
            return other.x == vo.x && other.y == vo.y;
        };
        if (const auto earlier = std::ranges::find_if(m_reports, isOnSameCell); earlier != m_reports.end()) {
            m_reports.erase(earlier);
        }
    }
    m_reports.push_back(vo);
}

bool TDBattleData::HasReport(ClientReportActionType type) const {
    return std::ranges::count(m_reports, type, &ClientToServerReportVo::reportType) > 0;
}

void TDBattleData::UpdateRunReport() {
    // During a replay the recorded operations drive the battle, and `m_reports` is neither read
    // nor emptied.
    if (m_isRunReport) {
        RunReports();
        return;
    }
    for (size_t i = 0; i < m_reports.size(); ++i) RunClientReport(m_reports[i]);  // An input may queue another.
    m_reports.clear();
}

// Takes the input by value, since a command that queues another may make `m_reports` reallocate.
// Only inputs that `DoCommand` accepts are recorded.
void TDBattleData::RunClientReport(ClientToServerReportVo vo) {
    if (PlayerCmdController::DoCommand(vo, *this)) m_verifyData->AddOperate(vo, CurLogicFrame, *this);
}

void TDBattleData::RunReports() {
    for (BaseVerifyVo* operation : Require(m_verifyData).OperationsOf(CurLogicFrame)) {
        if (!operation->hasRun) PlayerCmdController::DoReportCommand(*operation, *this);
    }
}

std::optional<ByteArray> TDBattleData::Serialize(int64_t battleId, int16_t result, int32_t basedata_id,
                                                 int32_t dll_version_id, std::string_view game_version) {
    if (!m_verifyData) return std::nullopt;
    return m_verifyData->Serialize(CurLogicFrame, battleId, result, basedata_id, dll_version_id, game_version, *this);
}

VerifyData* TDBattleData::Deserialize(ByteSpan bytes) {
    if (!m_verifyData) m_verifyData = New<VerifyData>();
    m_verifyData->Deserialize(bytes, *this);
    return m_verifyData;
}

}  // namespace zorva::battle
