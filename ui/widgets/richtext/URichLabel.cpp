/*
 * Turns marked-up text into nodes, nodes into lines and render entries, and entries into meshes on
 * draw objects. Setters raise dirty flags; a rebuild or a question for the preferred size calls
 * UpdateByDirty, which parses, fills the lines and makes the entries, and UpdateGeometry and
 * UpdateMaterial then work on the draw objects. A stage that runs again first throws away what was
 * made from its old result. Scripts can run in the middle, as node factory or spacing callback,
 * hence the tests for a destroyed label and the guard against re-entry. Enabled labels stand in a
 * shared registry, through which font changes reach them.
 */
#include "ui/widgets/richtext/URichLabel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/RebuildRegistry.h"
#include "engine/ui/text/TextBounds.h"
#include "ui/widgets/ScopedValue.h"
#include "ui/widgets/graphics/RichLabelManager.h"
#include "ui/widgets/graphics/UGUIFontGradient.h"
#include "ui/widgets/richtext/FontCache.h"
#include "ui/widgets/richtext/markup/LabelMarkup.h"
#include "ui/widgets/richtext/nodes/RectNodes.h"
#include "ui/widgets/richtext/nodes/TextNode.h"

namespace zorva::ui::richtext {

using engine::CanvasUpdate;
using engine::Font;
using engine::RebuildRegistry;
using engine::Vector2;

namespace {

/// At this scale and beyond a label is not rebuilt.
constexpr float MaxPixelsPerUnit = 10;
/// What a label without a width is laid out against.
constexpr float FallbackWidth = 10;

/// What all labels share. An engine service.
struct LabelRegistry {
    LabelRegistry() {
        engine::Text::FontTextureRebuilt().Add([](Font* font, const auto&) { RebuildForFont(font); });
        // The spacing callback is dropped when the script side closes. This listener captures
        // `this`, so the destructor has to remove it; the one for fonts captures nothing.
        closingListener = LuaManager::Closing().Add([this] { WorldSpacingByFont = nullptr; });
    }
    ~LabelRegistry() { LuaManager::Closing().Remove(closingListener); }

    /// The labels whose own font it is are rebuilt like any text.
    static void RebuildForFont(const Font* font) {
        for (URichLabel* label : URichLabel::ActiveList()) {
            if (label->GetFont() != font && label->isUsedFont(font)) label->FontTextureChangedOther();
        }
    }

    OrderedMap<URichLabel*, bool> enabled;
    Callback WorldSpacingByFont;
    engine::ListenerId closingListener;
};

LabelRegistry& Registry() {
    return engine::Engine::Get<LabelRegistry>();
}

const Font* FontOf(const NodePtr& node) {
    const auto* run = dynamic_cast<const TextNode*>(node.get());
    return run ? run->d_font.get() : nullptr;
}

TextEffect EffectOf(const engine::BaseMeshEffect* component) {
    TextEffect effect;
    if (const auto* shadow = dynamic_cast<const engine::Shadow*>(component)) {
        // An outline is a kind of shadow, so the outer cast succeeds for both and the inner one
        // tells them apart. With no component both outer casts give null and the effect keeps its
        // defaults.
        effect.effectType = dynamic_cast<const engine::Outline*>(shadow) ? EffectType::Outline : EffectType::Shadow;
        effect.effectColor = shadow->GetEffectColor();
        effect.effectDistance = shadow->GetEffectDistance();
    } else if (const auto* gradient = dynamic_cast<const UGUIFontGradient*>(component)) {
        effect.isGradient = true;
        effect.topColor = gradient->topColor;
        effect.bottomColor = gradient->bottomColor;
    }
    return effect;
}

}  // namespace

std::vector<URichLabel*> URichLabel::ActiveList() {
    // A copy of the keys: labels may be enabled or disabled while a caller loops, which changes
    // the registry but not this list.
    return Registry().enabled.Keys();
}

void URichLabel::SetWorldSpacingByFont(Callback spacingOfFont) {
    Registry().WorldSpacingByFont = std::move(spacingOfFont);
}

void URichLabel::OnFontWordSpaceing(const Font* font) {
    for (URichLabel* label : ActiveList()) {
        if (label->wordSpacing == SpacingByFont && label->isUsedFont(font)) label->SetAllDirty();
    }
}

// The text

void URichLabel::SetText(std::string value) {
    const std::string_view shown = MarkupShown(value);
    const bool isCut = shown.size() < value.size();
    std::string handled = HandleOriginText(shown);
    // Equal markup skips the rebuild. An empty result doesn't take this exit, so clearing a label
    // that is already empty marks it dirty again.
    if (!handled.empty() && handled == HandledStr) {
        // Two texts that differ only past what is read show alike; the raw text is still the one written last.
        if (isCut) text = std::move(value);
        return;
    }
    text = handled.empty() ? std::string() : std::move(value);
    HandledStr = std::move(handled);
    isMarkupCut = isCut;
    SetAllDirty();
}

std::string_view URichLabel::MarkupShown(std::string_view value) {
    return engine::ReadableText(value, true);
}

std::string URichLabel::HandleOriginText(std::string_view value) {
    if (value.empty()) return {};
    // The tags of last time go, so that a text which was read from the label can be written back.
    const std::string bare = ReplaceAll(ReplaceAll(ConvertChatMarkup(value), oldEffectStart, ""), oldEffectEnd, "");
    if (m_EffectType == TextEffectType::None) return bare;
    std::tie(oldEffectStart, oldEffectEnd) = EffectTags();
    return oldEffectStart + bare + oldEffectEnd;
}

std::pair<std::string, std::string> URichLabel::EffectTags() const {
    const auto hex = [](engine::Color c) { return ToLower(RichLabelManager::intance().ColorToColorString(c)); };
    const auto tags = [](std::string_view name, const std::string& attributes) {
        return std::pair(fmt::format("<{} {}>", name, attributes), fmt::format("</{}>", name));
    };
    const std::string edge = "c=#" + hex(m_EffectColor);
    const std::string edgeAndDistance = fmt::format("{} x={} y={}", edge, m_EffectX, m_EffectY);
    const std::string gradient = fmt::format("t=#{} b=#{}", hex(m_TopColor), hex(m_BottomColor));
    switch (m_EffectType) {
        case TextEffectType::OutLine: return tags("ol", edgeAndDistance);
        case TextEffectType::Shadow: return tags("so", edgeAndDistance);
        case TextEffectType::Gradient: return tags("gr", gradient);
        // The combined kinds carry the edge colour but no x and y, so the label's effect distance
        // has no part in their tags.
        case TextEffectType::GradientShadow: return tags("grsh", gradient + " " + edge);
        case TextEffectType::GradientOutLine: return tags("grol", gradient + " " + edge);
        default: return {};
    }
}

void URichLabel::SetMinLineHeight(int value) {
    if (engine::Assign(m_MinLineHeight, value)) SetAllDirty();
}

void URichLabel::SetLineAlignment(LineAlignment value) {
    if (engine::Assign(m_LineAlignment, value)) SetAllDirty();
}

bool URichLabel::isUsedFont(const Font* font) const {
    // FontOf gives null for a node that isn't text, so without the first test a null font would
    // match such a node.
    return font && std::ranges::find(mNodeList, font, FontOf) != mNodeList.end();
}

// What has to be done again

void URichLabel::SetAllDirty() {
    SetLayoutDirty();
    SetTextDirty();
}

void URichLabel::SetLayoutDirty() {
    Text::SetLayoutDirty();
    m_layoutDirty = true;
    SetRenderDirty();
}

void URichLabel::SetTextDirty() {
    m_textDirty = true;
    SetRenderDirty();
}

void URichLabel::SetRenderDirty() {
    FreeDraws();
    SetVerticesDirty();
}

void URichLabel::SetVerticesDirty() {
    Text::SetVerticesDirty();
    SetMaterialDirty();
    // The objects that a factory makes need a rebuild too, which they can't ask for once the graphics have begun.
    if (getExternalNode && IsActiveAndEnabled()) RebuildRegistry::RegisterForLayoutRebuild(*this);
}

void URichLabel::FontTextureChangedOther() {
    if (!IsActiveAndEnabled()) return;
    // During a rebuild the mesh is written again from the entries at hand, since the glyphs have
    // moved in the texture but the layout still holds. Otherwise the label is marked for a full
    // update.
    if (RebuildRegistry::IsRebuildingGraphics() || RebuildRegistry::IsRebuildingLayout()) return UpdateGeometry();
    SetAllDirty();
}

void URichLabel::OnRectTransformDimensionsChange() {
    // While the layout is being rebuilt, only a size other than the one last drawn counts; a label
    // given the same size again would otherwise ask for yet another layout.
    if (!RebuildRegistry::IsRebuildingLayout() || GetRectTransform()->GetRect().Size() != last_size) SetLayoutDirty();
}

// Also after the layout, for a label with a factory queued for one: the objects that a script's factory puts into the
// text must ask for their own graphics rebuild, which the canvas refuses once the graphics are being rebuilt; they
// would stay undrawn, with an error in the log.
void URichLabel::Rebuild(CanvasUpdate phase) {
    if (phase != CanvasUpdate::PreRender && (phase != CanvasUpdate::PostLayout || !getExternalNode)) return;
    // The dirty flags stay set on this way out, so a label that is culled or scaled too large
    // catches up at a later rebuild.
    if (GetCanvasRenderer()->IsCulled() || GetPixelsPerUnit() >= MaxPixelsPerUnit) return;
    UpdateByDirty();
    if (!IsDestroyed()) Text::Rebuild(phase);
}

void URichLabel::UpdateByDirty() {
    // A script that runs during the update may ask for the preferred size, which leads back here.
    // It gets the measures as they stand, and no second parse starts inside the first.
    if (isUpdating) return;
    const ScopedValue updating(isUpdating, true);
    // A second round is for what the scripts that ran in the first have changed.
    for (int round = 0; round < 2 && (m_textDirty || m_layoutDirty) && !IsDestroyed(); ++round) {
        // Cleared before the work, so that a change made by a script meanwhile sets them again and
        // brings on the second round. What changes in that round stays marked for a later call.
        // Either flag runs both steps.
        m_textDirty = m_layoutDirty = false;
        UpdateByTextDirty();
        UpdateTextHeight();
    }
    if (std::exchange(m_renderNodeDirty, false)) UpdateRenderElement();
}

// From the text to nodes

void URichLabel::UpdateByTextDirty() {
    Clear();
    NodeList nodes = Parse(GetText(), isMarkupCut);
    Clear();  // A script may have had the label parse meanwhile.
    if (!IsDestroyed()) mNodeList = std::move(nodes);
}

NodeList URichLabel::Parse(std::string_view markup, bool isCut) {
    bestFitFontSize = CalBestFitFontSize();
    hMode = GetHorizontalOverflow();
    vMode = GetVerticalOverflow();
    const std::u16string units = ToUtf16(markup);
    NodeList nodes = TextParser::parser(*this, units, CreateConfig(), getExternalNode);
    // The parse may end within the bound, its markup cut before it; a parse that stopped at the bound said so already.
    if (isCut) engine::LogCutText("URichLabel", units);
    return nodes;
}

int URichLabel::CalBestFitFontSize() {
    // Rounded down to an even number, because the search goes down in steps of two: 41 starts at
    // 40 and goes on with 38 and 36.
    const int largest = std::min(GetResizeTextMaxSize(), Font::MaxSize) / 2 * 2;
    if (!GetResizeTextForBestFit() || largest < TextNode::SmallestBestFit || !GetFont()) return GetFontSize();

    const std::u16string plain = ToUtf16(FilterTextSpecialTags(GetText(), m_EffectType));
    const float scale = GetPixelsPerUnit();
    // Measures the whole text as one line and stops at the first character that passes the edge.
    // Advances are in pixels: at 2 pixels per unit, one of 24 counts as 12.
    const auto fitsAt = [&, room = curWidth()](int size) {
        const int pixelSize = FontCache::PixelSize(size, scale);
        float width = 0;
        return std::ranges::all_of(plain, [&](char16_t ch) {
            width += static_cast<float>(FontCache::GetAdvance(*GetFont(), pixelSize, GetFontStyle(), ch)) / scale;
            return width <= room;
        });
    };
    // The smallest size is taken without a test, even if the text is still too wide. Coming down
    // from 40 to 30 gives a rate of 0.75, which CreateConfig hands to the effect.
    int size = largest;
    while (size > TextNode::SmallestBestFit && !fitsAt(size)) size -= 2;
    currentResizeTextSizeRate = static_cast<float>(size) / static_cast<float>(largest);
    return size;
}

Config URichLabel::CreateConfig() const {
    Config config;
    config.font = GetFont();
    config.fontStyle = GetFontStyle();
    config.fontSize = bestFitFontSize;
    config.fontColor = GetColor();
    config.dyncSpeed = s_dyn_default_speed;
    config.effect = EffectOf(GetComponent<engine::BaseMeshEffect>());
    config.effect.currentResizeTextSizeRate = currentResizeTextSizeRate;
    config.lineAlignment = m_LineAlignment;
    config.bestFit = GetResizeTextForBestFit();
    config.hMode = hMode;
    config.vMode = vMode;
    return config;
}

void URichLabel::Clear() {
    FreeNodes(mNodeList.size());
}

void URichLabel::FreeNodes(size_t count) {
    // What was made from the nodes goes before the nodes themselves, and they are told to release
    // before they leave the list.
    mRenderCache.Release();
    FreeDraws();
    for (const NodePtr& node : std::span(mNodeList).first(count)) node->Release();
    mNodeList.erase(mNodeList.begin(), mNodeList.begin() + static_cast<ptrdiff_t>(count));
}

// From nodes to lines and entries

float URichLabel::GetWordSpacing(const Font* font) const {
    const auto asked = askedSpacings.find(font);
    return wordSpacing == SpacingByFont && asked != askedSpacings.end() ? asked->second : wordSpacing;
}

void URichLabel::AskWordSpacings() {
    askedSpacings.clear();
    const Callback spacingOf = wordSpacing == SpacingByFont ? Registry().WorldSpacingByFont : nullptr;
    // By index, since the script may change the nodes.
    for (size_t i = 0; spacingOf && i < mNodeList.size(); ++i) {
        const Font* font = FontOf(mNodeList[i]);
        // A font is entered with 0 before the script is asked, so it is asked once however many
        // nodes use it, and a script that fails leaves 0.
        if (!font || !askedSpacings.emplace(font, 0).second) continue;
        engine::RunGuarded("WorldSpacingByFont", [&] {
            const float spacing = FromValue<std::optional<float>>(spacingOf(font)).value_or(0);
            askedSpacings[font] = spacing;
        });
    }
}

void URichLabel::UpdateTextHeight() {
    AskWordSpacings();
    if (IsDestroyed()) return;
    mRenderCache.Release();
    m_renderNodeDirty = true;
    d_Around.Clear();
    // Fixed pictures are collected before a line is filled, so the filler also knows of one that
    // comes later in the markup.
    for (const NodePtr& node : mNodeList) {
        if (const auto* fixed = dynamic_cast<const RectSpriteNode*>(node.get())) d_Around.Add(fixed->rect);
    }
    if (hMode == engine::HorizontalWrapMode::Overflow) m_MaxLine = 1;

    LineFiller filler(mLines, d_Around, curWidth() > 0 ? curWidth() : FallbackWidth, GetPixelsPerUnit());
    size_t next = 0;
    // A cut inside node 2 still steps on to 3, so node 2 keeps what fitted and firstDroppedNode is
    // 3. When the cut falls in the last node, it equals the number of nodes.
    for (; next < mNodeList.size() && !filler.IsCut(); ++next) {
        mNodeList[next]->lineCount = m_MaxLine;
        mNodeList[next]->fill(filler);
    }
    firstDroppedNode = filler.IsCut() ? std::optional(next) : std::nullopt;
    for (Line& line : mLines) line.size.y = std::max(line.size.y, static_cast<float>(m_MinLineHeight));
}

void URichLabel::UpdateRenderElement() {
    if (IsDestroyed() || GetPixelsPerUnit() <= 0) return;
    FreeDraws();
    mRenderCache.Release();
    if (curWidth() <= 0) return;
    RenderPen pen(mRenderCache, mLines, curWidth(), firstDroppedNode.has_value());
    for (size_t i = 0; i < mNodeList.size(); ++i) {
        // Puts the pen past the last line, so that dropped nodes are still rendered but belong to
        // no filled line. An empty firstDroppedNode equals no index.
        if (i == firstDroppedNode) pen.yline = mLines.size();
        mNodeList[i]->render(pen);
    }
}

float URichLabel::getNodeWidth() const {
    float widest = 0;
    float width = 0;
    for (const NodePtr& node : mNodeList) {
        // A node that ends its line still counts in it: widths 30 and 40, a break, then 50 give
        // 70. Wrapping plays no part.
        width += node->getWidth();
        widest = std::max(widest, width);
        if (node->d_bNewLine) width = 0;
    }
    return widest;
}

float URichLabel::getNodeHeight() const {
    float height = 0;
    for (const Line& line : mLines) height += line.size.y;
    return height;
}

float URichLabel::GetPreferredWidth() {
    UpdateByDirty();
    return m_IsRealWidth ? getNodeWidth() : Text::GetPreferredWidth();
}

float URichLabel::GetPreferredHeight() {
    constexpr float EmoticonRoomInOneLine = 10;
    constexpr float EmoticonRoomPerLine = 5;

    UpdateByDirty();
    if (m_IsRealHeight) return getNodeHeight();
    float height = Text::GetPreferredHeight();
    const auto lines = static_cast<float>(mLines.size());
    const auto plainLines = static_cast<float>(GetCachedTextGeneratorForLayout().GetLineCount());
    // The base class counts its own lines, so its height is scaled to those really filled: 60 for
    // 3 plain lines becomes 80 for 4. A match of emojReg then adds 4 * 5 = 20, or 10 for a single
    // line.
    if (lines > 0 && plainLines > 0 && lines != plainLines) height = height / plainLines * lines;
    if (RichLabelManager::emojReg.IsMatch(MarkupShown(text)))
        height += lines == 1 ? EmoticonRoomInOneLine : lines * EmoticonRoomPerLine;
    return height;
}

// From entries to draw objects

void URichLabel::UpdateGeometry() {
    const Vector2 size = GetRectTransform()->GetRect().Size();
    if (size.x < 0 || size.y < 0 || mRenderCache.isEmpty()) {
        FreeDraws();
        last_size = Vector2::Zero;
        return;
    }
    const float scale = GetPixelsPerUnit();
    const Vector2 pivot = GetRectTransform()->GetPivot();
    Vector2 offset(-pivot.x * size.x, pivot.y * size.y + (size.y - getNodeHeight()) * ShareAbove(GetAlignment()));
    mRenderCache.OnCheckLineY(scale);
    if (GetAlignByGeometry()) offset -= mRenderCache.OnAlignByGeometry(scale);

    // GetDraw gives one object to all that use the same key, so the objects are opened before the
    // entries write and closed only after the last.
    for (DrawObject* draw : Draws()) draw->BeginGeometry();
    mRenderCache.Render(size.y, offset, scale);
    for (DrawObject* draw : Draws()) draw->EndGeometry();
    last_size = size;
}

void URichLabel::UpdateMaterial() {
    if (!IsActiveAndEnabled()) return;
    for (DrawObject* draw : Draws()) {
        if (!draw->srcMat) draw->srcMat = GetMaterial();
        draw->canvasRenderer().SetMaskable(IsMaskable());
        draw->UpdateMaterial(ApplyMaterialModifiers(draw->srcMat.get()));
    }
}

void URichLabel::LateUpdate() {
    for (const auto& [key, draw] : m_UsedDraws) {
        if (draw) draw->UpdateSelf(engine::Time::GetDeltaTime());
    }
}

DrawObject* URichLabel::GetDraw(const DrawKey& key, const std::function<void(DrawObject&)>& onCreate) {
    if (const Handle<DrawObject>* used = m_UsedDraws.Find(key); used && *used) return used->get();
    DrawObject* draw = DrawFactory::Create(*GetGameObject(), key.type);
    if (!draw) return nullptr;
    // Registered before `onCreate` runs, so that GetDraw finds the object from in there. A key
    // whose old object is gone gets the new one in its place.
    m_UsedDraws.Set(key, draw);
    onCreate(*draw);
    return draw;
}

std::string URichLabel::ShownText() const {
    std::string shown;
    for (const NodePtr& node : mNodeList) {
        if (const auto* text = dynamic_cast<const TextNode*>(node.get())) shown += ToUtf8(text->d_text);
        if (node->d_bNewLine) shown += '\n';
    }
    return shown;
}

std::vector<DrawObject*> URichLabel::Draws() const {
    std::vector<DrawObject*> draws;
    for (const auto& [key, draw] : m_UsedDraws) {
        if (draw) draws.push_back(draw.get());
    }
    return draws;
}

void URichLabel::FreeDraws() {
    if (m_UsedDraws.empty()) return;
    for (const auto& [key, draw] : m_UsedDraws) DrawFactory::Free(draw.get());
    m_UsedDraws.Clear();
}

// Goes over a copy of the children, because destroying one takes it out of the list at once.
void URichLabel::DestroyDrawChild() {
    // At once: one that is free could otherwise be handed to another label before it goes.
    for (engine::Transform* child : std::vector(GetTransform()->GetChildren())) {
        if (child->GetComponent<DrawObject>()) engine::DestroyImmediate(child->GetGameObject());
    }
}

// Life cycle and pointer

void URichLabel::OnAfterDeserialize() {
    Text::OnAfterDeserialize();
    // The effect may have been read after the text.
    if (m_EffectType != TextEffectType::None) HandledStr = HandleOriginText(text);
}

void URichLabel::Awake() {
    Text::Awake();
    // Draw objects already among the children, as a cloned label may have, aren't listed in
    // m_UsedDraws and would stay beside the new ones.
    DestroyDrawChild();
}

void URichLabel::OnEnable() {
    Text::OnEnable();
    Registry().enabled.Set(this, true);
}

void URichLabel::OnDisable() {
    Text::OnDisable();
    // Nodes and lines are kept for the next time; only the draw objects go. Forgetting the tap
    // keeps an earlier press from ending as a click later.
    FreeDraws();
    Registry().enabled.Remove(this);
    tap.Forget();
}

void URichLabel::OnDestroy() {
    Text::OnDestroy();
    Clear();
}

void URichLabel::OnPointerUp(engine::PointerEventData& event) {
    // The cast gives null when the tap yields another kind of node or none, and then nothing is
    // called. The callback is copied, so a script that replaces clickCB doesn't take away the
    // function that is running.
    const auto link = std::dynamic_pointer_cast<HyperlinkNode>(tap.Release(*this, event));
    if (const LuaFunctionPtr callback = clickCB; link && callback && callback->IsAlive()) callback->call(link);
}

}  // namespace zorva::ui::richtext
