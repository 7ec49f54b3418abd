/*
 * Resolves names to fonts and pictures, reads colours and numbers from markup, builds simple
 * meshes and places rectangles. The methods are static, and what they keep between calls is
 * shared: the default font and two scratch meshes, so a caller finishes with a mesh before the
 * next use. Numbers and colours that can't be read end in the caller's fallback.
 */
#include "ui/widgets/richtext/Tools.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "ui/widgets/graphics/Effect.h"
#include "ui/widgets/richtext/markup/ColorConst.h"

namespace zorva::ui::richtext {

using engine::Color;
using engine::MeshBuilder;
using engine::RectTransform;
using engine::Vector2;

engine::Font* Tools::GetFont(std::string_view name) {
    engine::Font* named = SymbolTextInit::GetFont(name);
    return named ? named : DefaultFont.get();
}

engine::Font* Tools::GetDefaultFont() {
    if (!DefaultFont) DefaultFont = engine::Font::Default();
    return DefaultFont.get();
}

std::shared_ptr<ISprite> Tools::GetSprite(std::string_view name) {
    return s_get_sprite ? s_get_sprite(name) : SymbolTextInit::GetSprite(name);
}

bool Tools::IsHexadecimal(char16_t c) {
    // HexToDecimal gives 15 both for F and for a character that is no digit, so 15 alone proves
    // nothing and F is tested by itself.
    return HexToDecimal(c) < 15 || c == 'f' || c == 'F';
}

int Tools::HexToDecimal(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 15;
}

std::optional<Color> Tools::ParseColor(std::u16string_view text) {
    // The longer form is tested first, since eight characters would pass the test for six as well.
    // Of seven, the last is ignored.
    if (text.size() >= 8) return ParseColor32(text, 0);
    if (text.size() >= 6) return ParseColor24(text, 0);
    return std::nullopt;
}

namespace {

uint8_t Channel(std::u16string_view text, size_t at) {
    // Two digits make a byte: "8A" gives 16 * 8 + 10 = 138. A character that is no digit counts as
    // 15, so "G0" gives 240 as "F0" does; the most is 255.
    return static_cast<uint8_t>(16 * Tools::HexToDecimal(At(text, static_cast<int64_t>(at))) +
                                Tools::HexToDecimal(At(text, static_cast<int64_t>(at + 1))));
}

}  // namespace

Color Tools::ParseColor24(std::u16string_view text, size_t offset) {
    return Color(engine::Color32(Channel(text, offset), Channel(text, offset + 2), Channel(text, offset + 4), 255));
}

Color Tools::ParseColor32(std::u16string_view text, size_t offset) {
    return Color(engine::Color32(Channel(text, offset), Channel(text, offset + 2), Channel(text, offset + 4),
                                 Channel(text, offset + 6)));
}

Color Tools::ParseColorOrName(std::u16string_view text, Color fallback) {
    return (text.starts_with('#') ? ParseColor(text.substr(1)) : ColorConst::Get(text)).value_or(fallback);
}

float Tools::stringToFloat(std::string_view text, float fallback) {
    constexpr float Largest = 1e9f;
    const std::optional<float> number = TryParseFloat(text);
    // Huge values are clamped, not refused: "5e20" gives 1e9. Two values at the limit multiply to
    // 1e18, well inside a float's range.
    return number && std::isfinite(*number) ? std::clamp(*number, -Largest, Largest) : fallback;
}

int Tools::stringToInt(std::string_view text, int fallback) {
    return TryParseInt32(text).value_or(fallback);
}

MeshBuilder& Tools::vertexHelper() {
    s_VertexHelper.Clear();
    s_VertexHelper.TakeCut();
    return s_VertexHelper;
}

void Tools::ReleaseVertexHelper() {
    s_VertexHelper.Clear();
    s_VertexHelper.ReleaseSlack(engine::MeshBounds::KeptVertices);
}

void Tools::AddLine(MeshBuilder& vh, Vector2 leftPos, Vector2 uv, float width, float height, Color color) {
    constexpr float Margin = 0.01f;
    // The four corners carry the same uv, so the quad samples one spot; for a uv of 0.5 the bounds
    // are 0.49 and 0.51.
    const engine::Vector4 around(uv.x - Margin, uv.y - Margin, uv.x + Margin, uv.y + Margin);
    const auto corner = [&](float right, float down) {
        return engine::MakeUIVertex(leftPos + Vector2(right, -down), color, uv, around);
    };
    vh.AddQuad(std::array{corner(0, 0), corner(width, 0), corner(width, height), corner(0, height)});
}

void Tools::ApplyEffect(MeshBuilder& vh, const TextEffect& effect) {
    const EffectType type = effect.effectType;
    // The gradient goes first, so that a shadow or outline is made from quads that already have
    // their colours.
    if (effect.isGradient || type == EffectType::GradientShadow || type == EffectType::GradientOutLine)
        Effect::Gradient(vh, effect.topColor, effect.bottomColor);
    if (type == EffectType::Shadow || type == EffectType::GradientShadow)
        Effect::Shadow(vh, 0, effect.effectColor, effect.effectDistance);
    if (type == EffectType::Outline || type == EffectType::GradientOutLine) {
        // Each glyph's quad grows by the width, and markup must not make thousands of them fill the screen.
        constexpr float WidestOutline = 20;
        const float width = std::clamp(effect.effectDistance.x, -WidestOutline, WidestOutline);
        Effect::Outline(vh, 0, effect.effectColor, {width, 0}, effect.currentResizeTextSizeRate);
    }
}

std::optional<Vector2> Tools::ScreenPointToWorldPointInRectangle(const RectTransform& rectTrans, Vector2 screenPoint,
                                                                 const engine::Camera* cam) {
    auto point = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTrans, screenPoint, cam);
    if (point) LB2LT(*point, rectTrans.GetRect().height);
    return point;
}

void Tools::UpdateRect(RectTransform& child, Vector2 offset) {
    const RectTransform* parent = RectTransform::Of(child.GetParent());
    if (!parent) return;
    // With the parent's pivot and the anchors at its corners, a size delta of zero means the
    // parent's own size, and the anchored position is the offset alone.
    child.SetPivot(parent->GetPivot());
    child.SetAnchors(Vector2::Zero, Vector2::One);
    child.SetSizeDelta(Vector2::Zero);
    child.SetAnchoredPosition3D(engine::Vector3(offset));
    child.SetLocalScale(engine::Vector3::One);
    child.SetLocalRotation({});
}

}  // namespace zorva::ui::richtext
