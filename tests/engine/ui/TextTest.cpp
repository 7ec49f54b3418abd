/*
 * Lays out text in the default font and compares line starts, character counts, caret positions,
 * quads and atlas contents with worked-out values. Lay() fills the fixture's generator from its
 * settings, which keep their changes for the rest of a test, while Ink() and InkOfGlyphs() add up
 * atlas pixels to show that a glyph is really there. Tests with a Text on the canvas look at the
 * mesh in its renderer. The later ones push text past the bounds on glyphs, vertices and atlas
 * size, and check what is still drawn, what is logged and how much memory stays in use.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <numeric>

#include "base/Text.h"
#include "core/files/File.h"
#include "engine/device/Console.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/mesh/MeshBuilder.h"
#include "engine/ui/text/FontService.h"
#include "engine/ui/text/HtmlColor.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextBounds.h"
#include "tests/engine/support/UITest.h"

namespace zorva::engine {
namespace {

using ::testing::ElementsAre;

TEST(HtmlColor, ReadsHexFormsAndNames) {
    // In the short forms a digit is doubled: f becomes ff = 255, 8 becomes 88 = 136 and 4 becomes
    // 44 = 68. Letter case does not matter in digits or names. Anything else gives an empty
    // optional, including 5 or 9 digits, a sign, or a missing #.
    const std::pair<const char*, std::optional<Color32>> cases[] = {
        {"#f80", Color32(255, 136, 0)},
        {"#f804", Color32(255, 136, 0, 68)},
        {"#01aBcD", Color32(1, 171, 205)},
        {"#01020304", Color32(1, 2, 3, 4)},
        {"Orange", Color32(255, 165, 0)},
        {"", {}},
        {"#", {}},
        {"#12345", {}},
        {"#12345g", {}},
        {"#-12", {}},
        {"ff0000", {}},
        {"#123456789", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_TRUE(ParseHtmlColor(text) == expected) << text;
}

/// At size 20 the default font's digits advance 13 pixels, its space 6 and ideographs 20; a line is 19 + 5 high.
class TextTest : public testing::UITest {
protected:
    TextGenerator& Lay(std::string_view text, Vector2 extents = {1000, 1000}) {
        settings.generationExtents = extents;
        generator.Populate(text, settings);
        return generator;
    }

    // The starts index the source text, so the characters of tags count although they take no room
    // on the line.
    std::vector<int> LineStarts() const {
        std::vector<int> starts;
        for (const TextLine& line : generator.GetLines()) starts.push_back(line.startCharIdx);
        return starts;
    }

    /// The coverage of the atlas inside a quad's texture rectangle.
    int Ink(Vector2 uvMin, Vector2 uvMax) const {
        const Texture2D& atlas = *font->GetTexture();
        const Vector2 min = uvMin * atlas.GetSize();
        const Vector2 max = uvMax * atlas.GetSize();
        int sum = 0;
        for (int y = math::RoundToInt(min.y); y < math::RoundToInt(max.y); ++y) {
            // The atlas has one byte per pixel, stored row by row, so a row starts at y times the
            // width.
            const auto row = atlas.GetRawData().begin() + y * atlas.GetWidth();
            sum = std::accumulate(row + math::RoundToInt(min.x), row + math::RoundToInt(max.x), sum);
        }
        return sum;
    }

    // Reads the quads of a label without mesh effects, whose vertices run clockwise from the
    // upper-left corner: 3 is the lower-left one and 1 the upper-right one.
    std::vector<int> InkOfGlyphs(const Text& label) const {
        std::vector<int> inks;
        const auto vertices = label.GetCanvasRenderer()->GetVertices();
        for (size_t i = 0; i < vertices.size(); i += 4)
            inks.push_back(Ink(vertices[i + 3].uv0.XY(), vertices[i + 1].uv0.XY()));
        return inks;
    }

    Font* font = Font::Default();
    // Must stay declared after `font`, since members are initialised in that order and this
    // initialiser reads it.
    TextGenerationSettings settings{.font = font, .fontSize = 20};
    TextGenerator generator;
};

TEST_F(TextTest, LinesBreakAtSpacesHyphensAndIdeographs) {
    // The width is 60. In "11 22 33" two numbers and a space take 58, so 33 starts a line at 6,
    // and spaces may hang over the edge, as the five after 1111 do. A no-break space joins 222 and
    // 33 into a word of 71, which moves down as a whole and is then split at 7. A hyphen ends a
    // line after 11 but stays with the digits that follow it. The ideographic full stop may not
    // start a line, so it takes the character before it along.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {0}},
        {"11 22 33", {0, 6}},
        {"1111111", {0, 4}},
        {"1111     22", {0, 9}},
        {"1 222\u00A033", {0, 2, 7}},
        {"11-aaaa", {0, 3}},
        {"11 -222", {0, 3}},
        {"1\n\n2\n", {0, 2, 3, 5}},
        {"一二三四五", {0, 3}},
        {"一二三。四", {0, 2}},
        {"<b></b>1111<i></i>1", {0, 18}},
    };
    for (const auto& [text, starts] : cases) {
        Lay(text, {60, 1000});
        EXPECT_EQ(LineStarts(), starts) << text;
    }
    // A line takes at least one character, even when there is no width at all.
    EXPECT_EQ(Lay("123", {0, 1000}).GetLineCount(), 3);
}

TEST_F(TextTest, CountsIncludeTagsAndACaretButQuadsDoNot) {
    Lay("<color=red>1 </color>\n😀");
    // The tags count 11 + 8, the digit, space and line break 3, and the emoji 2, as in UTF-16.
    // Quads come from just the digit, the space and the emoji, hence 12 vertices below.
    EXPECT_EQ(generator.GetCharacterCountVisible(), 24);
    EXPECT_EQ(generator.GetCharacterCount(), 25);
    const std::vector<Vertex>& vertices = generator.BuildVertices();
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_TRUE(vertices[0].color == Color32(255, 0, 0));
    EXPECT_TRUE(vertices[8].color == Color32(255, 255, 255));

    Lay("12");
    // The caret after the text stands at 2 x 13 = 26, on the top edge of the 1000-high rectangle.
    EXPECT_EQ(generator.GetCharacters().back().cursorPos, Vector2(26, 1000));
    const std::vector<Vertex>& twoLines = Lay("a\na").BuildVertices();
    EXPECT_EQ(twoLines[0].position.y - twoLines[4].position.y, 24);
}

TEST_F(TextTest, ATextIsLaidOutUpToTheBoundMarksStackUpTo30AndTheMemoryGoesWithTheText) {
    const std::string stacked = "1" + ToUtf8(std::u16string(40, u'\u0301')) + "1";
    // Of the 40 marks on the first digit 30 are drawn, which with the two digits makes 32 quads;
    // all 42 characters still count.
    EXPECT_EQ(Lay(stacked).BuildVertices().size(), 4u * 32);
    EXPECT_EQ(generator.GetCharacterCountVisible(), 42);

    [[maybe_unused]] const size_t inUseBefore = mallinfo2().uordblks;
    const std::string huge(1 << 20, '1');
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    Lay(huge);
    EXPECT_EQ(generator.GetCharacterCountVisible(), TextBounds::DefaultMaxGlyphs);
    EXPECT_EQ(generator.BuildVertices().size(), 4u * TextBounds::DefaultMaxGlyphs);
    // A second generator meets the same text, yet the check at the end expects a single log line.
    TextGenerator().Populate(huge, settings);
    // Laying out a short text is what makes the generator let go of the huge one's storage; the
    // memory is measured after it.
    Lay("1");
    // The huge text itself is the test's, and the generator keeps what a short text needs.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    EXPECT_LT(mallinfo2().uordblks, inUseBefore + huge.size() + (64 << 10));
#endif
    constexpr std::string_view Cut = "Text: the text that begins \"1111111111111111\" is laid out only up to 8192";
    EXPECT_EQ(std::ranges::count_if(logged, [&](const std::string& line) { return Contains(line, Cut); }), 1);
}

TEST_F(TextTest, TagsStyleTheTextAndBrokenOnesShow) {
    const auto width = [&](std::string_view text) { return generator.GetPreferredWidth(text, settings); };
    // The digit is 25 wide at size 40 and 13 at the default 20. Measuring also lays the text out
    // in the generator, so the line height read next belongs to this text: that of its tallest
    // glyph.
    EXPECT_EQ(width("<size=40>1</size>1"), 25 + 13);
    EXPECT_EQ(generator.GetLines()[0].height, 37 + 9);
    EXPECT_GT(width("<b>1111</b>"), width("1111"));
    // Sizes are held between 1 and 500.
    EXPECT_EQ(width("<size=99999>1"), width("<size=500>1"));
    EXPECT_EQ(width("<size=-5>1"), width("<size=1>1"));
    for (const std::string_view broken : {"</b>", "<size=1x>", "<color=#12>", "<u>", "<b"}) {
        // A tag that is unknown, malformed, unclosed or without an opening one is plain text, with
        // a quad for each of its characters.
        EXPECT_EQ(Lay(broken).BuildVertices().size(), broken.size() * 4) << broken;
    }
    settings.richText = false;
    EXPECT_EQ(Lay("<b>").BuildVertices().size(), 12u);
}

TEST_F(TextTest, TruncationDropsWholeLinesAndBestFitAvoidsIt) {
    // Three lines of 24 need 72. One pixel less drops the third line whole, leaving the 6
    // characters of "11\n22\n".
    EXPECT_EQ(Lay("11\n22\n33", {100, 71}).GetCharacterCountVisible(), 6);
    EXPECT_EQ(Lay("11\n22\n33", {100, 72}).GetCharacterCountVisible(), 8);
    EXPECT_TRUE(Lay("11", {100, 23}).BuildVertices().empty());

    settings.resizeTextForBestFit = true;
    EXPECT_EQ(Lay("11\n22\n33", {100, 72}).GetFontSizeUsed(), 21);  // Its lines round to 24 too.
    // Best fit stops at its largest size, 40, although 100 pixels would hold more, and at its
    // smallest, 10, even where that does not fit.
    EXPECT_EQ(Lay("1", {100, 100}).GetFontSizeUsed(), 40);
    EXPECT_EQ(Lay("1", {100, 1}).GetFontSizeUsed(), 10);
}

TEST_F(TextTest, AnchorsPlaceTheLinesAroundThePivot) {
    settings.pivot = {0.5f, 0.5f};
    // Around a centred pivot the rectangle runs from -50 to 50 and from -30 to 30. "12" is 26 wide
    // and 24 high, so it starts at -50, -26 / 2 = -13 or 50 - 26 = 24, with its top at 30, 12 or
    // -30 + 24 = -6.
    const float lefts[] = {-50, -13, 24};
    const float tops[] = {30, 12, -6};
    for (int anchor = 0; anchor < 9; ++anchor) {
        settings.textAnchor = static_cast<TextAnchor>(anchor);
        // Anchors count row by row from the upper left, so the remainder picks the column and the
        // quotient the row.
        EXPECT_EQ(Lay("12", {100, 60}).GetCharacters()[0].cursorPos, Vector2(lefts[anchor % 3], tops[anchor / 3]));
    }
    settings.alignByGeometry = true;
    // The loop left the lower-right anchor set. By geometry the inked shape itself touches the
    // corner (50, -30), and the quad reaches half a pixel beyond it.
    EXPECT_EQ(Lay("x", {100, 60}).BuildVertices()[2].position, Vector3(50.5f, -30.5f, 0));
}

TEST_F(TextTest, ARectangleOfThePreferredSizeShowsEverythingAtAnyScale) {
    Text* label = Add<Text>("Label", {0, 0, 10, 10});
    label->SetText("Wide words 与汉字\nand more");
    for (const float scale : {1.0f, 1.44f, 0.77f}) {
        canvas->SetScaleFactor(scale);
        // The width has to be set before the preferred height is asked for, because the height
        // depends on where lines break at that width.
        label->GetRectTransform()->SetSizeDelta({label->GetPreferredWidth(), 0});
        label->GetRectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                                             label->GetPreferredHeight());
        Step();
        EXPECT_THAT(label->GetCachedTextGenerator().GetLines(), ::testing::SizeIs(2)) << scale;
        EXPECT_EQ(label->GetCachedTextGenerator().GetCharacterCountVisible(), 23);
    }
}

TEST_F(TextTest, GlyphsAreKnownOnceRequestedWithSizeClampedAndStyleMasked) {
    EXPECT_FALSE(font->GetCharacterInfo(U'汉', 500));
    // Size 99999 is clamped to 500 and the unknown style bit is dropped, so the glyph is found
    // below under size 500 and the normal style.
    font->RequestCharactersInTexture("汉\uE123", 99999, static_cast<FontStyle>(256));
    const auto glyph = font->GetCharacterInfo(U'汉', 500);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->advance, 500);
    // At least as much ink as 10,000 fully covered pixels, which shows that the glyph was drawn at
    // the large size.
    EXPECT_GT(Ink(glyph->uvBottomLeft, glyph->uvTopRight), 255 * 10'000);
    EXPECT_FALSE(font->GetCharacterInfo(U'\uE123', 500));
    EXPECT_GT(font->Measure(U'l', 40, FontStyle::Italic).maxX, font->Measure(U'l', 40).maxX);
    EXPECT_THROW(FontFace::FromBytes("not a font"), FormatError);
}

TEST_F(TextTest, EveryGlyphInItsOwnColourTagIsDrawn) {
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    for (const int glyphs : {400, 1000}) {
        std::string text;
        // Each glyph comes with 23 characters of tags, so 1000 of them make 24,000 characters,
        // well past 8192. They are all drawn, because the bound counts glyphs rather than source
        // characters.
        for (int i = 0; i < glyphs; ++i) text += "<color=#ff0000>1</color>";
        const std::vector<Vertex>& vertices = Lay(text).BuildVertices();
        ASSERT_EQ(vertices.size(), 4u * glyphs) << glyphs;
        EXPECT_TRUE(vertices.back().color == Color32(255, 0, 0));
    }
    EXPECT_FALSE(WasLogged("laid out only up to"));

    // A tag costs a glyph however long it is, and what is read is 16 characters a glyph.
    Lay(std::string(8000, '1') + "<b>" + std::string(1000, '2'));
    // Of 8192 glyphs the digits use 8000 and the tag 1, which leaves 191; the tag's 3 characters
    // count as visible.
    EXPECT_EQ(generator.GetCharacterCountVisible(), 8000 + 3 + 191);
    const std::string longTags =
        "1" + std::string(TextBounds::DefaultMaxGlyphs * TextBounds::MarkupPerGlyph, '<') + "1";
    settings.richText = false;
    EXPECT_EQ(Lay(longTags).GetCharacterCountVisible(), TextBounds::DefaultMaxGlyphs);
    Console::DeliverPending();
    // One line for each of the two texts that were cut in this test.
    EXPECT_EQ(std::ranges::count_if(logged, [](const std::string& line) { return Contains(line, "up to 8192"); }), 2);
}

/// Sets the bound on a graphic's mesh for the test's scope.
class MeshBound {
public:
    // Acts on the process-wide bound, which the destructor sets back even when a failed ASSERT
    // leaves the test early. It restores the default and not the value before, so nested uses
    // would not unwind. Copying is deleted because a copy's destructor would lift the bound too
    // soon.
    explicit MeshBound(int vertices) { MeshBounds::maxVertices = vertices; }
    MeshBound(const MeshBound&) = delete;
    MeshBound& operator=(const MeshBound&) = delete;
    ~MeshBound() { MeshBounds::maxVertices = MeshBounds::DefaultMaxVertices; }
};

TEST_F(TextTest, PastTheMeshBoundATextDrawsItsStartWithEveryEffectAndLogsOnce) {
    Text* label = Add<Text>("Title", {0, 0, 2000, 50});
    label->SetColor(Color::Red);
    Outline* outlines[] = {label->GetGameObject()->AddComponent<Outline>(),
                           label->GetGameObject()->AddComponent<Outline>()};
    outlines[1]->SetEffectDistance({2, 2});
    const MeshBound bound(650);
    const auto drawn = [&] {
        Canvas::ForceUpdateCanvases();
        return label->GetCanvasRenderer()->GetVertices();
    };
    const auto cutLines = [&] {
        Console::DeliverPending();
        return std::ranges::count_if(logged, [](const std::string& line) {
            return Contains(line, "mesh of \"Title\" is drawn only up to 650 vertices");
        });
    };

    // Two quads of digits are 12 stream vertices, 25 copies of each: 300.
    label->SetText("12");
    ASSERT_EQ(drawn().size(), 300u);
    // Copied out of the span, because the next rebuild replaces the mesh. The last 12 vertices are
    // the original glyphs, and this is the first of them.
    const Vertex firstGlyph = drawn()[300 - 12];
    EXPECT_EQ(cutLines(), 0);

    // Four glyphs' copies fit in 650; the last 24 vertices are those glyphs themselves, in the text's colour.
    label->SetText("12" + std::string(500, '3'));
    // A glyph costs 6 x 25 = 150 vertices: four take 600, and a fifth would need 750.
    ASSERT_EQ(drawn().size(), 600u);
    EXPECT_EQ(drawn()[600 - 24].position, firstGlyph.position);
    EXPECT_TRUE(drawn().back().color == Color32(255, 0, 0));
    // This copy went through both outlines, and each halved its alpha: 255 to 128 to 64.
    EXPECT_TRUE(drawn().front().color == Color32(0, 0, 0, 64));
    label->SetText("12" + std::string(400, '4'));
    EXPECT_EQ(drawn().size(), 600u);
    // Two different texts were cut by now, but the label reports it once.
    EXPECT_EQ(cutLines(), 1);

    // Without effects the mesh itself stops at the bound, in whole quads.
    for (Outline* outline : outlines) outline->SetEnabled(false);
    // Plain quads take 4 vertices: 650 / 4 gives 162 whole quads, or 648.
    EXPECT_EQ(drawn().size(), 648u);
    label->SetText("12");
    EXPECT_EQ(drawn().size(), 8u);
    EXPECT_EQ(cutLines(), 1);
}

/// What the heap holds, the large blocks that it maps on their own included.
size_t InUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST_F(TextTest, AMeshAtTheBoundGivesItsMemoryBackToAShorterOne) {
    Text* label = Add<Text>("Title", {0, 0, 2000, 50});
    label->SetVerticalOverflow(VerticalWrapMode::Overflow);
    label->GetGameObject()->AddComponent<Outline>();
    label->GetGameObject()->AddComponent<Outline>();
    // Drawing these letters first keeps the growth of the atlas out of the memory baseline taken
    // below.
    label->SetText("honey bee");  // Its glyphs are in the atlas from then on.
    Canvas::ForceUpdateCanvases();
    label->SetText("1");
    Canvas::ForceUpdateCanvases();
    [[maybe_unused]] const size_t inUseBefore = InUse();
    std::string words;
    while (words.size() < (1 << 20)) words += "honey bee ";
    label->SetText(words);
    Canvas::ForceUpdateCanvases();
    [[maybe_unused]] const size_t inUseAtTheBound = InUse();
    EXPECT_LE(label->GetCanvasRenderer()->GetVertices().size(), size_t{MeshBounds::DefaultMaxVertices});
    // Two outlines make 150 vertices per glyph, so a mesh cut between whole glyphs ends less than
    // 150 short of the bound.
    EXPECT_GT(label->GetCanvasRenderer()->GetVertices().size(), size_t{MeshBounds::DefaultMaxVertices} - 150);
    label->SetText("1");
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(label->GetCanvasRenderer()->GetVertices().size(), 150u);
    // Swapping with a temporary frees the string's storage, which clear() would keep and so count
    // against the label.
    std::string().swap(words);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // At the bound the mesh and its copies take tens of megabytes, which go with it. The builder and the effects'
    // scratch list, which serve all graphics, keep what an ordinary one needs.
    const size_t kept = 2 * (2 * MeshBounds::KeptVertices + 256) * sizeof(Vertex);
    EXPECT_GT(inUseAtTheBound, inUseBefore + (16 << 20));
    EXPECT_LT(InUse(), inUseBefore + kept + (256 << 10));
#endif
    TakeErrors();
}

TEST_F(TextTest, ATextThatFloodsTheAtlasHarmsNoOther) {
    Text* hostile = Add<Text>("Hostile", {0, 0, 300, 50});
    Text* older = Add<Text>("Older", {0, 100, 300, 50});
    older->SetText("Older");
    Step();
    // Sums of ink do not depend on where a glyph sits, so they can be compared after the atlas has
    // been rearranged.
    const std::vector<int> inks = InkOfGlyphs(*older);
    int rebuilds = 0;
    Engine::Get<FontService>().TextureRebuilt().Add([&](Font*) { ++rebuilds; });

    // The one size tag, the stray byte, 7792 brackets and 300 ideographs make 8094 glyphs, under
    // the bound of 8192, so the ideographs at the end are laid out at size 400 and overfill the
    // atlas.
    std::string flood = "<size=400>\xFF" + std::string(TextBounds::DefaultMaxGlyphs - 400, '<');
    for (char32_t code = 0x4E00; code < 0x4E00 + 300; ++code) AppendCodePoint(flood, code);
    hostile->SetVerticalOverflow(VerticalWrapMode::Overflow);
    hostile->SetText(flood);
    Text* newer = Add<Text>("Newer", {0, 200, 300, 100});
    newer->SetText("<size=60>新</size>");
    Step();
    EXPECT_EQ(font->GetTexture()->GetWidth(), Font::MaxAtlasSide);
    EXPECT_EQ(InkOfGlyphs(*older), inks);
    EXPECT_THAT(InkOfGlyphs(*newer), ElementsAre(::testing::Gt(0)));
    // One rebuild serves all three labels, and changing the older text afterwards does not cause
    // another.
    EXPECT_EQ(rebuilds, 1);

    older->SetText("12345");
    Step();
    EXPECT_THAT(InkOfGlyphs(*older), ::testing::Each(::testing::Gt(0)));
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(TextTest, AGlyphRequestedInAFrameOutlastsARefill) {
    font->RequestCharacter(U'Q', 30);
    for (char32_t code = 0x4E00; code < 0x4E00 + 100; ++code) font->RequestCharacter(code, 400);
    EXPECT_EQ(font->GetCharacterInfo(0x4E00 + 99, 400).value().advance, 400);
    Canvas::ForceUpdateCanvases();
    // value() throws if the small glyph was lost. It was requested before the hundred large ones,
    // and must still be there with its ink after the canvases have updated.
    const CharacterInfo glyph = font->GetCharacterInfo(U'Q', 30).value();
    EXPECT_GT(Ink(glyph.uvBottomLeft, glyph.uvTopRight), 0);
}

TEST_F(TextTest, AFontFileHasItsOwnAtlasAndFallsBackToTheSystemFonts) {
    WriteResource("Fonts/Title.ttc", AsText(File::ReadAllBytes(ZORVA_CHINESE_FONT)));
    const Text* label = InstantiateJson(R"({"components": [
        {"type": "Engine.Text", "font": "Resources/Fonts/Title.ttc", "text": "1ب"}]})",
                                        canvas->GetTransform())
                            ->GetComponent<Text>();
    Step();
    Font& title = Require(label->GetFont());
    EXPECT_EQ(title.GetName(), "Title");
    // A different advance for the same digit shows that the label uses the file's face and not the
    // default one.
    EXPECT_NE(title.Measure(U'1', 100).advance, font->Measure(U'1', 100).advance);
    EXPECT_TRUE(title.GetCharacterInfo(U'ب', 14));
    // The Arabic letter went into the atlas of the label's font alone, so the default font does
    // not know it.
    EXPECT_FALSE(font->GetCharacterInfo(U'ب', 14));
}

}  // namespace
}  // namespace zorva::engine
