#pragma once

#include "siege/views/SiegeArmyView.h"

namespace zorva {

class DynamicBakeMesh;

/// A soldier shown by the baked meshes among its children. An error in its main-thread update is dropped.
class SiegeCompatibleArmyBehavior final : public SiegeArmyView {
public:
    static void Describe(TypeBuilder<SiegeCompatibleArmyBehavior>& type);

    void Light(bool isLight) override;
    void ChangeLayer(int layerIndex) override;
    float GetMoviePlaySpeed() const override;

private:
    bool DropsErrors() const override { return true; }
    void CollectAnims() override;
    std::optional<ShownClip> ReadClip() const override;
    void StartClip(SiegeMotionType motion, bool isResetTime) override;
    void ApplyPlaySpeed(float speed) override;
    void ApplyRunSpeed(float speed) override;
    void ApplyIgnoreTimeScale(bool value) override;
    void ApplyColor(engine::Color color) override;

    void OnMeshEvent(const Value& /*mesh*/, std::string_view eventMsg) { OnAnimEvent(eventMsg); }

    std::vector<Handle<DynamicBakeMesh>> _anims;
};

}  // namespace zorva
