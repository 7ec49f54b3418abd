/*
 * Writes a tween's current value to whatever gives the object its alpha, color or fill amount.
 * SetValue goes through Source(), which searches the object once and keeps the outcome, even an
 * empty one, for later calls. The alpha and color searches may also set mLight, so the light is
 * handled after Source() has run.
 */
#include "ui/widgets/tween/LookTweens.h"

#include "base/TypeBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace zorva::ui {
namespace {

using engine::EngineObject;
using engine::Graphic;

EngineObject* FindGraphicOrSprite(const engine::Component& owner) {
    if (auto* graphic = owner.GetComponent<Graphic>()) return graphic;
    return owner.GetComponent<engine::SpriteRenderer>();
}

EngineObject* FindMaterial(const engine::Component& owner) {
    auto* renderer = owner.GetComponent<engine::Renderer>();
    return renderer ? renderer->GetMaterial() : nullptr;
}

}  // namespace

void UGUITweenAlpha::SetValue(float alpha) {
    // Must come first: the first call to Source() fills mLight and mBaseIntensity, which the next
    // line reads.
    Source().SetAlpha(alpha);
    // The intensity found by the search counts as alpha 1, so a base of 2 and an alpha of 0.25
    // give 0.5.
    if (mLight) mLight->intensity = mBaseIntensity * alpha;
}

const engine::ColorSource& UGUITweenAlpha::Source() {
    return source ? *source : source.emplace(FindSource());
}

EngineObject* UGUITweenAlpha::FindSource() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) return group;
    if (EngineObject* found = FindGraphicOrSprite(*this)) return found;
    mLight = GetComponent<engine::Light>();
    if (mLight) {
        mBaseIntensity = mLight->intensity;
        // An empty source, because SetValue scales the light's intensity itself.
        return nullptr;
    }
    EngineObject* material = FindMaterial(*this);
    return material ? material : GetComponentInChildren<Graphic>();
}

void UGUITweenAlpha::Describe(TypeBuilder<UGUITweenAlpha>& type) {
    DescribeValue(type, "alpha", &UGUITweenAlpha::GetValue, &UGUITweenAlpha::SetValue);
    type.StaticMethod("Begin", &Begin).Named("go", "duration", "alpha");
}

void UGUITweenColor::SetValue(engine::Color color) {
    Source().SetColor(color);
    // Alpha is left out of the sum: (0, 0, 0, 1) turns the light off, and (0.02, 0, 0, 0) keeps it
    // on.
    if (mLight) mLight->SetEnabled(color.r + color.g + color.b > 0.01f);
}

const engine::ColorSource& UGUITweenColor::Source() {
    return source ? *source : source.emplace(FindSource());
}

EngineObject* UGUITweenColor::FindSource() {
    if (EngineObject* found = FindGraphicOrSprite(*this)) return found;
    if (EngineObject* material = FindMaterial(*this)) return material;
    mLight = GetComponent<engine::Light>();
    if (mLight) return mLight.get();
    return GetComponentInChildren<Graphic>();
}

void UGUITweenColor::Describe(TypeBuilder<UGUITweenColor>& type) {
    DescribeValue(type, "color", &UGUITweenColor::GetValue, &UGUITweenColor::SetValue);
    type.StaticMethod("Begin", &Begin).Named("go", "duration", "color");
}

float UGUITweenFillAmount::GetValue() {
    return Source() ? Source()->GetFillAmount() : 1;
}

void UGUITweenFillAmount::SetValue(float amount) {
    if (engine::Image* image = Source()) image->SetFillAmount(amount);
}

engine::Image* UGUITweenFillAmount::Source() {
    // The optional records that the search was made and the handle what it found, so an object
    // without an image is not searched again.
    if (!mBasic) mBasic.emplace(GetComponent<engine::Image>());
    return mBasic->get();
}

void UGUITweenFillAmount::Describe(TypeBuilder<UGUITweenFillAmount>& type) {
    DescribeRange(type);
    type.Property("value", &UGUITweenFillAmount::GetValue, &UGUITweenFillAmount::SetValue);
}

}  // namespace zorva::ui
