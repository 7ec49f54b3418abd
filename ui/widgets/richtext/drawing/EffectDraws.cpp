/*
 * Animates finished batches from the outside: a blink sets the renderer's alpha, and a swing moves
 * the object's rect between two corners. `EffectDrawObjec` runs whichever effects are present.
 */
#include "ui/widgets/richtext/drawing/EffectDraws.h"

#include "engine/scene/Time.h"

namespace zorva::ui::richtext {

void AlphaEffect::UpdateEffect(DrawObject& draw) {
    constexpr float AlphaStep = 0.05f;
    constexpr float RestSeconds = 0.5f;

    const double now = engine::Time::GetRealtimeAsDouble();
    if (!last_update_time) last_update_time = now;
    // At most one step is taken per call, so a long frame doesn't make the alpha jump.
    if (now - *last_update_time <= space_timer) return;
    last_update_time = now;
    space_timer = StepSeconds;
    alpha += isFoward ? AlphaStep : -AlphaStep;
    if (alpha > 1) {
        isFoward = false;
        space_timer = RestSeconds;
        alpha = 1;
    } else if (alpha < 0) {
        isFoward = true;
        // Turns an overshoot back into range: -0.01 becomes 0.01.
        alpha = -alpha;
    }
    draw.canvasRenderer().SetAlpha(alpha);
}

OffsetEffect::OffsetEffect() {
    tweener.method = TweenMethod::EaseInOut;
    tweener.style = TweenStyle::PingPong;
}

void OffsetEffect::UpdateEffect(DrawObject& draw, float deltaTime) {
    tweener.Update(deltaTime);
    const float share = EaseFactor(tweener.method, tweener.GetTweenFactor());
    draw.UpdateRect(engine::Vector2::Lerp(range.Min(), range.Max(), share));
}

void EffectDrawObjec::UpdateSelf(float deltaTime) {
    if (swing) swing->UpdateEffect(*this, deltaTime);
    if (blink) blink->UpdateEffect(*this);
}

void EffectDrawObjec::Release() {
    DrawObject::Release();
    // Replaced only if present, so the object keeps its kind of effect and loses just the phase
    // and range.
    if (swing) swing.emplace();
    if (blink) blink.emplace();
}

}  // namespace zorva::ui::richtext
