#pragma once

#include <string>

#include "ui/widgets/richtext/nodes/NodeBase.h"

namespace zorva::ui::richtext {

/// A run of text in one style. Without a font it takes no room and shows nothing.
class TextNode : public NodeBase {
public:
    /// The sizes that a text can have while the label's best fit is on.
    static constexpr int SmallestBestFit = 12;
    static constexpr int LargestBestFit = 40;

    static void Describe(TypeBuilder<TextNode>& type);

    void SetConfig(const Config& c) override;
    float getWidth() const override { return size.x; }
    float getHeight() const override { return size.y; }
    void fill(LineFiller& filler) override;
    void render(RenderPen& pen) override;

    virtual engine::Color currentColor() const { return d_color; }
    /// The glyph whose ink underlines and strike lines show.
    engine::CharacterInfo GetLineCharacterInfo() const;

    std::u16string d_text;
    Handle<engine::Font> d_font;
    int d_fontSize = 0;
    engine::FontStyle d_fontStyle = engine::FontStyle::Normal;
    bool d_bUnderline = false;
    bool d_bStrickout = false;
    bool d_bDynUnderline = false;
    bool d_bDynStrickout = false;
    int d_dynSpeed = 0;
    TextEffect effect;

private:
    class Helper;

    void UpdateWidthList(float pixelsPerUnit);

    engine::Vector2 size;
    std::vector<float> charWidths;
    std::vector<Element> d_widthList;
};

/// A text that can be clicked. It keeps its text and its link after its label has let it go.
class HyperlinkNode final : public TextNode {
public:
    static void Describe(TypeBuilder<HyperlinkNode>& type);

    engine::Color currentColor() const override { return isEnter ? hoveColor : d_color; }
    void onMouseEnter() override { SetEnter(true); }
    void onMouseLeave() override { SetEnter(false); }

    engine::Color hoveColor = engine::Color::Red;
    std::string d_link;

private:
    void SetEnter(bool value);

    bool isEnter = false;
};

}  // namespace zorva::ui::richtext
