/*
 * Plays a soldier's motions on animators and colours the materials of its skinned renderers.
 * ApplyRequests starts a waiting motion together with its play speed, or else handles the run
 * speed. _skinMaterials and _skinShaders are filled together in CollectAnims and share their
 * indexes, which Light needs to give each material its own shader back.
 */
#include "siege/views/SiegeCompatibleAnimatorBehavior.h"

#include "base/TypeBuilder.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/render/Shader.h"
#include "siege/Living.h"

namespace zorva {

using namespace engine;

void SiegeCompatibleAnimatorBehavior::CollectAnims() {
    for (SkinnedMeshRenderer* renderer : GetComponentsInChildren<SkinnedMeshRenderer>()) {
        for (Material* material : renderer->GetMaterials()) {
            _skinMaterials.push_back(material);
            // An empty slot still gets an entry, or the shaders after it would shift to the wrong
            // materials.
            _skinShaders.push_back(material ? material->GetShader() : nullptr);
        }
    }
}

std::optional<SiegeArmyView::ShownClip> SiegeCompatibleAnimatorBehavior::ReadClip() const {
    if (!FirstExisting(_anims)) return std::nullopt;
    return ShownClip{motion_animators::ReadClipName(_anims).value_or("")};
}

void SiegeCompatibleAnimatorBehavior::ApplyRequests() {
    // This comes before a new start, so that it judges the earlier request and not the one made
    // below.
    motion_animators::ClearRequestIfTaken(_anims, GetCurMotionType());
    if (!_curMotionChange) return ApplyRequestedRunSpeed();
    // The speed is taken even if KeepsMotion then turns the motion down.
    ApplyRequestedPlaySpeed();
    StartRequestedMotion();
}

bool SiegeCompatibleAnimatorBehavior::KeepsMotion(SiegeMotionType motion, bool isResetTime) const {
    return !isResetTime && motion == GetCurMotionType();
}

// The reset flag is not needed here: KeepsMotion has already held back a repeat without it.
void SiegeCompatibleAnimatorBehavior::StartClip(SiegeMotionType motion, bool) {
    motion_animators::Request(_anims, motion);
    // The animator follows later in the frame. Until then the update thread would take a soldier that has stopped to
    // strike for one that still runs, and cut the blow short with a "stand".
    shownClip = ShownClip{std::string(MotionName(motion))};
}

float SiegeCompatibleAnimatorBehavior::GetMoviePlaySpeed() const {
    const Animator* first = FirstExisting(_anims);
    return first ? first->speed : 1;
}

void SiegeCompatibleAnimatorBehavior::ApplyPlaySpeed(float speed) {
    for (Animator* animator : Existing(_anims)) animator->speed = speed;
}

void SiegeCompatibleAnimatorBehavior::ApplyColor(Color color) {
    for (Material* material : Existing(_skinMaterials)) material->SetColor(hitShaderColorName, color);
}

void SiegeCompatibleAnimatorBehavior::Light(bool isLight) {
    for (size_t index = 0; index < _skinMaterials.size(); ++index) {
        if (Material* material = _skinMaterials[index].get())
            material->SetShader(isLight ? GetLightShader() : _skinShaders[index].get());
    }
}

void SiegeCompatibleAnimatorBehavior::ChangeLayer(int layerIndex) {
    for (Animator* animator : Existing(_anims)) animator->GetGameObject()->SetLayer(layerIndex);
}

void SiegeCompatibleAnimatorBehavior::Describe(TypeBuilder<SiegeCompatibleAnimatorBehavior>& type) {
    type.Base<SiegeArmyView>().Field("_anims", &SiegeCompatibleAnimatorBehavior::_anims);
}

}  // namespace zorva
