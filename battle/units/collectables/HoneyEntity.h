#pragma once

#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {

/// A drop of the planting currency. It flies to its landing point and lies there until the player touches it, it
/// collects itself, a collector fetches it, or it expires.
class HoneyEntity : public BaseEntity {
public:
    /// `Launched` from the set-up until the honey is taken or fetched; `Nobody` in the pool.
    enum class Taker { Launched = -1, Nobody, Player, Collector };

    using BaseEntity::Init;
    /// `position` and `endPos` are world positions.
    void Init(int baseId, FixVector2 position, int teamType, int honeyNum, FixVector2 endPos, int moveType);
    void Move(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

    /// Pays the honey to the player; false when it was taken before.
    bool Get();
    /// Sends the honey flying to `collector`, whose honey store receives it.
    void CollectBy(BaseEntity* collector);
    /// Takes the honey for the player after a flight to `endPos`.
    bool PlayClientReport(int actionType, FixVector2 endPos);

    int HoneyNum() const { return m_honeyNum; }
    Taker AddType() const { return m_addType; }

    Fix64 AutoCollectTime = -Fix64::One;  ///< Milliseconds; -1 for never.

private:
    void KillSelf();

    Fix64 m_liveTime;
    Fix64 _totalLiveTime;
    int m_honeyNum = 0;
    FixVector2 m_endPos;  ///< The landing point.
    bool m_isGet = false;
    Taker m_addType = Taker::Nobody;
    BaseEntity* Collector = nullptr;
};

}  // namespace zorva::battle
