#pragma once

#include "world/render/ShaderMotionControl.h"

// For scenes in which an artist tries something out. Nothing in the game uses them.
namespace zorva {

class GPUSkinningPlayer;
class GPUSkinningPlayerMono;

/// Plays the GPU-skinned model of its object from the keyboard: A stands, S runs in a new colour, D attacks and flips
/// the lighting, E attacks, F speeds the run up, and J moves the first five shader properties out or back in.
class TestPlayControl final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<TestPlayControl>& type);

    bool isReceiveLight = true;
    /// The next speed of "run".
    float test = 0.1f;

private:
    void Awake() override;
    void Update() override;

    GPUSkinningPlayer& Player() const;
    void Play(std::string_view clipName, bool restart) const;
    float GetProperty(ShaderPropertyType type, int id, std::string_view name) const;
    void SetProperty(ShaderPropertyType type, int id, std::string_view name, const Value& value);
    void HandleKeys();
    void ToggleMotions();

    Handle<GPUSkinningPlayerMono> _skinningPlayer;
    Handle<ShaderMotionControl> _shaderMotionControl;
    bool _isMotionIn = true;
};

/// Gives its mesh filter a quad on which the texture repeats twice each way.
class TestScript final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<TestScript>& type);

private:
    void Start() override;
};

}  // namespace zorva
