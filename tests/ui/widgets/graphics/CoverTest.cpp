/*
 * Checks components that cover, clip or fill the screen, mostly by counting red pixels in an
 * offscreen image. World renderers are drawn through a camera set up so that world and canvas
 * coordinates coincide, which lets one rectangle describe both. Clicks test that what looks
 * covered is blocked too. The remaining tests read clip rectangles, culling, scale and vertices
 * directly.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/ui/widgets/graphics/GraphicsTest.h"
#include "ui/widgets/controls/ButtonEx.h"
#include "ui/widgets/graphics/ComScaleToFillScreen.h"
#include "ui/widgets/graphics/GuideMask.h"
#include "ui/widgets/graphics/RawImageEx.h"
#include "ui/widgets/graphics/UIClipProxy.h"
#include "ui/widgets/graphics/UIClipable.h"

namespace zorva::ui {

namespace {

using namespace engine;
using ::testing::ElementsAre;
using testing::LooksLike;

class CoverTest : public testing::WidgetTest {
protected:
    /// One unit of the world is a pixel, as on the canvas.
    static void AddWorldCamera() {
        auto* camera = Spawn<Camera>();
        SetGlobal("camera", camera);
        camera->GetTransform()->SetPosition({200, 150, -10});
        // The orthographic size is half the view's height, so 150 shows 300 units on 300 pixels.
        // The position above is the centre of a 400 x 300 screen, which puts the world's origin in
        // the bottom-left corner. Another screen size needs other numbers.
        RunLua("camera.orthographic = true; camera.orthographicSize = 150");
    }

    // Each call makes its own material, so clipping one object in a test cannot colour or clip
    // another.
    static void DrawInRed(GameObject& object) {
        auto* red = NewAsset<Material>(Shader::Find("Sprites/Default"));
        red->SetMainColor(Color::Red);
        object.AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad());
        object.AddComponent<MeshRenderer>()->SetSharedMaterial(red);
    }
};

TEST_F(CoverTest, TheGuideCoversAndBlocksAllButItsHole) {
    const testing::OffscreenScreen screen(400, 300);
    AddWorldCamera();
    Add<EmptyMarkable>("Button", {0, 0, 400, 300})->GetGameObject()->AddComponent<ButtonEx>()->onClick.AddListener([] {
        RunLua("note('click')");
    });
    GameObject& cover = *Add<EmptyMarkable>("Guide", {0, 0, 3000, 3000})->GetGameObject();
    DrawInRed(cover);
    Step();
    // The hole is centred 50 right of the screen's centre (200, 150), so it spans x = 200..300 and
    // y = 130..170.
    cover.AddComponent<GuideMask>()->SetPosAndSize(50, 0, 100, 40);
    Step();
    EXPECT_EQ(screen.Count({0, 0, 400, 300}, LooksLike(Color::Red)), 400 * 300 - 100 * 40);
    EXPECT_EQ(screen.Count({200, 130, 100, 40}, LooksLike(Color::Red)), 0);
    // These points lie 5 left of the hole and 5 above it, so the guide must stop both clicks; the
    // later one at (205, 165) is inside and reaches the button.
    Click({195, 150});
    Click({250, 175});
    EXPECT_THAT(TakeNotes(), ElementsAre());
    Click({205, 165});
    EXPECT_THAT(TakeNotes(), ElementsAre("click"));
}

TEST_F(CoverTest, RenderersAreClippedToTheMasksAlsoThoseAddedLater) {
    const testing::OffscreenScreen screen(400, 300);
    AddWorldCamera();
    auto* outer = Add<RectMask2D>("Outer", {50, 50, 200, 100});
    // Inner starts at (150, 90) on the screen, and Outer ends at (250, 150). What both masks leave
    // is 100 x 60 pixels.
    auto* clipable = Add<UIClipable>("Effect", {}, Add<RectMask2D>("Inner", {100, 40, 300, 300}, outer));
    Step();

    GameObject& quad = *GameObject::Create("Quad", clipable->GetTransform());
    // The quad is far larger than the screen, so every edge seen in the image comes from clipping.
    quad.GetTransform()->SetLocalScale({2000, 2000, 1});
    DrawInRed(quad);
    const Material* shared = quad.GetComponent<Renderer>()->GetSharedMaterial();
    clipable->SetEnabled(false);
    clipable->SetEnabled(true);
    Step();
    EXPECT_EQ(screen.Count({150, 90, 100, 60}, LooksLike(Color::Red)), 100 * 60);
    // The same count over the whole screen means that no red lies outside the common area.
    EXPECT_EQ(screen.Count({0, 0, 400, 300}, LooksLike(Color::Red)), 100 * 60);
    screen.Save("clipped-renderer");
    // The shared material keeps its wide clip rectangle, so other users of it are not clipped
    // along.
    EXPECT_LT(shared->GetVector("_ClipRect").x, -1000);
}

// A canvas that overrides sorting cuts its graphics off from the masks above it. The proxy passes
// the mask's rectangle on: the image that is partly inside is clipped, and the one at x = 200 is
// culled.
TEST_F(CoverTest, AProxyCarriesClippingIntoASortingCanvas) {
    auto* inner = Add<Canvas>("Inner", {0, 0, 100, 100}, Add<RectMask2D>("Mask", {0, 0, 100, 100}));
    inner->SetOverrideSorting(true);
    const CanvasRenderer* inside = Add<Image>("Inside", {50, 50, 100, 100}, inner)->GetCanvasRenderer();
    const CanvasRenderer* outside = Add<Image>("Outside", {200, 0, 10, 10}, inner)->GetCanvasRenderer();
    auto* proxy = inner->GetGameObject()->AddComponent<UIClipProxy>();
    Rect reported;
    proxy->onSetClipRect.AddListener([&](Rect rect, bool) { reported = rect; });
    Step();
    EXPECT_EQ(reported.Size(), Vector2(100, 100));
    EXPECT_EQ(inside->GetClipRect(), reported);
    EXPECT_TRUE(outside->IsCulled());

    proxy->SetEnabled(false);
    // Disabling takes effect without a step, while enabling is checked after one.
    EXPECT_FALSE(inside->GetClipRect() || outside->IsCulled());
    proxy->SetEnabled(true);
    Step();
    EXPECT_TRUE(inside->GetClipRect() && outside->IsCulled());
}

TEST_F(CoverTest, ABackdropGrowsOutsideItsRangeOfAspects) {
    // At a height of 750, widths 1334 and 1600 need no scaling. A width of 1000 is too narrow and
    // gives 1334 / 1000 = 1.334; 1875 is too wide and grows as well.
    for (const auto& [width, scale] : {std::pair(1000, 1.334f), {1334, 1}, {1600, 1}, {1875, 1.1503f}}) {
        Screen::Reset(width, 750);
        auto* raw = Add<RawImageEx>("Backdrop", {0, 0, 10, 10});
        raw->IsEmptyWhenNoTexture = true;
        raw->GetGameObject()->AddComponent<ComScaleToFillScreen>();
        Step();
        EXPECT_NEAR(raw->GetTransform()->GetLocalScale().y, scale, 1e-3);
        // Without a texture the image emits no vertices, so it does not appear as a plain
        // rectangle.
        EXPECT_TRUE(VerticesOf(raw).empty());
    }
}

}  // namespace

}  // namespace zorva::ui
