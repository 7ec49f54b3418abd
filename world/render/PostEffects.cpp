/*
 * Draws timed effects over a camera's picture. For each picture the base asks the derived effect
 * whether its time is over, lets it write its current values into a private material, and blits
 * through that material. Triggering an effect only stores a start time and enables the component;
 * the rest follows from the effect's age at drawing time, so triggering it again restarts it.
 */
#include "world/render/PostEffects.h"

#include "base/TypeBuilder.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"

namespace zorva {

using namespace engine;

void PostEffectBase::Describe(TypeBuilder<PostEffectBase>& type) {
    type.Base<Behaviour>()
        .Field("shader", &PostEffectBase::shader)
        .Field("_material", &PostEffectBase::_material)
        .Property("_Material", &PostEffectBase::_Material);
}

// The effect gets a material of its own, so the values that `Feed` writes for each picture never
// reach the shared `_material`.
void PostEffectBase::Awake() {
    if (!shader || !shader->IsSupported()) return;
    _runUseMaterial = NewAsset<Material>(shader.get());
    if (_material) _runUseMaterial->CopyPropertiesFromMaterial(*_material);
}

void PostEffectBase::OnDestroy() {
    Destroy(_runUseMaterial.get());
}

void PostEffectBase::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    // One answer decides both the plain copy and the disabling, so the picture that ends an effect
    // is already drawn without it.
    const bool isOver = IsOver();
    Material* material = isOver ? nullptr : _runUseMaterial.get();
    if (material) Feed(*material);
    // This runs even without a material, because nothing else here fills the destination.
    Graphics::Blit(source, destination, material);
    if (isOver) SetEnabled(false);
}

void TvInterfereEffect::Describe(TypeBuilder<TvInterfereEffect>& type) {
    type.Base<PostEffectBase>()
        .Field("effectLifeTime", &TvInterfereEffect::effectLifeTime)
        .Field("smoothTime", &TvInterfereEffect::smoothTime)
        .Method("Interfere", &TvInterfereEffect::Interfere);
}

void TvInterfereEffect::Interfere() {
    _effectStartTime = Time::GetUnscaledTime();
    SetEnabled(true);
}

float TvInterfereEffect::Age() const {
    return Time::GetUnscaledTime() - _effectStartTime;
}

// With the defaults, the gain is 0.5 at 0.25 s, 1 at 2 s and 0.5 again at 4.75 s.
void TvInterfereEffect::Feed(Material& material) {
    const float age = Age();
    float gain = 1;
    // The second test keeps the fades apart when they overlap: with a life of 0.6 s and fades of
    // 0.5 s, the gain rises to 0.6 at 0.3 s and then falls. With a `smoothTime` of 0 neither
    // branch is entered while the effect runs, so nothing is divided by zero.
    if (age < smoothTime && age < effectLifeTime / 2) {
        gain = age / smoothTime;
    } else if (age > effectLifeTime - smoothTime) {
        gain = (effectLifeTime - age) / smoothTime;
    }
    material.SetFloat("_Gain", gain);
}

void WaterWaveEffect::Describe(TypeBuilder<WaterWaveEffect>& type) {
    type.Base<PostEffectBase>()
        .Field("waveLifeTime", &WaterWaveEffect::waveLifeTime)
        .Field("isIgnoreTimeScale", &WaterWaveEffect::isIgnoreTimeScale)
        .Field("distanceFactor", &WaterWaveEffect::distanceFactor)
        .Field("timeFactor", &WaterWaveEffect::timeFactor)
        .Field("totalFactor", &WaterWaveEffect::totalFactor)
        .Field("waveWidth", &WaterWaveEffect::waveWidth)
        .Field("waveSpeed", &WaterWaveEffect::waveSpeed)
        .Field("startPos", &WaterWaveEffect::startPos)
        .Method("Wave", &WaterWaveEffect::Wave);
    type.Field("waveStartTime", &WaterWaveEffect::waveStartTime).Transient();
}

void WaterWaveEffect::Wave(Vector3 worldPos, bool isIgnoreOutCamera) {
    const Vector2 point = Require(GetComponent<Camera>()).WorldToScreenPoint(worldPos).XY() / Screen::GetSize();
    // Leaving before the fields are written lets a wave that is already running go on undisturbed.
    // A point exactly on the edge still counts as inside.
    if (isIgnoreOutCamera && (point.x < 0 || point.y < 0 || point.x > 1 || point.y > 1)) return;
    startPos = Vector4(point);
    waveStartTime = Now();
    SetEnabled(true);
}

// The start and the age must come from the same clock, so `isIgnoreTimeScale` should not change
// during a wave.
float WaterWaveEffect::Now() const {
    return isIgnoreTimeScale ? Time::GetUnscaledTime() : Time::GetTime();
}

void WaterWaveEffect::Feed(Material& material) {
    material.SetFloat("_distanceFactor", distanceFactor);
    material.SetFloat("_timeFactor", timeFactor);
    material.SetFloat("_totalFactor", totalFactor);
    material.SetFloat("_waveWidth", waveWidth);
    // At the default speed the distance is 0.6 after 2 s, and 0.9 at the end of the 3 s life.
    material.SetFloat("_curWaveDis", (Now() - waveStartTime) * waveSpeed);
    material.SetVector("_startPos", startPos);
}

}  // namespace zorva
