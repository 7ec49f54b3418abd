#pragma once

#include <optional>

#include "ui/widgets/richtext/drawing/DrawObject.h"
#include "ui/widgets/tween/Tweener.h"

// The draw objects that blink or swing. Their meshes stay as they are.

namespace zorva::ui::richtext {

/// Fades out and in again in steps of real time, and rests for a moment at full strength.
class AlphaEffect {
public:
    void UpdateEffect(DrawObject& draw);

private:
    static constexpr float StepSeconds = 0.05f;

    std::optional<double> last_update_time;
    bool isFoward = false;
    float space_timer = StepSeconds;
    float alpha = 1;
};

/// Swings between two corners of a rectangle, a second each way.
class OffsetEffect {
public:
    OffsetEffect();

    void UpdateEffect(DrawObject& draw, float deltaTime);

    engine::Rect range{-5, -5, 10, 10};

private:
    Tweener tweener;
};

/// A draw object that can have either effect. Both start anew when it is released.
class EffectDrawObjec : public DrawObject {
public:
    void UpdateSelf(float deltaTime) override;
    void Release() override;

    bool isOpenAlpha() const { return blink.has_value(); }
    bool isOpenOffset() const { return swing.has_value(); }
    void SetOpenAlpha(bool on) { SetOpen(blink, on); }
    void SetOpenOffset(bool on) { SetOpen(swing, on); }

protected:
    std::optional<AlphaEffect> blink;
    std::optional<OffsetEffect> swing;

private:
    template <class Effect>
    static void SetOpen(std::optional<Effect>& effect, bool on) {
        if (on != effect.has_value()) effect = on ? std::optional(Effect()) : std::nullopt;
    }
};

class AlphaDraw final : public EffectDrawObjec {
public:
    AlphaDraw() { SetOpenAlpha(true); }

    DrawType type() const override { return DrawType::Alpha; }
};

class OffsetDraw : public EffectDrawObjec {
public:
    OffsetDraw() { SetOpenOffset(true); }

    DrawType type() const override { return DrawType::Offset; }
    void Set(engine::Rect range) { Require(swing).range = range; }
};

class AlphaOffsetDraw final : public OffsetDraw {
public:
    AlphaOffsetDraw() { SetOpenAlpha(true); }

    DrawType type() const override { return DrawType::OffsetAndAlpha; }
};

}  // namespace zorva::ui::richtext
