#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/mesh/MeshBuilder.h"
#include "ui/widgets/richtext/SymbolTextInit.h"
#include "ui/widgets/richtext/markup/Config.h"

namespace zorva::engine {
class Camera;
}

namespace zorva::ui::richtext {

/// The look-ups, conversions and small chores that the parts of rich text share.
class Tools {
public:
    /// When set, pictures come from here in place of the symbol tables.
    static inline std::function<std::shared_ptr<ISprite>(std::string_view)> s_get_sprite;

    /// An unknown name gives null, or the default font once `GetDefaultFont` has been called.
    static engine::Font* GetFont(std::string_view name);
    static engine::Font* GetDefaultFont();
    static std::shared_ptr<ISprite> GetSprite(std::string_view name);
    static std::shared_ptr<Cartoon> GetCartoon(std::string_view name) { return SymbolTextInit::GetCartoon(name); }
    static void GetAllCartoons(std::vector<std::shared_ptr<Cartoon>>& list) { SymbolTextInit::GetCartoons(list); }

    static bool IsHexadecimal(char16_t c);
    /// 15 for a character that is no hex digit.
    static int HexToDecimal(char16_t c);
    /// RRGGBBAA from eight or more characters and RRGGBB from six or seven, whatever they are.
    static std::optional<engine::Color> ParseColor(std::u16string_view text);
    /// RRGGBB, opaque, and RRGGBBAA from the characters at `offset`; a text too short for them throws.
    static engine::Color ParseColor24(std::u16string_view text, size_t offset);
    static engine::Color ParseColor32(std::u16string_view text, size_t offset);
    /// "#" and hex digits, or a name.
    static engine::Color ParseColorOrName(std::u16string_view text, engine::Color fallback);
    /// NaN and infinity don't parse, and the result is kept so small that no sum or product of layout overflows.
    static float stringToFloat(std::string_view text, float fallback);
    static int stringToInt(std::string_view text, int fallback);

    /// One scratch mesh for all, empty. Don't hold it across a call that may take it too.
    static engine::MeshBuilder& vertexHelper();
    /// Gives back what a large label's meshes took of the builder, once a label is drawn.
    static void ReleaseVertexHelper();
    /// A quad that hangs from `leftPos` and shows one point of the texture.
    static void AddLine(engine::MeshBuilder& vh, engine::Vector2 leftPos, engine::Vector2 uv, float width, float height,
                        engine::Color color);
    /// Adds to `vh` the quads that `write` makes, with the effect on these alone.
    template <class Write>
    static void AddWithEffect(engine::MeshBuilder& vh, const TextEffect& effect, Write write) {
        if (effect.effectType == EffectType::Null && !effect.isGradient) return write(vh);
        s_EffectHelper.Clear();
        write(s_EffectHelper);
        ApplyEffect(s_EffectHelper, effect);
        vh.Append(s_EffectHelper);
    }

    /// From y up to y down, or back.
    static void LB2LT(engine::Vector2& pos, float height) { pos.y = height - pos.y; }
    static void LT2LB(engine::Vector2& pos, float height) { pos.y += height; }
    /// The rectangle's local point, with y flipped against its height.
    static std::optional<engine::Vector2> ScreenPointToWorldPointInRectangle(const engine::RectTransform& rectTrans,
                                                                             engine::Vector2 screenPoint,
                                                                             const engine::Camera* cam);
    /// Makes the child cover its parent, moved by `offset`. Nothing happens unless the parent is a UI rectangle.
    static void UpdateRect(engine::RectTransform& child, engine::Vector2 offset);

private:
    static void ApplyEffect(engine::MeshBuilder& vh, const TextEffect& effect);

    static inline engine::MeshBuilder s_VertexHelper;
    static inline engine::MeshBuilder s_EffectHelper;
    static inline Handle<engine::Font> DefaultFont;
};

}  // namespace zorva::ui::richtext
