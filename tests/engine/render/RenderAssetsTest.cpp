/*
 * Checks meshes, sprites and materials built in code, and then the same kinds of assets loaded
 * from files that a test writes. The importer tests write a resource together with the files it
 * refers to, load it by its name without the extension, and look at the objects, the pixels or the
 * reported errors. A 2 x 2 picture of four colours serves as the image, so a single texel tells
 * which part was used.
 */
#include <cmath>

#include "base/Type.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderTest.h"

namespace zorva::engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(RenderTest, AMeshNeverPointsPastItsVertices) {
    Mesh mesh;
    const Vector3 corners[] = {{0, 0, 0}, {0, 2, 0}, {4, 0, 0}};
    mesh.SetPositions(corners);
    // Three vertices allow the indices 0 to 2, and the count of indices must be a multiple of
    // three.
    EXPECT_THROW(mesh.SetTriangles(std::array{0, 1, 3}), IndexError);
    EXPECT_THROW(mesh.SetTriangles(std::array{0, 1, -1}), IndexError);
    EXPECT_THROW(mesh.SetTriangles(std::array{0, 1}), ArgumentError);
    mesh.SetTriangles(std::array{0, 1, 2});
    // The triangles still use vertex 2, so cutting the positions down to two is refused and the
    // three stay, as the bounds below show.
    EXPECT_THROW(mesh.SetPositions(std::span(corners).first(2)), IndexError);
    EXPECT_THROW(mesh.SetUVs(0, std::array{Vector2::One}), ArgumentError);

    EXPECT_EQ(mesh.GetBounds(), Bounds({2, 1, 0}, {4, 2, 0}));
    EXPECT_TRUE(mesh.GetNormals().empty());
    mesh.RecalculateNormals();
    // The corners run clockwise as seen from -z, so the face looks back.
    EXPECT_THAT(mesh.GetNormals(), ElementsAre(Vector3::Back, Vector3::Back, Vector3::Back));
}

TEST_F(RenderTest, ATrimmedSpriteKeepsTheMeasuresOfItsUntrimmedPicture) {
    Texture2D texture(100, 50);
    const Sprite sprite(&texture, {.textureRect = {10, 20, 40, 20},
                                   .pivot = {0.5f, 0},
                                   .pixelsPerUnit = 10,
                                   .border = {12, 1, 8, 5},
                                   .padding = {2, 4, 8, 0}});
    // The padding is added round the trimmed part: 10 - 2, 20 - 4, 40 + 2 + 8 and 20 + 4 + 0.
    EXPECT_EQ(sprite.GetRect(), Rect(8, 16, 50, 24));
    EXPECT_EQ(sprite.GetPivot(), Vector2(25, 0));
    EXPECT_EQ(sprite.GetOuterUV(), Vector4(0.1f, 0.4f, 0.5f, 0.8f));
    // Borders count from the untrimmed edges: the left is 8 + 12 = 20 of 100. The bottom would be
    // 16 + 1 = 17, which is outside the trimmed part, so it stops at 20 of 50.
    EXPECT_EQ(sprite.GetInnerUV(), Vector4(0.2f, 0.4f, 0.5f, 0.7f));
    // Measured from the pivot in units: (2 - 25) / 10 and 4 / 10.
    EXPECT_EQ(sprite.GetVertices()[0], Vector2(-2.3f, 0.4f));
    EXPECT_EQ(sprite.GetVertices()[2], Vector2(1.7f, 2.4f));
    // 90 + 11 is one pixel past the width of 100.
    EXPECT_THROW(Sprite(&texture, {.textureRect = {90, 0, 11, 1}}), ArgumentError);
    EXPECT_THROW(Sprite(&texture, {.textureRect = {NAN, 0, 1, 1}}), ArgumentError);
}

TEST_F(RenderTest, ScriptsNameAPropertyByTextOrByNumber) {
    const Type& type = TypeOf<Material>();
    const Value material = type.Invoke({}, "new", {Shader::Find("Unlit/Texture")});
    type.Invoke(material, "SetFloat", {"_FillPhase", 0.5});
    // Made from a material instead of a shader, so it has to bring the value set above with it.
    const Value copy = type.Invoke({}, "new", {material});
    EXPECT_EQ(type.Invoke(copy, "GetFloat", {Shader::PropertyToID("_FillPhase")}), Value(0.5f));
    EXPECT_EQ(type.Invoke(copy, "HasProperty", {"_ClipRect"}), Value(false));
}

class ImporterTest : public PixelTest {
protected:
    static std::string Picture() { return std::string(AsText(NewFourColors()->EncodeToPNG())); }
};

TEST_F(ImporterTest, ASheetGivesItsTextureAndItsSprites) {
    WriteResource("Sheet.png", Picture());
    // The settings lie in a file next to the picture, with its full name and .import added.
    WriteResource("Sheet.png.import", R"({"pixelsPerUnit": 4, "wrapMode": "Repeat", "sprites": {
        "low": {"rect": [0, 0, 2, 1], "border": [1, 0, 0, 0]}, "high": {"rect": [0, 1, 2, 1], "pivot": [0, 1]}}})");
    const std::vector<EngineObject*> assets = Resources::LoadAll("Sheet");
    // The texture comes first and then the sprites in the order they are listed.
    ASSERT_EQ(assets.size(), 3u);
    auto* high = CheckedCast<Sprite>(assets[2]);
    EXPECT_EQ(high->GetName(), "high");
    // The pivot is the top left corner, so the bottom lies one pixel below it, at 4 pixels to the
    // unit.
    EXPECT_EQ(high->GetVertices()[0], Vector2(0, -0.25f));
    EXPECT_EQ(high->GetTexture(), assets[0]);
    EXPECT_EQ(high->GetTexture()->wrapMode, TextureWrapMode::Repeat);
    EXPECT_EQ(high->GetTexture()->GetPixel(1, 0), Color::Green);
}

TEST_F(ImporterTest, ATemplateBringsItsMeshMaterialShaderAndImage) {
    WriteResource("Skin.png", Picture());
    // Without blending, the texels keep their pure colours for the checks below.
    WriteResource("Skin.png.import", R"({"filterMode": "Point"})");
    WriteResource("Skin.glsl", "#pragma name Test/Skin\n#include \"TexturedSurface.glsl\"");
    WriteResource("Skin.mat",
                  R"({"shader": "./Skin.glsl", "properties": {"_MainTex": "./Skin.png", "_Color": [0.5, 1, 1]}})");
    WriteResource(
        "Wedge.mesh",
        R"({"vertices": [[-4, -4, 0], [-4, 4, 0], [4, -4, 0]], "uv": [[0, 0], [0, 1], [1, 0]], "triangles": [0, 1, 2]})");
    WriteResource("Model.prefab", R"({"components": [{"type": "Engine.MeshFilter", "sharedMesh": "./Wedge.mesh"},
        {"type": "Engine.MeshRenderer", "sharedMaterials": ["./Skin.mat"]}]})");
    Instantiate(Resources::Load<GameObject>("Model"));
    Step();
    // The lower left texel is red, and the material's colour halves it. The green one has no red
    // to lose.
    EXPECT_THAT(At(-3, -3), LooksLike({0.5f, 0, 0}));
    EXPECT_THAT(At(1, -3), LooksLike(Color::Green));
    // Outside the triangle's slanted edge, although a full quad would cover it.
    EXPECT_THAT(At(1, 1), LooksLike(Color::Blue));
}

TEST_F(ImporterTest, AMalformedFileIsAnErrorThatNamesIt) {
    std::string huge = Picture();
    huge[17] = 0x7F;  // In the header's width.
    // A comment, the header of a frame of 65000 x 65000 pixels, and the start of a scan.
    constexpr char hugeJpeg[] =
        "\xFF\xD8\xFF\xFE\0\4\xFF\xC0"
        "\xFF\xC0\0\x0B\x08\xFD\xE8\xFD\xE8\1\1\x11\0"
        "\xFF\xDA\0\x08\1\1\0\0\x3F\0\xFF\xD9";
    // The JPEG contains zero bytes, so it is passed with its length, less the closing zero of the
    // literal.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"a.png", "GIF89a", "neither PNG nor JPEG"},
        {"b.png", Picture().substr(0, 50), "damaged"},
        {"c.png", huge, "too large"},
        {"d.mesh", R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})", "triangles"},
        {"e.mesh", R"({"vertices": [[0, 0]]})", "too few"},
        {"f.mat", R"({"shader": "builtin:Nothing"})", "Nothing"},
        {"g.mat", R"({"shader": "builtin:Unlit/Texture", "properties": {"_Colour": 1}})", "_Colour"},
        {"h.glsl", "void main() {}", "#pragma name"},
        {"i.rendertexture", R"({"width": 0, "height": 4})", "0 x 4"},
        {"j.jpg", std::string(hugeJpeg, sizeof hugeJpeg - 1), "too large: 65000 x 65000"},
    };
    for (const auto& [file, content, complaint] : cases) {
        WriteResource(file, content);
        // The first letter is the name without its extension. Each case has its own, so files
        // written earlier are not picked up.
        EXPECT_EQ(Resources::Load(file.substr(0, 1)), nullptr);
        // One error for each file, which must hold both the file's name and the complaint.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace zorva::engine
