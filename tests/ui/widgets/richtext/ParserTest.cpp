/*
 * Checks how markup becomes nodes, mostly without any layout. Parse runs the parser with a fixed
 * style and joins the descriptions of the nodes, and ExpectNodes compares that line for a table of
 * markups. A description names only what differs from the fixed style, so a plain 'a' also states
 * that nothing else was set. Further tests cover the errors that faulty tags log, the bound on how
 * much text is read, and the helpers for attributes, chat markup, colours and word segments. The
 * bound is shared by all parsing, so tests that lower it do so through a scoped value.
 */
#include "engine/ui/text/TextBounds.h"
#include "tests/ui/widgets/richtext/RichTextTest.h"
#include "ui/widgets/ScopedValue.h"
#include "ui/widgets/richtext/Tools.h"
#include "ui/widgets/richtext/markup/LabelMarkup.h"
#include "ui/widgets/richtext/markup/MarkupErrors.h"
#include "ui/widgets/richtext/markup/TagAttributes.h"
#include "ui/widgets/richtext/nodes/RectNodes.h"
#include "ui/widgets/richtext/nodes/SpaceNodes.h"

namespace zorva::ui::richtext {
namespace {

using engine::Color;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string Hex(engine::Color32 c) {
    // Alpha is added only when it is below 255, so an opaque colour has six digits and a
    // translucent one eight.
    return fmt::format("{:02x}{:02x}{:02x}", c.r, c.g, c.b) + (c.a < 255 ? fmt::format("{:02x}", c.a) : "");
}

std::string DescribeText(const TextNode& node) {
    std::string text = "'" + ToUtf8(node.d_text) + "'";
    // The description is built before the call, even when it does not apply, so it has to be valid
    // for any node. That is why the link further down is tested with an if: its pointer is null
    // for plain text.
    const auto note = [&](bool applies, const std::string& what) { text += applies ? " " + what : ""; };
    const TextEffect& effect = node.effect;
    note(node.d_fontSize != 20, fmt::format("size{}", node.d_fontSize));
    note(node.d_fontStyle != engine::FontStyle::Normal, fmt::format("style{}", static_cast<int>(node.d_fontStyle)));
    // A font that was not found leaves a null pointer, which differs from the default font and
    // must not be asked for its name.
    note(node.d_font != engine::Font::Default(), node.d_font ? node.d_font->GetName() : "nofont");
    note(node.d_bUnderline, "under");
    note(node.d_bStrickout, "strike");
    note(node.d_bDynUnderline, fmt::format("under@{}", node.d_dynSpeed));
    note(node.d_bDynStrickout, fmt::format("strike@{}", node.d_dynSpeed));
    note(effect.effectType != EffectType::Null,
         fmt::format("effect{}:{}:{},{}", static_cast<int>(effect.effectType), Hex(effect.effectColor),
                     effect.effectDistance.x, effect.effectDistance.y));
    note(effect.isGradient, Hex(effect.topColor) + ">" + Hex(effect.bottomColor));
    if (const auto* link = dynamic_cast<const HyperlinkNode*>(&node)) note(true, "link=" + link->d_link);
    return text;
}

/// A node, and all of its style that is not the label's.
std::string Describe(const NodeBase& node) {
    const auto* run = dynamic_cast<const TextNode*>(&node);
    std::string text = run ? DescribeText(*run)
                           : fmt::format("{} {:.0f}x{:.0f}", ReplaceAll(ClassName(typeid(node)), "Node", ""),
                                         node.getWidth(), node.getHeight());
    if (node.d_color != Color::White) text += " " + Hex(node.d_color);
    if (node.d_bBlink) text += " blink";
    // The values are how far the node swings to one side, half of what the offset tag gives.
    if (node.d_bOffset) text += fmt::format(" swing{},{}", node.d_rectOffset.XMax(), node.d_rectOffset.YMax());
    if (node.d_nextLineX != 0) text += fmt::format(" indent{}", node.d_nextLineX);
    if (node.formatting != Anchor::Null) text += fmt::format(" anchor{}", static_cast<int>(node.formatting));
    if (node.lineAlignment != LineAlignment::Default) text += fmt::format(" v{}", static_cast<int>(node.lineAlignment));
    return node.d_bNewLine ? text + " end" : text;
}

class ParserTest : public testing::RichTextTest {
protected:
    std::string Parse(std::string_view markup) {
        Config config;
        config.font = engine::Font::Default();
        // DescribeText leaves out a size of 20 and the default font, so these values and its
        // checks have to change together.
        config.fontSize = 20;
        config.dyncSpeed = s_dyn_default_speed;
        std::vector<std::string> nodes;
        for (const NodePtr& node : TextParser::parser(*label, ToUtf16(markup), config))
            nodes.push_back(Describe(*node));
        return Join(nodes, " | ");
    }

    void ExpectNodes(std::initializer_list<std::pair<std::string, std::string>> cases) {
        for (const auto& [markup, nodes] : cases) EXPECT_EQ(Parse(markup), nodes) << markup;
    }
};

TEST_F(ParserTest, CodesChangeTheStyleFromWhereTheyStand) {
    // Limits that the cases pin down: #s reads two digits, so #s123 is size 12 and a 3; an
    // incomplete colour such as #c12 is swallowed and changes nothing; #l0 keeps the speed. #a and
    // #w also reach back to the run that ends at them, which is why 'a' already has v1. #n does
    // nothing while the colour is the label's, but after #R it drops the underline too, whereas #g
    // resets at once.
    ExpectNodes({
        {"a#R#Rb#Wc", "'a' | 'b' ff0000 | 'c'"},
        {"#cFF0000red#c00FF00abX#c12x", "'red' ff0000 | 'Xx' 00ff00ab"},
        {"#c0000FF1z#c[teal]y#[gold]x#[navy]w", "'z' 0000ff | 'yx' 008080 | 'w' 000080"},
        {"#s24a#s123#s9.5b", "'a' size24 | '3' size12 | 'b' size9"},
        {"#ua#eb#u#e#bc#b#t#l50d#t#m#l0e", "'a' under | 'b' under strike | 'c' blink | 'd' under@50 | 'e' strike@50"},
        {"#d2a#d4b#d9", "'a' style1 | 'b9' style3"},
        {"a#&20b#fTitleX", "'a' | 'b' indent20 | 'X' Title indent20"},
        {"a#a2b#w3c", "'a' v1 | 'b' anchor5 v1 | 'c' anchor5 v1"},
        {"#ua#nb#Rc#nd", "'ab' under | 'c' under ff0000 | 'd'"},
        {"#ua#gb<ol c=red></ol>c#gd", "'a' under | 'b' | 'cd'"},
    });
}

TEST_F(ParserTest, MalformedMarkupShowsAsText) {
    // A code that lacks its argument shows its letter, and an unknown one loses only the #. The
    // sign also escapes a tag: #<b> shows as <b>. Tag names are case-sensitive, and a < that
    // begins no tag is text, even directly before a real tag.
    ExpectNodes({
        {"a##b#<b>#q#é#", "'a#b<b>qé'"},
        {"#sX#lX#fTit#x#[open#c[too#habc#c", "'sXlXfTitx[open[tooabcc'"},
        {"<B><sprite>1 < 2<a very long would-be tag><b", "'<B><sprite>1 < 2<a very long would-be tag><b'"},
        {"<<b>x", "'<' | 'x' style1"},
    });
}

TEST_F(ParserTest, LineEndsAndGaps) {
    // An empty line is a node of its own, so that it keeps its height. #y ends the line before and
    // after the gap, while #z only adds the gap; a size of zero adds no node. A cartoon number
    // takes three digits, so #1234 is a cartoon followed by a 4.
    ExpectNodes({
        {"one\n\nthree#r", "'one' end | Line 0x0 end | 'three' end"},
        {"a#x10b#z30c#y5.0d#x0#y0", "'a' | XSpace 10x0 | 'b' | YSpace 0x30 | 'c' end | YSpace 0x5 end | 'd'"},
        {"#1234#5\n", "Cartoon 32x30 | '4' | Cartoon 32x30 end"},
    });
}

TEST_F(ParserTest, ALinkIsOneNodeWhateverItsCodes) {
    // Codes inside a link style the whole of it, with the last value winning, and end with it: 'd'
    // is plain again. An empty link gives no node, and a second { within the data is left out. An
    // unknown font still gives a node, but one without a font.
    ExpectNodes({
        {"a#hclick here{4{2}#hb", "'a' | 'click here' link=42 | 'b'"},
        {"#habc#h#h#h", "'abc' link="},
        {"#ha#Rb#u#s100##c#q#fTitle{x}#hd", "'ab#cq' size100 Title under link=x ff0000 | 'd'"},
        {"#u#h#G#na#h", "'a' link="},
        {"<hy t=go l=7 fs=30 ft=2 fc=#0000ff ul=true so=1>", "'go' size30 style2 under strike link=7 0000ff"},
        {"<hy t=go fn=Nope>", "'go' nofont link="},
    });
}

TEST_F(ParserTest, Tags) {
    // Tags may overlap instead of nesting, and colours and sizes do not stack: one closing tag
    // goes back to the label's own. A value that cannot be read, such as NaN, 12x or the
    // capitalised Red, keeps the current one. For pictures t=1 derives the height from the width,
    // 80 to 40, and t=2 the width from the height, 5 to 10. Effect distances default to 1.
    ExpectNodes({
        {"<b>a<i>b</b>c</i>d", "'a' style1 | 'b' style3 | 'c' style2 | 'd'"},
        {"<color=red>a<color=#00GG00>b<color=Red>c</color>d", "'a' ff0000 | 'b' 00ff00 | 'c' 00ff00 | 'd'"},
        {"<size=30.9>a<size=NaN>b<size=12x>c</size>d", "'a' size30 | 'b' size30 | 'c' size30 | 'd'"},
        {"<ol c=red x=2>a</ol><so y=-3>b</so>c", "'a' effect2:ff0000:2,1 | 'b' effect1:000000:1,-3 | 'c'"},
        {"<gr t=red>a</gr><grol b=B c=G>b</grol><grsh >c</grsh>d",
         "'a' ff0000>ffffff | 'b' effect5:00ff00:1,1 ffffff>0000ff | 'c' effect4:000000:1,1 ffffff>ffffff | 'd'"},
        {"<offset x=0 y=0>a<offset x=10 y=4>b", "'a' | 'b' swing5,2"},
        {"<sprite n=gem><sprite n=gem w=80 t=1><sprite n=gem h=5 t=2 w=Infinity>",
         "Sprite 40x20 | Sprite 80x40 | Sprite 10x5"},
        {"#R<sprite n=gem b=1 x=7>#5<face n=5 c=blue w=10><face n=none>",
         "Sprite 40x20 ff0000 blink swing3,0 | Cartoon 32x30 | Cartoon 12x30 0000ff"},
        {"<RectSprite n=gem px=5 w=8 t=1><pos v=0.5 t=1>", "RectSprite 8x4 | SetPos 0x0"},
    });
}

TEST_F(ParserTest, FaultyTagsAreLoggedAndTheRestIsRead) {
    // The doubled space is reported and ends the reading of the attributes, so w=10 is not
    // applied, but the sprite still appears. Tags that give no node leave the text around them in
    // separate runs.
    EXPECT_EQ(Parse("<sprite n=gem  w=10>a<sprite n=x>b<external a=1>c"), "Sprite 40x20 | 'a' | 'b' | 'c'");
    EXPECT_TRUE(TextParser::parser(*label, u"a", Config()).empty());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("error param!"), HasSubstr("not find sprite:x!"),
                            HasSubstr("getExternalNode is null!"), HasSubstr("TextParser pFont == null")));
}

TEST_F(ParserTest, AnErrorThatRepeatsIsLoggedOnceForEachText) {
    using ::testing::EndsWith;
    // Sprite x fails twice in the text and the text is parsed three times, yet each message comes
    // once, in the order of first appearance.
    for (int parse = 0; parse < 3; ++parse) Parse("<sprite n=x>a<sprite n=y  b=1><sprite n=x>");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(EndsWith("not find sprite:x!"), EndsWith("error param!"), EndsWith("not find sprite:y!")));
    std::string many;
    for (int tag = 0; tag < 1000; ++tag) many += fmt::format("<sprite n={}>", tag);
    for (int parse = 0; parse < 3; ++parse) Parse(many);
    EXPECT_EQ(TakeErrors().size(), MarkupErrors::MostLogged);
    // Parsing another text starts afresh: the failure for x is logged again, although it was
    // reported for an earlier text.
    Parse("<sprite n=x>");
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("not find sprite:x!")));
}

TEST_F(ParserTest, ATextIsReadUpToTheBoundAndMarksStackUpTo30) {
    const auto Repeat = [](std::string_view character, int times) {
        std::string repeated;
        for (int i = 0; i < times; ++i) repeated += character;
        return repeated;
    };
    // With the bound at 40, the first text of 46 characters loses its last six. Characters are
    // counted, not UTF-16 units, so 40 of the 50 emoji stay although each takes two units. Marks
    // beyond 30 on one character are dropped without using up the bound: 1 + 30 + 1 + 8 = 40. Tags
    // do use it up, so the alternating styles get only as far as 'm'.
    const ScopedValue bound(engine::TextBounds::maxGlyphs, 40);
    const std::string marks = ToUtf8(std::u16string(35, u'\u0301'));
    const std::string thirty = ToUtf8(std::u16string(30, u'\u0301'));
    ExpectNodes({
        {"abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ", "'abcdefghijklmnopqrstuvwxyz0123456789ABCD'"},
        {"#haaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa#hb", "'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa' link="},
        {"<b>a<i>b<b>c<i>d<b>e<i>f<b>g<i>h<b>i<i>j<b>k<i>l<b>m<i>n<b>o<i>p<b>q<i>r<b>s<i>t<b>u<i>v",
         "'a' style1 | 'b' style3 | 'c' style3 | 'd' style3 | 'e' style3 | 'f' style3 | 'g' style3 | 'h' style3 | "
         "'i' style3 | 'j' style3 | 'k' style3 | 'l' style3 | 'm' style3"},
        {"e" + marks + "e" + marks, "'e" + thirty + "e" + ToUtf8(std::u16string(8, u'\u0301')) + "'"},
        {"a\u200d\u0301" + marks, "'a\u200d" + thirty + "'"},
        {"e" + Repeat("\U0001D165", 35), "'e" + Repeat("\U0001D165", 30) + "'"},
        {Repeat("\U0001F600", 50), "'" + Repeat("\U0001F600", 40) + "'"},
    });
    // Reaching the bound is no error; it is logged as an ordinary message that quotes the start of
    // the text.
    EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
    EXPECT_TRUE(
        WasLogged("URichLabel: the text that begins \"abcdefghijklmnop\" is laid out only up to 40 characters"));
    // A text that just fits is whole, and not reported.
    EXPECT_EQ(Parse("0123456789012345678901234567890123456789"), "'0123456789012345678901234567890123456789'");
    EXPECT_FALSE(WasLogged("begins \"0123456789012345\""));
    std::string tags;
    for (int tag = 0; tag < 40; ++tag) tags += "<i>";
    // The forty tags use up the whole bound, so nothing of "zz" is read.
    EXPECT_EQ(Parse(tags + "zz"), "");
    EXPECT_TRUE(WasLogged("begins \"<i><i><i><i><i><\""));

    // A label converts its markup only as far as its layout may read.
    const std::string huge = "[#1]" + std::string(1 << 20, 'a');
    label->SetText(huge);
    EXPECT_EQ(label->OrigText(), huge);
    // The cut is made in the markup as given, before conversion. The four characters of "[#1]"
    // count in full although only "#1" remains of them, hence the 4 taken off. OrigText keeps the
    // whole text.
    EXPECT_EQ(label->GetText(), "#1" + std::string(40 * engine::TextBounds::MarkupPerGlyph - 4, 'a'));
    label->SetText(huge + "b");
    // The two texts differ only beyond the cut, so the shown markup is the same, but the original
    // must still be the new one.
    EXPECT_TRUE(label->OrigText() == huge + "b");

    // Tags that take no room are read only so far too, and the text that they hide is cut as well.
    const ScopedValue wider(engine::TextBounds::maxGlyphs, 100);
    std::string colours;
    for (int tag = 0; tag < 100; ++tag) colours += "<color=#ff0000ff>";
    label->SetText(colours + "z");
    Step();
    EXPECT_EQ(std::ranges::count_if(logged,
                                    [](const std::string& line) {
                                        return Contains(
                                            line, "URichLabel: the text that begins \"<color=#ff0000ff\" is laid out");
                                    }),
              1);
}

TEST_F(ParserTest, AttributesTakeTheLastNameBeforeAValue) {
    TagAttributes attributes;
    // In a=b=c the name is b, the one directly before the last value, and a is lost. Of two values
    // for k the later one stays, which makes four entries in all.
    attributes.Add("a=b=c e= k=1 k=FF000080 z=");
    EXPECT_EQ(attributes.ToString(), "count:4\nkey:b value:c\nkey:e value:\nkey:k value:FF000080\nkey:z value:\n");
    EXPECT_EQ(Hex(attributes.getValueAsColor("k", Color::Blue)), "ff000080");
    // A value that is present but no colour gives white, not the blue passed as default.
    EXPECT_EQ(Hex(attributes.getValueAsColor("b", Color::Blue)), "ffffff");
    EXPECT_TRUE(attributes.getValueAsBool("b", true));
}

TEST_F(ParserTest, ChatMarkupBecomesCodesAndTags) {
    // Only known forms are converted: [#C1234] and [/s] stay as they are, and [#05] loses its
    // leading zero. [u] and [/u] both become #u, because that code switches the underline on and
    // off.
    EXPECT_EQ(ConvertChatMarkup("[#C5]a[#CEND][#C9][#C1234][#05][# 12][u]b[/u][/s]"),
              "<color=#FF8000>a</color><color=#FFFFFF>[#C1234]#5# 12#ub#u[/s]");
    // The filter removes the effect tag, the other tags, the codes and the data of a link. Braces
    // outside a link are ordinary text, so {c} stays.
    EXPECT_EQ(FilterTextSpecialTags("<ol c=#000000 x=0.5 y=1><color=#123456>a</color>#12<b>#hb{7}#h{c}#u</ol>",
                                    TextEffectType::OutLine),
              "ab{c}");
}

TEST(ColorReadingTest, SixOrEightCharactersCountAsDigitsWhateverTheyAre) {
    // A character that is no hex digit counts as F, so GG0000 reads as ff0000. Seven characters
    // are read as six, while four are too few for a colour.
    const std::pair<std::u16string_view, std::string> whole[] = {
        {u"FF000080", "ff000080"}, {u"FF0000", "ff0000"}, {u"ff00007", "ff0000"}, {u"GG0000", "ff0000"}};
    for (const auto& [text, hex] : whole) EXPECT_EQ(Hex(Tools::ParseColor(text).value()), hex) << ToUtf8(text);
    EXPECT_FALSE(Tools::ParseColor(u"FF00"));

    // The second argument is the index where the digits start, here just past the #. Too few
    // characters from there on throw, where ParseColor returns an empty result.
    EXPECT_EQ(Hex(Tools::ParseColor24(u"#00ff7f80", 1)), "00ff7f");
    EXPECT_EQ(Hex(Tools::ParseColor32(u"#00ff7f80", 1)), "00ff7f80");
    EXPECT_THROW(Tools::ParseColor32(u"#00ff7f", 1), IndexError);
}

TEST(SegmenterTest, KeepsWordsTogetherAndLetsWideCharactersPart) {
    // The numbers are characters in each element. "ab, cd" gives "ab,", the space, an empty
    // element and "cd". A wide character can join the word before it, as in "go集", and a full stop
    // stays with the character before it, so it cannot begin a line.
    const std::pair<std::u16string, std::vector<size_t>> cases[] = {
        {u"ab, cd", {3, 1, 0, 2}}, {u"集合了", {1, 1, 1}}, {u"go集合now", {3, 1, 3}}, {u"好。好", {2, 1}}};
    for (const auto& [text, counts] : cases) {
        const std::vector<float> widths(text.size(), 1);
        std::vector<Element> elements;
        ESFactory::Get("Default")->Segment(text, widths, elements);
        std::vector<size_t> found;
        for (const Element& element : elements) found.push_back(element.count());
        EXPECT_EQ(found, counts) << ToUtf8(text);
    }
    // The name is taken already, and adding it again throws instead of replacing the segmenter in
    // use.
    EXPECT_THROW(ESFactory::Add("Default", nullptr), KeyError);
}

}  // namespace
}  // namespace zorva::ui::richtext
