#pragma once

#include "battle/skills/summons/ISummonModeStrategy.h"
#include "battle/units/zombies/ZombieEntity.h"

namespace zorva::battle {

struct CreateUnitInfo;

/// A summoned zombie. It takes its attributes from its summoner, and neither acts nor can be hit while its summon mode
/// brings it in. Without a mode it behaves as a plain zombie.
class SubZombieEntity : public ZombieEntity {
public:
    using ZombieEntity::Init;
    /// The zombie is placed by the `InitAttributeByHash` that follows.
    void Init(const CreateUnitInfo& info, int teamType);
    void InitAttribute() override;
    void InitAttributeByHash(const AttributeTable* attributes, bool setDefault) override;
    void Move(Fix64 deltaTime) override;
    void Update(Fix64 deltaTime) override;
    bool HitCondition() override;
    std::string_view GetMoveAnimation() override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

    FixVector2 GetShowPos() const;         ///< Traced.
    FixVector2 GetOffsetWorldPos() const;  ///< Traced.

private:
    void SetMoveEntity(FixVector2 position) override;
    bool IsSummoning() const;

    FixVector2 m_showPos;
    FixVector2 m_showGrid;
    FixVector2 m_offsetWorldPos;
    ISummonModeStrategy* m_callState = nullptr;  ///< Owned by the arena.
};

}  // namespace zorva::battle
