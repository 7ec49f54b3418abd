/*
 * Makes the settings of bone springs, post-processing and lightning known to the type registry, so
 * that they can be read and set by name. Each Describe lists the fields of its struct, and a
 * derived type names its base to take over the fields listed there. RegisterInertEffects ties the
 * types to their public names. No code here acts on the values.
 */
#include "app/api/standins/InertEffects.h"

#include "base/TypeBuilder.h"

namespace zorva {
namespace {

// Registers two types for each effect, the model and its settings. "Effects.BloomModel" also
// brings "Effects.BloomModel.Settings".
template <class Settings>
void RegisterModel(const std::string& name) {
    using Model = ModelOf<Settings>;
    // Described by a lambda because ModelOf has no Describe of its own: the one it inherits takes
    // a builder for PostProcessingModel, not for this model.
    Register<Model>(name, [](TypeBuilder<Model>& type) {
        type.template Base<PostProcessingModel>().Field("settings", &Model::settings);
    });
    Register<Settings>(name + ".Settings");
}

}  // namespace

void BoneSpring::Describe(TypeBuilder<BoneSpring>& type) {
    type.Base<Behaviour>()
        .Field("root", &BoneSpring::root)
        .Field("damping", &BoneSpring::damping)
        .Field("elasticity", &BoneSpring::elasticity)
        .Field("stiffness", &BoneSpring::stiffness)
        .Field("weight", &BoneSpring::weight);
}

void BloomSettings::Describe(TypeBuilder<BloomSettings>& type) {
    // The settings are plain values with a constructor that takes no arguments, so a new one
    // starts from the defaults in the struct.
    type.Constructor<>()
        .Field("intensity", &BloomSettings::intensity)
        .Field("threshold", &BloomSettings::threshold)
        .Field("radius", &BloomSettings::radius);
}

void ColorGradingSettings::Describe(TypeBuilder<ColorGradingSettings>& type) {
    using Self = ColorGradingSettings;
    type.Constructor<>()
        .Field("exposure", &Self::exposure)
        .Field("temperature", &Self::temperature)
        .Field("saturation", &Self::saturation)
        .Field("contrast", &Self::contrast);
}

void VignetteSettings::Describe(TypeBuilder<VignetteSettings>& type) {
    type.Constructor<>()
        .Field("color", &VignetteSettings::color)
        .Field("intensity", &VignetteSettings::intensity)
        .Field("smoothness", &VignetteSettings::smoothness);
}

void PostProcessingModel::Describe(TypeBuilder<PostProcessingModel>& type) {
    // Described once here; the models get it through their base.
    type.Field("enabled", &PostProcessingModel::enabled);
}

// The three models are members held by value, so they live and die with the profile and none can
// be null.
void PostProcessingProfile::Describe(TypeBuilder<PostProcessingProfile>& type) {
    using Self = PostProcessingProfile;
    type.Base<Asset>()
        .Field("bloom", &Self::bloom)
        .Field("colorGrading", &Self::colorGrading)
        .Field("vignette", &Self::vignette);
}

void PostProcessing::Describe(TypeBuilder<PostProcessing>& type) {
    // Refers to the profile by handle, so several components can share one.
    type.Base<Behaviour>().Field("profile", &PostProcessing::profile);
}

void IntRange::Describe(TypeBuilder<IntRange>& type) {
    // The defaults given to the constructor match those of the members: a range made without
    // arguments runs from 1 to 1.
    type.Constructor<int, int>({1, 1}).Field("minimum", &IntRange::minimum).Field("maximum", &IntRange::maximum);
}

// The fields that bolts, paths and splines have in common. A field added here reaches them through
// the chain of bases.
void Lightning::Describe(TypeBuilder<Lightning>& type) {
    type.Base<Behaviour>()
        .Field("count", &Lightning::count)
        .Field("color", &Lightning::color)
        .Field("width", &Lightning::width)
        .Field("duration", &Lightning::duration);
}

void LightningBolt::Describe(TypeBuilder<LightningBolt>& type) {
    type.Base<Lightning>().Field("source", &LightningBolt::source).Field("destination", &LightningBolt::destination);
}

void LightningPath::Describe(TypeBuilder<LightningPath>& type) {
    type.Base<Lightning>().Field("points", &LightningPath::points);
}

void LightningSpline::Describe(TypeBuilder<LightningSpline>& type) {
    // Adds no field: `points` comes from LightningPath, and the rest from Lightning through it.
    type.Base<LightningPath>();
}

// Bases stand before what derives from them: PostProcessingModel before the three models,
// Lightning before the bolt and the path, LightningPath before the spline. Keep that order when
// adding a type.
void RegisterInertEffects() {
    Register<BoneSpring>("Effects.BoneSpring");
    Register<PostProcessing>("Effects.PostProcessing");
    Register<PostProcessingProfile>("Effects.PostProcessingProfile");
    Register<PostProcessingModel>("Effects.PostProcessingModel");
    RegisterModel<BloomSettings>("Effects.BloomModel");
    RegisterModel<ColorGradingSettings>("Effects.ColorGradingModel");
    RegisterModel<VignetteSettings>("Effects.VignetteModel");
    Register<IntRange>("Effects.IntRange");
    Register<Lightning>("Effects.Lightning");
    Register<LightningBolt>("Effects.LightningBolt");
    Register<LightningPath>("Effects.LightningPath");
    Register<LightningSpline>("Effects.LightningSpline");
}

}  // namespace zorva
