/*
 * Turns chat markup into rich-text tags, and lays out a label's text at a size that fits before
 * drawing it with one effect. A rebuild enters at OnPopulateMesh, goes through LayOut to TrySizes
 * or EstimateSize, and ends in ApplyEffect. Both searches use FillAt, which writes each attempt
 * into the one cached generator, so the last attempt is the layout that stays. They also set
 * currentResizeTextSizeRate, which the outlines use.
 */
#include "ui/widgets/graphics/TextEx.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "ui/widgets/UGUITools.h"
#include "ui/widgets/graphics/Effect.h"
#include "ui/widgets/graphics/RichLabelManager.h"

namespace zorva::ui {

namespace {

constexpr int SizeStep = 2;

int RoundDownToEven(int size) {
    // Clears the lowest bit: 27 becomes 26, and 26 stays.
    return size & ~1;
}

/// What the estimate takes from a layout: the first line's height and leading, and the first character's width.
struct Sample {
    explicit Sample(const engine::TextGenerator& generator) {
        if (generator.GetLineCount() > 0) {
            height = generator.GetLines().front().height;
            leading = generator.GetLines().front().leading;
        }
        if (generator.GetCharacterCount() > 0) charWidth = generator.GetCharacters().front().charWidth;
        visibleCount = generator.GetCharacterCountVisible();
        for (int i = 0; i < visibleCount; ++i) visibleWidth += generator.GetCharacters()[i].charWidth;
    }

    float height = 0;
    float leading = 0;
    float charWidth = 0;
    int visibleCount = 0;
    float visibleWidth = 0;
};

/// Guesses whether a text fits, taking all its characters as equally wide and shrinking as much with each step as they
/// did between two samples.
class FitEstimate {
public:
    FitEstimate(const TextEx& label, Sample larger, Sample smaller)
        : area(label.GetRectTransform()->GetSizeDelta()),
          spacing(label.GetLineSpacing()),
          larger(larger),
          smaller(smaller) {
        // "ab\ncde" gives characterCount 5 and lineIndexList {2, 3}. The list stays empty for a
        // text without a line feed, and FitsAfter takes that as the sign of a single line.
        const std::string plain = TextEx::HandleBestFit(label.GetText());
        const std::string barred = ReplaceAll(plain, "\n", "|");
        const bool isMultiLine = Contains(plain, "\n");
        for (const std::string_view line : SplitViews(barred, "|")) {
            const auto length = static_cast<int64_t>(Utf16Length(line));
            characterCount += length;
            if (isMultiLine) lineIndexList.push_back(length);
        }
    }

    // Width and height follow a straight line through the two samples: 0 steps gives the larger
    // and 1 the smaller. With character widths 20 and 18, 5 steps give 10.
    bool FitsAfter(float steps) const {
        const float narrowing = larger.charWidth - smaller.charWidth;
        const float charWidth = larger.charWidth - narrowing * steps;
        const float leading = larger.leading - (larger.leading - smaller.leading) * spacing * steps;
        const float height = larger.height - (larger.height - smaller.height) * steps;
        // A height or width near zero makes the quotient huge, so the casts saturate. The counts
        // are 64 bits wide because the product of two saturated ones would overflow 32.
        const int64_t rows = SaturatingCast<int32_t>((area.y + spacing * leading) / height);
        const int64_t columns = SaturatingCast<int32_t>(std::ceil(area.x / charWidth));
        if (rows * columns >= CellsNeeded(columns)) return true;
        // Only a single line gets the second test below. Say 10 of 18 characters showed in the
        // larger sample, 200 wide together, with character widths 20 and 18. After 5 steps `width`
        // is 100 and `charWidth` 10, so there is room for 10, and the 8 that were hidden pass.
        if (!lineIndexList.empty()) return false;
        const float width = larger.visibleWidth - narrowing * static_cast<float>(larger.visibleCount) * steps;
        return SaturatingCast<int32_t>(width / charWidth) >= characterCount - larger.visibleCount;
    }

private:
    /// The characters, and the cells that line feeds leave unused.
    int64_t CellsNeeded(int64_t columns) const {
        int64_t cells = characterCount;
        for (const int64_t length : lineIndexList) {
            if (length <= columns) {
                // A line of 4 characters in 10 columns takes the whole row: 4 are already in
                // characterCount, and 6 are added.
                cells += columns - length;
            } else {
                // The estimate can shrink the columns to 0 or below, where the remainder would
                // divide by zero.
                cells += columns >= 1 ? length % columns : length;
            }
        }
        return cells;
    }

    engine::Vector2 area;
    float spacing;
    Sample larger;
    Sample smaller;
    int64_t characterCount = 0;
    /// The lengths of the lines; none for a text without a line feed.
    std::vector<int64_t> lineIndexList;
};

}  // namespace

std::string TextEx::HandleOriginString(std::string_view value) const {
    static const Pattern colorReg(R"(\[#C[0-9]{1,3}\])");
    static const Pattern hexColor(R"(\[([0-9a-fA-F]{6})\])");
    const auto colorTag = [](std::string_view digits) { return fmt::format("<color=#{}>", digits); };

    // With FF0000 in the scripts' table, "[#C5]Hi[#CEND]" becomes "<color=#FF0000>Hi</color>". The
    // pattern takes one to three digits, so "[#CEND]" is left for the next step.
    std::string tagged = colorReg.Replace(value, [&](const PatternMatch& code) {
        return colorTag(RichLabelManager::intance().GetColorById(code.Text()));
    });
    tagged = ReplaceAll(tagged, "[#CEND]", "</color>");
    tagged = hexColor.Replace(tagged, [&](const PatternMatch& code) { return colorTag(code[1]); });
    tagged = ReplaceAll(tagged, "[-]", "</color>");
    for (const char* code : {"[c]", "[/c]"}) tagged = ReplaceAll(tagged, code, "");
    // Closing codes are only turned when the text has an opening one. A lone "[/b]" stays as it
    // is.
    if (Contains(tagged, "[b]")) tagged = ReplaceAll(ReplaceAll(tagged, "[b]", "<b>"), "[/b]", "</b>");
    if (Contains(tagged, "[i]")) tagged = ReplaceAll(ReplaceAll(tagged, "[i]", "<i>"), "[/i]", "</i>");
    return tagged;
}

std::string TextEx::HandleBestFit(std::string_view value) {
    // One UTF-16 unit replaces another, so the length that FitEstimate counts does not change.
    std::string plain = ReplaceAll(value, " ", "\u00A0");
    plain = UGUITools::colorRegex1.Replace(UGUITools::colorRegex.Replace(plain, ""), "");
    plain = UGUITools::sizeRegex.Replace(ReplaceAll(plain, "</color>", ""), "");
    for (const char* tag : {"</size>", "<b>", "</b>", "<i>", "</i>"}) plain = ReplaceAll(plain, tag, "");
    return plain;
}

int TextEx::GetSizeIndex(int size) {
    constexpr int First = 12;
    constexpr int Last = 40;
    // 12 gives 0, 26 gives 7 and 40 gives 14. An odd size or one out of range can't be told from
    // 12.
    return size >= First && size <= Last && size % SizeStep == 0 ? (size - First) / SizeStep : 0;
}

void TextEx::OnPopulateMesh(engine::MeshBuilder& mesh) {
    if (!GetFont()) return;
    // Unless it is None, the global mode overwrites the label's own, which is not restored
    // afterwards.
    if (LuaManager::textMode != eTextNewlineMode::None) mode = LuaManager::textMode;
    LayOut();
    AddGeneratedQuads(mesh);
    if (mesh.GetVertexCount() == 0) return;
    visibleLines = GetCachedTextGenerator().GetLineCount();
    ApplyEffect(mesh);
}

void TextEx::LayOut() {
    // No font has sizes beyond its bounds, so a search there would only take long.
    const int smallest = engine::Font::ClampSize(GetResizeTextMinSize());
    const int largest = engine::Font::ClampSize(GetResizeTextMaxSize());
    if (!GetResizeTextForBestFit()) {
        FillAt(GetFontSize());
    } else if (mode == eTextNewlineMode::Calculate) {
        // The estimate leaves the generator at a size it has tried, so the chosen one has to be
        // laid out again.
        FillAt(EstimateSize(smallest, largest));
    } else if (mode != eTextNewlineMode::Other) {
        TrySizes(smallest, RoundDownToEven(largest));
    }
}

bool TextEx::FillAt(int size) {
    engine::TextGenerationSettings settings = GetGenerationSettings(GetRectTransform()->GetRect().Size());
    // The callers do the searching, so the generator must keep to the one size it is given.
    settings.resizeTextForBestFit = false;
    settings.fontSize = size;
    engine::TextGenerator& layout = GetCachedTextGenerator();
    layout.Populate(GetText(), settings);
    return std::cmp_equal(layout.GetCharacterCountVisible(), Utf16Length(GetText()));
}

// Goes down from the largest size and stops at the first that fits. From 20 down to 11 it tries
// 20, 18, 16, 14 and 12, and at 12 the rate is 0.6. If none fits, the layout of the last one tried
// stays.
void TextEx::TrySizes(int smallest, int largest) {
    for (int size = largest; size >= smallest; size -= SizeStep) {
        currentResizeTextSizeRate = static_cast<float>(size) / static_cast<float>(largest);
        if (FillAt(size)) return;
    }
}

int TextEx::EstimateSize(int smallest, int largest) {
    // At least 2, so that the rate never divides by zero.
    const int largestEven = std::max(RoundDownToEven(largest), SizeStep);
    const auto setRateFor = [&](int size) {
        currentResizeTextSizeRate = static_cast<float>(size) / static_cast<float>(largestEven);
    };

    setRateFor(largestEven);
    if (FillAt(largest)) return largest;
    // Copied now, because the next FillAt overwrites the generator.
    const Sample larger(GetCachedTextGenerator());
    setRateFor(largestEven - SizeStep);
    if (FillAt(largest - SizeStep)) return largest - SizeStep;

    const FitEstimate estimate(*this, larger, Sample(GetCachedTextGenerator()));
    int size = largestEven;
    while (size - SizeStep >= smallest) {
        size -= SizeStep;
        // Steps are counted from the second size tried. With a largest size of 40, size 38 asks
        // for 0 steps, 36 for 1 and 30 for 4. If no guess fits, `size` ends at the last step that
        // is not below `smallest`.
        if (estimate.FitsAfter(static_cast<float>(GetSizeIndex(largest - SizeStep) - GetSizeIndex(size)))) break;
    }
    // The rate still belongs to the second sample, so it is set again for the size returned.
    setRateFor(size);
    return size;
}

void TextEx::ApplyEffect(engine::MeshBuilder& mesh) const {
    const engine::Color color = EffectColor();
    const float rate = currentResizeTextSizeRate;
    // Only the two outline kinds get the rate; a shadow's offset is passed on as set, whatever the
    // text size. Gray mode changes `color` alone, while the gradient's two colours stay.
    switch (effectType) {
        case TextEffectType::None: return;
        case TextEffectType::OutLine: return Effect::Outline(mesh, 0, color, m_EffectDistance, rate);
        case TextEffectType::Shadow: return Effect::Shadow(mesh, 0, color, m_EffectDistance);
        case TextEffectType::Gradient: return Effect::Gradient(mesh, m_TopColor, m_BottomColor);
        case TextEffectType::GradientShadow:
            return Effect::GradientShadow(mesh, 0, color, m_EffectDistance, m_TopColor, m_BottomColor);
        case TextEffectType::GradientOutLine:
            return Effect::GradientOutLine(mesh, 0, color, m_EffectDistance, m_TopColor, m_BottomColor, rate);
    }
}

void TextEx::Describe(TypeBuilder<TextEx>& type) {
    type.Base<Text>()
        // "color" reads as gray while it is gray, which a copy must not take for its own colour.
        .Property(
            "ownColor", [](const TextEx& self) { return self.Text::GetColor(); }, &TextEx::SetColor)
        .Stored()
        .Hidden()
        .Field("effectType", &TextEx::effectType)
        .Field("m_EffectColor", &TextEx::m_EffectColor)
        .Field("m_EffectDistance", &TextEx::m_EffectDistance)
        .Field("m_TopColor", &TextEx::m_TopColor)
        .Field("m_BottomColor", &TextEx::m_BottomColor)
        .Field("mode", &TextEx::mode)
        .Field("_colorGray", &TextEx::_colorGray)
        .Hidden()
        .Field("_effectColorGray", &TextEx::_effectColorGray)
        .Hidden()
        .Property("IsGray", &TextEx::IsGray, &TextEx::SetGray)
        .Stored()
        .Property("EffectColor", &TextEx::EffectColor)
        .Property("VisibleLines", &TextEx::VisibleLines)
        .Method("HandleOriginString", &TextEx::HandleOriginString)
        .Method("GetColorGray", &TextEx::GetColorGray)
        .Method("SetColorGray", &TextEx::SetColorGray)
        .Method("GetEffectColorGray", &TextEx::GetEffectColorGray)
        .Method("SetEffectColorGray", &TextEx::SetEffectColorGray);
}

}  // namespace zorva::ui
