/*
 * Shows a text component by laying it out in pixels and adding the quads to the canvas mesh in
 * units. Setters mark the text dirty, a later rebuild calls OnPopulateMesh, and AddGeneratedQuads
 * converts what the generator holds. While it is enabled, a text is listed in the tracker, which
 * marks it dirty when its font's atlas changes. Rebuild records how many glyph pixels the text
 * asked for, and the tracker orders its work by that figure.
 */
#include "engine/ui/text/Text.h"

#include <algorithm>
#include <array>

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/mesh/MeshBuilder.h"
#include "engine/ui/text/FontService.h"

namespace zorva::engine {

/// Knows the enabled texts, and has those of a font rebuilt when its atlas changes. An engine service.
class TextTracker {
public:
    TextTracker() {
        Engine::Get<FontService>().TextureRebuilt().Add([this](Font* font) { RebuildTextsOf(font); });
    }

    void Add(Text& text) {
        text.trackerSlot = texts.size();
        texts.push_back(&text);
    }

    void Remove(Text& text) {
        // A text that was never added has slot 0, which may belong to another text, so the entry
        // itself is compared as well.
        if (text.trackerSlot >= texts.size() || texts[text.trackerSlot] != &text) return;
        // The last text moves into the free slot, which avoids a search but changes the order of
        // the list. When the text is itself the last, it is assigned to itself and then popped.
        texts[text.trackerSlot] = texts.back();
        texts.back()->trackerSlot = text.trackerSlot;
        texts.pop_back();
    }

    Notification<Font*, const std::vector<Text*>&> rebuilt;

private:
    /// The modest texts come first, so that one which wants more than the atlas holds harms only itself.
    void RebuildTextsOf(Font* font) {
        std::vector<Text*> users;
        std::ranges::copy_if(texts, std::back_inserter(users), [font](Text* text) { return text->GetFont() == font; });
        // A text that has requested nothing yet has a demand of 0 and comes first; equal demands
        // keep their order in the list.
        std::ranges::stable_sort(users, {}, &Text::glyphDemand);
        for (Text* text : users) text->SetVerticesDirty();
        rebuilt.Raise(font, users);
    }

    std::vector<Text*> texts;
};

Notification<Font*, const std::vector<Text*>&>& Text::FontTextureRebuilt() {
    return Engine::Get<TextTracker>().rebuilt;
}

void Text::SetText(std::string value) {
    if (value == text) return;
    // Taken over whole, so that a long text's memory goes with it.
    text = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFont(Font* value) {
    // More than vertices and layout depends on the font: GetMainTexture returns the font's atlas,
    // so everything is marked dirty.
    if (Assign(style.font, value)) SetAllDirty();
}

float Text::GetPixelsPerUnit() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->GetScaleFactor() : 1;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings settings = style;
    settings.color = GetColor();
    settings.scaleFactor = GetPixelsPerUnit();
    settings.generationExtents = extents;
    settings.pivot = GetRectTransform()->GetPivot();
    return settings;
}

float Text::GetPreferredWidth() {
    // The empty extents do not narrow the result, because the generator turns wrapping off for
    // this measurement. It answers in pixels: 300 at a scale factor of 2 are 150 units.
    const TextGenerationSettings settings = GetGenerationSettings(Vector2::Zero);
    return layoutGenerator.GetPreferredWidth(text, settings) / settings.scaleFactor;
}

float Text::GetPreferredHeight() {
    // The width matters here, since it decides where rows wrap. The height of 0 cuts nothing off,
    // as the generator lifts the vertical limit.
    const TextGenerationSettings settings = GetGenerationSettings({GetRectTransform()->GetRect().width, 0});
    return layoutGenerator.GetPreferredHeight(text, settings) / settings.scaleFactor;
}

Material* Text::GetDefaultMaterial() const {
    return Material::BuiltIn("UI/TextOutline");
}

Texture* Text::GetMainTexture() const {
    return style.font ? style.font->GetTexture() : nullptr;
}

void Text::Rebuild(CanvasUpdate phase) {
    const FontService& fonts = Engine::Get<FontService>();
    const uint64_t before = fonts.GetRequestedArea();
    MaskableGraphic::Rebuild(phase);
    // The counter only grows, so the difference is what this rebuild requested. A rebuild that
    // requests no glyphs keeps the earlier demand instead of resetting it to 0, which would move a
    // demanding text to the front of the tracker's order.
    if (fonts.GetRequestedArea() != before) glyphDemand = fonts.GetRequestedArea() - before;
}

void Text::OnAttached() {
    MaskableGraphic::OnAttached();
    style.font = Font::Default();
}

void Text::OnEnable() {
    MaskableGraphic::OnEnable();
    Engine::Get<TextTracker>().Add(*this);
}

void Text::OnDisable() {
    // Leaves the tracker before the base class disables the graphic, the reverse of OnEnable, so
    // the tracker lists a text only between those two base calls.
    Engine::Get<TextTracker>().Remove(*this);
    MaskableGraphic::OnDisable();
}

void Text::OnPopulateMesh(MeshBuilder& mesh) {
    // Goes through the virtual GetText rather than the member, so a subclass can show something
    // other than what was set.
    generator.Populate(GetText(), GetGenerationSettings(GetRectTransform()->GetRect().Size()));
    AddGeneratedQuads(mesh);
}

void Text::AddGeneratedQuads(MeshBuilder& mesh) {
    const std::span<const Vertex> vertices = generator.BuildVertices();
    if (vertices.empty()) return;
    const float unitsPerPixel = 1 / GetPixelsPerUnit();
    // Vertices exist only after a layout, and a layout has at least one character entry, so front
    // is valid here.
    const Vector2 first = generator.GetCharacters().front().cursorPos * unitsPerPixel;
    // One shift, taken from the first character, serves all quads, so the distances between glyphs
    // do not change.
    const Vector3 toGrid(PixelAdjustPoint(first) - first);

    const float rightEdge = GetRectTransform()->GetRect().XMax();
    for (size_t i = 0; i < vertices.size(); i += 4) {
        // Any number of spaces can hang over the end of a line, and none of them shows.
        const float left = vertices[i].position.x;
        // Corners 0 and 1 are the top left and top right, so an equal x means a quad without
        // width. A glyph with width is kept even beyond the edge.
        if (left == vertices[i + 1].position.x && left * unitsPerPixel > rightEdge) continue;

        std::array<Vertex, 4> quad;
        std::ranges::copy(vertices.subspan(i, 4), quad.begin());
        // Corner 3 is the bottom left and corner 1 the top right. All four corners get the same
        // rectangle.
        const Vector4 glyphRect(quad[3].uv0.x, quad[3].uv0.y, quad[1].uv0.x, quad[1].uv0.y);
        for (Vertex& corner : quad) {
            corner.position = corner.position * unitsPerPixel + toGrid;
            corner.uv1 = glyphRect;
        }
        mesh.AddQuad(quad);
    }
}

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<MaskableGraphic>()
        .Property("text", &Text::GetText, &Text::SetText)
        .Stored()
        .Property("font", &Text::GetFont, &Text::SetFont)
        .Stored()
        .Property("fontSize", &Text::GetFontSize, &Text::SetFontSize)
        .Stored()
        .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
        .Stored()
        .Property("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing)
        .Stored()
        .Property("supportRichText", &Text::GetSupportRichText, &Text::SetSupportRichText)
        .Stored()
        .Property("alignment", &Text::GetAlignment, &Text::SetAlignment)
        .Stored()
        .Property("alignByGeometry", &Text::GetAlignByGeometry, &Text::SetAlignByGeometry)
        .Stored()
        .Property("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow)
        .Stored()
        .Property("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow)
        .Stored()
        .Property("resizeTextForBestFit", &Text::GetResizeTextForBestFit, &Text::SetResizeTextForBestFit)
        .Stored()
        .Property("resizeTextMinSize", &Text::GetResizeTextMinSize, &Text::SetResizeTextMinSize)
        .Stored()
        .Property("resizeTextMaxSize", &Text::GetResizeTextMaxSize, &Text::SetResizeTextMaxSize)
        .Stored()
        .Field("currentResizeTextSizeRate", &Text::currentResizeTextSizeRate)
        .Transient()
        .Property("pixelsPerUnit", &Text::GetPixelsPerUnit)
        .Property("preferredWidth", &Text::GetPreferredWidth)
        .Property("preferredHeight", &Text::GetPreferredHeight);
}

}  // namespace zorva::engine
