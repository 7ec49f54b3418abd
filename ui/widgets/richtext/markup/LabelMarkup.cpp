/*
 * Rewrites label text by patterns, in two independent ways: from bracket markup into the parser's
 * tags, and from tagged text into bare text for measuring. In both, the order of the replacements
 * matters.
 */
#include "ui/widgets/richtext/markup/LabelMarkup.h"

#include <map>

#include "ui/widgets/graphics/RichLabelManager.h"

namespace zorva::ui::richtext {

namespace {

// Drops the brackets and one leading zero: "[#012]" becomes "#12".
std::string EmoticonCode(const PatternMatch& bracketed) {
    const std::string code = ReplaceAll(ReplaceAll(bracketed.Text(), "[", ""), "]", "");
    return code.starts_with("#0") ? ReplaceAll(code, "#0", "#") : code;
}

/// A closing tag stays as it is in a text that has no opening one.
void ReplacePair(std::string& text, std::string_view opening, std::string_view closing, std::string_view toggle) {
    // Both ends become the same toggle: "[u]a[/u]" gives "#ua#u".
    if (Contains(text, opening)) text = ReplaceAll(ReplaceAll(text, opening, toggle), closing, toggle);
}

}  // namespace

std::string ConvertChatMarkup(std::string_view text) {
    // A copy, since the script that is asked for a colour may replace the pattern.
    const Pattern colorReg = RichLabelManager::colorReg;
    std::string converted = colorReg.Replace(text, [](const PatternMatch& code) {
        return fmt::format("<color=#{}>", RichLabelManager::intance().GetColorById(code.Text()));
    });
    // The end of a colour is replaced first, so that the emoticon pattern never meets its
    // brackets.
    converted = RichLabelManager::emojReg.Replace(ReplaceAll(converted, "[#CEND]", "</color>"), EmoticonCode);
    ReplacePair(converted, "[u]", "[/u]", "#u");
    ReplacePair(converted, "[s]", "[/s]", "#e");
    return converted;
}

std::string FilterTextSpecialTags(std::string_view text, TextEffectType effect) {
    static constexpr auto withColors = [](std::string_view source) {
        // "RGB" is a placeholder for a six-character colour code.
        return Pattern(ReplaceAll(source, "RGB", "#[0-9a-zA-Z]{6}"));
    };
    static const std::map<TextEffectType, Pattern> wrappers{
        {TextEffectType::OutLine, withColors(R"(<ol\sc=RGB\sx=[0-9]([.][0-9])?\sy=[0-9]>|</ol>)")},
        {TextEffectType::Shadow, withColors(R"(<so\sc=RGB\sx=[0-9]\sy=[0-9]>|</so>)")},
        {TextEffectType::Gradient, withColors(R"(<gr\st=RGB\sb=RGB>|</gr>)")},
        {TextEffectType::GradientShadow, withColors(R"(<grsh\st=RGB\sb=RGB\sc=RGB>|</grsh>)")},
        {TextEffectType::GradientOutLine, withColors(R"(<grol\st=RGB\sb=RGB\sc=RGB>|</grol>)")}};
    static const Pattern styles =
        withColors("<color=(RGB|[a-zA-Z]{1,10})>|<size=[0-9]{2}>|</(color|size)>|</?[bi]>|#[0-9]{1,3}|#[ue]");
    // Braces go only together with the "#h" right after them: "{a}#h" vanishes, "{a}" stays.
    static const Pattern links(R"((\{[^{}]*+\})?#h)");

    const auto wrapper = wrappers.find(effect);
    // An effect without a pattern here leaves its tags in the text.
    const std::string bare = wrapper != wrappers.end() ? wrapper->second.Replace(text, "") : std::string(text);
    return links.Replace(styles.Replace(bare, ""), "");
}

}  // namespace zorva::ui::richtext
