#pragma once

#include <optional>

#include "engine/anim/tween/ColorSource.h"
#include "ui/widgets/tween/UGUITweener.h"

namespace zorva::engine {
class Image;
class Light;
}  // namespace zorva::engine

// The tweens of how an object looks. Each finds what it changes at its first use, and without one changes nothing.
namespace zorva::ui {

/// Of a canvas group, a graphic, a sprite renderer, a light's intensity, a renderer's material or a graphic further
/// down: the first of these that the object has.
class UGUITweenAlpha : public RangeTween<UGUITweenAlpha, float> {
public:
    static void Describe(TypeBuilder<UGUITweenAlpha>& type);

    UGUITweenAlpha() : RangeTween(1) {}

    /// 1 for a light.
    float GetValue() { return Source().GetColor().a; }
    void SetValue(float alpha);

protected:
    void OnUpdate(float factor, bool) override { SetValue(engine::math::Lerp(from, to, factor)); }

private:
    const engine::ColorSource& Source();
    engine::EngineObject* FindSource();

    std::optional<engine::ColorSource> source;
    Handle<engine::Light> mLight;
    float mBaseIntensity = 1;
};

/// Of a graphic, a sprite renderer, a renderer's material, a light or a graphic further down. A black light goes off.
class UGUITweenColor : public RangeTween<UGUITweenColor, engine::Color> {
public:
    static void Describe(TypeBuilder<UGUITweenColor>& type);

    UGUITweenColor() : RangeTween(engine::Color::White) {}

    engine::Color GetValue() { return Source().GetColor(); }
    void SetValue(engine::Color color);

protected:
    void OnUpdate(float factor, bool) override { SetValue(engine::Color::Lerp(from, to, factor)); }

private:
    const engine::ColorSource& Source();
    engine::EngineObject* FindSource();

    std::optional<engine::ColorSource> source;
    Handle<engine::Light> mLight;
};

/// Of the fill amount of the object's image.
class UGUITweenFillAmount : public RangeTween<UGUITweenFillAmount, float> {
public:
    static void Describe(TypeBuilder<UGUITweenFillAmount>& type);

    UGUITweenFillAmount() : RangeTween(1) {}

    float GetValue();
    void SetValue(float amount);

protected:
    void OnUpdate(float factor, bool) override { SetValue(engine::math::Lerp(from, to, factor)); }

private:
    engine::Image* Source();

    std::optional<Handle<engine::Image>> mBasic;
};

}  // namespace zorva::ui
