/*
 * Plays a soldier's motions on baked meshes, passing each change to those that still exist. The
 * first existing mesh speaks for the group when the clip or the speed is read. Mesh events return
 * through OnMeshEvent, bound in CollectAnims, to the handling in the base view.
 */
#include "siege/views/SiegeCompatibleArmyBehavior.h"

#include "base/TypeBuilder.h"
#include "siege/Living.h"
#include "world/animation/DynamicBakeMesh.h"

namespace zorva {

using namespace engine;

void SiegeCompatibleArmyBehavior::CollectAnims() {
    for (DynamicBakeMesh* anim : GetComponentsInChildren<DynamicBakeMesh>()) {
        _anims.push_back(anim);
        // Each mesh is bound, so an event raised by two of them reaches OnAnimEvent twice.
        anim->onAnimEvent.AddCallback({this, &SiegeCompatibleArmyBehavior::OnMeshEvent});
    }
}

std::optional<SiegeArmyView::ShownClip> SiegeCompatibleArmyBehavior::ReadClip() const {
    const DynamicBakeMesh* first = FirstExisting(_anims);
    if (!first) return std::nullopt;
    return ShownClip{first->GetCurMotionName()};
}

void SiegeCompatibleArmyBehavior::StartClip(SiegeMotionType motion, bool isResetTime) {
    for (DynamicBakeMesh* anim : Existing(_anims)) anim->ChangeMotion(std::string(MotionName(motion)), isResetTime);
    // Read back after the loop, so that the update thread gets the clip the mesh now reports and
    // not the old one.
    shownClip = ReadClip();
}

float SiegeCompatibleArmyBehavior::GetMoviePlaySpeed() const {
    const DynamicBakeMesh* first = FirstExisting(_anims);
    return first ? first->GetMovieSpeedPercent() : 1;
}

void SiegeCompatibleArmyBehavior::ApplyPlaySpeed(float speed) {
    for (DynamicBakeMesh* anim : Existing(_anims)) anim->SetMovieSpeedPercent(speed);
}

void SiegeCompatibleArmyBehavior::ApplyRunSpeed(float speed) {
    // The speed is set for the run motion by name, whereas ApplyPlaySpeed sets the speed of the
    // mesh as a whole.
    const std::string run(MotionName(SiegeMotionType::run));
    for (DynamicBakeMesh* anim : Existing(_anims)) anim->SetMotionSpeed(run, speed);
}

void SiegeCompatibleArmyBehavior::ApplyIgnoreTimeScale(bool value) {
    for (DynamicBakeMesh* anim : Existing(_anims)) anim->SetIgnoreTimeScale(value);
}

void SiegeCompatibleArmyBehavior::ApplyColor(Color color) {
    for (DynamicBakeMesh* anim : Existing(_anims)) {
        if (Material* material = anim->GetMyMaterial()) material->SetColor(_hitShaderColorId, color);
    }
}

void SiegeCompatibleArmyBehavior::Light(bool isLight) {
    for (DynamicBakeMesh* anim : Existing(_anims)) {
        Material* material = anim->GetMyMaterial();
        if (!material) return;
        material->SetShader(isLight ? GetLightShader() : anim->GetMyShader());
    }
}

void SiegeCompatibleArmyBehavior::ChangeLayer(int layerIndex) {
    for (DynamicBakeMesh* anim : Existing(_anims)) anim->GetGameObject()->SetLayer(layerIndex);
}

void SiegeCompatibleArmyBehavior::Describe(TypeBuilder<SiegeCompatibleArmyBehavior>& type) {
    // The meshes have no field here, because CollectAnims finds them among the children.
    type.Base<SiegeArmyView>();
}

}  // namespace zorva
