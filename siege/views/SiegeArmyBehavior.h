/*
 * Declares the soldier view that fills in the clip, speed, colour and layer hooks of SiegeArmyView
 * with GPU skinning players. Most overrides are final, but Light stays open to subclasses, which
 * can reach the players through GetPlayers.
 */
#pragma once

#include "siege/views/SiegeArmyView.h"
#include "world/render/ShaderMotionControl.h"

namespace zorva {

class GPUSkinningPlayer;
class GPUSkinningPlayerMono;

/// A soldier shown by the GPU skinning players among its children.
class SiegeArmyBehavior : public SiegeArmyView {
public:
    static void Describe(TypeBuilder<SiegeArmyBehavior>& type);

    void Light(bool isLight) override;
    void ChangeLayer(int layerIndex) final;
    float GetMoviePlaySpeed() const final;

protected:
    /// A component that lacks an asset has none.
    std::vector<GPUSkinningPlayer*> GetPlayers() const;

private:
    void CollectAnims() final;
    std::optional<ShownClip> ReadClip() const final;
    void StartClip(SiegeMotionType motion, bool isResetTime) final;
    void ApplyPlaySpeed(float speed) final;
    void ApplyRunSpeed(float speed) final;
    void ApplyIgnoreTimeScale(bool value) final;
    void ApplyColor(engine::Color color) final;

    // CollectAnims hands this and SetShaderValue to the shader motion control as its callbacks.
    float GetShaderValue(ShaderPropertyType type, int id, std::string_view name) const;
    void SetShaderValue(ShaderPropertyType type, int id, std::string_view name, const Value& value);

    // Filled by CollectAnims. Order matters, since the first one that exists answers for the whole
    // soldier.
    std::vector<Handle<GPUSkinningPlayerMono>> _anims;
};

}  // namespace zorva
