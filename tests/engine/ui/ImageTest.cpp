/*
 * Checks the mesh that an image produces for each image type, by reading the vertices back from
 * its canvas renderer after a forced canvas update. Show() sets the type and a sprite cut from the
 * shared 64 x 32 texture, Quad() turns four vertices back into a rectangle and its source pixels,
 * and Covers() tests a point against the triangles. Further tests lower MeshBounds::maxVertices, a
 * value shared by the whole process, to see how meshes are cut short; they set it back to the
 * default at their end.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffects.h"
#include "engine/ui/mesh/MeshBuilder.h"
#include "tests/engine/support/UITest.h"

namespace zorva::engine {
namespace {

/// An image of 100 x 60 whose own space starts at its bottom-left corner, and a texture of 64 x 32.
class ImageTest : public testing::UITest {
protected:
    ImageTest() { image->GetRectTransform()->SetPivot(Vector2::Zero); }

    void Show(ImageType type, SpriteLayout layout) {
        image->SetImageType(type);
        image->SetSprite(NewAsset<Sprite>(texture, layout));
    }

    // The span looks into the renderer's own data, so copy what must outlast the next rebuild.
    std::span<const Vertex> Vertices() {
        Canvas::ForceUpdateCanvases();
        return image->GetCanvasRenderer()->GetVertices();
    }

    // Holds for meshes of four vertices per quad. Once an effect such as Outline has run, a quad
    // is six stream vertices per copy, and the tests then count vertices instead.
    size_t QuadCount() { return Vertices().size() / 4; }

    /// A quad's place, and its source in texture pixels.
    std::pair<Rect, Rect> Quad(size_t index) {
        // Vertices 0 and 2 of a quad are opposite corners, lower-left and upper-right. The texture
        // coordinates run from 0 to 1, so multiplying by the texture's size gives pixels.
        const Vertex min = At(Vertices(), static_cast<int64_t>(index * 4));
        const Vertex max = Vertices()[index * 4 + 2];
        return {{min.position.XY(), (max.position - min.position).XY()},
                {min.uv0.XY() * texture->GetSize(), (max.uv0 - min.uv0).XY() * texture->GetSize()}};
    }

    // A point counts as covered when it lies strictly to the right of all three edges of a
    // triangle. That is the inside of a clockwise triangle; points on an edge and triangles wound
    // the other way do not count.
    bool Covers(Vector2 point) {
        const auto vertices = Vertices();
        const auto indices = image->GetCanvasRenderer()->GetIndices();
        const auto isRightOf = [&](size_t from, size_t to) {
            const Vector3 start = vertices[indices[from]].position;
            return Vector3::Cross(vertices[indices[to]].position - start, Vector3(point) - start).z < 0;
        };
        for (size_t i = 0; i < indices.size(); i += 3) {
            if (isRightOf(i, i + 1) && isRightOf(i + 1, i + 2) && isRightOf(i + 2, i)) return true;
        }
        return false;
    }

    Image* image = Add<Image>("Image", {0, 0, 100, 60});
    Texture2D* texture = NewAsset<Texture2D>(64, 32);
};

TEST_F(ImageTest, SimpleImagesHonourPaddingAspectAndNativeSize) {
    Show(ImageType::Simple, {.textureRect = {8, 8, 16, 8}, .padding = {4, 2, 0, 10}});
    // The padding (left 4, bottom 2, right 0, top 10) makes the sprite 20 x 20 pixels. Stretched
    // to 100 x 60, the drawn part starts at 4/20 of the width, 20, and 2/20 of the height, 6, and
    // takes 16/20 and 8/20 of them: 80 x 24.
    EXPECT_EQ(Quad(0), std::pair(Rect(20, 6, 80, 24), Rect(8, 8, 16, 8)));
    image->SetPreserveAspect(true);
    // The square sprite now fits as 60 x 60 at the pivot, so x starts at 4/20 of 60 = 12 and the
    // width is 48.
    EXPECT_EQ(Quad(0).first, Rect(12, 6, 48, 24));
    image->SetUseSpriteMesh(true);
    EXPECT_EQ(Vertices()[0].position, Vector3(12, 6, 0));

    canvas->SetReferencePixelsPerUnit(200);
    image->SetNativeSize();
    // The native size includes the padding: 20 pixels at a reference of 200 per unit, against 100
    // for the sprite, give 40.
    EXPECT_EQ(image->GetRectTransform()->GetSizeDelta(), Vector2(40, 40));
}

TEST_F(ImageTest, SlicesKeepTheirBordersUntilTheseWouldOverlap) {
    Show(ImageType::Sliced, {.textureRect = {0, 0, 32, 32}, .border = {4, 8, 12, 16}});
    ASSERT_EQ(QuadCount(), 9u);
    EXPECT_EQ(Quad(0), std::pair(Rect(0, 0, 4, 8), Rect(0, 0, 4, 8)));
    // The borders are left, bottom, right, top. The centre gets what they leave: 100 - 4 - 12 = 84
    // by 60 - 8 - 16 = 36, from 16 x 8 source pixels.
    EXPECT_EQ(Quad(4), std::pair(Rect(4, 8, 84, 36), Rect(4, 8, 16, 8)));
    image->GetRectTransform()->SetSizeDelta({8, 60});
    // The side borders need 4 + 12 = 16 but have 8, so both are halved to 2 and 6, while their
    // source stays whole. The vertical ones, 24 of 60, keep their size.
    EXPECT_EQ(Quad(8), std::pair(Rect(2, 44, 6, 16), Rect(20, 16, 12, 16)));
    image->SetFillCenter(false);
    // The centre quad has no width here but was still counted among the nine.
    EXPECT_EQ(QuadCount(), 8u);
    Show(ImageType::Sliced, {.textureRect = {0, 0, 32, 32}});
    // Without borders there is nothing to slice, and the sprite is one plain quad even though the
    // centre is still set not to be filled.
    EXPECT_EQ(QuadCount(), 1u);
}

TEST_F(ImageTest, TilesAreCutAtTheEdgeOrLeftToARepeatingTexture) {
    Show(ImageType::Tiled, {.textureRect = {0, 0, 32, 32}});
    // 100 / 32 needs 4 columns and 60 / 32 needs 2 rows; the last tile is cut to 4 x 28 in place
    // and source alike.
    ASSERT_EQ(QuadCount(), 8u);
    EXPECT_EQ(Quad(7), std::pair(Rect(96, 32, 4, 28), Rect(0, 0, 4, 28)));

    Show(ImageType::Tiled, {.textureRect = {0, 0, 32, 32}, .border = {6, 6, 6, 6}});
    // Between the borders 88 x 48 is left for tiles of 20 x 20: 5 columns and 3 rows, plus a
    // border row or column on each side, make 7 x 5.
    EXPECT_EQ(QuadCount(), 7u * 5);
    image->SetFillCenter(false);
    EXPECT_EQ(QuadCount(), 7u * 5 - 5 * 3);

    texture->wrapMode = TextureWrapMode::Repeat;
    image->SetFillCenter(true);
    // The sprite now fills the whole repeating texture and has no border, so one quad can do the
    // tiling with source coordinates that run past the texture's edge.
    Show(ImageType::Tiled, {.textureRect = {0, 0, 64, 32}});
    EXPECT_EQ(Quad(0), std::pair(Rect(0, 0, 100, 60), Rect(0, 0, 100, 60)));
}

TEST_F(ImageTest, TooManyTilesAreReportedAndEnlarged) {
    for (const Vector4 border : {Vector4::Zero, Vector4::One}) {
        Show(ImageType::Tiled, {.textureRect = {0, 0, 3, 3}, .border = border});
        // A 3 x 3 sprite on 1000 x 1000 would take 334 x 334 = 111,556 tiles. The last size asks
        // for a count that fits no 64-bit integer.
        for (const Vector2 size : {Vector2(1000, 1000), Vector2(1e9f, 3), Vector2(3, 1e30f)}) {
            image->GetRectTransform()->SetSizeDelta(size);
            EXPECT_THAT(QuadCount(), ::testing::AllOf(::testing::Gt(1000u), ::testing::Lt(50'000u)));
            EXPECT_THAT(TakeErrors(),
                        ::testing::ElementsAre(::testing::HasSubstr("Too many sprite tiles on Image \"Image\"")));
        }
        // Empty, infinite and NaN sizes have no usable tile count and must still give a small
        // mesh.
        for (const Vector2 size : {Vector2::Zero, Vector2(math::Infinity, 5), Vector2(NAN, 5)}) {
            image->GetRectTransform()->SetSizeDelta(size);
            EXPECT_LT(QuadCount(), 20u);
        }
    }
}

TEST_F(ImageTest, StraightFillsCutPictureAndSourceAlike) {
    Show(ImageType::Filled, {.textureRect = {0, 0, 32, 32}});
    image->SetFillAmount(0.25f);
    image->SetFillMethod(FillMethod::Horizontal);
    EXPECT_EQ(Quad(0), std::pair(Rect(0, 0, 25, 60), Rect(0, 0, 8, 32)));
    image->SetFillMethod(FillMethod::Vertical);
    image->SetFillOrigin(1);
    // Origin 1 fills from the top: a quarter of 60 is 15, so the quad starts at 45, and its source
    // at 24 of 32.
    EXPECT_EQ(Quad(0), std::pair(Rect(0, 45, 100, 15), Rect(0, 24, 32, 8)));
    image->SetFillAmount(0.0005f);
    // An amount this small counts as empty, so no sliver of a quad is left.
    EXPECT_EQ(QuadCount(), 0u);
}

TEST_F(ImageTest, RadialFillsSweepFromTheirOrigin) {
    // The hand's fixed end in the unit square, and its bearing from north before a clockwise sweep.
    struct Sweep {
        FillMethod method;
        int origin;
        Vector2 center;
        float start;
        float degrees;
    };
    const Sweep sweeps[] = {
        {FillMethod::Radial90, 0, {0, 0}, 0, 90},           {FillMethod::Radial90, 2, {1, 1}, 180, 90},
        {FillMethod::Radial180, 0, {0.5f, 0}, 270, 180},    {FillMethod::Radial180, 1, {0, 0.5f}, 0, 180},
        {FillMethod::Radial180, 2, {0.5f, 1}, 90, 180},     {FillMethod::Radial180, 3, {1, 0.5f}, 180, 180},
        {FillMethod::Radial360, 0, {0.5f, 0.5f}, 180, 360}, {FillMethod::Radial360, 1, {0.5f, 0.5f}, 90, 360},
        {FillMethod::Radial360, 2, {0.5f, 0.5f}, 0, 360},
    };
    Show(ImageType::Filled, {.textureRect = {0, 0, 32, 32}});
    for (const Sweep& sweep : sweeps) {
        image->SetFillMethod(sweep.method);
        image->SetFillOrigin(sweep.origin);
        // Goes 70 % of the way to the farther side on each axis, which keeps the sampled points
        // inside the image and away from the hand's fixed end.
        const Vector2 reach = Vector2::Max(sweep.center, Vector2::One - sweep.center) * 0.7f;
        // Tells whether the image is painted at a given share of the sweep, following the current
        // direction. For Radial90 from origin 0, a share of 0.3 is a bearing of 27 degrees
        // clockwise and 90 x 0.7 = 63 degrees the other way. The bearing is taken in the unit
        // square and then stretched to 100 x 60.
        const auto coversShare = [&](float share) {
            const float bearing =
                (sweep.start + sweep.degrees * (image->GetFillClockwise() ? share : 1 - share)) * math::Deg2Rad;
            return Covers((sweep.center + Vector2(std::sin(bearing), std::cos(bearing)) * reach) * Vector2(100, 60));
        };
        for (const bool clockwise : {true, false}) {
            for (const float amount : {0.3f, 0.7f}) {
                SCOPED_TRACE(fmt::format("{} degrees from {}, {} {}", sweep.degrees, sweep.origin, amount, clockwise));
                image->SetFillClockwise(clockwise);
                image->SetFillAmount(amount);
                // Samples just after the start and just short of the amount must be painted, and
                // those just past it and near the end must not.
                EXPECT_TRUE(coversShare(0.02f) && coversShare(amount - 0.01f));
                EXPECT_FALSE(coversShare(amount + 0.01f) || coversShare(0.98f));
            }
        }
    }
}

TEST_F(ImageTest, AnOutlineAddsFourCopiesBehindUntilItIsDisabled) {
    image->SetColor({1, 1, 1, 0.5f});
    auto* outline = image->GetGameObject()->AddComponent<Outline>();
    outline->SetEffectDistance({2, -3});
    // The quad becomes 6 stream vertices, times four shifted copies and the original: 30.
    ASSERT_EQ(Vertices().size(), 30u);
    EXPECT_EQ(Vertices()[0].position, Vector3(2, -3, 0));
    // 64 is about a quarter of 255, the outline's alpha multiplied by the image's own 0.5.
    EXPECT_TRUE(Vertices()[0].color == Color32(0, 0, 0, 64));
    // The original comes last, so it is drawn over its copies.
    EXPECT_EQ(Vertices()[24].position, Vector3::Zero);
    outline->SetEnabled(false);
    EXPECT_EQ(Vertices().size(), 4u);
}

TEST(MeshBuilderTest, RefusesATriangleOfMissingVertices) {
    MeshBuilder mesh;
    mesh.AddQuad(Vector2::Zero, Vector2::One, Color::White);
    EXPECT_THROW(mesh.AddTriangle(0, 1, 4), IndexError);
    // The refused triangle leaves none of its indices behind; the 6 are the quad's.
    EXPECT_EQ(mesh.GetIndexCount(), 6);
}

TEST(MeshBuilderTest, EveryWayOfAddingStopsAtTheBoundInWholeShapes) {
    // With room for 10 vertices, two quads take 8 and a third would need 12, while loose triangles
    // reach 9. Hence the range from 8 to 10 below.
    MeshBounds::maxVertices = 10;
    MeshBuilder quad;
    quad.AddQuad(Vector2::Zero, Vector2::One, Color::White);
    std::vector<Vertex> stream;
    quad.GetTriangleStream(stream);
    const std::pair<const char*, std::function<void(MeshBuilder&)>> ways[] = {
        {"quads", [](MeshBuilder& mesh) { mesh.AddQuad(Vector2::Zero, Vector2::One, Color::White); }},
        {"a stream", [&](MeshBuilder& mesh) { mesh.AddTriangleStream(stream); }},
        {"another builder", [&](MeshBuilder& mesh) { mesh.Append(quad); }},
        {"vertices and triangles",
         [](MeshBuilder& mesh) {
             const int first = mesh.GetVertexCount();
             for (int i = 0; i < 3; ++i) mesh.AddVertex({});
             mesh.AddTriangle(first, first + 1, first + 2);
         }},
    };
    for (const auto& [way, add] : ways) {
        MeshBuilder mesh;
        for (int i = 0; i < 5; ++i) add(mesh);
        EXPECT_LE(mesh.GetVertexCount(), 10) << way;
        EXPECT_GE(mesh.GetVertexCount(), 8) << way;
        EXPECT_EQ(mesh.GetIndexCount() % 3, 0) << way;
        EXPECT_TRUE(std::ranges::all_of(mesh.GetIndices(), [&](uint32_t index) { return index < 10; })) << way;
        EXPECT_TRUE(mesh.TakeCut()) << way;
        // TakeCut() clears the mark as it reports it.
        EXPECT_FALSE(mesh.TakeCut()) << way;
    }
    // The bound outlives this test, so it has to be put back. The checks above are EXPECTs, which
    // let the test run on to this line after a failure.
    MeshBounds::maxVertices = MeshBounds::DefaultMaxVertices;
}

TEST_F(ImageTest, AFillSweptPastTheMeshBoundKeepsTheSectorsItDraws) {
    Show(ImageType::Filled, {.textureRect = {0, 0, 32, 32}});
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillAmount(0.6f);
    const std::vector<Vertex> whole(Vertices().begin(), Vertices().end());
    ASSERT_GT(whole.size(), 8u);
    MeshBounds::maxVertices = 6;
    // Changing the bound does not mark the image as changed, so the rebuild has to be asked for.
    image->SetVerticesDirty();
    const std::span cut = Vertices();
    ASSERT_EQ(cut.size(), 4u);
    // A bound of 6 has room for one whole quad, and it must be the first sector of the full sweep.
    for (size_t i = 0; i < cut.size(); ++i) EXPECT_EQ(cut[i].position, whole[i].position) << i;
    MeshBounds::maxVertices = MeshBounds::DefaultMaxVertices;
}

TEST_F(ImageTest, PastTheMeshBoundATiledImageDrawsItsFirstTilesWithTheirOutline) {
    Show(ImageType::Tiled, {.textureRect = {0, 0, 10, 10}});
    const size_t tiles = QuadCount();
    ASSERT_GT(tiles, 20u);
    image->GetGameObject()->AddComponent<Outline>();
    MeshBounds::maxVertices = 300;
    // Ten tiles are 60 stream vertices, each in five copies.
    EXPECT_EQ(Vertices().size(), 300u);
    // The last vertex is the image's own white, not the outline's colour, so the cut tiles still
    // lie on top of their copies.
    EXPECT_TRUE(Vertices().back().color == Color32(255, 255, 255));
    MeshBounds::maxVertices = MeshBounds::DefaultMaxVertices;
    image->SetVerticesDirty();
    EXPECT_EQ(Vertices().size(), tiles * 6 * 5);
    EXPECT_TRUE(WasLogged("mesh of \"Image\" is drawn only up to 300 vertices"));
}

}  // namespace
}  // namespace zorva::engine
