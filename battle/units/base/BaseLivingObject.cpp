/*
 * Keeps the state shared by objects that stand in the world and passes their hits and attack
 * pauses on to the view. Commands go through `ViewQueue`, which depends on `TdData`, so an object
 * has a queue only between being given its battle and its pool reset. The attack flag and the
 * movement are coupled: setting one stops or restarts the other.
 */
#include "battle/units/base/BaseLivingObject.h"

#include "battle/core/TDBattleData.h"
#include "battle/core/TDTaskMgr.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/Trace.h"
#include "battle/units/base/MoveEntity.h"

namespace zorva::battle {

// Gives the movement back before the fields are cleared. The base reset comes last and takes the
// guid away.
void BaseLivingObject::OnPoolReset() {
    Trace(TraceId::BaseLivingObject_OnPoolReset);
    DisposeAndClear(m_moveEntity);
    m_isAttack = false;
    m_isMove = false;
    m_boxRect = {};
    WorldPostion = {};
    m_rotateV3 = {};
    TdData = nullptr;
    m_order = 0;
    BaseObject::OnPoolReset();
}

void BaseLivingObject::Update(Fix64 deltaTime) {
    Trace(TraceId::BaseLivingObject_Update, deltaTime);
}

void BaseLivingObject::Move(Fix64 deltaTime) {
    Trace(TraceId::BaseLivingObject_Move, deltaTime);
}

void BaseLivingObject::DeadView() {
    Trace(TraceId::BaseLivingObject_DeadView);
}

void BaseLivingObject::Hit(std::optional<std::string_view> url, int hitPosistion, int audioId) {
    Trace(TraceId::BaseLivingObject_Hit, hitPosistion, audioId);
    // An object without a guid cannot be addressed in the view, so its hit is dropped.
    if (Guid != -1) TaskCommandManager::Hit(Guid, url, hitPosistion, audioId, ViewQueue());
}

void BaseLivingObject::SetIsAttack(bool value) {
    m_isAttack = value;
    MoveEntity* movement = m_moveEntity;
    // Goes on only when the movement has to flip. With `value` true a running move is paused and
    // one already stopped is left alone; with `value` false it is the other way round. This keeps
    // repeated calls from sending the view the same state twice.
    if (!movement || movement->IsStart != value) return;
    movement->IsStart = movement->IsMoving = !value;
    TaskCommandManager::ChangeMoveState(Guid, !value, WorldPostion, ViewQueue());
}

bool BaseLivingObject::RecContains(FixVector4 targetRect) const {
    Trace(TraceId::BaseLivingObject_RecContains, targetRect);
    return Overlaps(targetRect);
}

void BaseLivingObject::RotateZ(Fix64 val) {
    Trace(TraceId::BaseLivingObject_RotateZ, val);
    m_rotateV3.z = val;
}

TDTaskMgr* BaseLivingObject::ViewQueue() const {
    return TdData ? TdData->taskMgr : nullptr;
}

}  // namespace zorva::battle
