/*
 * Runs short renderer animations as routines that write shader values into a property block and
 * wait between steps. Play takes the renderer's current block, stores whom to tell and starts the
 * subclass's Run. The fades share one Run and differ in their renderer, tint curve and step size,
 * while the hurt flash has its own loop. Both loops check the renderer again before each write, as
 * it may vanish during a wait, and reach Notify only when they run to the end.
 */
#include "app/battle/view/RendererEffects.h"

#include <cmath>

#include "base/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Routine.h"

namespace zorva {
namespace {

using namespace engine;

template <class Fade>
TypeBuilder<Fade>& DescribeFade(TypeBuilder<Fade>& type) {
    return type.template Base<Behaviour>()
        .Field("interval", &Fade::interval)
        .Field("tintColorProperty", &Fade::tintColorProperty);
}

}  // namespace

void RendererEffect::Play(Callback action) {
    // Comes first, so that a start that throws for want of a renderer leaves the stored action as
    // it was.
    ReadBlock();
    callBack = std::move(action);
    StartRoutine(Run());
}

void RendererEffect::Play(LuaFunctionPtr function, Value argument) {
    ReadBlock();
    luaFun = std::move(function);
    luaTable = std::move(argument);
    StartRoutine(Run());
}

void RendererEffect::FindMissingRenderer() {
    if (!meshRenderer) meshRenderer = FindRenderer();
}

void RendererEffect::ReadBlock() {
    FindMissingRenderer();
    meshRenderer->GetPropertyBlock(mpb);
}

Renderer* RendererEffect::FindRenderer() const {
    return GetComponent<MeshRenderer>();
}

void RendererEffect::Notify() {
    // The action is taken out before it is called, so one that starts the effect again can store a
    // new action without losing it.
    if (const Callback action = std::exchange(callBack, nullptr)) action();
    // The local copy keeps the function alive even if the call replaces or clears the member.
    if (const LuaFunctionPtr function = luaFun) function->call(luaTable);
}

void RendererEffect::OnDestroy() {
    meshRenderer = nullptr;
    callBack = nullptr;
    luaFun = nullptr;
    luaTable = {};
}

void FadeEffect::SetTint(Color tint) {
    mpb.SetColor(tintColorProperty, tint);
    ApplyBlock();
}

float FadeEffect::StepSize() const {
    return Time::GetDeltaTime() / interval;
}

Routine FadeEffect::Run() {
    isFade = true;
    // Measured once, so a later change of the interval or the frame time does not affect this run.
    // At 1/60 s per frame and an interval of 0.1, a step is 1/6: about six tints, each followed by
    // a wait of 1/6 s.
    const float step = StepSize();
    // An interval of 0 gives an infinite step or NaN, and a frame time of 0 gives a step of 0,
    // which would never end the loop. In these cases one tint is written at progress 0 and the
    // fade finishes.
    const bool advances = step > 0 && std::isfinite(step);
    for (float progress = 0; progress < 1; progress += advances ? step : 1) {
        if (!meshRenderer || !isFade) co_return;
        SetTint(TintAt(progress));
        co_await Wait::Seconds(advances ? step : 0);
    }
    if (!isFade) co_return;  // A reset during the last step stops it without notifying, as at any other step.
    Notify();
    co_await Wait::NextFrame();
}

void FadeBlackEffect::Describe(TypeBuilder<FadeBlackEffect>& type) {
    DescribeFade(type)
        .Method("FadeBlack", Overload<Callback>(&FadeBlackEffect::FadeBlack))
        .Method("FadeBlack", Overload<LuaFunctionPtr, Value>(&FadeBlackEffect::FadeBlack))
        .Method("Reset", &FadeBlackEffect::Reset)
        .Method("Dispose", &FadeBlackEffect::Dispose);
}

void FadeBlackEffect::Reset() {
    // isFade stays set after a fade has run to its end, so a Reset then still restores white. A
    // second Reset does nothing.
    if (std::exchange(isFade, false) && meshRenderer) SetTint(Color::White);
}

void FadeBlackEffect::Dispose() {
    if (meshRenderer) SetTint(Color::White);
    callBack = nullptr;
}

void FadeBlackEffect::OnDestroy() {
    isFade = false;
    FadeEffect::OnDestroy();
}

Renderer* FadeBlackEffect::FindRenderer() const {
    return GetComponent<SpriteRenderer>();
}

Color FadeBlackEffect::TintAt(float progress) const {
    // Goes from 1 down to 0. Halfway the shade is 0.5, a half-dark sprite with full alpha.
    const float shade = math::SmoothStep(1, 0, progress);
    return {shade, shade, shade, 1};
}

void FadeInEffect::Describe(TypeBuilder<FadeInEffect>& type) {
    DescribeFade(type);
}

Renderer* FadeInEffect::FindRenderer() const {
    // The mesh wins when the object has both.
    if (Renderer* mesh = GetComponent<MeshRenderer>()) return mesh;
    return GetComponent<SpriteRenderer>();
}

Color FadeInEffect::TintAt(float progress) const {
    return {1, 1, 1, math::SmoothStep(0, 1, progress)};
}

void FadeOutEffect::Describe(TypeBuilder<FadeOutEffect>& type) {
    DescribeFade(type);
}

Color FadeOutEffect::TintAt(float progress) const {
    return {1, 1, 1, math::SmoothStep(1, 0, progress)};
}

void HurtEffect::Describe(TypeBuilder<HurtEffect>& type) {
    type.Base<Behaviour>()
        .Field("flashCount", &HurtEffect::flashCount)
        .Field("flashColor", &HurtEffect::flashColor)
        .Field("interval", &HurtEffect::interval)
        .Field("fillPhaseProperty", &HurtEffect::fillPhaseProperty)
        .Field("fillColorProperty", &HurtEffect::fillColorProperty);
}

void HurtEffect::Start() {
    FindMissingRenderer();
}

void HurtEffect::Reset() {
    // Takes the block afresh, so values set on the renderer since the last start are not
    // overwritten with old ones.
    ReadBlock();
    mpb.SetFloat(fillPhaseProperty, 0);
    ApplyBlock();
}

Routine HurtEffect::Run() {
    // The default is written back to the field. A count of 0 stays and notifies at once, without a
    // flash.
    if (flashCount < 0) flashCount = DefaultFlashCount;
    const PropertyId fillPhase(fillPhaseProperty), fillColor(fillColorProperty);
    const Wait wait = Wait::Seconds(interval);
    for (int flash = 0; flash < flashCount; ++flash) {
        mpb.SetColor(fillColor, flashColor);
        // Fill on, then fill off, each held for one interval. Two flashes at 1/60 s make four
        // waits, about 0.07 s.
        for (int phase = 1; phase >= 0; --phase) {
            if (!meshRenderer) co_return;
            mpb.SetInt(fillPhase, phase);
            ApplyBlock();
            co_await wait;
        }
    }
    Notify();
    co_await Wait::NextFrame();
}

}  // namespace zorva
