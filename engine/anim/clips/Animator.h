#pragma once

#include "engine/anim/clips/AnimatorController.h"
#include "engine/anim/clips/ClipPlayer.h"

namespace zorva::engine {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

/// Runs a controller's state machine on its object's descendants. Disabling it freezes it; deactivating the object
/// puts state and parameters back to their start. A state is the current one from the start of its cross-fade.
class Animator final : public ClipPlayer {
public:
    static void Describe(TypeBuilder<Animator>& type);

    AnimatorController* GetController() const { return controller.get(); }
    void SetController(AnimatorController* value);

    /// A parameter that the controller lacks logs a warning, and reads as zero.
    void SetFloat(std::string_view name, float value) { SetParameter(name, value); }
    void SetInteger(std::string_view name, int value) { SetParameter(name, value); }
    void SetBool(std::string_view name, bool value) { SetParameter(name, value); }
    void SetTrigger(std::string_view name) { SetParameter(name, 1); }
    void ResetTrigger(std::string_view name) { SetParameter(name, 0); }
    float GetFloat(std::string_view name) { return static_cast<float>(GetParameter(name)); }
    int GetInteger(std::string_view name);
    bool GetBool(std::string_view name) { return GetParameter(name) != 0; }

    /// These enter a state whatever the transitions say. An unknown one logs a warning.
    void Play(std::string_view stateName, float normalizedTime = 0);
    void CrossFade(std::string_view stateName, float seconds);

    /// Null without a controller, and in a state that has no clip.
    AnimationClip* GetCurrentClip();
    /// "" without a controller.
    std::string GetCurrentStateName();
    float GetNormalizedTime();

    /// Plays that much time now, times `speed`.
    void Advance(float seconds);
    /// Back to the first state and the parameters' defaults.
    void Rebind();

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

private:
    void OnDisable() override;
    void Animate() override;

    /// Sets the machine up at first use. False when there is nothing to run.
    bool Prepare();
    AnimatorParameter* FindParameter(std::string_view name);
    void SetParameter(std::string_view name, double value);
    double GetParameter(std::string_view name);
    bool IsOpen(const AnimatorTransition& transition);
    void TakeOpenTransition();
    bool Enter(std::string_view stateName, float fadeSeconds);
    void ApplyFadingState();

    Handle<AnimatorController> controller;
    std::vector<AnimatorParameter> parameters;
    /// One for each of the controller's states.
    std::vector<ClipState> states;
    size_t current = 0;
    /// The state that is fading out stands still at the time when it was left.
    size_t fading = 0;
    float fadingTime = 0;
    float fadeLength = 0;
    float fadeElapsed = 0;
};

}  // namespace zorva::engine
