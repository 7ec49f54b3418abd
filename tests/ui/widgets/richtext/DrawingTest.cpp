/*
 * Checks what rich text markup turns into as meshes and as pixels. A test shows a markup text,
 * lets frames pass with Step or Advance, and then reads the draw objects (vertices, texture,
 * frame, position) or counts coloured pixels on an offscreen screen. Time is part of the input,
 * since swings, blinking words, growing lines and cartoons depend on it, and a late picture is
 * picked up by a later frame. Where a test changes a vertex bound or the sprite provider, it does
 * so before showing the text that depends on it.
 */
#include "base/Text.h"
#include "engine/device/Console.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/mesh/MeshBuilder.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/ui/widgets/richtext/RichTextTest.h"
#include "ui/widgets/ScopedValue.h"
#include "ui/widgets/richtext/Tools.h"
#include "ui/widgets/richtext/drawing/AnimatedDraws.h"

namespace zorva::ui::richtext {
namespace {

using engine::Color;
using engine::Color32;
using engine::Rect;
using testing::LooksLike;

class DrawingTest : public testing::RichTextTest {
protected:
    static std::span<const engine::Vertex> VerticesOf(DrawObject* draw) {
        return Require(draw).canvasRenderer().GetVertices();
    }

    /// The screen area of an entry's line, from its left to its right edge.
    Rect AreaOf(size_t entry) const {
        // A rect picture belongs to no line, so data.line can be null and its own height is used
        // instead. Layout y grows downwards and screen y upwards, which is why the lower edge, y +
        // height, becomes the origin of the screen area.
        const BaseData& data = *Entries().at(entry);
        const float height = data.line ? data.line->size.y : data.m_Rect.height;
        return {OnScreen({data.m_Rect.x, data.m_Rect.y + height}), {data.m_Rect.width, height}};
    }
};

TEST_F(DrawingTest, EveryStyleReachesTheScreen) {
    const testing::OffscreenScreen screen(600, 450);
    label->SetFontSize(30);
    Show(
        "<RectSprite n=gem w=90 h=70>#G#u   #u#Y#e. .#e#W<ol c=magenta x=2>Line</ol><gr t=red b=blue>HIGH</gr>"
        "<sprite n=gem c=green>#5#bblink#b<so c=orange x=3 y=-3> 文字绕着图片排列</so> and go on below it. <offset "
        "x=40>I");
    Step();
    screen.Save("rich-text");
    const auto count = [&](size_t entry, Color color) { return screen.Count(AreaOf(entry), LooksLike(color, 60)); };
    // Entries follow the markup: 0 is the rect picture, 1 the underlined spaces, 2 the struck ".
    // .", 3 the outlined word, 4 the gradient, 5 the sprite, 6 the cartoon, 7 the blinking word
    // and 8 the shadowed text. Spaces leave no pixels, so green near entry 1 can only come from
    // its underline.
    EXPECT_EQ(count(0, Color::Cyan), 90 * 70);
    const Rect underlined = AreaOf(1);
    EXPECT_GE(screen.Count({underlined.x, underlined.y - 5, underlined.width, 20}, LooksLike(Color::Green, 60)), 30);
    EXPECT_GE(count(2, Color::Yellow), 2 * AreaOf(2).width - 4);
    EXPECT_GT(count(3, Color::Magenta), 200);
    EXPECT_GT(count(3, Color::White), 100);
    EXPECT_GT(count(4, Color::Red), 20);
    EXPECT_GT(count(4, Color::Blue), 20);
    EXPECT_EQ(count(5, Color::Green), 40 * 20);
    EXPECT_EQ(count(6, Color::Red), 30 * 30);
    const int bright = count(7, Color::White);
    EXPECT_GT(bright, 100);
    EXPECT_GT(count(8, {1, 0.65f, 0}), 50);

    // The x of an offset tag is the whole travel, half to each side: x=40 swings from -20 to 20.
    // The area 20 to the right of the resting place is therefore empty at the left end of the
    // swing and holds the letter at the right end.
    const auto swungTo = [&] { return DrawOf<OffsetDraw>()->GetRectTransform()->GetAnchoredPosition().x; };
    const size_t last = Entries().size() - 1;
    const Rect rightOfRest(AreaOf(last).x + 20, AreaOf(last).y, AreaOf(last).width, AreaOf(last).height);
    EXPECT_NEAR(swungTo(), -20, 0.5);
    EXPECT_EQ(screen.Count(rightOfRest, LooksLike(Color::White, 60)), 0);
    Step(27);
    EXPECT_NEAR(swungTo(), 20, 0.5);
    EXPECT_GT(screen.Count(rightOfRest, LooksLike(Color::White, 60)), 20);
    EXPECT_EQ(count(7, Color::White), 0);
    Advance(2);
    EXPECT_EQ(count(7, Color::White), bright);
}

TEST_F(DrawingTest, BatchesDifferByTextureAndMotion) {
    // Colour, size and underline share the font's texture, so the first case is one draw. In the
    // second, a is still, b blinks, c blinks and swings, and d only swings: four motions, four
    // draws. In the fourth, a and b share a draw although a sprite stands between them. An alpha
    // of 2 in 255 draws nothing.
    const std::pair<const char*, size_t> cases[] = {{"a#Rb<size=30>c#ud", 1},
                                                    {"a#bb<offset x=4>c#bd", 4},
                                                    {"<offset x=10>a<offset x=522>b", 2},
                                                    {"a<sprite n=gem>b#fTitlec", 3},
                                                    {"#5#5#12", 2},
                                                    {"#cFFFFFF02a", 0}};
    for (const auto& [markup, draws] : cases) {
        Show(markup);
        EXPECT_EQ(label->Draws().size(), draws) << markup;
    }
}

TEST_F(DrawingTest, AGradientLeavesEarlierRunsAndItsShadowAlone) {
    Show("#Ga<grsh t=red b=blue c=black>b");
    std::vector<Color32> colors;
    for (const engine::Vertex& vertex : VerticesOf(DrawOf<DrawObject>())) {
        // Neighbouring vertices of equal colour collapse into one item. The last quad runs top,
        // bottom, top, so it reads red, blue, red, and black before it shows that the shadow comes
        // first and takes no gradient.
        if (colors.empty() || colors.back() != vertex.color) colors.push_back(vertex.color);
    }
    EXPECT_EQ(colors, (std::vector<Color32>{Color::Green, Color::Black, Color::Red, Color::Blue, Color::Red}));
}

TEST_F(DrawingTest, PastTheMeshBoundARunKeepsItsShadowAndTheLabelLogsOnce) {
    // Lowering the bound lets short texts cross it: 40 shadowed glyphs would need 40 * 12 = 480
    // vertices, and 120 / 12 leaves ten.
    const ScopedValue bound(engine::MeshBounds::maxVertices, 120);
    const auto cutLines = [&] {
        engine::Console::DeliverPending();
        return std::ranges::count_if(logged,
                                     [](const std::string& line) { return Contains(line, "drawn only up to 120"); });
    };
    // A shadowed run is 12 stream vertices a glyph: ten glyphs fit, with their shadows drawn first.
    Show("<so c=black x=1 y=-1>" + std::string(40, 'a') + "</so>");
    std::span vertices = VerticesOf(DrawOf<DrawObject>());
    ASSERT_EQ(vertices.size(), 120u);
    EXPECT_TRUE(vertices.front().color == Color32(0, 0, 0));
    EXPECT_TRUE(vertices.back().color == Color32(255, 255, 255));
    EXPECT_EQ(cutLines(), 1);
    // This text is cut as well, since 30 * 12 = 360, yet the count of log lines stays at 1.
    Show("<so c=black x=1 y=-1>" + std::string(30, 'b') + "</so>");
    EXPECT_EQ(cutLines(), 1);

    // A plain run stops at the bound in whole quads.
    Show(std::string(40, 'c'));
    // A plain glyph takes 4 vertices here, so 120 / 4 = 30 of the 40 glyphs remain.
    EXPECT_EQ(VerticesOf(DrawOf<DrawObject>()).size(), 120u);
    Show("ab");
    EXPECT_EQ(VerticesOf(DrawOf<DrawObject>()).size(), 8u);
}

TEST_F(DrawingTest, DynamicLinesRevealInTurnAndAGeometryPassKeepsAllPhases) {
    Show("#t#l0010011#l002001111#t#5");
    auto* lines = DrawOf<OutlineDraw>();
    auto* cartoon = DrawOf<CartoonDraw>();
    ASSERT_TRUE(lines && cartoon);
    EXPECT_TRUE(VerticesOf(lines).empty());
    Step(10);
    // #l takes five digits, so the runs are "11" at speed 100 and "1111" at speed 200. Ten frames
    // last 1/3 s: the first run, 26 wide, is complete after 0.26 s, and the second grows for the
    // remaining 0.073 s, giving about 40.67.
    const float shown = 26 + (1.0f / 3 - 0.26f) * 200;
    EXPECT_NEAR(lines->GetCurrentWidth(), shown, 0.01);
    EXPECT_NEAR(VerticesOf(lines)[5].position.x - VerticesOf(lines)[0].position.x, shown, 0.01);

    // A colour change rebuilds the geometry. The line must go on growing by one frame's 200 / 30
    // instead of starting again, and the cartoon must keep its frame.
    label->SetColor(Color::Red);
    Step();
    EXPECT_NEAR(lines->GetCurrentWidth(), shown + 200.0f / 30, 0.01);
    EXPECT_EQ(cartoon->GetFrameIndex(), 1u);
    EXPECT_EQ(VerticesOf(cartoon).size(), 4u);
    Advance(1);
    // Both runs are complete after 0.26 + 52 / 200 = 0.52 s, and the width then stays at that of
    // all six digits.
    EXPECT_EQ(lines->GetCurrentWidth(), 6 * 13);
    EXPECT_EQ(VerticesOf(lines).size(), 8u);
}

TEST_F(DrawingTest, ALatePictureShowsOnceItHasLoaded) {
    // A picture that knows its size before it has an image, and counts its users so that the test
    // can see whether they all let go.
    struct Loading : ISprite {
        int width() const override { return 10; }
        int height() const override { return 10; }
        void AddRef() override { ++users; }
        void SubRef() override { --users; }
        engine::Sprite* Get() const override { return image; }

        engine::Sprite* image = nullptr;
        int users = 0;
    };
    const auto picture = std::make_shared<Loading>();
    const ScopedValue provider(Tools::s_get_sprite, [&](std::string_view) { return picture; });
    Show("<sprite n=a><RectSprite n=a py=50>");
    // Forces another geometry pass while the image is still null; the draw must stay empty and yet
    // remain able to fill later.
    label->SetVerticesDirty();
    Step();
    EXPECT_TRUE(VerticesOf(DrawOf<ISpriteDraw>()).empty());

    picture->image = SymbolTextInit::GetSprite("gem")->Get();
    Step();
    EXPECT_EQ(VerticesOf(DrawOf<ISpriteDraw>()).size(), 8u);
    EXPECT_EQ(DrawOf<ISpriteDraw>()->canvasRenderer().GetTexture(), picture->image->GetTexture());
    Show("");
    EXPECT_EQ(picture->users, 0);
}

TEST_F(DrawingTest, CartoonsSkipFramesAndSurviveBadDelays) {
    Show("#5");
    CartoonDraw& draw = *DrawOf<CartoonDraw>();
    // The two calls add up to 0.41 s: 0.35 s lands on the second frame, and 0.06 s more wraps
    // round to the first.
    draw.UpdateSelf(0.35f);
    EXPECT_EQ(draw.GetFrameIndex(), 1u);
    draw.UpdateSelf(0.06f);
    EXPECT_EQ(draw.GetFrameIndex(), 0u);
    // Taking 1e-30 from a frame's time does not change the float at all, so a loop that only
    // subtracts delays would never end. Here it is enough that Step returns.
    for (const float delay : {0.0f, -1.0f, 1e-30f}) {
        for (Cartoon::Frame& frame : draw.cartoon->frames) frame.delay = delay;
        Step();
    }
    draw.cartoon->frames.clear();
    Step();
}

TEST_F(DrawingTest, FreeDrawObjectsAreFewAndGoWithTheirLastLabel) {
    std::string swings;
    for (int i = 1; i <= 20; ++i) swings += fmt::format("<offset x={}>a", i);
    Show(swings);
    Show("");
    Step();
    // The twenty swings needed twenty draws. Some stay under the label as spares once the text is
    // empty, and the next label takes one of them over, which lowers the count from 11 to 10.
    EXPECT_EQ(label->GetTransform()->GetChildCount(), 11);

    auto* next = Add<URichLabel>("next", {0, 0, 100, 100});
    next->SetText("<offset x=2>a");
    Step();
    EXPECT_EQ(label->GetTransform()->GetChildCount(), 10);
    // The remaining spares are children of this label and die with it, so the other label must not
    // be handed one of them when it asks for twenty draws.
    engine::DestroyImmediate(label->GetGameObject());
    next->SetText(swings);
    Step();
    EXPECT_EQ(next->Draws().size(), 20u);
}

TEST_F(DrawingTest, ALabelFollowsTheAtlasOfAFontThatOnlyItsMarkupNames) {
    Show("#fTitlea");
    engine::Font& title = *Tools::GetFont("Title");
    // Eight glyphs of size 400 make the atlas grow, which moves the glyphs already in it. The
    // label's own font is another one, so it has to notice the change through its markup, or its
    // texture coordinates would be stale.
    title.RequestCharactersInTexture("ABCDEFGH", 400);
    Step();
    EXPECT_GT(title.GetTexture()->GetWidth(), 512);
    EXPECT_EQ(VerticesOf(DrawOf<DrawObject>())[0].uv0.XY(), title.GetCharacterInfo('a', 20)->uvTopLeft);
}

}  // namespace
}  // namespace zorva::ui::richtext
