/*
 * Maps the key of a tag to a handler that either appends a node or changes `currentConfig` for the
 * text that follows. `FindTag` owns the table, and `ReadTag` calls the handler it returns after
 * saving the text before the tag, so the handlers here write to the style without saving first.
 * Tags with several values go through `TagAttributes`, while "color=" and "size=" read their
 * parameter whole. Closing tags go back to the start style or switch a flag off; no stack of open
 * tags is kept.
 */
#include <cmath>
#include <unordered_map>

#include "base/Numbers.h"
#include "base/Text.h"
#include "ui/widgets/richtext/Tools.h"
#include "ui/widgets/richtext/markup/MarkupErrors.h"
#include "ui/widgets/richtext/markup/TagAttributes.h"
#include "ui/widgets/richtext/markup/TextParser.h"
#include "ui/widgets/richtext/nodes/RectNodes.h"
#include "ui/widgets/richtext/nodes/SpaceNodes.h"
#include "ui/widgets/richtext/nodes/TextNode.h"

namespace zorva::ui::richtext {

using engine::Color;
using engine::FontStyle;
using engine::Vector2;

namespace {

// The order matters, because the number in "t" is cast to this type. A number outside 0 to 2
// matches neither test in `SizeOf` and acts like 0.
enum class KeptSide { Neither, Width, Height };

/// "w" and "h"; "t" makes one of them follow the other in the proportion of `natural`.
Vector2 SizeOf(const TagAttributes& attributes, Vector2 natural) {
    Vector2 size(attributes.getValueAsFloat("w", natural.x), attributes.getValueAsFloat("h", natural.y));
    const auto kept = static_cast<KeptSide>(attributes.getValueAsInteger("t", 0));
    // For a natural size of 100 by 50, "w=40 t=1" gives 40 * 50 / 100 = 20 as the height, whatever
    // "h" says. A natural side of 0 skips the step, as it would be the divisor.
    if (kept == KeptSide::Width && natural.x != 0) size.y = size.x * natural.y / natural.x;
    if (kept == KeptSide::Height && natural.y != 0) size.x = size.y * natural.x / natural.y;
    return size;
}

Vector2 SizeOf(const TagAttributes& attributes, const ISprite& sprite) {
    return SizeOf(attributes, Vector2(static_cast<float>(sprite.width()), static_cast<float>(sprite.height())));
}

/// What all pictures have: blink, tint and swing.
void SetDefaultConfig(NodeBase& node, const TagAttributes& attributes) {
    // The node's present values serve as defaults, so its style has to be set before this runs.
    node.d_bBlink = attributes.getValueAsBool("b", node.d_bBlink);
    node.d_color = attributes.getValueAsColorOrName("c", node.d_color);
    const auto swing = [&](std::string_view axis, float& start, float& extent) {
        const int range = attributes.getValueAsInteger(axis, 0);
        if (range <= 0) return;
        // Whole numbers keep the swing even on both sides: a range of 5 gives a reach of 2, so it
        // starts at -2 and extends over 4.
        const int reach = range / 2;
        node.d_bOffset = true;
        start = static_cast<float>(-reach);
        extent = static_cast<float>(2 * reach);
    };
    swing("x", node.d_rectOffset.x, node.d_rectOffset.width);
    swing("y", node.d_rectOffset.y, node.d_rectOffset.height);
}

std::shared_ptr<ISprite> FindSprite(const TagAttributes& attributes) {
    const std::string name = attributes.getValueAsString("n");
    std::shared_ptr<ISprite> sprite = Tools::GetSprite(name);
    // Callers give up on a null sprite before they create a node. `ReadTag` still skips the tag,
    // so it leaves nothing in the text.
    if (!sprite) MarkupErrors::LogError(fmt::format("not find sprite:{}!", name));
    return sprite;
}

// Clears the bits of `flag` and keeps the others: bold and italic without bold is italic.
FontStyle Without(FontStyle style, FontStyle flag) {
    return static_cast<FontStyle>(static_cast<int>(style) & ~static_cast<int>(flag));
}

}  // namespace

void TextParser::AddSprite(const TagAttributes& attributes) {
    const std::shared_ptr<ISprite> sprite = FindSprite(attributes);
    if (!sprite) return;
    SpriteNode& node = CreateStyledNode<SpriteNode>();
    node.sprite = SpriteRef(sprite);
    // Without "w" and "h" the sprite's own size is used.
    node.SetSize(SizeOf(attributes, *sprite));
    SetDefaultConfig(node, attributes);
}

void TextParser::AddRectSprite(const TagAttributes& attributes) {
    const std::shared_ptr<ISprite> sprite = FindSprite(attributes);
    if (!sprite) return;
    RectSpriteNode& node = CreateStyledNode<RectSpriteNode>();
    node.sprite = SpriteRef(sprite);
    const Vector2 position(attributes.getValueAsFloat("px", 0), attributes.getValueAsFloat("py", 0));
    // The picture is placed by a rectangle within the node, with "px" and "py" as its position and
    // 0 for either when absent.
    node.rect = {position, SizeOf(attributes, *sprite)};
    SetDefaultConfig(node, attributes);
}

void TextParser::AddFace(const TagAttributes& attributes) {
    const std::shared_ptr<Cartoon> cartoon = Tools::GetCartoon(attributes.getValueAsString("n"));
    if (!cartoon) return;
    CartoonNode& node = CreateStyledNode<CartoonNode>();
    node.cartoon = cartoon;
    // The scale applies to the natural size only, and a given side is taken as it is. A cartoon of
    // 50 by 50 is 30 by 30 by default, and "w=40" alone makes it 40 by 30.
    node.SetSize(SizeOf(attributes, cartoon->Size() * iconScale));
    SetDefaultConfig(node, attributes);
}

void TextParser::AddLink(const TagAttributes& attributes) {
    HyperlinkNode& link = CreateStyledNode<HyperlinkNode>();
    // The reader below keeps only a view, so the converted text needs a variable that outlives the
    // loop.
    const std::u16string shown = ToUtf16(attributes.getValueAsString("t"));
    for (MarkupReader reader(shown); !reader.AtEnd();) {
        // No codes are read here, so a "#" in the text of this link shows as it is. The skip comes
        // first because `AppendTaken` adds the character just passed, along with the second half
        // of a surrogate pair.
        reader.Skip();
        AppendTaken(reader, budget, link.d_text);
    }
    link.d_link = attributes.getValueAsString("l");
    link.d_fontSize = attributes.getValueAsInteger("fs", link.d_fontSize);
    link.d_fontStyle = static_cast<FontStyle>(attributes.getValueAsInteger("ft", static_cast<int>(link.d_fontStyle)));
    if (const auto fontName = attributes.getValue("fn")) link.d_font = Tools::GetFont(*fontName);
    link.d_color = attributes.getValueAsColorOrName("fc", link.d_color);
    // Falls back to the link's final colour, so "fc" has to be read before it.
    link.hoveColor = attributes.getValueAsColorOrName("fhc", link.d_color);
    link.d_bUnderline = attributes.getValueAsBool("ul", link.d_bUnderline);
    link.d_bStrickout = attributes.getValueAsBool("so", link.d_bStrickout);
}

void TextParser::AddPosition(const TagAttributes& attributes) {
    // Made without a style, as it carries only a value and the kind of position.
    SetPosNode& node = CreateNode<SetPosNode>();
    node.d_value = attributes.getValueAsFloat("v", 0);
    node.type = static_cast<TypePosition>(attributes.getValueAsInteger("t", 0));
}

void TextParser::AddExternal(const TagAttributes& attributes) {
    if (!getExternalNode) return MarkupErrors::LogError("external node but getExternalNode is null!");
    // The factory gets a copy of its own on the heap, because `attributes` is gone once the
    // handler returns and a script may hold on to what it was given. A null result adds no node.
    if (auto object = getExternalNode(std::make_shared<TagAttributes>(attributes)))
        CreateStyledNode<ExternalNode>().Set(std::move(object));
}

void TextParser::SetSwing(const TagAttributes& attributes) {
    const Vector2 range(attributes.getValueAsFloat("x", 0), attributes.getValueAsFloat("y", 0));
    // One positive range is enough to swing.
    if (range.x <= 0 && range.y <= 0) return;
    currentConfig.isOffset = true;
    // "x=10" starts at -5 and extends over 10, so the swing is centred on the usual place. It
    // lasts until the whole style is put back, as no closing tag resets it.
    currentConfig.offsetRect = {range * -0.5f, range};
}

void TextParser::SetGradient(const TagAttributes& attributes) {
    TextEffect& effect = currentConfig.effect;
    effect.isGradient = true;
    effect.topColor = attributes.getValueAsColorOrName("t", Color::White);
    effect.bottomColor = attributes.getValueAsColorOrName("b", Color::White);
}

template <EffectType type>
void TextParser::SetEffect(const TagAttributes& attributes) {
    // The combined types read all their values from one tag: "t" and "b" for the gradient, then
    // "c", "x" and "y" for the effect.
    if (type == EffectType::GradientShadow || type == EffectType::GradientOutLine) SetGradient(attributes);
    TextEffect& effect = currentConfig.effect;
    // A style holds a single effect, so a shadow begun inside an outline replaces it.
    effect.effectType = type;
    effect.effectColor = attributes.getValueAsColorOrName("c", Color::Black);
    effect.effectDistance = {attributes.getValueAsFloat("x", 1), attributes.getValueAsFloat("y", 1)};
}

const TextParser::TagHandler* TextParser::FindTag(std::u16string_view key) {
    static constexpr auto withAttributes = [](void (TextParser::*handle)(const TagAttributes&)) -> TagHandler {
        return [handle](TextParser& parser, std::u16string_view parameter) {
            // Starts empty for each tag, so no value carries over from the one before.
            TagAttributes attributes;
            attributes.Add(ToUtf8(parameter));
            (parser.*handle)(attributes);
        };
    };
    // `change` gets both styles, so a closing tag can copy one field back from the start and leave
    // the rest alone.
    static constexpr auto restyle = [](void (*change)(Config & style, const Config& start)) -> TagHandler {
        return [change](TextParser& parser, std::u16string_view) { change(parser.currentConfig, parser.startConfig); };
    };
    static constexpr auto setFontStyle = [](FontStyle flag, bool isOn) -> TagHandler {
        return [=](TextParser& parser, std::u16string_view) {
            FontStyle& style = parser.currentConfig.fontStyle;
            // Bold and italic are separate bits, so "</b>" inside "<i>" leaves the text italic.
            // Nothing is counted: one "</b>" ends any number of "<b>", and bold from the start
            // style too.
            style = isOn ? style | flag : Without(style, flag);
        };
    };
    static constexpr auto setColor = [](TextParser& parser, std::u16string_view value) {
        // A value that names no colour keeps the present one.
        parser.currentConfig.fontColor = Tools::ParseColorOrName(value, parser.currentConfig.fontColor);
    };
    static constexpr auto setSize = [](TextParser& parser, std::u16string_view value) {
        int& size = parser.currentConfig.fontSize;
        // A plain cast of a float beyond the range of int would be undefined, and the number comes
        // straight from the text.
        size = SaturatingCast<int>(Tools::stringToFloat(ToUtf8(value), static_cast<float>(size)));
    };
    // Serves both "/ol" and "/so", so either one ends whichever effect is on. A gradient is a
    // separate flag and stays.
    static constexpr auto endEffect = [](Config& style, const Config&) { style.effect.effectType = EffectType::Null; };
    static constexpr auto endGradient = [](Config& style, const Config&) { style.effect.isGradient = false; };
    static constexpr auto endBoth = [](Config& style, const Config& start) {
        endEffect(style, start);
        endGradient(style, start);
    };

    // The last character of a key is part of the match: "<size=20>" is found under "size=", but
    // "<size>" is not found and shows as text. The keys are views of literals, which live as long
    // as the program.
    static const std::unordered_map<std::u16string_view, TagHandler> TagFuns{
        {u"sprite ", withAttributes(&TextParser::AddSprite)},
        {u"RectSprite ", withAttributes(&TextParser::AddRectSprite)},
        {u"face ", withAttributes(&TextParser::AddFace)},
        {u"hy ", withAttributes(&TextParser::AddLink)},
        {u"pos ", withAttributes(&TextParser::AddPosition)},
        {u"external ", withAttributes(&TextParser::AddExternal)},
        {u"offset ", withAttributes(&TextParser::SetSwing)},
        {u"color=", setColor},
        {u"/color", restyle([](Config& style, const Config& start) { style.fontColor = start.fontColor; })},
        {u"b", setFontStyle(FontStyle::Bold, true)},
        {u"/b", setFontStyle(FontStyle::Bold, false)},
        {u"i", setFontStyle(FontStyle::Italic, true)},
        {u"/i", setFontStyle(FontStyle::Italic, false)},
        {u"size=", setSize},
        {u"/size", restyle([](Config& style, const Config& start) { style.fontSize = start.fontSize; })},
        {u"ol ", withAttributes(&TextParser::SetEffect<EffectType::Outline>)},
        {u"so ", withAttributes(&TextParser::SetEffect<EffectType::Shadow>)},
        {u"gr ", withAttributes(&TextParser::SetGradient)},
        {u"grsh ", withAttributes(&TextParser::SetEffect<EffectType::GradientShadow>)},
        {u"grol ", withAttributes(&TextParser::SetEffect<EffectType::GradientOutLine>)},
        {u"/ol", restyle(endEffect)},
        {u"/so", restyle(endEffect)},
        {u"/gr", restyle(endGradient)},
        {u"/grsh", restyle(endBoth)},
        {u"/grol", restyle(endBoth)}};
    const auto found = TagFuns.find(key);
    // The pointer stays good after the return, because the table is static and is not changed once
    // built.
    return found != TagFuns.end() ? &found->second : nullptr;
}

}  // namespace zorva::ui::richtext
