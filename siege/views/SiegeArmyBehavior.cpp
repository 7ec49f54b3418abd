/*
 * Carries out what SiegeArmyView asks for on the skinning players among the soldier's children.
 * CollectAnims gathers their components and hooks up the animation events and shader callbacks.
 * Writes then go to the whole group, while single values are read from the first component that
 * still exists. StartClip keeps the group in step and refreshes shownClip, by which the base class
 * judges later requests.
 */
#include "siege/views/SiegeArmyBehavior.h"

#include "base/TypeBuilder.h"
#include "siege/Living.h"
#include "siege/ShaderMotionHooks.h"
#include "world/skinning/GPUSkinningPlayerMono.h"

namespace zorva {

using namespace engine;

void SiegeArmyBehavior::CollectAnims() {
    for (GPUSkinningPlayerMono* anim : GetComponentsInChildren<GPUSkinningPlayerMono>()) {
        _anims.push_back(anim);
        anim->Init();
        if (!anim->GetPlayer() || !anim->isDispathEvent) continue;
        // The callback holds a handle, so an event that arrives after the soldier is gone is
        // dropped.
        anim->GetPlayer()->onAnimEvent.Add([self = Handle(this)](GPUSkinningPlayer&, int id) {
            if (self) self->OnAnimEvent(std::to_string(id));
        });
    }
    // Uses _hitShaderColorId, which is why Awake calls UpdateShaderName before this method.
    ApplyColor(_curColor);
    if (!_shaderMotionControl) return;
    _shaderMotionControl->onGetProtertyValue = {this, &SiegeArmyBehavior::GetShaderValue};
    _shaderMotionControl->onProtertyChange = {this, &SiegeArmyBehavior::SetShaderValue};
}

std::vector<GPUSkinningPlayer*> SiegeArmyBehavior::GetPlayers() const {
    std::vector<GPUSkinningPlayer*> players;
    for (const GPUSkinningPlayerMono* anim : Existing(_anims)) {
        if (anim->GetPlayer()) players.push_back(anim->GetPlayer());
    }
    return players;
}

std::optional<SiegeArmyView::ShownClip> SiegeArmyBehavior::ReadClip() const {
    const GPUSkinningPlayerMono* first = FirstExisting(_anims);
    const GPUSkinningPlayer* player = first ? first->GetPlayer() : nullptr;
    if (!player) return std::nullopt;
    return ShownClip{std::string(player->PlayingClipName()), player->IsPlaying()};
}

void SiegeArmyBehavior::StartClip(SiegeMotionType motion, bool isResetTime) {
    float timeDiff = -1;  // Those that follow keep in step with the first player that has one.
    for (GPUSkinningPlayer* player : GetPlayers()) {
        // If the first of three players is started with -1 and then reports 0.2, the other two are
        // started with 0.2. While the reported value is negative, the next player gets -1 as well.
        player->Play(MotionName(motion), isResetTime, timeDiff < 0 ? -1 : timeDiff);
        if (timeDiff < 0) timeDiff = player->GetTimeDiff();
    }
    // Without this, a second request in the same frame would be compared with the clip that was
    // just replaced.
    shownClip = ReadClip();
}

float SiegeArmyBehavior::GetMoviePlaySpeed() const {
    const GPUSkinningPlayerMono* first = FirstExisting(_anims);
    return first ? first->movieSpeedPercent.load() : 1;
}

void SiegeArmyBehavior::ApplyPlaySpeed(float speed) {
    for (GPUSkinningPlayerMono* anim : Existing(_anims)) anim->movieSpeedPercent = speed;
}

void SiegeArmyBehavior::ApplyRunSpeed(float speed) {
    for (GPUSkinningPlayerMono* anim : Existing(_anims)) anim->SetMotionSpeed(MotionName(SiegeMotionType::run), speed);
}

void SiegeArmyBehavior::ApplyIgnoreTimeScale(bool value) {
    for (GPUSkinningPlayerMono* anim : Existing(_anims)) anim->isIgnoreTimeScale = value;
}

void SiegeArmyBehavior::ApplyColor(Color color) {
    for (GPUSkinningPlayer* player : GetPlayers()) player->GetPropertyBlock().SetColor(_hitShaderColorId, color);
}

void SiegeArmyBehavior::Light(bool isLight) {
    // The flag is inverted on its way to the shader: lit writes 0, unlit writes 1.
    for (GPUSkinningPlayer* player : GetPlayers())
        player->GetPropertyBlock().SetFloat(_receiveLightShaderId, isLight ? 0 : 1);
}

void SiegeArmyBehavior::ChangeLayer(int layerIndex) {
    for (GPUSkinningPlayerMono* anim : Existing(_anims)) anim->GetGameObject()->SetLayer(layerIndex);
}

float SiegeArmyBehavior::GetShaderValue(ShaderPropertyType, int id, std::string_view name) const {
    const GPUSkinningPlayerMono* first = FirstExisting(_anims);
    // The play speed, or a soldier without a material, answers 1. Other properties are read as
    // floats, whatever their type.
    return name != PlaySpeedProperty && first && first->mtrl ? first->mtrl->GetFloat(id) : 1;
}

void SiegeArmyBehavior::SetShaderValue(ShaderPropertyType type, int id, std::string_view name, const Value& value) {
    // The play speed goes to the components and not to a property block. A request still waiting
    // in _curMotionSpeed replaces it at the next update.
    if (name == PlaySpeedProperty) return ApplyPlaySpeed(value.ToFloat());
    for (GPUSkinningPlayer* player : GetPlayers()) WriteShaderValue(player->GetPropertyBlock(), type, id, value);
}

void SiegeArmyBehavior::Describe(TypeBuilder<SiegeArmyBehavior>& type) {
    type.Base<SiegeArmyView>();
}

}  // namespace zorva
