/*
 * Works out what nested groups do together to alpha, input and ray casts, and passes on the news
 * when that changes. EffectOn gathers the effect for one transform from the root down, with
 * Combine as the single step. A change of alpha only marks the canvas structure, while the flags
 * and the group's coming and going are also broadcast to the behaviours.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "base/TypeBuilder.h"
#include "engine/ui/canvas/CanvasSystem.h"

namespace zorva::engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const Transform& transform) {
    // The recursion reaches the root first, so that a group that ignores its parents can discard
    // what was gathered above it.
    Effect effect = transform.GetParent() ? EffectOn(*transform.GetParent()) : Effect();
    ForEachLive<CanvasGroup>(*transform.GetGameObject(),
                             [&](const CanvasGroup& group) { effect = group.Combine(effect); });
    return effect;
}

CanvasGroup::Effect CanvasGroup::Combine(Effect above) const {
    if (ignoreParentGroups) return own;
    // An alpha of 0.5 under one of 0.5 comes to 0.25, and a flag holds only if both sides have it.
    return {above.alpha * own.alpha, above.interactable && own.interactable,
            above.blocksRaycasts && own.blocksRaycasts};
}

void CanvasGroup::SetAlpha(float alpha) {
    if (Assign(own.alpha, math::Clamp01(alpha))) CanvasSystem::MarkStructureChanged();
}

void CanvasGroup::Change(bool& field, bool value) {
    // While the group is disabled the new value is just stored; OnEnable announces it later.
    if (Assign(field, value) && IsActiveAndEnabled()) Announce();
}

void CanvasGroup::Announce() {
    CanvasSystem::MarkStructureChanged();
    Broadcast(&UIBehaviour::OnCanvasGroupChanged);
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Base<UIBehaviour>()
        .Property("alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha)
        .Stored()
        .Property("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable)
        .Stored()
        .Property("blocksRaycasts", &CanvasGroup::GetBlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Stored()
        .Property("ignoreParentGroups", &CanvasGroup::GetIgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups)
        .Stored();
}

}  // namespace zorva::engine
