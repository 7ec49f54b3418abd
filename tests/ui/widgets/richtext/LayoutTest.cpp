/*
 * Checks where the pieces of a text land and how large a label wants to be, with sizes that can be
 * worked out by hand. Place turns a layout into one readable line, so that most cases are a
 * markup, a width and the expected places. The last test instead feeds long, extreme and random
 * markup through showing, clicking and drawing, and checks limits rather than places. It also
 * keeps a second label beside the first, to show that one text does not disturb another.
 */
#include <random>

#include "tests/engine/support/OffscreenScreen.h"
#include "tests/ui/widgets/richtext/RichTextTest.h"
#include "ui/widgets/richtext/FontCache.h"

namespace zorva::ui::richtext {
namespace {

using engine::Vector2;

/// At size 20 a digit is 13 wide, a space 6 and an ideograph 20; a line is 24 high.
class LayoutTest : public testing::RichTextTest {
protected:
    /// Where each piece lands in a label of that width, as "text@x,y"; a picture is "*".
    std::string Place(std::string markup, float width) {
        // The width must be set before the text is shown, since the lines are filled to it. Only
        // an entry whose node is a TextNode is a TextData, so the cast below relies on isText.
        label->GetRectTransform()->SetSizeDelta({width, 300});
        Show(std::move(markup));
        std::vector<std::string> pieces;
        for (const BaseData* entry : Entries()) {
            const bool isText = dynamic_cast<const TextNode*>(entry->node);
            pieces.push_back(fmt::format("{}@{:.0f},{:.0f}",
                                         isText ? ToUtf8(static_cast<const TextData*>(entry)->text) : "*",
                                         entry->m_Rect.x, entry->m_Rect.y));
        }
        return Join(pieces, " | ");
    }
};

TEST_F(LayoutTest, PiecesLandWhereTheyFit) {
    // Worked widths: "11 22 " takes 4 * 13 + 2 * 6 = 64 of 70, so 33 moves down. Five digits take
    // 65, and a sixth would need 78. An indent applies from the second line on. With #w3 the text
    // ends at the right edge, 100 - 39 = 61. An empty line is 10 high, so 2 stands at 24 + 10 =
    // 34. For pos, t=1 is a share of the width, no t is a plain distance, and t=2 counts from the
    // current place, 80 + 13 = 93.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"11 22 33", 70, "11 22 @0,0 | 33@0,24"},
        {"1234567", 70, "12345@0,0 | 67@0,24"},
        {"1 集合在城门", 70, "1 集合@0,0 | 在城门@0,24"},
        {"#&20 11 22 33", 70, " 11 22 @0,0 | 33@20,24"},
        {"11#R22 33", 70, "11@0,0 | 22 @26,0 | 33@0,24"},
        {"#w3123", 100, "123@61,0"},
        {"1\n\n2", 100, "1@0,0 | 2@0,34"},
        {"1#x10 2#y20 3", 100, "1@0,0 |  2@23,0 |  3@0,44"},
        {"1<pos v=0.5 t=1>2<pos v=80>3<pos v=0 t=2>4", 200, "1@0,0 | 2@100,0 | 3@80,0 | 4@93,0"},
        {"123<sprite n=gem h=50>#5\n4", 75, "123@0,0 | *@0,24 | *@41,24 | 4@0,74"},
        {"<RectSprite n=gem w=50 h=30>11 22 33 44", 100, "*@0,0 | 11 @55,0 | 22 @55,24 | 33 44@0,48"},
        {"<RectSprite n=gem px=40 w=10>11 22<sprite n=gem>", 200, "*@40,0 | 11 @0,0 | 22@55,0 | *@81,0"},
        {"1", 0, ""},
    };
    // Text keeps 5 away from a rect picture: one 50 wide pushes it to 55 until the picture ends at
    // 30, so the line at 24 is still beside it and the one at 48 is not. A picture in the middle
    // of a line is jumped: 22 would cover 32 to 58, and so starts at 55.
    for (const auto& [markup, width, places] : cases) EXPECT_EQ(Place(markup, width), places) << markup;
}

TEST_F(LayoutTest, NothingShowsPastTheLastLine) {
    label->m_MaxLine = 2;
    EXPECT_EQ(Place("11 22 33 44", 40), "11 @0,0 | 22 @0,24");
    EXPECT_EQ(label->Lines().size(), 2u);

    // With horizontal overflow the label has a single line, as the last check on m_MaxLine shows.
    // The cartoon on the second line is dropped, but a rect picture still shows because it is
    // placed outside the lines.
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    EXPECT_EQ(Place("1\n\n2", 40), "1@0,0");
    EXPECT_EQ(Place("1\n#x5#5<RectSprite n=gem py=99>", 40), "1@0,0 | *@0,99");
    EXPECT_EQ(label->m_MaxLine, 1);
}

TEST_F(LayoutTest, FillingGivesUpBelowAnEndlessObstacle) {
    // The picture is wider than the label and practically endless, so no line ever has room. The
    // filler gives up after MaxLines, and the text is dropped.
    EXPECT_EQ(Place("<RectSprite n=gem py=-1 w=9999 h=1e9>#x5dropped", 100), "*@0,-1");
    EXPECT_EQ(std::ssize(label->Lines()), LineFiller::MaxLines);
}

TEST_F(LayoutTest, PreferredSizesAreRealOrThoseOfAPlainText) {
    Place("11 22 33 44\n5", 70);
    EXPECT_EQ(label->GetPreferredHeight(), 72);
    label->m_IsRealWidth = label->m_IsRealHeight = true;
    // The real width is that of the longest line without wrapping, eight digits and three spaces,
    // although the label itself is only 70 wide.
    EXPECT_EQ(label->GetPreferredWidth(), 8 * 13 + 3 * 6);
    label->SetText("[#5]");
    EXPECT_FLOAT_EQ(label->GetPreferredHeight(), 30);
    label->m_IsRealHeight = false;
    EXPECT_EQ(label->GetPreferredHeight(), 24 + 10);
}

TEST_F(LayoutTest, BestFitTakesTheLargestEvenSizeForOneLine) {
    label->SetResizeTextForBestFit(true);
    // Sizes are tried in even steps. At 20, "1234" takes exactly 52; the cartoon is not counted.
    // Twelve digits do not fit even at 12, which is the smallest size tried, and a maximum of 11
    // lies below it, so the label's own 20 stays.
    const std::tuple<const char*, int, int> cases[] = {
        {"<b>1234</b>#5", 41, 20}, {"1", 13, 12}, {"1", 11, 20}, {"123456789012", 40, 12}, {"1", 31, 30}};
    for (const auto& [markup, largest, size] : cases) {
        label->SetResizeTextMaxSize(largest);
        Place(markup, 52);
        EXPECT_EQ(label->bestFitFontSize, size) << markup << " up to " << largest;
    }
}

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Strings 40 pieces together, putting an extreme or ordinary number in place of each N. The
// generator's raw output is used because the standard fixes it, unlike that of the distributions,
// so a seed gives the same texts on every platform.
std::string RandomMarkup(std::mt19937& random) {
    static const std::vector<std::string> pieces = Split(
        "#|#|<|>|=| "
        "|\n|.|0|7|999|word|集|\xff|\xf0\x9f\x98\x80|#h|{|}|[|]|#c|#[|#5|[#12]|[#C5]|#x|#y|#z|#s|#&|#l|#t|#m|"
        "#u|#e|#b|#a1|#w2|#w3|#r|#n|#g|#fTitle|<b>|<hy t=>|<hy t=a fn=b>|<size=N>|<hy t=a fs=N ft=N>|<pos v=N t=1>|"
        "<pos v=N>|<sprite n=gem w=N h=N>|<sprite n=gem w=N t=1 x=N>|<face n=5 w=N h=N>|<offset x=N y=N>|"
        "<RectSprite n=gem px=N py=N w=N h=N>|<ol x=N>|<grsh x=N y=N>|<external >",
        '|');
    static const std::vector<std::string> numbers =
        Split("0|1|30|-5|280|256|99999|1e9|3e38|-3e38|NaN|Infinity|1e-40", '|');
    std::string markup;
    for (int i = 0; i < 40; ++i) {
        for (const char c : pieces[random() % pieces.size()])
            markup += c == 'N' ? numbers[random() % numbers.size()] : std::string(1, c);
    }
    return markup;
}

TEST_F(LayoutTest, HostileMarkupIsLaidOutDrawnAndPressedWithoutHarm) {
    const testing::OffscreenScreen screen(320, 200);
    auto* other = Add<URichLabel>("other", {0, 0, 300, 40});
    other->SetFontSize(24);
    other->m_IsRealWidth = other->m_IsRealHeight = true;
    other->SetText("word 7");
    const Vector2 before(other->GetPreferredWidth(), other->GetPreferredHeight());
    // Keeps the label above the strip where the other one stands, so that the pixels counted there
    // at the end are the other label's.
    label->GetRectTransform()->SetOffsets({0, 50}, {320, 200});

    std::vector<std::string> texts{"<RectSprite n=gem py=-1 w=9999 h=1e9>#x5",
                                   "<RectSprite n=gem py=-1 w=9999 h=9><sprite n=gem h=0>",
                                   "<size=99999>word 7<size=-5>word<size=280>word 7<hy t=word ft=256>",
                                   Repeated("<", 100'000),
                                   Repeated("#[", 50'000),
                                   Repeated("<RectSprite n=gem w=1 h=1>a", 2'000),
                                   Repeated("\n", 20'000)};
    std::mt19937 random(17);
    std::generate_n(back_inserter(texts), 150, [&] { return RandomMarkup(random); });
    for (const std::string& text : texts) {
        Show(text);
        Click({10, 190});
        ASSERT_LE(std::ssize(label->Lines()), LineFiller::MaxLines) << text;
        for (DrawObject* draw : label->Draws()) {
            // The sum is finite only if neither coordinate is NaN or infinite, so one check covers
            // both.
            for (const engine::Vertex& vertex : draw->canvasRenderer().GetVertices())
                ASSERT_TRUE(std::isfinite(vertex.position.x + vertex.position.y)) << text;
        }
    }
    // Faulty tags may be reported, but only with these messages; another error would point to a
    // failure beyond the markup.
    for (const std::string& error : TakeErrors())
        EXPECT_THAT(error, ::testing::ContainsRegex("error param|not find sprite|getExternalNode is null"));

    // The second label is measured again from scratch. Its size must be as before, even though the
    // texts above asked for enormous glyphs in between.
    other->SetAllDirty();
    EXPECT_EQ(Vector2(other->GetPreferredWidth(), other->GetPreferredHeight()), before);
    Show("");
    EXPECT_GT(screen.Count({0, 0, 300, 40}, testing::LooksLike(engine::Color::White, 30)), 100);
}

}  // namespace
}  // namespace zorva::ui::richtext
