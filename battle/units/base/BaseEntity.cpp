/*
 * Turns a base id and a grid position into a working unit by copying config values into fields and
 * taking pooled parts, and undoes both when the object is reused. `Init` drives the set-up in a
 * fixed order, since later steps read what earlier ones stored: rows, components, world position,
 * guid, attributes, hit box, skills. In the frame, buffs run first because they decide whether the
 * unit may act. The identity setters store a value and send the same value to the view queue, so
 * the two stay in step. `OnPoolReset` hands parts back and restores the defaults on which the next
 * `Init` relies.
 */
#include "battle/units/base/BaseEntity.h"

// A unit's life: set-up, the shared part of its frame, identity and reset. Harm and buffs, skills, components and view
// requests each have a source of their own beside this one.
#include "battle/core/BattleContext.h"
#include "battle/core/IdCreator.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/Trace.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/components/ComFSM.h"
#include "battle/units/injury/BaseInjuredState.h"
#include "battle/units/states/StateMachine.h"

namespace zorva::battle {

// The flags `isInitEntity` and `isLoopCreateEntity` must be set before this call, because
// `InitAttribute` chooses its source by them.
void BaseEntity::Init(int baseId, FixVector2 position, int teamType) {
    Trace(TraceId::BaseEntity_Init, baseId, position, teamType);
    m_baseId = baseId;
    m_team = teamType;
    IsDie = RemoveState = false;
    GridIndex = position;
    // The rows come before the components, whose list is read from the attribute row.
    InitCfg(baseId);
    InitCom();  // First: a component may move the unit to another column.
    WorldPostion = Battle().Grids->ServerToClientPos(GridIndex);
    X = static_cast<int>(GridIndex.x);
    Y = static_cast<int>(GridIndex.y);
    if (!m_tdHero) {
        TDBattleLog::Log("BaseEntityInit >>>>> this.m_baseId = {} 在 tdHero 表里面找不到", baseId);
        return;
    }

    m_buffManager = Take<BuffManager>(PoolKey::BUFF_MANAGER);
    if (!Attribute) Attribute = Take<BaseAttribute>(PoolKey::BASE_ATTRIBUTE);
    // A unit that stops here already holds a buff manager and an attribute set, but gets no guid,
    // hit box or skills from this method.
    if (!m_tDHeroAttribute) {
        TDBattleLog::Log(
            "BaseEntityInit >>>>> this.m_baseId = {} 在 tdHero 表里面找到的 this.m_tdHero.tdHeroAttributeId = {}"
            "在 TDHeroAttribute 表里面找不到对应数据",
            baseId, m_tdHero->tdHeroAttributeId);
        return;
    }

    m_posType = m_tDHeroAttribute->posTypeT;
    EnitityType = m_tDHeroAttribute->unitType;
    m_subType = m_tDHeroAttribute->subType;
    HeroType = m_tDHeroAttribute->heroType;
    hitphase = m_tDHeroAttribute->hitphase;
    // Must follow the copying of the row's unit type, from which the id is made.
    CreateGuid(EnitityType);
    InitAttribute();
    InitColliderAttribute();
    // Needs both the world position and the collider centre that the step before has just copied.
    InitColliderRectAfterInitPos();
    InitSkill();
}

void BaseEntity::InitCfg(int baseId) {
    Trace(TraceId::BaseEntity_InitCfg, baseId);
    m_tdHero = Tables().getBaseDataLONoLog<TDHero>(baseId);
    if (m_tdHero) m_tDHeroAttribute = Tables().getBaseDataLONoLog<TDHeroAttribute>(m_tdHero->tdHeroAttributeId);
}

void BaseEntity::CreateGuid(int entityType) {
    Trace(TraceId::BaseEntity_CreateGuid, entityType);
    // -1 means that no guid has been given yet; one assigned before `Init` is kept.
    if (TdData && Guid == -1) Guid = TdData->Idcreator->CreateId(EnitityType);
}

// Picks one source, the first that fits: the level's layout, a repeating creation, the row's own
// text, then the hero table for plants. A unit that is no plant and has neither flag nor text
// keeps its attribute set as it was taken.
void BaseEntity::InitAttribute() {
    Trace(TraceId::BaseEntity_InitAttribute);
    const TDBattleData& battle = Battle();
    const TDHeroAttribute& row = Require(m_tDHeroAttribute);
    const auto ofCell = [&] {
        return battle.GetInitEntityAttribute(GridIndex.x.ToString() + "_" + GridIndex.y.ToString());
    };

    if (isInitEntity) {
        Attributes().Init(ofCell(), true);
    } else if (isLoopCreateEntity) {
        Attributes().Init(battle.GetLoopEntityAttribute(m_baseId), true);
    } else if (!row.attribute.empty()) {
        InitAttributeFromRow();
    } else if (row.unitType == EntityType::Plant) {
        // In a UI battle a plant's attributes are looked up by its cell instead of its id.
        const AttributeTable* table = battle.isUiBattle ? ofCell() : battle.GetHeroAttribue(m_baseId);
        if (table) Attributes().Init(table, true);
    }
}

void BaseEntity::InitAttributeFromRow(std::string_view className) {
    const TDHeroAttribute& row = Require(m_tDHeroAttribute);
    // Without a table the failure is only logged, and set-up goes on with an attribute set that
    // was not filled.
    if (const AttributeTable* table = Battle().GetAttributes(row.id, row.attribute)) {
        Attributes().Init(table, true);
    } else {
        TDBattleLog::Log("m_tDHeroAttribute.id = {} >>>>>> {} InitAttribute 失败", row.id, className);
    }
}

void BaseEntity::InitColliderAttribute() {
    Trace(TraceId::BaseEntity_InitColliderAttribute);
    m_createMs = Fix64::Zero;
    if (!m_tDHeroAttribute) return;
    const TDHeroAttribute& row = *m_tDHeroAttribute;
    // The wait is set before the test for `TdData`, so it also holds for a unit without battle
    // data, which gets none of the values below.
    if (row.setwaitms != 0) {
        m_setwaitms = Fix64(row.setwaitms);
        m_waitMs = true;
    }
    if (!TdData) return;
    m_modelScaleX = row.ModelScaleX;
    m_modelScaleY = row.ModelScaleY;
    m_colliderCenter = row.ColliderCenter;
    m_bulletOffset = row.BulletOffset;
    // Zero or less in the row means "not given" and leaves the size as it is, which is 1 after a
    // reset.
    if (row.gridSizeX > 0) GridSizeX = row.gridSizeX;
    if (row.gridSizeY > 0) GridSizeY = row.gridSizeY;
}

void BaseEntity::InitColliderRectAfterInitPos() {
    Trace(TraceId::BaseEntity_InitColliderRectAfterInitPos);
    // The rectangle holds its centre in x and y and its size in z and w. A unit at (5, 2) with a
    // collider centre of (0.5, 1) gets a box around (5.5, 3).
    const FixVector2 center = WorldPostion + m_colliderCenter;
    const FixVector4 size = Require(m_tDHeroAttribute).ColliderRect;
    InitTrigger({center.x, center.y, size.z, size.w});
}

void BaseEntity::InitTrigger(FixVector4 rect) {
    Trace(TraceId::BaseEntity_InitTrigger, rect);
    m_boxRect = rect;
}

void BaseEntity::CenterHitBox() {
    // Only the centre moves; the size in z and w stays as `InitTrigger` stored it.
    m_boxRect.x = WorldPostion.x + m_colliderCenter.x;
    m_boxRect.y = WorldPostion.y + m_colliderCenter.y;
}

void BaseEntity::PreUpdate() {
    Trace(TraceId::BaseEntity_PreUpdate);
    if (m_buffManager) m_buffManager->Update(TDBattleData::OneLogicFrameTmsec);
    // Read after the buff update, so that a buff which ends or begins in it counts in this same
    // frame. A unit without a buff manager may act as long as it lives.
    CheckCanAttackOrMove = !IsDie && (!m_buffManager || m_buffManager->CheckCanAttackOrMove);
    UpdateSkillCoolTime(TDBattleData::OneLogicFrameTmsec);
    Move(TDBattleData::OneLogicFrameTs);
}

void BaseEntity::CoolSetWaitTime(Fix64 deltaTime) {
    Trace(TraceId::BaseEntity_CoolSetWaitTime, deltaTime);
    m_createMs += deltaTime;
    if (!m_waitMs) return;
    // The unit is also set idle in the frame that ends the wait. With a wait of 100 and steps of
    // 40, the clock reads 40, 80 and 120, and the third call clears `m_waitMs`.
    ChangeIdle();
    m_waitMs = m_createMs < m_setwaitms;
}

bool BaseEntity::Expire(Fix64& lifeDuration, Fix64 deltaTime) {
    lifeDuration -= deltaTime;
    // Exactly zero still counts as alive: a duration of 100 with steps of 50 goes to 50, 0 and
    // -50, and the unit vanishes on the third call.
    if (lifeDuration >= Fix64::Zero) return false;
    Vanish();
    return true;
}

void BaseEntity::OnTouch() {
    Trace(TraceId::BaseEntity_OnTouch);
    m_isTouch = true;
}

void BaseEntity::OnDie() {
    Trace(TraceId::BaseEntity_OnDie);
    SendMessage(ComEventID::OnEntityDead);
}

// `SubType` calls this while the stored value is zero or less, so such a value set through
// `SetSubType` gives way to the row's at the next query.
int BaseEntity::RefreshSubType() {
    if (m_tDHeroAttribute) m_subType = m_tDHeroAttribute->subType;
    return m_subType;
}

void BaseEntity::SetSubType(int value) {
    m_subType = value;
    TaskCommandManager::ChangeEnitySubType(Guid, value, ViewQueue());
}

void BaseEntity::SetEntityTeamType(int value) {
    m_team = value;
    TaskCommandManager::ChangeTeam(Guid, value, ViewQueue());
}

void BaseEntity::SetChangeEntityId(int value) {
    m_changeEntityId = value;
    TaskCommandManager::ChangeEntityId(Guid, value, ViewQueue());
}

void BaseEntity::StartChangeEntity(int baseId, Fix64 stillTime) {
    Trace(TraceId::BaseEntity_StartChangeEntity, baseId, stillTime);
    // Repeating the current id only renews the time and sends the view nothing.
    if (baseId != m_changeEntityId) SetChangeEntityId(baseId);
    m_changeStillTime = stillTime;
}

void BaseEntity::UpdateTransformation(Fix64 timeLeft) {
    if (!IsTransformed()) return;
    m_changeStillTime = timeLeft;
    // -1 tells the view that the change is over. `IsTransformed` asks for an id above zero, so -1
    // and the 0 of a reset both mean "not transformed".
    if (timeLeft <= Fix64::Zero) SetChangeEntityId(-1);
}

std::string BaseEntity::GizmosString() {
    Trace(TraceId::BaseEntity_GizmosString);
    const Fix64 maxHp = Attributes().GetMaxHp();  // Both look-ups trace, in the order of the text.
    const ComFSM* machine = GetComponent<ComFSM>();
    const StateBase* state = machine ? machine->Current : nullptr;
    // `typeid` of a dereferenced null pointer throws, hence the empty name for a unit without a
    // current state.
    return fmt::format("{}:{}/{}\n{}, state:{}", Guid, Hp().ToString(), maxHp.ToString(), ClassName(),
                       state ? zorva::ClassName(typeid(*state)) : "");
}

const BaseAttribute* const* BaseEntity::LastingAttribute() {
    // The cell is made on the first request and shared by later callers, so `Dispose` can redirect
    // them all with one write.
    if (!lastingAttribute) lastingAttribute = New<const BaseAttribute*>(&Attributes());
    return lastingAttribute;
}

void BaseEntity::Dispose() {
    // Has to happen while the attribute set is still here, since `OnPoolReset` gives it away.
    // Clearing the member makes the object's next life start a cell of its own, leaving old
    // holders with their copy.
    if (lastingAttribute) *std::exchange(lastingAttribute, nullptr) = Attributes().Snapshot();
    BaseLivingObject::Dispose();
}

void BaseEntity::OnPoolReset() {
    Trace(TraceId::BaseEntity_OnPoolReset);
    // The order in which the parts go back decides which of them later units get.
    DisposeAndClear(m_buffManager);
    DisposeAndClear(Attribute);
    DisposeSkills();
    // Reset in place and not handed back, so the pointer stays valid for the next life.
    if (m_injuredState) m_injuredState->Reset();
    RemoveAllComponents();
    ResetFields();
    BaseLivingObject::OnPoolReset();
}

/// All but `hitphase`, which a reused object keeps until its next `Init`.
void BaseEntity::ResetFields() {
    // Fields are written directly here, not through the setters, so a reset sends the view no
    // identity commands.
    EnitityType = m_subType = HeroType = m_baseId = m_team = m_posType = 0;
    m_tdHero = nullptr;
    m_tDHeroAttribute = nullptr;
    GridIndex = m_colliderCenter = m_bulletOffset = FixVector2::Zero;
    X = Y = 0;
    GridSizeX = GridSizeY = 1;
    m_modelScaleX = m_modelScaleY = Fix64::Zero;

    IsDie = RemoveState = m_isClientRemove = isFlyAway = false;
    IsAutoSendDeadView = CheckCanAttackOrMove = true;
    IsOnInvincibleState = m_bLockHp = false;
    m_iInvincible = 0;
    m_isFillpX = m_isTouch = m_usePowSkill = m_isReady = false;
    // Left set, these would make the next unit look up its attributes by the wrong key.
    isInitEntity = isLoopCreateEntity = IsCanDropStrawberry = false;
    useHoneyCount = 0;

    // `InitColliderAttribute` only ever turns the wait on, so it has to be turned off here.
    m_waitMs = false;
    m_createMs = m_setwaitms = Fix64::Zero;
    m_changeEntityId = 0;
    m_changeStillTime = Fix64::Zero;
    m_animationName.reset();
    m_skillEffectId.clear();
    m_bIsIdle = false;
}

}  // namespace zorva::battle
