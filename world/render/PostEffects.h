#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace zorva {

/// The base of the timed effects on a camera's picture. Starting one enables it, and the first picture after its time
/// disables it. Without a usable shader the picture passes unchanged.
class PostEffectBase : public engine::Behaviour, public engine::ImageEffect {
public:
    static void Describe(TypeBuilder<PostEffectBase>& type);

    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) final;
    engine::Material* _Material() const { return _runUseMaterial.get(); }

    /// Both are read at creation. The material gives the first values of the properties.
    Handle<engine::Shader> shader;
    Handle<engine::Material> _material;

protected:
    /// Long enough ago for any effect to be over.
    static constexpr float NeverStarted = -99999;

private:
    void Awake() override;
    void OnDestroy() override;

    virtual bool IsOver() const = 0;
    virtual void Feed(engine::Material& material) = 0;

    Handle<engine::Material> _runUseMaterial;
};

/// Flickers like a badly tuned television, fading in and out. It is made for the shader "Effects/TvInterfere".
class TvInterfereEffect final : public PostEffectBase {
public:
    static void Describe(TypeBuilder<TvInterfereEffect>& type);

    void Interfere();

    /// In unscaled seconds: the whole, and each of the two fades.
    float effectLifeTime = 5;
    float smoothTime = 0.5f;

private:
    float Age() const;
    bool IsOver() const override { return Age() > effectLifeTime; }
    void Feed(engine::Material& material) override;

    float _effectStartTime = NeverStarted;
};

/// A ring of ripples that spreads from a point. It is made for the shader "Effects/WaterWave".
class WaterWaveEffect final : public PostEffectBase {
public:
    static void Describe(TypeBuilder<WaterWaveEffect>& type);

    /// With `isIgnoreOutCamera`, a point off the screen starts nothing.
    void Wave(engine::Vector3 worldPos, bool isIgnoreOutCamera);

    float waveLifeTime = 3;
    bool isIgnoreTimeScale = true;
    float distanceFactor = 60;
    float timeFactor = -30;
    float totalFactor = 1;
    float waveWidth = 0.3f;
    float waveSpeed = 0.3f;
    float waveStartTime = NeverStarted;
    /// In 0..1 across the screen.
    engine::Vector4 startPos{0.5f, 0.5f, 0, 0};

private:
    float Now() const;
    bool IsOver() const override { return Now() - waveStartTime > waveLifeTime; }
    void Feed(engine::Material& material) override;
};

}  // namespace zorva
