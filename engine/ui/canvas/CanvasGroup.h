#pragma once

#include "engine/ui/UIBehaviour.h"

namespace zorva::engine {

/// Fades the graphics on and below its object together, and can make them deaf to the pointer.
class CanvasGroup final : public UIBehaviour {
public:
    /// What the groups on and above an object come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    static void Describe(TypeBuilder<CanvasGroup>& type);

    static Effect EffectOn(const Transform& transform);
    /// This group on top of what the groups above it come to.
    Effect Combine(Effect above) const;

    float GetAlpha() const { return own.alpha; }
    void SetAlpha(float alpha);
    /// Whether the controls below take input.
    bool IsInteractable() const { return own.interactable; }
    void SetInteractable(bool value) { Change(own.interactable, value); }
    /// Without it the pointer goes through to what lies behind.
    bool GetBlocksRaycasts() const { return own.blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { Change(own.blocksRaycasts, value); }
    bool GetIgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { Change(ignoreParentGroups, value); }

protected:
    void OnEnable() override { Announce(); }
    void OnDisable() override { Announce(); }

private:
    void Change(bool& field, bool value);
    void Announce();

    Effect own;
    bool ignoreParentGroups = false;
};

}  // namespace zorva::engine
