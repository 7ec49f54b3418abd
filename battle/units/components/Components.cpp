/*
 * Loads the settings of special unit behaviours from split text, clears them for reuse, and
 * answers the unit events that start or feed a behaviour. Field 0 holds the type key, so each
 * Parse reads from field 1. A reset has to put back settings and progress alike, or the next unit
 * to get the object would inherit them.
 */
#include "battle/units/components/Components.h"

#include "base/Numbers.h"
#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/actions/ActionBase.h"
#include "battle/skills/actions/ActionDecorate.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/skills/selectors/SelectorInfo.h"
#include "battle/skills/selectors/SelectorParser.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/collectables/CreateHoneyUtils.h"
#include "battle/units/components/ComFSM.h"

namespace zorva::battle {

void ComMoveStateData::OnPoolReset() {
    Trace(TraceId::ComMoveStateData_OnPoolReset);
    ComponentBase::OnPoolReset();
    IdleTime = IdleToMoveDuration = Fix64::Zero;
    xMin = xMax = yMin = yMax = Unset;
}

void ComMoveStateData::Parse(const FieldList& param) {
    Trace(TraceId::ComMoveStateData_Parse);
    // Each field is tested on its own, so a short text leaves the rest at their reset values:
    // "1_2_5" gives xMin 2 and xMax 5, no y bounds, and a zero rest, with which IsResting is
    // false.
    if (param.size() > 1) xMin = param.Int(1);
    if (param.size() > 2) xMax = param.Int(2);
    if (param.size() > 3) yMin = param.Int(3);
    if (param.size() > 4) yMax = param.Int(4);
    if (param.size() > 5) IdleToMoveDuration = param.Fix(5);
}

void ComHoneyStorage::OnPoolReset() {
    Trace(TraceId::ComHoneyStorage_OnPoolReset);
    ComponentBase::OnPoolReset();
    Value = _entityID = 0;
}

void ComHoneyStorage::Parse(const FieldList& param) {
    Trace(TraceId::ComHoneyStorage_Parse);
    _entityID = param.Int(1);
}

void ComHoneyStorage::OnEvent(BaseEntity& entity, int eventID) {
    Trace(TraceId::ComHoneyStorage_OnEvent, eventID);
    // A unit that dies with an empty store drops nothing.
    if (eventID != ComEventID::OnEntityDead || Value <= 0) return;
    entity.Battle().HoneyUtils->CreateHoney_1(&entity, Value, _entityID, 0, 1, Fix64MagicNumber::NegativeOne);
}

void ComDash::OnPoolReset() {
    Trace(TraceId::ComDash_OnPoolReset);
    ComponentBase::OnPoolReset();
    // Assigning through the base reference replaces just the DashProgress part. That includes
    // m_speed, so Parse must run again before the next dash, and a field added to the struct is
    // reset without a change here.
    static_cast<DashProgress&>(*this) = {};
}

void ComDash::Parse(const FieldList& param) {
    Trace(TraceId::ComDash_Parse);
    m_speed = param.Fix(1);
}

void ComDash::OnEvent(BaseEntity& entity, int eventID) {
    Trace(TraceId::ComDash_OnEvent, eventID);
    // Needs a ComFSM on the same unit. The result is ignored, so a graph without a Jump edge
    // leaves the unit in its state.
    if (eventID == ComEventID::OnJump) entity.RequireComponent<ComFSM>().Transition(eState::Jump);
    if (eventID != ComEventID::OnDash) return;
    const FixVector2 home = entity.WorldPostion;
    // The turning point lies one cell width from x zero, in the unit's own row. With a width of 2
    // and a unit at (9, 3), the way out runs from (9, 3) to (2, 3) and the way back from (2, 3) to
    // (9, 3).
    const FixVector2 edge(entity.Battle().Grids->ClientCellSize.x, home.y);
    m_dashing = true;
    m_data = SkillMovmentObj{.startPos = home, .endPos = edge, .startPos1 = edge, .endPos1 = home, .speed = m_speed};
}

void ComParrotPicking::OnPoolReset() {
    Trace(TraceId::ComParrotPicking_OnPoolReset);
    ComponentBase::OnPoolReset();
    // Brings back the struct's defaults, which are not all zero: 2000, 2000 and 6000 for the
    // durations and -1 for TargetGUID.
    static_cast<ParrotProgress&>(*this) = {};
}

void ComParrotPicking::Parse(const FieldList& param) {
    Trace(TraceId::ComParrotPicking_Parse);
    ParrotStayToKillDuration = param.Fix(1);
    ParrotPickingDuration = param.Fix(2);
    ParrotPickingRestDuration = param.Fix(3);
}

void ComRiderCharge::OnPoolReset() {
    Trace(TraceId::ComRiderCharge_OnPoolReset);
    ComponentBase::OnPoolReset();
    static_cast<RiderProgress&>(*this) = {};
}

void ComRiderCharge::Parse(const FieldList& param) {
    Trace(TraceId::ComRiderCharge_Parse);
    // The text gives seconds and the fields hold milliseconds, so "5_3_8" starts both at 3000.
    m_chargeDur = m_chargeTotalTime = param.Fix(1) * Fix64MagicNumber::ONE_THOUSAND;
    m_dashSpeed = param.Fix(2);
}

void ComRiderCharge::OnEvent(BaseEntity&, int eventID) {
    // No event changes this component; the override only traces the call.
    Trace(TraceId::ComRiderCharge_OnEvent, eventID);
}

void ComData::OnPoolReset() {
    Trace(TraceId::ComData_OnPoolReset);
    ComponentBase::OnPoolReset();
    AppearTime = DurationAppear = Fix64::Zero;
}

void ComData::Parse(const FieldList& param) {
    Trace(TraceId::ComData_Parse);
    // The column goes straight into the owner's GridIndex, not into a field here, so the owner
    // must be set first and the reset has no column to clear. The owner's world position is not
    // touched.
    if (param.size() > 1) Require(owner).GridIndex.x = param.Fix(1);
    if (param.size() > 2) DurationAppear = param.Fix(2);
}

void ComBananaMonkeyData::OnPoolReset() {
    Trace(TraceId::ComBananaMonkeyData_OnPoolReset);
    ComponentBase::OnPoolReset();
    Dir = 1;
    HpPctLimit = Fix64::Zero;
}

void ComBananaMonkeyData::Parse(const FieldList& param) {
    Trace(TraceId::ComBananaMonkeyData_Parse);
    // A bare "7" keeps the zero limit from the reset.
    if (param.size() > 1) HpPctLimit = param.Fix(1);
}

void ComMoveToTarget::OnPoolReset() {
    Trace(TraceId::ComMoveToTarget_OnPoolReset);
    ComponentBase::OnPoolReset();
    // MoveSelector is not part of LeapProgress, so this leaves it alone; OnPoolDispose is what
    // gives it back.
    static_cast<LeapProgress&>(*this) = {};
}

void ComMoveToTarget::OnPoolDispose() {
    Trace(TraceId::ComMoveToTarget_OnPoolDispose);
    DisposeAndClear(MoveSelector);
}

void ComMoveToTarget::Parse(const FieldList& param) {
    Trace(TraceId::ComMoveToTarget_Parse);
    MoveType = param.Int(1);
    ParabolicHeight = param.Fix(2);
    TargetPosIdleDuration = param.Fix(3);
    // Text that cannot be read as a bool counts as false, which turns the leap back off.
    IsBack = TryParseBool(param.Text(4)).value_or(false);
    ParabolicSpeedRate = param.Fix(5);
    PreDuration = param.Fix(6);
}

void ComMoveToTarget::OnEvent(BaseEntity&, int eventID, const ComEventParam& param) {
    Trace(TraceId::ComMoveToTarget_OnEvent, eventID);
    // Two events share the number 5, so the id alone cannot tell them apart. A payload with a
    // bullet is the boomerang's, and taking it would overwrite the stored actions and selector
    // with nulls.
    if (eventID != ComEventID::OnActionFSMTransition || param.bullet) return;
    // Kept as a pointer to the action's own list, which must therefore still exist when the unit
    // lands.
    ListFireAction = param.actions;
    MoveSelector = param.selector;
}

void ComMoveToTarget::ExeActionOnTarget(SelectorInfo* moveSelector) {
    Trace(TraceId::ComMoveToTarget_ExeActionOnTarget);
    if (!ListFireAction) return;
    // The count is taken once, while the list is reached through ListFireAction again in each
    // pass. Actions appended during the run wait for the next call, and the member is checked
    // again in case an action clears it.
    const auto count = std::ssize(*ListFireAction);
    for (int i = 0; i < count; ++i) {
        ActionBase& action = Require(At(Require(ListFireAction), i));
        if (auto* decorator = dynamic_cast<ActionDecorate*>(&action)) {
            // Decorators run without targets, so a list of decorators alone works even with a null
            // selector.
            decorator->Exe();
            continue;
        }
        // Rebuilt for each action from the selector's current units; being a member, the vector
        // can reuse its storage. Actions get ids here, not unit pointers.
        _targetGUID.clear();
        for (const BaseEntity* unit : Require(moveSelector).listEntity) _targetGUID.push_back(unit->Guid);
        action.Exe(_targetGUID, moveSelector->listGrid, action.SourceSkill);
    }
}

void ComAlienBossRecycleBullet::OnPoolReset() {
    Trace(TraceId::ComAlienBossRecycleBullet_OnPoolReset);
    ComponentBase::OnPoolReset();
    _animName.clear();
    _checkDistancePlayAnim = _checkDistanceRemove = Fix64::Zero;
}

void ComAlienBossRecycleBullet::Parse(const FieldList& param) {
    Trace(TraceId::ComAlienBossRecycleBullet_Parse);
    _animName = param.Text(1);
    _checkDistancePlayAnim = param.Fix(2);
    _checkDistanceRemove = param.Fix(3);
}

void ComAlienBossRecycleBullet::OnEvent(BaseEntity& entity, int eventID, const ComEventParam& param) {
    Trace(TraceId::ComAlienBossRecycleBullet_OnEvent, eventID);
    BaseBullet* bullet = param.bullet;
    // Without the m_turn test, a bullet just thrown could be caught at once, as it is still within
    // reach of the unit.
    if (eventID != ComEventID::OnBoomerangBulletUpdate || !bullet || !bullet->m_turn) return;
    const Fix64 distance = FixVector2::Distance(entity.WorldPostion, bullet->WorldPostion);
    // The catch is tested before the animation because its reach is normally the shorter one. With
    // reaches of 3 for the animation and 1 for the catch, a bullet at 2 changes the animation, one
    // at 0.5 is removed, and one at 4 does nothing. In the other order, the bullet at 0.5 would
    // only animate.
    if (distance <= _checkDistanceRemove) {
        bullet->RemoveState = true;
    } else if (distance <= _checkDistancePlayAnim) {
        entity.ChangeAnim(_animName);
    }
}

}  // namespace zorva::battle
