// A zombie's walk, its breach, and the buffs that displace and charm it.
#include <algorithm>

#include "battle/core/TDBattleData.h"
#include "battle/core/TDGrid.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/Trace.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/base/AnimationKeys.h"
#include "battle/units/buffs/BaseBuff.h"
#include "battle/units/buffs/BuffTypes.h"
#include "battle/units/displacement/FlyStates.h"
#include "battle/units/injury/BaseInjuredState.h"
#include "battle/units/zombies/ZombieEntity.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

namespace {

// Charm takes this column as the end of the walk, and OnWalkEnded and HasLeftField test against
// it, so the goal and the tests must stay the same.
constexpr Fix64 RightEdge = Fix64MagicNumber::TEN;

/// The `FlyStateType` that a buff state causes.
int DisplacementOf(int buffStateType) {
    // IsFlyBuff takes DEFAULT to mean that a buff does not displace. A buff state without a case
    // here is therefore treated as an ordinary buff.
    switch (buffStateType) {
        case BuffStateType::BeatBack: return FlyStateType::BEAT_BACK;
        case BuffStateType::BeatFly: return FlyStateType::BEAT_FLY;
        case BuffStateType::Pull: return FlyStateType::PULL;
        case BuffStateType::Push: return FlyStateType::PUSH;
        case BuffStateType::Sandstorm: return FlyStateType::SANDSTORM;
        case BuffStateType::BaboonFly: return FlyStateType::BABOON_FLY;
        default: return FlyStateType::DEFAULT;
    }
}

}  // namespace

// The order matters: InitMoveEntity sets endPos, and OnSetMoveEntityEnd walks there.
// TimboZombieEntity runs the same steps apart from each other.
void ZombieEntity::SetMoveEntity(FixVector2 position) {
    Trace(TraceId::ZombieEntity_SetMoveEntity, position);
    X = static_cast<int>(position.x);
    Y = static_cast<int>(position.y);
    InitMoveEntity(position);
    AddEntity();
    OnSetMoveEntityEnd();
}

// `position` is a cell, not a world position. The walk ends at column 0 of its row, converted to
// world coordinates. A movement that is already held is set up again instead of taking another
// from the pool.
void ZombieEntity::InitMoveEntity(FixVector2 position) {
    Trace(TraceId::ZombieEntity_InitMoveEntity, position);
    if (!m_moveEntity) m_moveEntity = Take<MoveEntity>(PoolKey::MOVE_ENTITY);
    RestoreWalkingSpeed();
    endPos = Grid().ServerToClientPos(FixVector2(Fix64::Zero, position.y));
}

void ZombieEntity::RestoreWalkingSpeed() {
    Movement().Init(MoveType::Towards, Attributes().GetAttribute(AttributeType::MoveSpeed), this);
}

void ZombieEntity::AddEntity() {
    Trace(TraceId::ZombieEntity_AddEntity);
    Grid().AddEntity(this);
    ShowInView();
}

void ZombieEntity::OnSetMoveEntityEnd() {
    Trace(TraceId::ZombieEntity_OnSetMoveEntityEnd);
    WalkTo(endPos);
}

void ZombieEntity::PlayAppearAni() {
    Trace(TraceId::ZombieEntity_PlayAppearAni);
}

std::string_view ZombieEntity::GetMoveAnimation() {
    return AnimationKeys::WALK;
}

void ZombieEntity::Move(Fix64 deltaTime) {
    Trace(TraceId::ZombieEntity_Move, deltaTime);
    Walk(deltaTime);
}

void ZombieEntity::Walk(Fix64 deltaTime) {
    if (!m_moveEntity || m_moveEntity->MoveSpeed() == Fix64::Zero) return;
    // Cleared before the checks that follow, so a zombie that is held up counts as not moving.
    // Advance sets it again.
    m_isMove = false;
    // InFlyState writes a trace point and IsDisplaced does not, so swapping them changes the
    // trace.
    const bool displaced = InFlyState();
    // A displaced zombie passes this check, so a displacement carries on even when the zombie
    // itself may neither attack nor move.
    if (!displaced && !CheckCanAttackOrMove) return ChangeAnimation(AnimationKeys::STAND, 1);
    if (m_isAttack || InjuredState().Injured) return;

    // A target halts the walk but not a displacement. Once the movement is no longer started,
    // there is nothing left to stop and the idle change is not repeated.
    if (!displaced && Target) {
        if (!m_moveEntity->IsStart) return;
        m_moveEntity->Stop(false);
        ChangeIdle();
    } else if (m_moveEntity->IsEnd) {
        OnWalkEnded(displaced);
    } else {
        Advance(deltaTime, displaced);
    }
}

/// The movement was stopped or has arrived: the zombie walks on, leaves, or has broken through.
void ZombieEntity::OnWalkEnded(bool displaced) {
    // The displacement has to end before WalkTo starts the zombie's own walk again.
    if (displaced) m_flyState->FinishFly();
    // An uncharmed zombie in column 3 still has way left (3 > 0) and in column 0 has broken
    // through. A charmed one walks on in column 9 (9 < 10) and is removed in column 10.
    const bool hasWayLeft = m_isFillpX ? GridIndex.x < RightEdge : GridIndex.x > Fix64::Zero;
    if (hasWayLeft) return WalkTo(endPos);
    if (m_isFillpX) {
        RemoveState = true;
    } else {
        RecordBreach();
    }
    ChangeIdle();
}

void ZombieEntity::Advance(Fix64 deltaTime, bool displaced) {
    if (displaced && m_flyState->LockAniInIdle) ChangeIdle();
    m_isMove = m_moveEntity->IsMoving;
    if (!m_isMove) return ChangeIdle();
    const std::string_view animation = GetMoveAnimation();  // Asked in any case: it may trace.
    if (!displaced) ChangeAnim(animation);

    m_moveEntity->Move(deltaTime);
    // The movement owns the position during a step. It is copied first because the grid cell is
    // worked out from WorldPostion.
    WorldPostion = m_moveEntity->WorldPostion;
    CenterHitBox();
    FollowWalkOnGrid();
    // Comes after FollowWalkOnGrid because SandStormStop looks up the cell by X and Y, which that
    // call updates.
    if (displaced && m_flyState->flyStateType == FlyStateType::SANDSTORM) SandStormStop();
}

void ZombieEntity::FollowWalkOnGrid() {
    // Steps within one column leave the grid alone. Going from column 7 to 6 moves the entry from
    // (7, y) to (6, y).
    const Fix64 column = Grid().GetGridX(WorldPostion);
    if (column == GridIndex.x) return;
    X = static_cast<int>(column);
    Grid().UpdateGrid(this, GridIndex, {column, GridIndex.y});
}

void ZombieEntity::FollowOnGridInBothAxes() {
    const FixVector2 cell = Grid().GetXY(WorldPostion);
    if (cell == GridIndex) return;
    X = static_cast<int>(cell.x);
    Y = static_cast<int>(cell.y);
    Grid().UpdateGrid(this, GridIndex, cell);
}

void ZombieEntity::UpdatePos(FixVector2 targetPos) {
    Trace(TraceId::ZombieEntity_UpdatePos, targetPos);
    WorldPostion = targetPos;
    CenterHitBox();
    // Unlike a plain walking step, a placement may change the row, so both axes are followed.
    FollowOnGridInBothAxes();
    if (IsDisplaced() && m_flyState->flyStateType == FlyStateType::SANDSTORM) SandStormStop();
}

void ZombieEntity::SandStormStop() {
    Trace(TraceId::ZombieEntity_SandStormStop);
    // A missing cell, or one with nothing but low-lying plants, lets the storm carry the zombie
    // on.
    if (!HoldsTallPlant(Grid().GetGridByXY(X, Y))) return;
    m_flyState->FinishFly();
    Movement().Stop(false);
}

bool HoldsTallPlant(const TDGrid* cell) {
    return cell && std::ranges::any_of(cell->Plants,
                                       [](BaseEntity* plant) { return !EntitySubType::IsLowLying(plant->SubType()); });
}

std::optional<int> FindForemostPlantColumn(TDGridManager& grid, int row) {
    // Searched from the right, so tall plants in columns 8 and 6 give 8. A plant in column 5 or
    // further left is not looked at and the result is empty.
    for (int column : {9, 8, 7, 6}) {
        if (HoldsTallPlant(grid.GetGridByXY(column, row))) return column;
    }
    return std::nullopt;
}

void ZombieEntity::RecordBreach() {
    TDBattleData& battle = Battle();
    // -1 means that no zombie has broken through yet; the first one recorded stays.
    if (battle.winZombieGuid != -1) return;
    battle.winZombieGuid = Guid;
    battle.winZombieBaseId = std::to_string(m_baseId);
    battle.winZombieY = GridIndex.y.ToString();
}

bool ZombieEntity::HasLeftField() const {
    return m_isFillpX && GridIndex.x >= RightEdge;
}

void ZombieEntity::UpdateAttribute(int attributeType, Fix64 changeValue) {
    Trace(TraceId::ZombieEntity_UpdateAttribute, attributeType, changeValue);
    // The base class handles the change first, so the speed read afterwards is the resulting one,
    // whether the flat or the percentage attribute changed.
    BaseEntity::UpdateAttribute(attributeType, changeValue);
    const bool isSpeed = attributeType == AttributeType::MoveSpeed || attributeType == AttributeType::MoveSpeed_Pct;
    if (isSpeed && m_moveEntity) ChangeSpeed(m_moveEntity, Attributes().GetAttribute(AttributeType::MoveSpeed));
}

void ZombieEntity::DoBuff(BaseBuff* buff) {
    Trace(TraceId::ZombieEntity_DoBuff);
    // A buff already marked as removed neither charms nor displaces, but it still reaches the base
    // class.
    if (!Require(buff).IsRemove) {
        if (buff->StateType == BuffStateType::Charm && !m_isFillpX) Charm();
        if (IsFlyBuff(buff->StateType) && !InFlyState()) Displace(*buff);
    }
    BaseEntity::DoBuff(buff);
}

/// For good: the end of the buff does not turn the zombie back.
void ZombieEntity::Charm() {
    m_isFillpX = true;
    TaskCommandManager::UpdateFlipX(Guid, true, ViewQueue());
    // Taken out of the grid under its old entity type and entered again under the new one, so the
    // type has to change between the two calls.
    Grid().RemoveEntity(this);
    // Walk does not advance while this is set, and it halts for a Target; both are cleared so that
    // the charmed zombie can turn round and leave.
    m_isAttack = false;
    EnitityType = EntityType::Plant;
    Grid().UpdateGrid(this, GridIndex, GridIndex);
    Target = nullptr;
    if (!m_moveEntity) return;
    endPos = Grid().ServerToClientPos(FixVector2(RightEdge, GridIndex.y));
    WalkTo(endPos);
}

bool ZombieEntity::IsFlyBuff(int buffStateType) const {
    Trace(TraceId::ZombieEntity_IsFlyBuff, buffStateType);
    return DisplacementOf(buffStateType) != FlyStateType::DEFAULT;
}

void ZombieEntity::Displace(BaseBuff& buff) {
    const int flyType = DisplacementOf(buff.StateType);
    FlyParam param = &buff;
    if (flyType == FlyStateType::BEAT_FLY) param = buff.EffectValueExpr;
    if (flyType == FlyStateType::BEAT_BACK) {
        // With a value of 4 and a percentage of 0.5, a Small_boss is beaten back by 2 and other
        // zombies by 4. A percentage of 0 means no resistance, so the full 4 applies.
        const bool resists = SubType() == EntitySubType::Small_boss && buff.EffectValuePctExpr > Fix64::Zero;
        param = resists ? buff.EffectValueExpr * buff.EffectValuePctExpr : buff.EffectValueExpr;
    }
    ChangeFlyState(flyType, buff.m_buffId, param);
}

void ZombieEntity::ChangeFlyState(int flyType, int buffId, FlyParam param) {
    Trace(TraceId::ZombieEntity_ChangeFlyState, flyType, buffId);
    // A running displacement wins: a later one is dropped, not queued. Without a movement there is
    // nothing to displace.
    if (IsDisplaced() || !m_moveEntity) return;
    m_flyState = FlyStateFactory::GetFlyState(this, flyType, buffId);
    if (flyType == FlyStateType::DEFAULT) return;
    // Walk returns early during an attack, so the skill is stopped before the displacement begins.
    StopSkill();
    m_flyState->flyStateType = flyType;
    m_flyState->DoFly(param);
}

void ZombieEntity::OnPush(Fix64 speed) {
    Trace(TraceId::ZombieEntity_OnPush, speed);
    // A push from here has no buff behind it: the id is 0 and the parameter is the speed, where
    // Displace passes the buff itself.
    ChangeFlyState(FlyStateType::PUSH, 0, speed);
}

void ZombieEntity::FinishFlyState() {
    Trace(TraceId::ZombieEntity_FinishFlyState);
    if (InFlyState()) m_flyState->FinishFly();
}

bool ZombieEntity::InFlyState() {
    Trace(TraceId::ZombieEntity_InFlyState);
    return IsDisplaced();
}

}  // namespace zorva::battle
