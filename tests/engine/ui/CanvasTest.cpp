/*
 * Checks the canvas from the placement of rectangles, through layout, rebuilding and masking, to
 * the number of draw calls and triangles. The tests change elements, step the engine so that
 * pending rebuilds run, and then read the vertices, clip rectangles or counters that result.
 * `CountingImage` and `WidthGroup` count their own rebuilds, which shows work that is done twice
 * or needlessly.
 */
#include <gmock/gmock.h>

#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/RebuildRegistry.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/support/UITest.h"
#include "tests/support/AllocationCounter.h"

namespace zorva::engine {
namespace {

using ::testing::ElementsAre;

class CountingImage : public Image {
public:
    int meshes = 0;
    int materials = 0;
    // Runs after the count and before the mesh is made, so a hook that throws is counted but
    // leaves the mesh unbuilt.
    std::function<void()> whileRebuilding;

protected:
    void UpdateGeometry() override {
        ++meshes;
        if (whileRebuilding) whileRebuilding();
        Image::UpdateGeometry();
    }
    void UpdateMaterial() override {
        ++materials;
        Image::UpdateMaterial();
    }
};

/// Gives each child its preferred width.
class WidthGroup : public UIBehaviour, public ILayoutGroup {
public:
    void SetLayoutHorizontal() override {
        // Layout must be applied from within the registry's layout phase, not directly by whoever
        // changed something.
        EXPECT_TRUE(RebuildRegistry::IsRebuildingLayout());
        ++passes;
        for (Transform* child : GetTransform()->GetChildren()) {
            RectTransform& rect = *RectTransform::Of(child);
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, LayoutUtility::GetPreferredSize(rect, 0));
        }
    }
    void SetLayoutVertical() override {}

    int passes = 0;
};

class CanvasTest : public testing::UITest {
protected:
    Sprite* NewSprite(Texture2D* texture, int index = 0) {
        // The rectangles start at x 0 to 7, so neighbouring sprites differ while they share one
        // texture.
        return Sprite::Create(texture, {static_cast<float>(index % 8), 0, 8, 8});
    }
    static Rect Cell(int index) {
        // Forty cells to a row, 30 apart and 28 wide, so that they never touch: index 41 starts at
        // (30, 30).
        return {static_cast<float>(index % 40 * 30), static_cast<float>(index / 40 * 30), 28, 28};
    }

    Texture2D* atlas = NewAsset<Texture2D>(64, 64);
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsPivotsAndParents) {
    RectTransform* parent = AddRect("Parent", {100, 50, 400, 200});
    RectTransform* child = AddRect("Child", {}, parent);
    child->SetAnchors({0.25f, 0}, {1, 0.5f});
    child->SetPivot({0, 1});
    // The anchors span x 100 to 400 and y 0 to 100 of the parent. The offsets shrink that to 110
    // to 370 and 20 to 100, which is 260 by 80, and the pivot at the top left puts the rectangle's
    // y at -80.
    child->SetOffsets({10, 20}, {-30, 0});
    EXPECT_EQ(child->GetRect(), Rect(0, -80, 260, 80));
    EXPECT_EQ(child->GetWorldCorners()[0], Vector3(210, 70, 0));

    parent->SetOffsetMax({900, 450});
    EXPECT_EQ(child->GetWorldCorners()[2], Vector3(870, 250, 0));
    child->SetPosition(child->GetPosition() + Vector3(5, 6, 0));
    EXPECT_EQ(child->GetOffsetMin(), Vector2(15, 26));
    // The parent's top is at 450, so the child's is at 440 and its bottom at -60. Measured from
    // the parent's centre (500, 250), that bottom is the -310 in the bounds below.
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 500);
    EXPECT_EQ(child->GetWorldCorners()[1].y, 440);
    EXPECT_EQ(RectTransformUtility::CalculateRelativeRectTransformBounds(*parent, *parent).Min(),
              Vector3(-400, -310, 0));
}

TEST_F(CanvasTest, ReparentingAndCopyingKeepTheWorldOrTheAnchoredPosition) {
    RectTransform* other = AddRect("Other", {500, 300, 100, 100});
    RectTransform* rect = AddRect("Rect", {10, 20, 30, 40});
    EXPECT_EQ(Instantiate(rect, other)->GetWorldCorners()[0], Vector3(510, 320, 0));
    // Keeping the world corner at (10, 20) makes the position relative to the other rectangle
    // (-490, -280). The next call keeps that anchored position instead, so it becomes the corner
    // on the canvas.
    rect->SetParent(other, true);
    EXPECT_EQ(rect->GetWorldCorners()[0], Vector3(10, 20, 0));
    rect->SetParent(canvas->GetTransform(), false);
    EXPECT_EQ(rect->GetWorldCorners()[0], Vector3(-490, -280, 0));
}

TEST_F(CanvasTest, ARootFillsTheScreenThroughACameraThatHangsBelowIt) {
    auto* camera = Spawn<Camera>("Camera", canvas->GetTransform());
    camera->orthographic = true;
    canvas->GetGameObject()->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    Screen::SetResolution(2340, 1080, false);
    Step();
    const RectTransform& root = *canvas->GetRectTransform();
    const uint32_t pose = root.GetPoseVersion();
    // The camera is a child of the canvas that is placed in front of it, so each could push the
    // other along. The pose must stay still over further frames.
    Step(3);
    EXPECT_EQ(root.GetPoseVersion(), pose);
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 1.44f);
    // At scale 1.44 the root measures 2340 / 1.44 = 1625 by 1080 / 1.44 = 750, so its top right
    // corner is (812.5, 375) from the centre.
    EXPECT_NEAR(root.GetRect().width, 1625, 0.01f);
    const Vector2 corner = RectTransformUtility::ScreenPointToLocalPointInRectangle(root, {2340, 1080}, camera).value();
    EXPECT_LT(Vector2::Distance(corner, {812.5f, 375}), 0.05f);
}

TEST_F(CanvasTest, APixelPerfectCanvasSnapsToWholePixels) {
    Image* image = Add<Image>("Image", {10.2f, 10.4f, 20, 20});
    canvas->SetScaleFactor(2);
    canvas->SetPixelPerfect(true);
    Step();
    // At scale 2 the corner falls on (20.4, 20.8), which snaps to (20, 21).
    const Vector3 corner = image->GetTransform()->TransformPoint(image->GetCanvasRenderer()->GetVertices()[0].position);
    EXPECT_LT(Vector3::Distance(corner, {20, 21, 0}), 0.001f);
}

TEST_F(CanvasTest, OnlyWhatIsDirtyIsRebuiltAndOnlyOnce) {
    auto* image = Add<CountingImage>("Image", {0, 0, 10, 10});
    const auto rebuilds = [&] {
        Step();
        // Taking the counts also resets them, so each call reports its own frame.
        return std::pair(std::exchange(image->meshes, 0), std::exchange(image->materials, 0));
    };
    EXPECT_EQ(rebuilds(), std::pair(1, 1));
    // Setting values that are already in place, or just moving the image, leaves both the mesh and
    // the material alone.
    image->SetColor(Color::White);
    image->SetSprite(nullptr);
    image->GetRectTransform()->SetAnchoredPosition({50, 50});
    EXPECT_EQ(rebuilds(), std::pair(0, 0));
    // Two changes to the mesh share one rebuild, and neither touches the material.
    image->SetColor(Color::Red);
    image->GetRectTransform()->SetSizeDelta({20, 20});
    EXPECT_EQ(rebuilds(), std::pair(1, 0));
    image->SetMaterial(Material::BuiltIn("UI/Gray"));
    EXPECT_EQ(rebuilds(), std::pair(0, 1));
}

TEST_F(CanvasTest, ARebuildMayThrowOrDestroyButNotAskForAnother) {
    auto* settled = Add<CountingImage>("Settled", {0, 0, 10, 10});
    Step();
    auto* unruly = Add<CountingImage>("Unruly", {0, 0, 10, 10});
    auto* doomed = Add<CountingImage>("Doomed", {0, 0, 10, 10});
    auto* last = Add<CountingImage>("Last", {0, 0, 10, 10});
    // While it is being rebuilt, this asks for another rebuild, destroys an image still waiting in
    // the queue, and throws.
    unruly->whileRebuilding = [&] {
        settled->SetVerticesDirty();
        DestroyImmediate(doomed->GetGameObject());
        throw Error("Broken mesh");
    };
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(::testing::HasSubstr("Canvas/Settled"), ::testing::HasSubstr("Broken mesh")));
    // Still the one from the first frame: the request made during the rebuild is refused with an
    // error and isn't kept for later.
    EXPECT_EQ(settled->meshes, 1);
    EXPECT_EQ(last->meshes, 1);
    // The phase flag must be cleared even though a rebuild threw.
    EXPECT_FALSE(RebuildRegistry::IsRebuildingGraphics());
}

TEST_F(CanvasTest, AChangedTextIsLaidOutAndDrawnInTheSameFrame) {
    auto* group = Add<WidthGroup>("Group", {0, 0, 500, 100});
    Text* label = Add<Text>("Label", {0, 0, 1, 30}, group);
    label->SetFontSize(20);
    Step();
    label->SetText("1234");
    Step(3);
    // One pass for the first layout and one for the new text; the two further frames add none.
    EXPECT_EQ(group->passes, 2);
    EXPECT_EQ(label->GetRectTransform()->GetRect().width, 52);
    // Four vertices for each of the four digits.
    EXPECT_EQ(label->GetCanvasRenderer()->GetVertices().size(), 16u);
}

TEST_F(CanvasTest, OfALabelFarLongerThanTheScreenOnlyWhatReachesTheScreenIsDrawn) {
    std::string words;
    while (words.size() < 6000) words += "Welcome to the hive, ";
    Text* label = Add<Text>("Label", {600, 100, 120, 30});
    label->SetFontSize(20);
    label->SetVerticalOverflow(VerticalWrapMode::Overflow);
    label->SetText(words);
    Step();
    const size_t laidOut = label->GetCanvasRenderer()->GetIndices().size() / 3;
    const size_t drawn = Graphics::GetTriangleCount();
    EXPECT_GT(laidOut, 8000u);
    // The text runs down from the label's top: some ten lines of it reach the screen or the margin below it.
    EXPECT_GT(drawn, 100u);
    EXPECT_LT(drawn, laidOut / 10);

    label->SetText("1234");
    Step();
    // Two triangles for each digit.
    EXPECT_EQ(Graphics::GetTriangleCount(), 8u);
}

TEST_F(CanvasTest, RectangleMasksIntersectCullAndLetGo) {
    // The outer corner lies at the canvas's centre, from which clip rectangles are measured. The
    // inner mask covers 50 to 150 there and the outer 0 to 100, so 50 to 100 remains on each axis.
    // The image starts at x 110, outside it, and is culled without ever building a mesh.
    auto* outer = Add<RectMask2D>("Outer", {667, 375, 100, 100});
    auto* inner = Add<RectMask2D>("Inner", {50, 50, 100, 100}, outer);
    auto* image = Add<CountingImage>("Image", {60, 0, 10, 10}, inner);
    const CanvasRenderer& renderer = *image->GetCanvasRenderer();
    Step();
    EXPECT_EQ(renderer.GetClipRect(), Rect(50, 50, 50, 50));
    EXPECT_TRUE(renderer.IsCulled());
    EXPECT_EQ(image->meshes, 0);

    outer->SetEnabled(false);
    Step();
    EXPECT_EQ(renderer.GetClipRect(), Rect(50, 50, 100, 100));
    EXPECT_EQ(image->meshes, 1);

    // A nested canvas that sorts by itself leaves the masks above it, until it is destroyed.
    image->GetGameObject()->AddComponent<Canvas>()->SetOverrideSorting(true);
    Step();
    EXPECT_FALSE(renderer.GetClipRect());
    DestroyImmediate(image->GetCanvas());
    Step();
    EXPECT_TRUE(renderer.GetClipRect());
}

TEST_F(CanvasTest, ImagesOfOneAtlasAreOneDrawAndLabelsOnThemOneMore) {
    std::vector<Image*> images;
    for (int i = 0; i < 1000; ++i) images.emplace_back(Add<Image>("Image", Cell(i)))->SetSprite(NewSprite(atlas, i));
    Step();
    EXPECT_EQ(Graphics::GetDrawCallCount(), 1);
    // The labels are children of different images, yet they must batch together after the images
    // instead of splitting them.
    for (int i = 0; i < 40; ++i) Add<Text>("Label", {2, 2, 24, 24}, images[static_cast<size_t>(i)])->SetText("1");
    Step();
    EXPECT_EQ(Graphics::GetDrawCallCount(), 2);
}

TEST_F(CanvasTest, AnIdleScreenRebuildsAndAllocatesNothing) {
    auto* mask = Add<RectMask2D>("Mask", {0, 0, 1000, 700});
    std::vector<CountingImage*> images;
    for (int i = 0; i < 500; ++i) {
        images.push_back(Add<CountingImage>("Image", Cell(i), mask));
        Add<Text>("Label", {0, 0, 28, 28}, images.back())->SetText("Hi");
    }
    // Lets the first rebuilds and the pointer's arrival finish before counting starts.
    MouseMove({100, 100});
    Step(2);
    const testing::AllocationCounter allocations;
    Step(10);
    EXPECT_EQ(allocations.Count(), 0u);
    // At most one, since the mask is 1000 wide and the cells from x 1020 on lie outside it.
    for (const CountingImage* image : images) EXPECT_LE(image->meshes, 1);
}

}  // namespace
}  // namespace zorva::engine
