/*
 * Sets up a zombie from its table row, steps its frame and carries out its basic attack. Update
 * goes from the create skills through injury to either death or the living branch, where a
 * transformation, a condition skill, a stun or a displacement comes before the basic attack.
 * DoNormalSkill finishes a running attack or else looks for a target, strikes, or lets the zombie
 * walk on. The steps share Target and m_tmpSkill, the first normal skill.
 */
#include "battle/units/zombies/ZombieEntity.h"

// A zombie's set-up, frame and attack. Its walk, displacement and charm are in ZombieEntityWalk.cpp.
#include <algorithm>
#include <utility>

#include "battle/core/BattleConstants.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/TDGrid.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/selectors/AttackSelector.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/units/displacement/FlyStates.h"
#include "battle/units/injury/BaseInjuredState.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

void ZombieEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::ZombieEntity_Init, baseId, position, teamType);
    // Set before the table look-up, so that the zombie has a fly state even when its row is not
    // found.
    m_flyState = FlyStateFactory::GetFlyState(this, FlyStateType::DEFAULT, 0);
    m_tDMonster = Tables().getBaseDataLONoLog<TDMonster>(baseId);
    if (!m_tDMonster) {
        TDBattleLog::Log(">>>>>>>>>> 策划在波次表里面配置的怪物属性id 在TDMonster 找不到对应配置 id = {}", baseId);
        return;
    }
    BaseEntity::Init(m_tDMonster->monsterid, position, teamType);
    m_gridMgr = Battle().Grids;
    // The pointer must be set before InitInjuryStages, which works through InjuredState().
    m_injuredState = &injuryStages;
    InitInjuryStages();
    IsCanDropStrawberry = false;
    // SubZombieEntity turns this flag off when a summon mode is to place the zombie later.
    if (isNeedInitStartMove) SetMoveEntity(GridIndex);
    if (m_normalSkills.empty()) return;
    m_tmpSkill = m_normalSkills.front();
    InitSelectors();
}

void ZombieEntity::InitAttribute() {
    Trace(TraceId::ZombieEntity_InitAttribute);
    const TDHeroAttribute& body = Require(m_tDHeroAttribute);
    Attributes().AppendAttrToDict(Require(Battle().GetAttributes(body.id, body.attribute)));
    Attributes().Init(Battle().GetAttributes(m_tDMonster->id, m_tDMonster->attribute), true);
}

void ZombieEntity::InitAttributeByHash(const AttributeTable* hashtable, bool setDefault) {
    Trace(TraceId::ZombieEntity_InitAttributeByHash);
    if (!m_tDMonster) return;
    Attributes().Init(hashtable, setDefault);
    InitInjuryStages();
    ShowMaxHp();
}

void ZombieEntity::InitInjuryStages() {
    InjuredState().InitInjuredState(Require(m_tDHeroAttribute), *this);
    UpdateInjuryStage();
}

// The two selectors differ only in the argument that is -1 or 1. Both are built ahead, and
// ZombiesGetTarget picks one at each call, so charm can begin or end without a rebuild.
void ZombieEntity::InitSelectors() {
    constexpr int candidates = 10;
    const TDSkill& row = m_tmpSkill->SkillLo();
    _selector = AttackSelector::Selector_Normal(this, row.xdis, candidates, -1, row.checkSide, row.posTypes);
    _selectorOnCharm = AttackSelector::Selector_Normal(this, row.xdis, candidates, 1, row.checkSide, row.posTypes);
}

void ZombieEntity::UpdateSkillCoolTime(Fix64 deltaTime) {
    Trace(TraceId::ZombieEntity_UpdateSkillCoolTime, deltaTime);
    UpdateTransformation(m_changeStillTime - deltaTime);
    if (m_tmpSkill) m_tmpSkill->CheckCanRealseSkill(deltaTime);
    CoolConditionSkills(deltaTime);
}

void ZombieEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::ZombieEntity_Update, deltaTime);
    CoolSetWaitTime(deltaTime);
    // In a crowd the rest runs only every few frames, and still advances by the time of one.
    ++_frameCount;
    // With a stride of 3 the rest runs at counts 3, 6 and 9; a stride of 1 or less runs it in each
    // frame. The wait time is cooled above this check and so is never skipped.
    const int stride = Battle().NormalZombieUpdateFrame;
    if (stride > 1 && _frameCount % stride != 0) return;

    RunCreateSkills();
    // A waiting zombie still runs its create skills, but injury, death and attack stand still.
    if (m_waitMs) return;
    InjuredState().Update(deltaTime);
    IsDie = Attributes().isDie();
    if (IsDie) {
        UpdateDeath(deltaTime);
    } else {
        UpdateLiving(deltaTime);
    }
}

void ZombieEntity::UpdateLiving(Fix64 deltaTime) {
    // A transformed zombie does not even try its condition skills, and one that takes effect uses
    // up the step.
    if (IsTransformed() || DoConditionSkill(deltaTime)) return;
    if (InjuredState().Injured || InjuredState().m_isLastInjured || IsDisplaced()) return;
    DoNormalSkill(deltaTime);
}

void ZombieEntity::UpdateDeath(Fix64 deltaTime) {
    if (RemoveState) return;
    // Removal waits for the death skill: starting it plays its animation, running it changes
    // nothing, and any other result marks the zombie for removal.
    switch (StepDeathSkill(deltaTime)) {
        case DeathSkillStep::Started: ChangeSkiAnimation(m_deadSkill, 1); break;
        case DeathSkillStep::Running: break;
        default: RemoveState = true;
    }
}

void ZombieEntity::DoNormalSkill(Fix64 deltaTime) {
    Trace(TraceId::ZombieEntity_DoNormalSkill, deltaTime);
    if (!CheckCanAttackOrMove || IsTransformed()) return StopNormalSkill(false);
    if (!m_tmpSkill) return;
    BaseSkill& skill = *m_tmpSkill;
    // A running attack is only carried on; no new target is looked for until it ends.
    if (skill.IsAttacking()) {
        if (FinishAttack(deltaTime)) ChangeIdle();
        return;
    }

    AimAtShield();
    SelectedTarget(&skill);
    // The target is chosen before this test, so it is known during the cooldown too. A zombie
    // without one that stands still goes back to walking.
    if (skill.IsCD) {
        if (!IsAlive(Target) && !IsMoving()) ResetToMove();
        return;
    }
    // SelectedTarget keeps a living target without measuring again, so one that has moved out of
    // reach is dropped here, before the strike.
    if (IsAlive(Target) && (!Target->CanHit() || !IsInRange(*Target, skill))) Target = nullptr;
    // An idling skill may start without a target.
    if (Target || skill.IsIdling()) {
        AttackTarget();
    } else if (!IsMoving()) {
        ResetToMove();
    }
}

bool ZombieEntity::FinishAttack(Fix64 deltaTime) {
    m_tmpSkill->Update(deltaTime);
    if (!m_tmpSkill->m_isEnd) return false;
    // A target that died in the attack is replaced at once; a living one is kept.
    if (!IsAlive(Target)) {
        Target = nullptr;
        SelectedTarget(m_tmpSkill);
    }
    return true;
}

void ZombieEntity::AttackTarget() {
    // The guid -1 is passed when there is no target. PrevHarm is called only if the skill has
    // started.
    if (StartAttack(*m_tmpSkill, Target ? Target->Guid : -1) && Target) Target->PrevHarm(this);
}

bool ZombieEntity::StartAttack(BaseSkill& skill, int targetGuid) {
    // StartSkill returns true on failure, the reverse of this method. After a failure the
    // cooldown, attack flag and animation stay untouched.
    const bool failed = skill.StartSkill(targetGuid);
    if (failed) return false;
    skill.CalCooTime();
    SetIsAttack(true);
    ChangeSkiAnimation(&skill, 1);
    return true;
}

void ZombieEntity::AimAtShield() {
    const TDGrid* ownCell = Grid().GetGridByXY(GridIndex);
    // Her own cell decides if it holds more than one plant; only otherwise does the cell of a
    // targeted shield plant count.
    if (IsCrowded(ownCell)) {
        if (TargetsShieldPlant() || EnitityType == EntityType::Zombie) PreferShield(ownCell);
    } else if (TargetsShieldPlant()) {
        PreferShield(Grid().GetGridByXY(Target->GridIndex));
    }
}

bool ZombieEntity::TargetsShieldPlant() const {
    return Target && Target->GetPoolKey() == PoolKey::UANG_ENTITY;
}

bool ZombieEntity::IsCrowded(const TDGrid* cell) {
    return cell && cell->Plants.size() > 1;
}

void ZombieEntity::PreferShield(const TDGrid* cell) {
    if (!IsCrowded(cell)) return;
    const auto shield = std::find_if(cell->Plants.rbegin(), cell->Plants.rend(),
                                     [](BaseEntity* plant) { return EntitySubType::IsShield(plant->SubType()); });
    // In a crowded cell without a shield this clears the target, and the SelectedTarget that
    // follows chooses afresh. The search runs backwards, so of several shields the last in the
    // list wins.
    Target = shield == cell->Plants.rend() ? nullptr : *shield;
}

void ZombieEntity::SelectedTarget(BaseSkill* skill) {
    Trace(TraceId::ZombieEntity_SelectedTarget);
    if (IsDisplaced()) {
        Target = nullptr;
        return;
    }
    if (IsAlive(Target)) return;
    const TDSkill& row = skill->SkillLo();
    Target = ZombiesGetTarget(row.xdis, row.checkSide, row.posTypes);
    if (Target && !IsInRange(*Target, *skill)) Target = nullptr;
}

/// The first candidate that is a shield or stands just behind the zombie; else the last one.
BaseEntity* ZombieEntity::ZombiesGetTarget(int targetDis, int checkSide, int posTypeAry) {
    Trace(TraceId::ZombieEntity_ZombiesGetTarget, targetDis, checkSide, posTypeAry);
    SelectorInfo& selector = Require(IsCharmed() ? _selectorOnCharm : _selector);
    selector.Parse();
    // The reach in world units: 2 cells of width 1.2 give 2.4. A unit 1 to the right then gives
    // -1, which is not below -2.4, and is returned at once. SelectedTarget still tests the result
    // with IsInRange.
    const Fix64 range = Grid().ClientCellSize.x * targetDis;
    BaseEntity* last = nullptr;
    for (BaseEntity* unit : selector.listEntity) {
        if (EntitySubType::IsShield(unit->SubType())) return unit;
        if (unit->WorldPosX() > WorldPosX() && WorldPosX() - unit->WorldPosX() >= -range) return unit;
        last = unit;
    }
    return last;
}

bool ZombieEntity::IsInRange(const BaseEntity& unit, const BaseSkill& skill) const {
    const Fix64 ahead = WorldPosX() - unit.WorldPosX();
    // With m_isFillpX set, the side does not matter and a unit behind counts like one ahead.
    return CanReach(m_isFillpX ? Fix64::Abs(ahead) : ahead, skill);
}

bool ZombieEntity::CanReach(Fix64 ahead, const BaseSkill& skill) const {
    // Behind the zombie only the small fixed margin counts, whatever the skill; ahead the limit is
    // included. With 2 cells of width 1.2, a unit 2.4 ahead is reached and one 2.5 ahead is not.
    if (ahead <= Fix64::Zero) return ahead >= Fix64MagicNumber::NUMBER_N0P3;
    return ahead <= skill.SkillLo().xdis * Grid().ClientCellSize.x;
}

void ZombieEntity::ResetToMove() {
    Trace(TraceId::ZombieEntity_ResetToMove);
    // The attack flag stays on while the target lives, even when the zombie turns idle.
    if (!IsAlive(Target)) SetIsAttack(false);
    if (!IsMoving()) ChangeIdle();
}

void ZombieEntity::StopNormalSkill(bool noCheckAttacking) {
    Trace(TraceId::ZombieEntity_StopNormalSkill);
    // By index: stopping an action skill can change the list.
    for (size_t i = 0; i < m_normalSkills.size(); ++i) {
        // With true, idle skills are stopped as well; with false, only attacking ones. The target
        // is cleared only if some skill is stopped.
        if (!noCheckAttacking && !m_normalSkills[i]->IsAttacking()) continue;
        m_normalSkills[i]->Stop();
        Target = nullptr;
    }
}

void ZombieEntity::StopSkill() {
    Trace(TraceId::ZombieEntity_StopSkill);
    m_isAttack = false;
    StopNormalSkill(true);
}

void ZombieEntity::StopSkillAndStand() {
    Trace(TraceId::ZombieEntity_StopSkillAndStand);
    StopSkill();
    if (m_moveEntity) m_moveEntity->Stop(false);
    ChangeIdle();
}

void ZombieEntity::OnDie() {
    Trace(TraceId::ZombieEntity_OnDie);
    BaseEntity::OnDie();
    // The exchange clears the flag as it reads it, so a second call drops nothing.
    if (std::exchange(IsCanDropStrawberry, false) && m_tDMonster) DropStrawberry();
}

void ZombieEntity::DropStrawberry() {
    constexpr Fix64 lastColumn = Fix64MagicNumber::NINE;
    // A zombie beyond the last column drops into that column of its own row: from column 10.5 it
    // lands in 9. Elsewhere it drops where it stands.
    const FixVector2 position =
        GridIndex.x > lastColumn ? Grid().ServerToClientPos(FixVector2(lastColumn, GridIndex.y)) : WorldPostion;
    if (m_tDMonster->dropEntityID > 0) Battle().CreateEntity(m_tDMonster->dropEntityID, position, TeamType::None);
}

void ZombieEntity::OnPoolDispose() {
    Trace(TraceId::ZombieEntity_OnPoolDispose);
    // The selectors go back on the way into the pool; OnPoolReset leaves them alone.
    DisposeAndClear(_selector);
    DisposeAndClear(_selectorOnCharm);
}

void ZombieEntity::OnPoolReset() {
    Trace(TraceId::ZombieEntity_OnPoolReset);
    endPos = {};
    Target = nullptr;
    InSneak = false;
    m_tDMonster = nullptr;
    m_gridMgr = nullptr;
    m_flyState = nullptr;
    // Restored to the default because SubZombieEntity may have turned it off.
    isNeedInitStartMove = true;
    m_injuredState = nullptr;  // Dropped, so that the base does not reset it.
    BaseEntity::OnPoolReset();
}

std::string ZombieEntity::ToString() {
    Trace(TraceId::ZombieEntity_ToString);
    return fmt::format("{}, Guid:{}", ClassName(), Guid);
}

}  // namespace zorva::battle
