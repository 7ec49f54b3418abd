/*
 * Draws canvases into an offscreen screen and checks the resulting pixels. One test packs a whole
 * window into a bundle, loads it back and probes it at two screen sizes, with its points given in
 * canvas units. The tests on the smaller fixture share a 200 x 100 screen with a black background,
 * where a canvas unit is a pixel unless the test brings its own camera. They set up their objects,
 * call Step and only then read pixels, because a change has to pass through a step to reach the
 * picture.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/mesh/MeshBuilder.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/engine/support/UITest.h"

namespace zorva::engine {
namespace {

using testing::LooksLike;
using testing::OffscreenScreen;

constexpr Color Rim(1, 0.6f, 0);
constexpr Color Paper(0.1f, 0.1f, 0.3f);
constexpr Color Grass(0.2f, 0.6f, 0.2f);
constexpr Color Sand(0.8f, 0.8f, 0.5f);

/// A panel of 600 x 400 in the middle of a canvas that is 750 high, over a cube that fills the view.
constexpr std::string_view WindowTemplate = R"({"children": [
  {"name": "World camera", "components": [{"type": "Engine.Camera", "cullingMask": 1}]},
  {"name": "Ground", "components": [
    {"type": "Engine.Transform", "localPosition": [0, 0, 30], "localScale": [100, 100, 40]},
    {"type": "Engine.MeshFilter", "sharedMesh": "builtin:Cube"},
    {"type": "Engine.MeshRenderer", "sharedMaterials": ["Ground.mat"]}]},
  {"name": "Root", "layer": "UI", "components": [
    {"type": "Engine.Canvas", "renderMode": "ScreenSpaceCamera", "worldCamera": "@Camera"},
    {"type": "Engine.CanvasScaler", "matchWidthOrHeight": 1}], "children": [
    {"name": "Camera", "components": [
      {"type": "Engine.Camera", "orthographic": true, "depth": 1, "clearFlags": "Depth", "cullingMask": 32}]},
    {"name": "Panel", "components": [
      {"type": "Engine.RectTransform", "sizeDelta": [600, 400]},
      {"type": "Engine.Image", "sprite": "Panel.png", "imageType": "Sliced"}], "children": [
      {"name": "Label", "components": [
        {"type": "Engine.RectTransform", "sizeDelta": [280, 340], "anchoredPosition": [-130, 0]},
        {"type": "Engine.Text", "fontSize": 30,
         "text": "Words <b>wrap</b> at <i>spaces</i>, <color=#0ff>而中文在任何两个汉字之间都可以换行。</color>"}]},
      {"name": "Portrait", "components": [
        {"type": "Engine.RectTransform", "sizeDelta": [200, 200], "anchoredPosition": [150, 0]},
        {"type": "Engine.Image", "sprite": "Disc.png"},
        {"type": "Engine.Mask", "showMaskGraphic": false}], "children": [
        {"name": "Picture", "components": [
          {"type": "Engine.RectTransform", "sizeDelta": [280, 280]},
          {"type": "Engine.Image", "color": [1, 0, 0, 1]}]}]}]}]}]})";

// Asks colorAt for each texel of a square texture and returns the result as PNG bytes, so loading
// the bundle has to decode it. As colorAt is a plain function pointer, the lambdas passed here
// cannot capture anything, and sizes such as 47 and 127.5 must be kept in line with side by hand.
ByteArray Paint(int side, Color (*colorAt)(int x, int y)) {
    Texture2D texture(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) texture.SetPixel(x, y, colorAt(x, y));
    }
    return texture.EncodeToPNG();
}

// The entries find each other by name: the prefab refers to Panel.png, Disc.png and Ground.mat,
// the material refers to Ground.png, and a name ending in .import holds settings for that image.
// The disc is clear beyond 128 texels from its centre, which gives the mask a round shape within a
// square image.
BundleFile WindowBundle() {
    return {
        "window",
        {
            {"Window.prefab", ToBytes(WindowTemplate)},
            {"Panel.png", Paint(48,
                                [](int x, int y) {
                                    // Takes the distance to the nearest edge: texel (9, 20) gives
                                    // 9 and is Rim, (10, 20) gives 10 and is Paper. The sliced
                                    // border of 16 contains the whole rim, so it should stay 10
                                    // units wide on a panel of any size.
                                    return std::min({x, y, 47 - x, 47 - y}) < 10 ? Rim : Paper;
                                })},
            {"Panel.png.import", ToBytes(R"({"border": [16, 16, 16, 16]})")},
            {"Disc.png",
             Paint(256,
                   [](int x, int y) { return std::hypot(x - 127.5, y - 127.5) < 128 ? Color::White : Color::Clear; })},
            {"Ground.png", Paint(2, [](int x, int y) { return x == y ? Grass : Sand; })},
            {"Ground.png.import", ToBytes(R"({"filterMode": "Point"})")},
            {"Ground.mat", ToBytes(R"({"shader": "builtin:Unlit/Texture", "properties": {"_MainTex": "Ground.png"}})")},
        }};
}

class BundledWindowTest : public testing::EngineTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(BundledWindowTest, LooksTheSameOnEveryScreen) {
    const OffscreenScreen screen(GetParam().first, GetParam().second);
    AssetBundle* bundle = AssetBundle::LoadFromFile(storage.Write("window.bundle", AsText(WindowBundle().Serialize())));
    ASSERT_TRUE(bundle);
    Instantiate(bundle->LoadAsset("Window"));
    Step();
    // The width in the name keeps the pictures of the two screen sizes apart.
    screen.Save(fmt::format("ui-window-{}", GetParam().first));

    // The canvas is scaled by height alone, so this is 1 on a screen 750 high and 1.44 on one 1080
    // high. A wider screen shows more at the sides.
    const float scale = Screen::GetSize().y / 750;
    // Converts canvas units from the centre of the screen into pixels: on 2340 x 1080, (-303, 100)
    // becomes (1170 - 436.32, 540 + 144) = (733.68, 684).
    const auto onScreen = [&](Vector2 point) { return Screen::GetSize() / 2 + point * scale; };
    // The panel reaches from -300 to 300 and from -200 to 200, so -303 is just outside it, -292 is
    // 8 units in and still rim, and -288 is 12 in and past it. Stretched without slicing, the rim
    // would be 125 units wide there. The portrait's disc has its centre at (150, 0) and a radius
    // of 100. The point (235, 85) lies inside its square but about 120 from the centre, so it
    // shows that the mask follows the image and not the rectangle.
    const std::pair<Vector2, Color> points[] = {
        {{-400, -300}, Grass},  {{400, -300}, Sand},     {{-303, 100}, Sand}, {{-297, 100}, Rim},
        {{-292, 100}, Rim},     {{-288, 100}, Paper},    {{100, 192}, Rim},   {{100, 188}, Paper},
        {{150, 0}, Color::Red}, {{150, 97}, Color::Red}, {{150, 103}, Paper}, {{235, 85}, Paper},
    };
    for (const auto& [point, color] : points)
        EXPECT_THAT(screen.Pixel(onScreen(point)), LooksLike(color)) << point.x << ", " << point.y;

    // Lines are 35 units high, from y = 170 down.
    const auto inkOnLine = [&](float line, Color color) {
        // Counts pixels in a strip that starts at the label's left edge, -130 - 140 = -270.
        // Dividing by the square of the scale turns pixels into square canvas units, so one
        // threshold serves both screens.
        return static_cast<float>(
                   screen.Count({onScreen({-270, 135 - line * 35}), Vector2(280, 35) * scale}, LooksLike(color, 40))) /
               (scale * scale);
    };
    EXPECT_GT(inkOnLine(0, Color::White), 800);
    EXPECT_EQ(inkOnLine(0, Color::Cyan), 0);
    EXPECT_GT(inkOnLine(1, Color::White), 200);
    EXPECT_GT(inkOnLine(2, Color::Cyan), 800);
    EXPECT_EQ(inkOnLine(4, Color::Cyan), 0);
    // This strip runs from x = 12 to 42, between the label's right edge at 10 and the portrait's
    // left edge at 50. Any other colour here means that a line ran past its width.
    EXPECT_EQ(screen.Count({onScreen({12, -180}), Vector2(30, 360) * scale}, ::testing::Not(LooksLike(Paper))), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, BundledWindowTest, ::testing::Values(std::pair(1334, 750), std::pair(2340, 1080)));

// The members are initialised in order, so the screen exists before the background is painted. As
// the first child of the canvas, the background lies under whatever a test adds, and its black
// makes blended colours easy to predict.
class UIPixelTest : public testing::UITest {
protected:
    // The area is x, y, width and height, measured from the lower left corner of the parent, or of
    // the canvas if there is none.
    Image* Paint(Color color, Rect area, Component* parent = nullptr) {
        Image* image = Add<Image>("Image", area, parent);
        image->SetColor(color);
        return image;
    }

    OffscreenScreen screen{200, 100};
    Image* background = Paint(Color::Black, {0, 0, 200, 100});
};

// The inner mask lets red through only where both masks overlap, at x from 50 to 100. Green lies
// within the inner rectangle's height but belongs to outer, so it must show at x = 25 too, which
// fails if the inner mask outlives its children. Cyan opts out of masking, and yellow comes after
// both masks have ended.
TEST_F(UIPixelTest, StencilMasksNestAndEndWithTheirChildren) {
    Image* outer = Paint(Color::Blue, {0, 0, 100, 100});
    Image* inner = Paint(Color::White, {50, 0, 100, 50}, outer);
    outer->GetGameObject()->AddComponent<Mask>();
    // The hidden graphic still cuts the mask's shape. At (75, 30), above the red, the blue of
    // outer has to show instead of white.
    inner->GetGameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    Paint(Color::Red, {-50, 0, 200, 25}, inner);
    Paint(Color::Green, {0, 40, 200, 5}, outer);
    Paint(Color::Cyan, {0, 80, 200, 5}, outer)->SetMaskable(false);
    Paint(Color::Yellow, {0, 90, 200, 5});
    Step();
    const std::pair<Vector2, Color> points[] = {
        {{25, 10}, Color::Blue},   {{75, 10}, Color::Red},     {{125, 10}, Color::Black}, {{75, 30}, Color::Blue},
        {{25, 42}, Color::Green},  {{75, 42}, Color::Green},   {{125, 42}, Color::Black}, {{125, 82}, Color::Cyan},
        {{25, 92}, Color::Yellow}, {{125, 92}, Color::Yellow},
    };
    for (const auto& [point, color] : points)
        EXPECT_THAT(screen.Pixel(point), LooksLike(color)) << point.x << ", " << point.y;
}

TEST_F(UIPixelTest, ARectangleMaskAlsoClipsARendererFilledByHand) {
    auto* mask = Add<RectMask2D>("Mask", {50, 0, 100, 100});
    // This renderer has no graphic to pass the mask on to it. Its parent starts at 50 - 50 = 0, so
    // the green quad spans the full width before clipping, and the mask leaves x from 50 to 150 of
    // both colours.
    auto* renderer = Add<CanvasRenderer>("Bare", {0, 0, 0, 0}, Paint(Color::Red, {-50, 0, 200, 50}, mask));
    MeshBuilder mesh;
    mesh.AddQuad({0, 50}, {200, 100}, Color::Green);
    renderer->SetMesh(mesh);
    renderer->SetMaterial(Material::BuiltIn("UI/Default"), nullptr);
    Step();
    EXPECT_EQ(screen.Count({0, 0, 200, 100}, LooksLike(Color::Red)), 100 * 50);
    EXPECT_EQ(screen.Count({0, 0, 200, 100}, LooksLike(Color::Green)), 100 * 50);
}

// The three images all cover the probed pixel at x = 80. Each step changes the scene that the one
// before it left, so the order of the expectations matters.
TEST_F(UIPixelTest, BatchingKeepsOverlapsInOrderAndFollowsEveryChange) {
    Image* bottom = Paint(Color::Red, {0, 0, 100, 100});
    Image* middle = Paint(Color::White, {50, 0, 100, 100});
    Image* top = Paint(Color::Green, {75, 0, 100, 100});
    Texture2D* black = NewAsset<Texture2D>(1, 1);
    black->SetPixel(0, 0, Color::Black);
    middle->SetSprite(Sprite::Create(black, {0, 0, 1, 1}));
    const auto after = [&](auto change) {
        change();
        Step();
        return screen.Pixel(80, 50);
    };
    EXPECT_THAT(after([] {}), LooksLike(Color::Green));
    // Moves the left edge of top from 75 to 85, past the probe, which uncovers middle.
    EXPECT_THAT(after([&] { top->GetTransform()->Translate({10, 0, 0}); }), LooksLike(Color::Black));
    // Without its texture the image falls back to its plain white.
    EXPECT_THAT(after([&] { Destroy(black); }), LooksLike(Color::White));
    EXPECT_THAT(after([&] { bottom->GetTransform()->SetAsLastSibling(); }), LooksLike(Color::Red));
    EXPECT_THAT(after([&] { bottom->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f); }),
                LooksLike({1, 0.5f, 0.5f}));
    // The two alphas multiply: 0.5 * 0.5 = 0.25 of red over white leaves 0.75 in green and blue.
    // Once middle is gone, the same quarter lies over black.
    EXPECT_THAT(after([&] { bottom->GetCanvasRenderer()->SetAlpha(0.5f); }), LooksLike({1, 0.75f, 0.75f}));
    EXPECT_THAT(after([&] { Destroy(middle); }), LooksLike({0.25f, 0, 0}));

    Canvas* behind = bottom->GetGameObject()->AddComponent<Canvas>();
    behind->SetSortingOrder(-1);
    // The sorting order has no effect until the nested canvas overrides sorting. Then -1 puts it
    // behind the black background.
    EXPECT_THAT(after([] {}), LooksLike({0.25f, 0, 0}));
    EXPECT_THAT(after([&] { behind->SetOverrideSorting(true); }), LooksLike(Color::Black));
}

/// Runs a function on every vertex of the graphic.
struct VertexEffect : BaseMeshEffect {
    // Calling an empty std::function throws, so the tests assign modify right after adding the
    // component, before the next Step.
    void ModifyMesh(MeshBuilder& mesh) override { modify(mesh.GetVertices()); }
    std::function<void(std::span<Vertex>)> modify;
};

TEST_F(UIPixelTest, TheGrayAndHsvShadersRecolour) {
    Paint(Color::Green, {0, 0, 50, 50})->SetMaterial(Material::BuiltIn("UI/Gray"));
    Texture2D* red = NewAsset<Texture2D>(1, 1);
    red->SetPixel(0, 0, Color::Red);
    Texture2D* half = NewAsset<Texture2D>(1, 1);
    half->SetPixel(0, 0, Color::Gray);
    Image* turned = Paint(Color::White, {50, 0, 50, 50});
    // The second texture supplies the opacity, here one half.
    turned->SetSprite(NewAsset<Sprite>(red, SpriteLayout{.textureRect = {0, 0, 1, 1}}, half));
    turned->SetMaterial(Material::BuiltIn("UI/HSV-ETC1"));
    turned->GetGameObject()->AddComponent<VertexEffect>()->modify = [](std::span<Vertex> vertices) {
        // Turning the hue by a third takes red to green, and half the saturation makes that (0.5,
        // 1, 0.5). At half opacity over black it ends as (0.25, 0.5, 0.25).
        for (Vertex& vertex : vertices) vertex.uv1 = {1 / 3.0f, 0.5f, 1, 1};
    };
    Step();
    EXPECT_THAT(screen.Pixel(25, 25), LooksLike({0.587f, 0.587f, 0.587f}));
    EXPECT_THAT(screen.Pixel(75, 25), LooksLike({0.25f, 0.5f, 0.25f}));
}

TEST_F(UIPixelTest, TheTextShaderOutlinesAnEnlargedGlyphWithoutShowingItsNeighbours) {
    // Requesting all three characters together gives the block neighbours in the font texture that
    // could show through once its quad grows. The label uses the same size, 40.
    Font::Default()->RequestCharactersInTexture("H█I", 40);
    Text* label = Add<Text>("Label", {50, 20, 100, 60});
    label->SetFontSize(40);
    label->SetText("█");
    Step();
    // Corner 1 is the upper right and corner 3 the lower left. Size and position are taken before
    // the effect enlarges the quad, so the probes below are relative to the glyph itself.
    const auto corners = label->GetCanvasRenderer()->GetVertices();
    const Vector2 size = (corners[1].position - corners[3].position).XY();
    const Vector2 min = label->GetTransform()->TransformPoint(corners[3].position).XY();

    label->GetGameObject()->AddComponent<VertexEffect>()->modify = [](std::span<Vertex> quad) {
        // Same order as the vertices: upper left, upper right, lower right, lower left.
        const Vector2 outwards[] = {{-8, 8}, {8, 8}, {8, -8}, {-8, -8}};
        for (size_t i = 0; i < 4; ++i) {
            quad[i].position += Vector3(outwards[i]);
            // The texture coordinates grow by 8 texels to match the 8 units of the position, so
            // the glyph keeps its size and only gains a margin.
            quad[i].uv0 += Vector4(outwards[i] * Font::Default()->GetTexture()->GetTexelSize(), 3);
            quad[i].uv2 = Color::Red.ToVector4();
        }
    };
    Step();
    // The enlarged quad reaches 8 beyond the glyph, so the probes 6 outside are still on it. They
    // must be black, showing neither outline nor a neighbouring character.
    for (const auto& [x, color] : {std::pair(-6.f, Color::Black),
                                   {-1.f, Color::Red},
                                   {5.f, Color::White},
                                   {size.x, Color::Red},
                                   {size.x + 6, Color::Black}}) {
        EXPECT_THAT(screen.Pixel(min + Vector2(x, 15)), LooksLike(color)) << x;
    }
}

TEST_F(UIPixelTest, GraphicsOfTwoTexturesInTurnAreTwoDrawsThatKeepTheirOwn) {
    const Color colors[] = {Color::Red, Color::Green};
    Texture2D* textures[] = {NewAsset<Texture2D>(1, 1), NewAsset<Texture2D>(1, 1)};
    for (int i = 0; i < 2; ++i) textures[i]->SetPixel(0, 0, colors[i]);
    for (int i = 0; i < 5; ++i) Add<RawImage>("Tile", {i * 20.0f, 0, 10, 10})->SetTexture(textures[i % 2]);
    Step();
    // The tiles do not overlap, so those sharing a texture can be drawn together: the background,
    // tiles 0, 2 and 4, and tiles 1 and 3. Drawn strictly in turn they would take six draws.
    EXPECT_EQ(Graphics::GetDrawCallCount(), 3);  // With the background.
    for (int i = 0; i < 5; ++i) EXPECT_THAT(screen.Pixel(Vector2(i * 20.0f + 5, 5)), LooksLike(colors[i % 2])) << i;
}

struct GrayModifier : Behaviour, IMaterialModifier {
    // Ignores the material it is given, so whatever the graphic would have used is replaced.
    Material* GetModifiedMaterial(Material*) override { return Material::BuiltIn("UI/Gray"); }
};

TEST_F(UIPixelTest, AWorldCanvasShowsPartOfATextureThroughAModifiedMaterial) {
    auto* camera = Spawn<Camera>("Camera");
    camera->orthographic = true;
    // This is half the visible height: 200 units fall on 100 pixels, so a pixel is 2 units and the
    // canvas covers x from 50 to 150 and y from 25 to 75.
    camera->orthographicSize = 100;
    canvas->SetRenderMode(RenderMode::WorldSpace);
    canvas->SetWorldCamera(camera);
    canvas->GetTransform()->SetPosition({0, 0, 10});
    canvas->GetRectTransform()->SetSizeDelta({200, 100});

    Texture2D* texture = NewAsset<Texture2D>(2, 1);
    texture->SetPixels({Color::Red, Color::Green});
    // Without point filtering, red would blend into the green near the middle of the texture and
    // the exact count would fail.
    texture->filterMode = FilterMode::Point;
    auto* picture = Add<RawImage>("Picture", {100, 50, 100, 50});
    picture->SetTexture(texture);
    // Selects the right half, the green texel, which turns into a gray of 0.587.
    picture->SetUvRect({0.5f, 0, 0.5f, 1});
    picture->GetGameObject()->AddComponent<GrayModifier>();
    Step();
    EXPECT_EQ(screen.Count({0, 0, 200, 100}, LooksLike({0.587f, 0.587f, 0.587f})), 50 * 25);
    // The picture covers pixels 100 to 150 by 50 to 75, so x = 140 hits it and x = 160 misses.
    EXPECT_EQ(eventSystem->Raycast({140, 70}).gameObject.get(), picture->GetGameObject());
    EXPECT_FALSE(eventSystem->Raycast({160, 70}).gameObject);
}

}  // namespace
}  // namespace zorva::engine
