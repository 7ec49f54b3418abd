#pragma once

#include <unordered_map>

#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/UIEvent.h"
#include "scripting/lua/LuaVar.h"
#include "ui/widgets/graphics/TextEx.h"
#include "ui/widgets/richtext/NodeTap.h"
#include "ui/widgets/richtext/drawing/DrawObject.h"
#include "ui/widgets/richtext/markup/TextParser.h"

namespace zorva::ui::richtext {

/// A text that mixes colours, fonts, pictures, animated emoticons and links. It has the settings of any text, but a
/// pipeline of its own: the text is parsed into nodes, they fill lines, they place entries in the render cache, and the
/// cache fills draw objects on child objects. Its own mesh stays empty.
class URichLabel : public engine::Text,
                   public Owner,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
public:
    /// As `wordSpacing`: ask `WorldSpacingByFont`.
    static constexpr float SpacingByFont = -1;

    static void Describe(TypeBuilder<URichLabel>& type);

    /// The enabled labels.
    static std::vector<URichLabel*> ActiveList();
    /// Gives the word spacing for a font. It goes when the scripts' VM closes.
    static void SetWorldSpacingByFont(Callback spacingOfFont);
    /// Has the labels laid out again that ask for the spacing of that font.
    static void OnFontWordSpaceing(const engine::Font* font);

    /// What the parser reads: see `HandleOriginText`.
    const std::string& GetText() const override { return HandledStr.empty() ? text : HandledStr; }
    void SetText(std::string value) override;
    const std::string& OrigText() const { return text; }
    /// Converts the bracket markup of chat, and puts the tags of the label's effect around the text. Runs Lua.
    std::string HandleOriginText(std::string_view value);
    /// The start of a text that its layout can read, markup included; a longer text is converted no further.
    static std::string_view MarkupShown(std::string_view value);

    int minLineHeight() const { return m_MinLineHeight; }
    void SetMinLineHeight(int value);
    LineAlignment lineAlignment() const override { return m_LineAlignment; }
    void SetLineAlignment(LineAlignment value);
    const Around& around() const override { return d_Around; }
    float GetWordSpacing(const engine::Font* font) const override;
    Anchor anchor() const override { return static_cast<Anchor>(GetAlignment()); }
    std::shared_ptr<ElementSegment> elementSegment() const override { return ESFactory::Get(m_SegmentElement); }
    DrawObject* GetDraw(const DrawKey& key, const std::function<void(DrawObject&)>& onCreate) override;

    const NodeList& Nodes() const { return mNodeList; }
    /// What its nodes show as text, as of the last parse: no markup and no pictures, a line feed at each break.
    std::string ShownText() const;
    const std::vector<Line>& Lines() const { return mLines; }
    const RenderCache& renderCache() const { return mRenderCache; }
    /// Those in use, the oldest first.
    std::vector<DrawObject*> Draws() const;
    bool isUsedFont(const engine::Font* font) const;

    /// Unless they are the real ones, these are what a plain text would need for the text as it was set.
    float GetPreferredWidth() override;
    float GetPreferredHeight() override;
    /// Of the widest line, were nothing wrapped.
    float getNodeWidth() const;
    /// Of all lines.
    float getNodeHeight() const;
    float lastLineWidth() const { return mLines.empty() ? 0 : mLines.back().size.x; }
    float curWidth() const { return GetRectTransform()->GetRect().width; }

    void SetAllDirty() override;
    void SetLayoutDirty() override;
    void SetVerticesDirty() override;
    void SetRenderDirty() override;
    virtual void SetTextDirty();
    /// The atlas of a font that only the markup names has changed.
    void FontTextureChangedOther();

    void Rebuild(engine::CanvasUpdate phase) override;
    /// Parses the text.
    virtual void UpdateByTextDirty();
    /// Fills the lines.
    void UpdateTextHeight();
    /// The largest even size, down to 12, at which the whole text would fit on one line.
    int CalBestFitFontSize();
    /// Lets go of the nodes and the draw objects.
    void Clear();
    /// Destroys the draw objects among its children, such as those that were copied with it.
    void DestroyDrawChild();

    void OnRectTransformDimensionsChange() override;
    void OnPointerDown(engine::PointerEventData& event) override { tap.Press(*this, event); }
    void OnPointerUp(engine::PointerEventData& event) override;

    /// Whether the preferred size is that of the lines.
    bool m_IsRealHeight = false;
    bool m_IsRealWidth = false;
    /// These three are as of the last parse.
    int bestFitFontSize = 0;
    engine::HorizontalWrapMode hMode = engine::HorizontalWrapMode::Wrap;
    engine::VerticalWrapMode vMode = engine::VerticalWrapMode::Truncate;
    /// The most lines; 0 for no limit. Horizontal overflow sets it to 1, where it stays.
    int m_MaxLine = 0;
    /// Pixels to add to the advance of each character.
    float wordSpacing = 0;
    std::string m_SegmentElement = "Default";
    std::string HandledStr;
    /// Whether `HandledStr` holds only as much of the text as a layout reads.
    bool isMarkupCut = false;

    /// The effect is that of the moment when the text is set.
    TextEffectType m_EffectType = TextEffectType::None;
    engine::Color m_EffectColor = engine::Color::White;
    float m_EffectX = 0;
    float m_EffectY = 0;
    engine::Color m_TopColor = engine::Color::White;
    engine::Color m_BottomColor = engine::Color::White;

    ExternalNodeFactory getExternalNode;
    /// Gets the HyperlinkNode that was clicked.
    LuaFunctionPtr clickCB;

    // For the scripts: the label neither reads nor raises these.
    int maxLine = -1;
    bool m_isCheckFontY = false;
    engine::UIEvent<NodePtr> OnClick;

protected:
    void OnAfterDeserialize() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateGeometry() override;
    void UpdateMaterial() override;

    /// Chooses the font size, and gives the nodes of that markup. It may run Lua. With `isCut` the markup is only the
    /// start of a longer text, which is logged.
    NodeList Parse(std::string_view markup, bool isCut = false);
    /// Lets go of that many nodes from the front, and of what shows any node.
    void FreeNodes(size_t count);

    NodeList mNodeList;

private:
    void LateUpdate() override;

    std::pair<std::string, std::string> EffectTags() const;
    Config CreateConfig() const;
    /// Brings the nodes, the lines and the render cache up to date.
    void UpdateByDirty();
    /// Before layout, so that no script runs in the middle of it.
    void AskWordSpacings();
    void UpdateRenderElement();
    void FreeDraws();

    std::string oldEffectStart;
    std::string oldEffectEnd;
    int m_MinLineHeight = 10;
    LineAlignment m_LineAlignment = LineAlignment::Bottom;

    bool m_textDirty = true;
    bool m_layoutDirty = false;
    bool m_renderNodeDirty = true;
    bool isUpdating = false;

    std::unordered_map<const engine::Font*, float> askedSpacings;
    Around d_Around;
    std::vector<Line> mLines;
    /// When filling stopped at its limit: the first node that it did not reach.
    std::optional<size_t> firstDroppedNode;
    RenderCache mRenderCache{*this, mLines};
    OrderedMap<DrawKey, Handle<DrawObject>> m_UsedDraws;
    /// The size that was last drawn.
    engine::Vector2 last_size{-1000, -1000};
    NodeTap tap;
};

}  // namespace zorva::ui::richtext
