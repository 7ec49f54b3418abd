#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Notification.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/text/TextGenerator.h"

namespace zorva::engine {

/// Shows a text in its rectangle, drawn at the canvas's scale so that it stays sharp. It starts with the default font.
class Text : public MaskableGraphic, public ILayoutElement {
public:
    static void Describe(TypeBuilder<Text>& type);

    /// For observers: a font's atlas changed, and these enabled texts, which use it, have been marked dirty.
    static Notification<Font*, const std::vector<Text*>&>& FontTextureRebuilt();

    virtual const std::string& GetText() const { return text; }
    virtual void SetText(std::string value);

    Font* GetFont() const { return style.font.get(); }
    void SetFont(Font* value);
    int GetFontSize() const { return style.fontSize; }
    void SetFontSize(int value) { ChangeLayout(style.fontSize, value); }
    FontStyle GetFontStyle() const { return style.fontStyle; }
    void SetFontStyle(FontStyle value) { ChangeLayout(style.fontStyle, value); }
    float GetLineSpacing() const { return style.lineSpacing; }
    void SetLineSpacing(float value) { ChangeLayout(style.lineSpacing, value); }
    bool GetSupportRichText() const { return style.richText; }
    void SetSupportRichText(bool value) { ChangeLayout(style.richText, value); }
    TextAnchor GetAlignment() const { return style.textAnchor; }
    void SetAlignment(TextAnchor value) { ChangeLayout(style.textAnchor, value); }
    bool GetAlignByGeometry() const { return style.alignByGeometry; }
    void SetAlignByGeometry(bool value) { ChangeVertices(style.alignByGeometry, value); }
    HorizontalWrapMode GetHorizontalOverflow() const { return style.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value) { ChangeLayout(style.horizontalOverflow, value); }
    VerticalWrapMode GetVerticalOverflow() const { return style.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value) { ChangeLayout(style.verticalOverflow, value); }
    bool GetResizeTextForBestFit() const { return style.resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool value) { ChangeLayout(style.resizeTextForBestFit, value); }
    int GetResizeTextMinSize() const { return style.resizeTextMinSize; }
    void SetResizeTextMinSize(int value) { ChangeLayout(style.resizeTextMinSize, value); }
    int GetResizeTextMaxSize() const { return style.resizeTextMaxSize; }
    void SetResizeTextMaxSize(int value) { ChangeLayout(style.resizeTextMaxSize, value); }

    /// The generator's pixels per unit: the canvas's scale factor. It looks the canvas up, so read it outside a loop.
    float GetPixelsPerUnit() const;
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    /// Holds the layout that is shown.
    TextGenerator& GetCachedTextGenerator() { return generator; }
    /// For measuring, which leaves the shown layout alone.
    TextGenerator& GetCachedTextGeneratorForLayout() { return layoutGenerator; }

    /// Of the text as it was set: unwrapped, and wrapped to the rectangle's width.
    virtual float GetPreferredWidth();
    virtual float GetPreferredHeight();
    float GetPreferredSize(int axis) final { return axis == 0 ? GetPreferredWidth() : GetPreferredHeight(); }

    Material* GetDefaultMaterial() const override;
    Texture* GetMainTexture() const override;
    void Rebuild(CanvasUpdate phase) override;

    /// For subclasses with a best fit of their own: the size that they chose over the largest. Outlines scale by it.
    float currentResizeTextSizeRate = 1;

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPopulateMesh(MeshBuilder& mesh) override;

    /// Adds the quads of what the cached generator holds, in units and on the pixel grid, each with its glyph's
    /// rectangle of the atlas in uv1.
    void AddGeneratedQuads(MeshBuilder& mesh);

    /// As it was set.
    std::string text;

private:
    friend class TextTracker;

    template <class Field>
    void ChangeLayout(Field& field, const Field& value) {
        if (!Assign(field, value)) return;
        SetVerticesDirty();
        SetLayoutDirty();
    }

    TextGenerationSettings style;
    TextGenerator generator;
    TextGenerator layoutGenerator;
    /// The pixels of the glyphs that its last rebuild requested.
    uint64_t glyphDemand = 0;
    size_t trackerSlot = 0;
};

}  // namespace zorva::engine
