/*
 * Turns two kinds of soldier view into bosses through one template, and gives each its own way of
 * lighting. ThreadUpdateAttackState decides between walking along z and standing to attack, while
 * UpdateAttackState starts the attacks that are due. For the animator kind, shader motions also
 * read and write the materials that the base view collected, through callbacks bound in
 * CollectAnims.
 */
#include "siege/views/SiegeBosses.h"

#include "base/TypeBuilder.h"
#include "siege/Living.h"
#include "siege/ShaderMotionHooks.h"
#include "siege/SiegeBattleData.h"
#include "siege/troops/SiegeTroopBase.h"
#include "world/skinning/GPUSkinningPlayer.h"

namespace zorva {

using namespace engine;

template <class View>
void SiegeBossOf<View>::Impact(float distance, Vector3, bool) {
    // The impact moves nothing here: a living boss hands the distance to the callback, and the
    // centre is dropped.
    if (!this->IsDead() && this->onImpact) this->onImpact(this->parmSelf, this, distance);
}

template <class View>
void SiegeBossOf<View>::GetHitEffect() {
    if (canGetHit) View::GetHitEffect();
}

template <class View>
void SiegeBossOf<View>::UpdateAttackState() {
    if (this->GetAttackingTroop()) this->StartDueAttack();
}

template <class View>
void SiegeBossOf<View>::ThreadUpdateAttackState(float) {
    const SiegeTroopBase* troop = this->GetAttackingTroop();
    if (!troop) return;
    if (troop->isCanMove) {
        const SiegeTroopBase& enemy = *At(troop->GetAttackTargets(), 0);
        const Vector3 here = this->GetMyPos();
        const float gap = troop->GapTo(enemy, Vector3::Distance(here, enemy.GetMyPos()));
        // The attack range counts grid cells. With maxAttackDistance 3 and gridSizeY 2 the limit
        // is 6: at a gap of 6 the boss attacks, at 6.5 it walks on.
        if (gap > this->maxAttackDistance * SiegeBattleData::gridSizeY) {
            // Its own x and y stay: from (1, 0, 2), with the enemy at (4, 0, 9), the goal is (1,
            // 0, 9).
            this->MoveTo({here.x, here.y, enemy.GetMyPos().z});
            return;
        }
    }
    this->StandAndAttack();
}

template <class View>
template <class Boss>
void SiegeBossOf<View>::DescribeBoss(TypeBuilder<Boss>& type) {
    type.template Base<View>()
        .Field("canGetHit", &Boss::canGetHit)
        .Field("hitPositions", &Boss::hitPositions)
        .Field("hitPositionOffset", &Boss::hitPositionOffset);
}

template class SiegeBossOf<SiegeArmyBehavior>;
template class SiegeBossOf<SiegeCompatibleAnimatorBehavior>;

void SiegeBossBehavior::Describe(TypeBuilder<SiegeBossBehavior>& type) {
    DescribeBoss(type);
}

void SiegeBossBehavior::Light(bool isLight) {
    SiegeArmyBehavior::Light(isLight);
    for (GPUSkinningPlayer* player : GetPlayers()) player->isAlwayUpdateMaterialProperty = !isLight;
}

void SiegeCompatibleBossBehavior::Describe(TypeBuilder<SiegeCompatibleBossBehavior>& type) {
    DescribeBoss(type);
}

void SiegeCompatibleBossBehavior::CollectAnims() {
    SiegeCompatibleAnimatorBehavior::CollectAnims();
    if (!_shaderMotionControl) return;
    _shaderMotionControl->onGetProtertyValue = {this, &SiegeCompatibleBossBehavior::GetShaderValue};
    _shaderMotionControl->onProtertyChange = {this, &SiegeCompatibleBossBehavior::SetShaderValue};
}

void SiegeCompatibleBossBehavior::Light(bool isLight) {
    for (Material* material : Existing(_skinMaterials)) material->SetFloat(_receiveLightShaderId, isLight ? 0 : 1);
}

float SiegeCompatibleBossBehavior::GetShaderValue(ShaderPropertyType, int id, std::string_view name) const {
    const Material* first = FirstExisting(_skinMaterials);
    // The first material speaks for the rest. The play speed reads as 1, and so does every
    // property of a boss without materials.
    return name != PlaySpeedProperty && first ? first->GetFloat(id) : 1;
}

void SiegeCompatibleBossBehavior::SetShaderValue(ShaderPropertyType type, int id, std::string_view name,
                                                 const Value& value) {
    // This is no material property: it goes straight to the animators, without waiting for a
    // motion as a requested speed does.
    if (name == PlaySpeedProperty) return ApplyPlaySpeed(value.ToFloat());
    for (Material* material : Existing(_skinMaterials)) WriteShaderValue(*material, type, id, value);
}

}  // namespace zorva
