#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

// Effects that content and scripts may set up, and that this engine does not draw: they only hold their settings.
namespace zorva {

/// Would make a chain of bones trail behind its root.
struct BoneSpring : engine::Behaviour {
    static void Describe(TypeBuilder<BoneSpring>& type);

    Handle<engine::Transform> root;
    float damping = 0.1f;
    float elasticity = 0.1f;
    float stiffness = 0.1f;
    float weight = 1;
};

struct BloomSettings {
    static void Describe(TypeBuilder<BloomSettings>& type);

    float intensity = 0.5f;
    float threshold = 1;
    float radius = 4;
};

struct ColorGradingSettings {
    static void Describe(TypeBuilder<ColorGradingSettings>& type);

    float exposure = 0;
    float temperature = 0;
    float saturation = 1;
    float contrast = 1;
};

struct VignetteSettings {
    static void Describe(TypeBuilder<VignetteSettings>& type);

    engine::Color color{0, 0, 0, 1};
    float intensity = 0.5f;
    float smoothness = 0.2f;
};

/// One effect of a profile.
struct PostProcessingModel : Object {
    static void Describe(TypeBuilder<PostProcessingModel>& type);

    bool enabled = false;
};

template <class Settings>
struct ModelOf : PostProcessingModel {
    Settings settings;
};

struct PostProcessingProfile : engine::Asset {
    static void Describe(TypeBuilder<PostProcessingProfile>& type);

    ModelOf<BloomSettings> bloom;
    ModelOf<ColorGradingSettings> colorGrading;
    ModelOf<VignetteSettings> vignette;
};

/// Would apply its profile to what the camera on its object draws.
struct PostProcessing : engine::Behaviour {
    static void Describe(TypeBuilder<PostProcessing>& type);

    Handle<PostProcessingProfile> profile;
};

struct IntRange {
    static void Describe(TypeBuilder<IntRange>& type);

    int minimum = 1;
    int maximum = 1;
};

/// What the kinds of lightning share.
struct Lightning : engine::Behaviour {
    static void Describe(TypeBuilder<Lightning>& type);

    IntRange count;
    engine::Color color{1, 1, 1, 1};
    float width = 0.1f;
    float duration = 0.2f;
};

struct LightningBolt : Lightning {
    static void Describe(TypeBuilder<LightningBolt>& type);

    Handle<engine::GameObject> source;
    Handle<engine::GameObject> destination;
};

struct LightningPath : Lightning {
    static void Describe(TypeBuilder<LightningPath>& type);

    std::vector<Handle<engine::GameObject>> points;
};

/// A path that curves through its points.
struct LightningSpline : LightningPath {
    static void Describe(TypeBuilder<LightningSpline>& type);
};

void RegisterInertEffects();

}  // namespace zorva
