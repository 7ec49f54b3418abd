#pragma once

#include "engine/render/Renderer.h"
#include "scripting/lua/LuaVar.h"

// Short animations of the renderer of their own object. They work through its property block, so the material stays
// shared. A start throws when there is no such renderer, and one during a run runs beside it.
namespace zorva {

/// What the effects share: the block, and whom to tell at the end. A native action is called once; a Lua function is
/// called with its value at the end of every later run too.
class RendererEffect : public engine::Behaviour {
public:
    float interval;

protected:
    explicit RendererEffect(float interval) : interval(interval) {}

    void Play(Callback action);
    void Play(LuaFunctionPtr function, Value argument);
    /// Finds the renderer, if need be; null without one.
    void FindMissingRenderer();
    /// Finds the renderer, if need be, and takes its block.
    void ReadBlock();
    void ApplyBlock() { meshRenderer->SetPropertyBlock(&mpb); }
    void Notify();
    void OnDestroy() override;

    engine::ShaderProperties mpb;
    Handle<engine::Renderer> meshRenderer;
    Callback callBack;

private:
    virtual engine::Renderer* FindRenderer() const;
    virtual engine::Routine Run() = 0;

    LuaFunctionPtr luaFun;
    Value luaTable;
};

/// Moves a colour along a smooth step. The end value itself is never written.
class FadeEffect : public RendererEffect {
public:
    std::string tintColorProperty = "_Color";

protected:
    using RendererEffect::RendererEffect;

    void SetTint(engine::Color tint);

    /// Set by a start. Clearing it ends the fade without notice.
    bool isFade = false;

private:
    virtual engine::Color TintAt(float progress) const = 0;
    /// The progress of one step, and also the seconds that it lasts.
    virtual float StepSize() const;
    engine::Routine Run() final;
};

/// Darkens a sprite.
class FadeBlackEffect final : public FadeEffect {
public:
    static void Describe(TypeBuilder<FadeBlackEffect>& type);

    FadeBlackEffect() : FadeEffect(2) {}

    void FadeBlack(Callback action) { Play(std::move(action)); }
    void FadeBlack(LuaFunctionPtr luaFuns, Value tble) { Play(std::move(luaFuns), std::move(tble)); }
    /// Back to white, and stops the fade.
    void Reset();
    /// Back to white, and drops the native action; a fade goes on.
    void Dispose();

private:
    void OnDestroy() override;
    engine::Renderer* FindRenderer() const override;
    engine::Color TintAt(float progress) const override;
    float StepSize() const override { return 1 / (interval * 60); }
};

/// Raises the alpha of a mesh, or else of a sprite.
class FadeInEffect final : public FadeEffect {
public:
    static void Describe(TypeBuilder<FadeInEffect>& type);

    FadeInEffect() : FadeEffect(0.1f) {}

    void FadeIn(Callback action) { Play(std::move(action)); }
    void FadeIn(LuaFunctionPtr fun, Value table) { Play(std::move(fun), std::move(table)); }

private:
    engine::Renderer* FindRenderer() const override;
    engine::Color TintAt(float progress) const override;
};

/// Lowers the alpha of a mesh.
class FadeOutEffect final : public FadeEffect {
public:
    static void Describe(TypeBuilder<FadeOutEffect>& type);

    FadeOutEffect() : FadeEffect(0.3f) {}

    void FadeOut(Callback action) { Play(std::move(action)); }
    void FadeOut(LuaFunctionPtr fun, Value tble) { Play(std::move(fun), std::move(tble)); }

private:
    engine::Color TintAt(float progress) const override;
};

/// Flashes a mesh whose shader has a fill colour and a fill phase.
class HurtEffect final : public RendererEffect {
public:
    static constexpr int DefaultFlashCount = 2;

    static void Describe(TypeBuilder<HurtEffect>& type);

    HurtEffect() : RendererEffect(1.0f / 60) {}

    void Flash(Callback call) { Play(std::move(call)); }
    void Flash(LuaFunctionPtr call, Value tble) { Play(std::move(call), std::move(tble)); }
    /// Takes the fill off.
    void Reset();

    /// A negative one means the default.
    int flashCount = DefaultFlashCount;
    engine::Color flashColor = engine::Color::White;
    std::string fillPhaseProperty = "_FillPhase";
    std::string fillColorProperty = "_FillColor";

private:
    void Start() override;
    engine::Routine Run() override;
};

}  // namespace zorva
