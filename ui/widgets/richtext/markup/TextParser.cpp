/*
 * Walks once through a text of markup and turns it into a list of nodes. `ReadAll` sends each "<"
 * to `ReadTag` and each "#" to `ReadCode`, and collects other characters in `d_text`. `save` turns
 * the collected text into a node with the style in `currentConfig`, so a change of style has to
 * call it first, or the text before the change takes the new style too. Links are the exception:
 * `saveHy` cuts out their whole content, and `ReadLinkText` reads it with a smaller set of codes
 * into a single node.
 */
#include "ui/widgets/richtext/markup/TextParser.h"

#include "base/Text.h"
#include "engine/device/Console.h"
#include "ui/widgets/richtext/markup/ColorConst.h"
#include "ui/widgets/richtext/markup/MarkupErrors.h"
#include "ui/widgets/richtext/nodes/RectNodes.h"
#include "ui/widgets/richtext/nodes/SpaceNodes.h"
#include "ui/widgets/richtext/nodes/TextNode.h"

// The main loop and the "#" codes. The tags are in TextParserTags.cpp.

namespace zorva::ui::richtext {

using engine::Color;

namespace {

// The most digits that a number behind a code may have. With two, "#s245" sets the size 24 and
// leaves the "5" as text.
constexpr size_t SizeDigits = 2;
constexpr size_t LinkSizeDigits = 3;
constexpr size_t GapDigits = 3;
constexpr size_t IntegerDigits = 5;
constexpr std::u16string_view LinkMarker = u"#h";

// The view covers only the parameter itself, so it is good for the length of this call.
std::optional<Color> ColorOfCode(char16_t code) {
    return ColorConst::Get({&code, 1});
}

/// Starts on the code character. One that it does not pass shows as text.
void ReadLinkCode(MarkupReader& reader, HyperlinkNode& link, const Config& startConfig, engine::GlyphBudget& budget) {
    // The cases that return leave the reader where its own methods put it, and those that break
    // have the code character skipped at the end. If "#s" has no number behind it, the reader
    // stays on the "s", which the loop in `ReadLinkText` then shows.
    const char16_t code = reader.Peek();
    switch (code) {
        case 'c': link.d_color = reader.ParserColorName(link.d_color); return;
        case 's':
            if (const auto size = reader.ParserFloat(LinkSizeDigits)) link.d_fontSize = static_cast<int>(*size);
            return;
        case 'f':
            if (engine::Font* font = reader.ParserFontName()) link.d_font = font;
            return;
        case 'n': link.SetConfig(startConfig); break;
        case 'u': link.d_bUnderline = !link.d_bUnderline; break;
        case 'e': link.d_bStrickout = !link.d_bStrickout; break;
        case 'P': link.d_color = Color::White; break;
        default:
            if (const std::optional<Color> color = ColorOfCode(code)) {
                link.d_color = *color;
            } else {
                // `AppendTaken` looks at the unit before the current place, so the character has
                // to be passed first.
                reader.Skip();
                return AppendTaken(reader, budget, link.d_text);
            }
    }
    reader.Skip();
}

/// A link is one node, so its codes restyle all of it.
void ReadLinkText(std::u16string_view text, HyperlinkNode& link, const Config& startConfig,
                  engine::GlyphBudget& budget) {
    // `Take` advances on each round, so the loop ends even when a code reads nothing. A "#" at the
    // very end is dropped.
    for (MarkupReader reader(text); !reader.AtEnd() && budget.HasRoom();) {
        if (reader.Take() != '#') {
            AppendTaken(reader, budget, link.d_text);
        } else if (!reader.AtEnd()) {
            ReadLinkCode(reader, link, startConfig, budget);
        }
    }
    // Comes after the loop because any code in the link may still change the colour.
    link.hoveColor = link.d_color;
}

}  // namespace

NodeList TextParser::parser(Owner& owner, std::u16string_view text, const Config& config,
                            ExternalNodeFactory getExternalNode) {
    // Tested before the font, so an empty text without a font logs no error.
    if (text.empty()) return {};
    if (!config.font) {
        engine::Console::LogError("TextParser pFont == null");
        return {};
    }
    const MarkupErrors errors(text);
    TextParser call(owner, text, config, std::move(getExternalNode));
    call.ReadAll();
    if (call.budget.WasCut()) engine::LogCutText("URichLabel", text);
    // `d_nodeList` is a member and not a local variable, so without the move the list would be
    // copied.
    return std::move(call.d_nodeList);
}

// `reader` holds a view, so the characters behind `text` must stay alive until `ReadAll` is done.
// `startConfig` stays as it is given, for the codes and tags that go back to it.
TextParser::TextParser(Owner& owner, std::u16string_view text, const Config& config,
                       ExternalNodeFactory getExternalNode)
    : mOwner(owner),
      getExternalNode(std::move(getExternalNode)),
      reader(text),
      startConfig(config),
      currentConfig(config) {}

void TextParser::ReadAll() {
    while (!reader.AtEnd() && budget.HasRoom()) {
        // When `ReadTag` refuses, it has not moved the reader, and the "<" goes on to the switch
        // as a plain character.
        if (reader.Peek() == '<' && ReadTag()) continue;
        switch (reader.Take()) {
            case '\n': save(true); break;
            case '#': ReadCode(); break;
            default: Append();
        }
    }
    // Runs after a cut by the budget as well, so the text collected up to there is not lost.
    save(false);
}

void TextParser::ReadCode() {
    if (reader.AtEnd() || !budget.Spend()) return;
    // Handlers go before cartoons, so a cartoon whose name begins with a code character is not
    // found here.
    if (const CodeHandler handler = FindCode(reader.Peek())) return handler(*this);
    std::shared_ptr<Cartoon> cartoon = reader.ReadCartoon();
    if (!cartoon) {
        reader.Skip();
        return Append();
    }

    save(false);
    CartoonNode& node = CreateStyledNode<CartoonNode>();
    // At the scale of 0.6, a cartoon of 50 by 40 pixels shows at 30 by 24.
    node.SetSize(cartoon->Size() * iconScale);
    node.d_color = Color::White;
    node.cartoon = std::move(cartoon);
}

bool TextParser::ReadTag() {
    const std::optional<MarkupReader::Tag> tag = reader.PeekTag();
    const TagHandler* handler = tag ? FindTag(tag->key) : nullptr;
    if (!handler) return false;
    budget.Count();
    // Handlers change `currentConfig` or append nodes directly, so the text before the tag must
    // become a node now.
    save(false);
    engine::RunGuarded("TextParser", [&] { (*handler)(*this, tag->parameter); });
    // The reader still stands on the "<", which holds only as long as handlers leave it alone.
    // "<size=20>" skips 5 for the key, 2 for the parameter and 2 for the brackets.
    reader.SkipTag(*tag);
    return true;
}

template <class Field>
void TextParser::Restyle(Field Config::*field, const std::optional<std::type_identity_t<Field>>& value) {
    // Leaving early keeps text on both sides of a code without effect in one node.
    if (!value || *value == currentConfig.*field) return;
    save(false);
    currentConfig.*field = *value;
}

// The flag is a template argument so that each instance is a plain function that fits the table of
// handlers.
template <bool Config::*flag>
void TextParser::Toggle(TextParser& parser) {
    parser.reader.Skip();
    parser.Restyle(flag, !(parser.currentConfig.*flag));
}

template <class Alignment>
void TextParser::Realign(Alignment Config::*field, Alignment first) {
    reader.Skip();
    const std::optional<int> choice = reader.ReadChoice(3);
    if (!choice) return;
    // `first` is what the digit 1 stands for, so the enum needs three values in a row from there.
    // With 2 behind the code, `choice` is 1 and the value after `first` is taken.
    const auto alignment = static_cast<Alignment>(static_cast<int>(first) + *choice);
    // The new value is set before `save`, the reverse of `Restyle`, and this is what lets the
    // collected text have it.
    if (std::exchange(currentConfig.*field, alignment) != alignment) save(false);
}

void TextParser::RestoreStyleIf(bool differs) {
    reader.Skip();
    if (!differs) return;
    save(false);
    currentConfig = startConfig;
}

// A handler starts on the code character.
TextParser::CodeHandler TextParser::FindCode(char16_t code) {
    // Built once, on the first call. Characters without a handler keep a null entry, which sends
    // `ReadCode` on to the cartoons.
    static const std::array<CodeHandler, 128> OnFuns = [] {
        std::array<CodeHandler, 128> on{};
        on['#'] = [](TextParser& p) {
            p.reader.Skip();
            p.Append();
        };
        for (const char letter : std::string_view("RGBKYW"))
            on[letter] = [](TextParser& p) { p.Restyle(&Config::fontColor, ColorOfCode(p.reader.Take())); };
        // With no colour to read, the present one comes back as the fallback and `Restyle` does
        // nothing.
        on['c'] = [](TextParser& p) {
            p.Restyle(&Config::fontColor, p.reader.ParserColorName(p.currentConfig.fontColor));
        };
        on['['] = [](TextParser& p) {
            p.Restyle(&Config::fontColor, p.reader.ReadBracketedColor(p.currentConfig.fontColor));
        };
        // Only the colour decides here, but the whole style goes back. After "#u#n" the underline
        // stays, as the colour never changed; had the colour changed too, both would be restored.
        on['n'] = [](TextParser& p) { p.RestoreStyleIf(p.currentConfig.fontColor != p.startConfig.fontColor); };
        on['g'] = [](TextParser& p) { p.RestoreStyleIf(!p.currentConfig.isSame(p.startConfig)); };
        on['u'] = Toggle<&Config::isUnderline>;
        on['e'] = Toggle<&Config::isStrickout>;
        on['b'] = Toggle<&Config::isBlink>;
        on['t'] = Toggle<&Config::isDyncUnderline>;
        on['m'] = Toggle<&Config::isDyncStrickout>;
        on['l'] = [](TextParser& p) {
            // An empty optional compares less than any number, so this one test refuses both a
            // missing number and zero.
            if (const auto speed = p.reader.ParserInt(IntegerDigits); speed > 0) p.Restyle(&Config::dyncSpeed, speed);
        };
        on['s'] = [](TextParser& p) {
            // The cast below drops the fraction, so "#s9.5" gives 9.
            const std::optional<float> size = p.reader.ParserFloat(SizeDigits);
            if (!size) return;
            p.save(false);
            p.currentConfig.fontSize = static_cast<int>(*size);
        };
        on['d'] = [](TextParser& p) {
            p.reader.Skip();
            // The digits 1 to 4 become the style values 0 to 3.
            if (const auto style = p.reader.ReadChoice(4))
                p.Restyle(&Config::fontStyle, static_cast<engine::FontStyle>(*style));
        };
        on['a'] = [](TextParser& p) { p.Realign(&Config::lineAlignment, LineAlignment::Top); };
        on['w'] = [](TextParser& p) { p.Realign(&Config::anchor, Anchor::MiddleLeft); };
        on['&'] = [](TextParser& p) { p.Restyle(&Config::nextLineX, p.reader.ParserInt(IntegerDigits)); };
        on['f'] = [](TextParser& p) {
            if (engine::Font* font = p.reader.ParserFontName()) p.Restyle(&Config::font, font);
        };
        on['r'] = [](TextParser& p) {
            p.reader.Skip();
            p.save(true);
        };
        on['x'] = [](TextParser& p) { p.ReadGap(&TextParser::saveX); };
        on['y'] = [](TextParser& p) { p.ReadGap(&TextParser::saveY); };
        on['z'] = [](TextParser& p) { p.ReadGap(&TextParser::saveZ); };
        on['h'] = [](TextParser& p) {
            p.reader.Skip();
            // Without a closing marker only the code is passed, and what follows is read as
            // ordinary markup.
            if (const auto content = p.reader.ReadUntil(LinkMarker)) p.saveHy(*content);
        };
        return on;
    }();
    return code < OnFuns.size() ? OnFuns[code] : nullptr;
}

void TextParser::save(bool isNewLine) {
    if (!d_text.empty()) {
        TextNode& node = CreateStyledNode<TextNode>();
        node.d_text = d_text;
        node.d_bNewLine = isNewLine;
        d_text.clear();
    } else if (isNewLine && !EndLastNodesLine()) {
        CreateStyledNode<LineNode>().d_bNewLine = true;
    }
}

bool TextParser::EndLastNodesLine() {
    return !d_nodeList.empty() && !std::exchange(d_nodeList.back()->d_bNewLine, true);
}

void TextParser::ReadGap(void (TextParser::*saveGap)(float)) {
    const float offset = reader.ParserFloat(GapDigits).value_or(0);
    if (offset == 0) return;
    save(false);
    (this->*saveGap)(offset);
}

void TextParser::saveX(float offset) {
    CreateNode<XSpaceNode>().d_offset = offset;
}

void TextParser::saveY(float offset) {
    // The gap gets a line to itself: the line before it is ended first, and its own right after.
    // `saveZ` alone leaves it within the current line.
    EndLastNodesLine();
    saveZ(offset);
    EndLastNodesLine();
}

void TextParser::saveZ(float offset) {
    CreateNode<YSpaceNode>().d_offset = offset;
}

void TextParser::saveHy(std::u16string_view content) {
    save(false);
    if (content.empty()) return;
    HyperlinkNode& link = CreateStyledNode<HyperlinkNode>();
    // "shop{id=3}" shows "shop" and links to "id=3". The cut is at the first brace, and the text
    // must end with "}", otherwise the braces are shown.
    if (const size_t brace = content.find('{'); brace != content.npos && content.ends_with('}')) {
        link.d_link = ToUtf8(content.substr(brace));
        std::erase_if(link.d_link, [](char c) { return c == '{' || c == '}'; });
        content = content.substr(0, brace);
    }
    ReadLinkText(content, link, startConfig, budget);
}

}  // namespace zorva::ui::richtext
