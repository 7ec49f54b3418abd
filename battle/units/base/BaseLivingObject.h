#pragma once

#include <optional>
#include <string_view>

#include "base/Errors.h"
#include "battle/units/base/BaseObject.h"
#include "fixmath/Fix64.h"
#include "fixmath/FixVector2.h"
#include "fixmath/FixVector3.h"
#include "fixmath/FixVector4.h"

namespace zorva::battle {

class EntityFields;
class MoveEntity;
class TDBattleData;
class TDTaskMgr;

/// A battle object with a place in the world, a hit box and, optionally, a movement.
class BaseLivingObject : public BaseObject {
public:
    void OnPoolReset() override;
    /// For the entity dump. A class with fields of its own adds them in EntityFields.cpp.
    virtual void ListFields(EntityFields& fields) const;

    virtual int UniqueID() const { return Guid; }
    virtual void SetUniqueID(int id) { Guid = id; }
    /// `deltaTime` is in milliseconds.
    virtual void Update(Fix64 deltaTime);
    /// `deltaTime` is in seconds.
    virtual void Move(Fix64 deltaTime);
    virtual void DeadView();

    /// Asks the view for a hit effect on this object.
    void Hit(std::optional<std::string_view> url, int hitPosistion, int audioId);

    bool IsAttack() const { return m_isAttack; }
    /// Also pauses or resumes the movement.
    virtual void SetIsAttack(bool value);

    /// Whether the hit box overlaps `targetRect`; boxes that only touch do not. Traced.
    bool RecContains(FixVector4 targetRect) const;
    /// The same without a trace point.
    bool Overlaps(const FixVector4& targetRect) const {
        return Fix64::Abs(m_boxRect.x - targetRect.x) * 2 < m_boxRect.z + targetRect.z &&
               Fix64::Abs(m_boxRect.y - targetRect.y) * 2 < m_boxRect.w + targetRect.w;
    }
    void RotateZ(Fix64 val);
    FixVector4 RotateV3() const { return {m_rotateV3.x, m_rotateV3.y, m_rotateV3.z, Fix64::Zero}; }
    FixVector4 BoxRect() const { return m_boxRect; }
    int Order() const { return m_order; }

    /// The battle; throws for an object that has none.
    TDBattleData& Battle() const { return Require(TdData); }
    /// The battle's view command queue, or null without a battle.
    TDTaskMgr* ViewQueue() const;

    TDBattleData* TdData = nullptr;
    FixVector2 WorldPostion;
    FixVector4 m_boxRect;  ///< Centre x and y, full width, full height.
    bool m_isMove = false;
    bool m_isAttack = false;
    int m_order = 0;
    MoveEntity* m_moveEntity = nullptr;  ///< Goes back to its pool when this object is reset.
    FixVector3 m_rotateV3;
};

}  // namespace zorva::battle
