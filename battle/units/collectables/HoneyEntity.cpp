/*
 * Runs one piece of honey from its launch until it is taken or its time is up. `Update` ages it
 * and `Move` carries it; a player, a collector or the timer can end it. `m_addType` says who gets
 * the amount and `m_isGet` that it has been taken; `KillSelf` pays only when the latter is set, so
 * both must be right before it is called.
 */
#include "battle/units/collectables/HoneyEntity.h"

#include "base/Numbers.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/TaskCommandManager.h"
#include "battle/core/Trace.h"
#include "battle/skills/selectors/SelectorTypes.h"
#include "battle/units/attributes/AttributeType.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/AnimationKeys.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/components/Components.h"
#include "fixmath/Fix64MagicNumber.h"

namespace zorva::battle {

void HoneyEntity::Init(int baseId, FixVector2 position, int teamType, int honeyNum, FixVector2 endPos, int moveType) {
    Trace(TraceId::HoneyEntity_Init, baseId, position, teamType, honeyNum, endPos, moveType);
    constexpr Fix64 LIVE_TIME(15000);
    BaseEntity::Init(baseId, position, teamType);
    m_honeyNum = honeyNum;
    m_order = EntityOrderType::Top;
    WorldPostion = position;
    ShowInView();

    m_moveEntity = Take<MoveEntity>(PoolKey::MOVE_ENTITY);
    m_moveEntity->Init(moveType, Attributes().GetAttribute(AttributeType::MoveSpeed), this);
    StartMove(m_moveEntity, position, endPos, Fix64::Zero, moveType == MoveType::Projile ? Fix64::Half : Fix64::Zero,
              moveType);
    // Read after `StartMove`, so that the flight comes on top of the resting time: a flight of 1.2
    // seconds gives 16200.
    m_liveTime = _totalLiveTime = LIVE_TIME + m_moveEntity->m_moveTime * Fix64MagicNumber::ONE_THOUSAND;
    m_addType = Taker::Launched;
    m_endPos = endPos;
}

void HoneyEntity::Update(Fix64 deltaTime) {
    Trace(TraceId::HoneyEntity_Update, deltaTime);
    CoolSetWaitTime(deltaTime);
    if (m_waitMs) return;
    m_liveTime -= deltaTime;
    // -1 means no automatic collection, and 0 collects at the first update that is not waiting.
    // This test comes before the expiry, so honey due for both is collected.
    if (AutoCollectTime > Fix64MagicNumber::NegativeOne && _totalLiveTime - m_liveTime >= AutoCollectTime) {
        TaskCommandManager::ReportHoneyMove(Guid, TdData, true);
        Get();
    } else if (m_liveTime <= Fix64::Zero && !m_isGet) {
        Vanish();
    }
}

void HoneyEntity::Move(Fix64 deltaTime) {
    Trace(TraceId::HoneyEntity_Move, deltaTime);
    if (IsDeadOrLeaving()) return;
    MoveEntity& movement = Movement();
    // Handled before the arrival test, which would otherwise take the stopped movement for an
    // arrival at the dead collector.
    if (Collector && Collector->IsDie) {
        Collector = nullptr;
        movement.Stop(false);
    }
    const bool hasReachedCollector = !movement.IsMoving && m_addType == Taker::Collector && Collector;
    if (hasReachedCollector) {
        m_isGet = true;
    } else {
        if (m_waitMs) return;
        m_isMove = movement.IsMoving;
        if (m_isMove) {
            movement.Move(deltaTime);
            WorldPostion = movement.WorldPostion;
            // Honey that moved in this call is settled in a later one, once `IsMoving` is false.
            return;
        }
    }
    KillSelf();
    ChangeAnimation(AnimationKeys::DISAPPEAR, 1);
}

// Also takes honey that a collector is still pulling in, because `CollectBy` leaves `m_isGet`
// unset until arrival.
bool HoneyEntity::Get() {
    Trace(TraceId::HoneyEntity_Get);
    if (m_isGet) return false;
    m_addType = Taker::Player;
    m_isGet = true;
    KillSelf();
    return true;
}

/// Pays out honey that has been taken.
void HoneyEntity::KillSelf() {
    Trace(TraceId::HoneyEntity_KillSelf);
    // `Move` comes here whenever the honey is at rest, so this test keeps untaken honey lying and
    // stops a payout once it is being removed.
    if (!m_isGet || RemoveState) return;
    if (m_addType == Taker::Player) {
        Battle().AddHoney(m_honeyNum);
    } else if (auto* store = Require(Collector).GetComponent<ComHoneyStorage>()) {
        store->Value = WrappingAdd(store->Value, m_honeyNum);
    }
    Vanish();
}

void HoneyEntity::CollectBy(BaseEntity* collector) {
    Trace(TraceId::HoneyEntity_CollectBy);
    // The first collector keeps its claim, and honey that has no movement yet is refused.
    if (m_addType == Taker::Collector || m_isGet || RemoveState || !m_moveEntity) return;
    Collector = &Require(collector);
    m_addType = Taker::Collector;
    m_moveEntity->SetMoveSpeed(m_moveEntity->MoveSpeed() * Fix64MagicNumber::TEN);
    m_moveEntity->SetParabolicSpeedRate(Fix64::One);
    m_moveEntity->TargetGUID = collector->Guid;
    StartMove(m_moveEntity, WorldPostion, collector->WorldPostion, Fix64::Zero, Fix64::Zero, MoveType::Towards,
              "G_effect", false);
}

bool HoneyEntity::PlayClientReport(int actionType, FixVector2 endPos) {
    Trace(TraceId::HoneyEntity_PlayClientReport, actionType);
    if (IsDeadOrLeaving()) return false;
    m_addType = Taker::Player;
    // Marked as taken at once, which shuts out `Get`, collectors and the timer, but paid only when
    // the walk has ended and `Move` calls `KillSelf`.
    m_isGet = true;
    if (Movement().IsMoving) m_moveEntity->Stop(false);
    m_moveEntity->SetMoveSpeed(Fix64(5));
    WalkTo(endPos);
    return true;
}

void HoneyEntity::OnPoolReset() {
    Trace(TraceId::HoneyEntity_OnPoolReset);
    // `Init` does not write this field, so without the reset a reused honey would keep the last
    // one's collection time.
    AutoCollectTime = Fix64MagicNumber::NegativeOne;
    m_liveTime = Fix64::Zero;
    m_honeyNum = 0;
    m_endPos = {};
    m_isGet = false;
    m_addType = Taker::Nobody;
    Collector = nullptr;
    BaseEntity::OnPoolReset();
}

}  // namespace zorva::battle
