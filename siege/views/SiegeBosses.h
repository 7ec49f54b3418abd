#pragma once

#include "siege/views/SiegeArmyBehavior.h"
#include "siege/views/SiegeCompatibleAnimatorBehavior.h"

namespace zorva {

/// Makes a boss of a view. A boss fights its troop's first target as a whole, and advances along z only. It never
/// turns to an enemy and is never knocked back.
template <class View>
class SiegeBossOf : public View {
public:
    void Impact(float distance, engine::Vector3 impactCenter, bool isDefaultImpact) final;
    void GetHitEffect() final;
    std::vector<Handle<engine::Transform>> GetHitPos() const final { return hitPositions; }
    float GetHitPosOffset() const final { return hitPositionOffset; }

    /// Whether a hit flashes.
    bool canGetHit = false;
    /// A bullet aims at one of these, and up to that far beside it on each axis.
    std::vector<Handle<engine::Transform>> hitPositions;
    float hitPositionOffset = 2.1f;

protected:
    template <class Boss>
    static void DescribeBoss(TypeBuilder<Boss>& type);

private:
    void UpdateAttackState() final;
    void ThreadUpdateAttackState(float time) final;
    void UpdateThreadAttackRotation(float) final {}
};

extern template class SiegeBossOf<SiegeArmyBehavior>;
extern template class SiegeBossOf<SiegeCompatibleAnimatorBehavior>;

/// A boss shown by GPU skinning players.
class SiegeBossBehavior final : public SiegeBossOf<SiegeArmyBehavior> {
public:
    static void Describe(TypeBuilder<SiegeBossBehavior>& type);

    void Light(bool isLight) override;
};

/// A boss shown by animators. Unlike a soldier of that kind, it keeps its shaders and takes shader motions.
class SiegeCompatibleBossBehavior final : public SiegeBossOf<SiegeCompatibleAnimatorBehavior> {
public:
    static void Describe(TypeBuilder<SiegeCompatibleBossBehavior>& type);

    void Light(bool isLight) override;

private:
    void CollectAnims() override;
    float GetShaderValue(ShaderPropertyType type, int id, std::string_view name) const;
    void SetShaderValue(ShaderPropertyType type, int id, std::string_view name, const Value& value);
};

}  // namespace zorva
