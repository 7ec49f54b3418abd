#pragma once

#include "engine/render/Material.h"
#include "siege/MotionAnimators.h"
#include "siege/views/SiegeArmyView.h"

namespace zorva {

/// A soldier shown by the animators that its template lists, whose events a SiegeAnimatorEventTriger passes on.
/// An error in its main-thread update is dropped.
class SiegeCompatibleAnimatorBehavior : public SiegeArmyView {
public:
    static void Describe(TypeBuilder<SiegeCompatibleAnimatorBehavior>& type);

    void Light(bool isLight) override;
    void ChangeLayer(int layerIndex) final;
    float GetMoviePlaySpeed() const final;

protected:
    void CollectAnims() override;
    void ApplyPlaySpeed(float speed) final;

    /// The own materials of all skinned renderers among the children.
    std::vector<Handle<engine::Material>> _skinMaterials;

private:
    bool DropsErrors() const final { return true; }
    bool DefersPlaySpeed() const final { return true; }
    void ApplyRequests() final;
    std::optional<ShownClip> ReadClip() const final;
    void StartClip(SiegeMotionType motion, bool isResetTime) final;
    /// The same motion again, unless it is to start over. A state without a clip counts as "stand".
    bool KeepsMotion(SiegeMotionType motion, bool isResetTime) const final;
    void ApplyRunSpeed(float speed) final { motion_animators::SetRunSpeed(_anims, speed); }
    void ApplyIgnoreTimeScale(bool value) final { motion_animators::SetIgnoreTimeScale(_anims, value); }
    void ApplyColor(engine::Color color) final;

    motion_animators::Animators _anims;
    /// The shader that each material had at first.
    std::vector<Handle<engine::Shader>> _skinShaders;
};

}  // namespace zorva
