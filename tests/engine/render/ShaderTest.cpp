/*
 * Checks shaders from source text to pixels: parsing, keywords, uniforms, passes, blend state,
 * texture formats and the handling of errors. Most tests load or find a shader, put its material
 * on a quad and compare the colour after a Step. The parser test runs without an engine, since it
 * needs nothing but text.
 */
#include "tests/engine/render/RenderTest.h"

namespace zorva::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST_F(PixelTest, EveryBuiltInShaderCompiles) {
    for (const ShaderFile& file : BuiltInShaderFiles()) {
        const std::string name = ShaderSource::Parse(file.text).name;
        // A file without a name is not looked up; for it, parsing without an error is enough.
        EXPECT_TRUE(name.empty() || Shader::FindBuiltIn(name)->IsSupported()) << file.name;
    }
}

TEST_F(PixelTest, KeywordsGlobalsAndPassesReachTheShader) {
    Shader::Load(R"(#pragma name Test/Layers
#pragma keywords UNUSED GLOBAL_RED
#pragma float _Green 0.25
#pragma pass
#pragma pass
#pragma blend One One
uniform float _Green;
uniform vec4 _Weather;
#ifdef VERTEX
void main() { gl_Position = ObjectToClip(a_Position); }
#else
void main() {
    o_Color = vec4(0, _Green, 0, 1);
#ifdef GLOBAL_RED
    o_Color.r = _Weather.y;
#endif
}
#endif)");
    Material* material = NewMaterial("Test/Layers");
    AddQuad(material);
    Shader::Globals().SetVector("_Weather", {0, 0.5f, 0, 0});
    Step();
    // The first pass replaces the background and the second adds to it: 0.25 + 0.25 = 0.5 green.
    // The global vector has no effect yet, because the keyword is off.
    EXPECT_THAT(At(0, 0), LooksLike({0, 0.5f, 0}));

    material->EnableKeyword("GLOBAL_RED");
    material->SetFloat("_Green", 0.1f);
    // The clone is taken while the keyword is on and keeps it when the original switches it off.
    // It shows red 0.5 + 0.5 = 1, and both show green 0.1 + 0.1 = 0.2.
    AddQuad(material->Clone(), {3, 0, 0});
    material->DisableKeyword("GLOBAL_RED");
    Step();
    EXPECT_THAT(At(0, 0), LooksLike({0, 0.2f, 0}));
    EXPECT_THAT(At(3, 0), LooksLike({1, 0.2f, 0}));
}

TEST_F(PixelTest, AMaterialSetsTheStateThatItsShaderLeavesToIt) {
    Material* material = NewMaterial("Sprites/Default", Color::Red);
    // With a destination factor of One, the blue background stays in full and red is added, which
    // makes magenta.
    material->SetInt("_DstBlend", static_cast<int>(BlendFactor::One));
    material->SetInt("_ZWrite", 99);
    AddQuad(material);
    Step();
    EXPECT_THAT(At(0, 0), LooksLike(Color::Magenta));
}

TEST_F(PixelTest, ABrokenShaderIsReportedOnceAndDrawnInTheErrorColour) {
    Shader* shader = Shader::Load("#pragma name Test/Broken\nvoid main() { nonsense; }");
    AddQuad(NewMaterial("Test/Broken"));
    Step();
    // A second frame would bring a second report if errors were repeated.
    Step();
    EXPECT_FALSE(shader->IsSupported());
    EXPECT_THAT(At(0, 0), LooksLike(Color::Magenta));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Test/Broken")));
}

TEST_F(PixelTest, HalfFloatAndAlphaTexturesAreSampled) {
    Texture2D half(1, 1, TextureFormat::RGBAHalf);
    half.LoadRawTextureData(ByteArray{0, 0x44, 0, 0x40, 0, 0, 0, 0x3C});  // 4, 2, 0, 1
    Texture2D alpha(1, 1, TextureFormat::Alpha8);
    alpha.SetPixel(0, 0, {0, 0, 0, 0.5f});
    // The tint brings values above 1 back into range: 4 becomes 1 and 2 becomes 0.5. Had the
    // texture been clamped to 1, both would show as 0.25.
    Material* dimmed = NewMaterial("Unlit/Texture", {0.25f, 0.25f, 0.25f});
    dimmed->SetMainTexture(&half);
    AddQuad(dimmed);
    Material* veil = NewMaterial("Unlit/Transparent");
    veil->SetMainTexture(&alpha);
    AddQuad(veil, {3, 0, 0});
    Step();
    EXPECT_EQ(half.GetPixel(0, 0), Color(4, 2, 0, 1));
    EXPECT_THAT(At(0, 0), LooksLike({1, 0.5f, 0}));
    // The alpha texture counts as white with alpha 0.5, so half of it over blue gives (0.5, 0.5,
    // 1).
    EXPECT_THAT(At(3, 0), LooksLike({0.5f, 0.5f, 1}));
}

TEST(ShaderSourceTest, ABadDirectiveNamesItsLine) {
    for (const std::string line : {"#pragma blend One", "#pragma cull Sideways", "#pragma float _A x", "#pragma shiny",
                                   "#include \"Missing.glsl\""}) {
        EXPECT_THAT([&] { ShaderSource::Parse("\n" + line); }, ThrowsMessage<FormatError>(HasSubstr("line 2"))) << line;
    }
}

}  // namespace
}  // namespace zorva::engine
