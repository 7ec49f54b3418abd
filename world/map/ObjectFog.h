#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace zorva {

enum class FogSpace { Local = 0, World = 1 };

/// The base of the two height-fog controllers: the values that they give to a shader such as "Map/HeightFog".
class ObjectFogValues : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<ObjectFogValues>& type);

    void WriteTo(engine::ShaderProperties& block) const;

    engine::Color mainColor;
    FogSpace fogSimulationSpace = FogSpace::Local;
    engine::Color fogColor;
    float fogMinimalHeight = 0;
    float fogMaximalHeight = 0;
    float fogFalloff = 0;
    bool combineWithStandardFog = false;
    bool overrideStandardFogColor = false;
    bool useFogAnimation = false;
    float fogWaveSpeedX = 0;
    float fogWaveSpeedZ = 0;
    float fogWaveAmplitudeX = 0;
    float fogWaveAmplitudeZ = 0;
    float fogWaveFreqX = 0;
    float fogWaveFreqZ = 0;
};

/// Writes height fog into its renderer's property block while it is enabled, so objects that share a material may
/// differ in it.
class ObjectFogController final : public ObjectFogValues {
public:
    static void Describe(TypeBuilder<ObjectFogController>& type);

    void Update() override;
    void Show(const ObjectFogValues& values);

    /// By default that of its own object.
    Handle<engine::MeshRenderer> renderer;
    std::shared_ptr<engine::MaterialPropertyBlock> mpb;
    /// Shows the global controller's values while there is one.
    bool overridedFromGlobalController = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The fog values of all objects that ask for the global ones; it also paints the camera's background in the fog's
/// colour. While one is enabled, any other destroys itself.
class GlobalObjectFogController final : public ObjectFogValues {
public:
    static void Describe(TypeBuilder<GlobalObjectFogController>& type);

    GlobalObjectFogController();

    static bool Exists() { return instance && instance->IsEnabled(); }
    static void AddFogController(ObjectFogController* controller);
    static void RemoveFogController(ObjectFogController* controller);

    static inline Handle<GlobalObjectFogController> instance;
    std::vector<Handle<ObjectFogController>> controllers;
    Handle<engine::Camera> cam;

private:
    void OnEnable() override;
    void OnDisable() override { controllers.clear(); }
    void Update() override;
    void Add(ObjectFogController* controller);
};

}  // namespace zorva
