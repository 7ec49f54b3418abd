/*
 * Checks the mesh effects for text by running them on hand-made glyph quads and comparing
 * positions, colours and UVs. The quads have regular places and UV ranges, so each expected value
 * can be worked out from a glyph's index. Some effects turn the four shared vertices of a quad
 * into six separate ones, which is why the counts and index ranges below go in steps of 6. The
 * outline also depends on a static width rate taken from the screen size.
 */
#include <cmath>

#include "engine/device/Screen.h"
#include "tests/engine/support/UITest.h"
#include "ui/widgets/graphics/Effect.h"
#include "ui/widgets/graphics/UGUIFontGradient.h"

namespace zorva::ui {

namespace {

using namespace engine;

/// Glyph i covers x = 20i..20i + 10 and y = 0..20, and u = 0.25i..0.25i + 0.125 and v = 0.5..0.75.
MeshBuilder Glyphs(int count, uint8_t alpha = 255) {
    MeshBuilder mesh;
    for (float i = 0; i < count; ++i) {
        const auto corner = [&](float x, float y) {
            return MakeUIVertex({20 * i + 10 * x, 20 * y}, {9, 9, 9, alpha},
                                {0.25f * i + 0.125f * x, 0.5f + 0.25f * y});
        };
        // The corners run from top left clockwise.
        mesh.AddQuad(std::array{corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)});
    }
    return mesh;
}

class EffectTest : public testing::UITest {
protected:
    // The rate is static and would otherwise carry over into later tests.
    ~EffectTest() override { OutlineEx::WIDTH_RATE = 1; }
};

TEST_F(EffectTest, ShadowsTakeTheGlyphsPlacesAndTheGlyphsFollow) {
    MeshBuilder mesh = Glyphs(4, 100);
    // Starting at vertex 12 skips the first two glyphs. Four glyphs make 24 vertices, and shadows
    // for the last two add 12, hence 36.
    Effect::Shadow(mesh, 12, Color32(1, 2, 3, 128), {2, -3});
    const auto vertices = mesh.GetVertices();
    ASSERT_EQ(vertices.size(), 36);
    EXPECT_EQ(vertices[11].color, Color32(9, 9, 9, 100));
    for (int i = 12; i < 24; ++i) {
        const float u = i < 18 ? 0.5f : 0.75f;
        EXPECT_EQ(vertices[i].position, vertices[i + 12].position + Vector3(2, -3, 0));
        // The shadow's alpha is multiplied by the glyph's: 128 x 100 / 255 is about 50.
        EXPECT_EQ(vertices[i].color, Color32(1, 2, 3, 50));
        // uv1 holds the UV bounds of the glyph, as minimum and then maximum; vertices 12 to 17
        // belong to glyph 2 and the next six to glyph 3.
        EXPECT_TRUE(vertices[i].uv1 == Vector4(u, 0.5f, u + 0.125f, 0.75f)) << i;
        EXPECT_EQ(vertices[i + 12].color, Color32(9, 9, 9, 100));
    }
}

TEST_F(EffectTest, AnOutlineEnlargesTheQuadAndItsUvsAlike) {
    Screen::Reset(2668, 2000);
    OutlineEx::UpdateOutlineWidthRate();
    MeshBuilder mesh = Glyphs(1);
    // Only the x of the distance counts; the 99 has no effect.
    Effect::Outline(mesh, 0, Color::Red, {2, 99}, 0.5f);  // 2 x 0.5 x 2 units.
    for (const Vertex& vertex : mesh.GetVertices()) {
        const bool isRight = vertex.position.x > 5;
        const bool isTop = vertex.position.y > 10;
        EXPECT_EQ(vertex.position, Vector3(isRight ? 12 : -2, isTop ? 22 : -2, 0));
        // One unit is 0.125 / 10 = 0.0125 in u and 0.25 / 20 = 0.0125 in v, so 2 units widen the
        // range by 0.025 on each side. The glyph thus keeps its size within the larger quad. The
        // third component carries the width.
        EXPECT_TRUE(vertex.uv0 == Vector4(isRight ? 0.15f : -0.025f, isTop ? 0.775f : 0.475f, 2, 0));
        EXPECT_TRUE(vertex.uv1 == Vector4(0, 0.5f, 0.125f, 0.75f));
        EXPECT_TRUE(vertex.uv2 == Vector4(1, 0, 0, 1));
    }

    mesh = Glyphs(1);
    Effect::Outline(mesh, 0, Color::Red, {0, 0}, 1);
    // A zero distance leaves no outline colour in the vertices.
    EXPECT_TRUE(mesh.GetVertices()[0].uv2 == Vector4::Zero);

    Screen::Reset(2340, 1080);
    OutlineEx::UpdateOutlineWidthRate();
    // The smaller ratio decides: 1080 / 750 = 1.44 here, and 2668 / 1334 = 2 above.
    EXPECT_FLOAT_EQ(OutlineEx::WIDTH_RATE, 1.44f);
}

// The quad has neither width nor height, so a UV step per unit or a position between top and
// bottom would mean dividing by zero.
TEST_F(EffectTest, AnEmptyQuadKeepsItsUvsAndTakesTheTopColour) {
    MeshBuilder mesh;
    mesh.AddQuad({5, 5}, {5, 5}, Color::White, {0.5f, 0.5f}, {0.5f, 0.5f});
    Effect::Outline(mesh, 0, Color::Red, {1, 1}, 1);
    auto* gradient = Add<UGUIFontGradient>("Gradient", {});
    gradient->topColor = Color::Blue;
    gradient->ModifyMesh(mesh);
    for (const Vertex& vertex : mesh.GetVertices()) {
        EXPECT_EQ(vertex.uv0.XY(), Vector2(0.5f, 0.5f));
        EXPECT_EQ(vertex.color, Color32(Color::Blue));
    }
}

TEST_F(EffectTest, GradientsColourTopsAndBottoms) {
    const auto expected = [](const Vertex& vertex) {
        return Color32(vertex.position.y > 0 ? Color::Red : Color::Blue);
    };
    MeshBuilder mesh = Glyphs(2);
    Effect::Gradient(mesh, Color::Red, Color::Blue);
    EXPECT_EQ(mesh.GetVertexCount(), 8);
    // Eight vertices and twelve indices show that this gradient recolours the quads without
    // splitting them.
    EXPECT_EQ(mesh.GetIndexCount(), 12);
    for (const Vertex& vertex : mesh.GetVertices()) EXPECT_EQ(vertex.color, expected(vertex));

    auto* gradient = Add<UGUIFontGradient>("Gradient", {});
    gradient->topColor = Color::Red;
    gradient->bottomColor = Color::Blue;
    // Three glyphs make 18 vertices. Groups of 6 colour them all; a group of 12 fits once and
    // leaves the last 6 as they were; a group size of 0 colours nothing.
    for (const auto& [group, coloured] : {std::pair(6, 18), {12, 12}, {0, 0}}) {
        // The effect changes the mesh in place, so each round needs a fresh one.
        mesh = Glyphs(3);
        gradient->m_Everyword = group;
        gradient->ModifyMesh(mesh);
        for (int i = 0; const Vertex& vertex : mesh.GetVertices())
            EXPECT_EQ(vertex.color, i++ < coloured ? expected(vertex) : Color32(9, 9, 9));
    }
}

}  // namespace

}  // namespace zorva::ui
