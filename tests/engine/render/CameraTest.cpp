/*
 * Checks cameras by coordinates and by the pixels they draw. The fixture's camera starts
 * orthographic at z = -10 and shows 20 x 10 units on 200 x 100 pixels, so one unit is 10 pixels
 * and the world's origin is at pixel 100,50. Pixel tests change cameras or materials, run a frame
 * with Step and read colours at world positions, with blue as the background. Render textures are
 * followed through handles, which turn false once their object is destroyed.
 */
#include "engine/render/Graphics.h"
#include "tests/engine/render/RenderTest.h"

namespace zorva::engine {
namespace {

MATCHER_P(IsAbout, wanted, "") {
    return Vector3::Distance(arg, wanted) < 2e-3f;
}

TEST_F(RenderTest, PointsAndRaysGoBetweenWorldAndScreen) {
    EXPECT_THAT(camera->WorldToScreenPoint({2, -1, 5}), IsAbout(Vector3(120, 40, 15)));
    // The ray starts on the near plane, 0.3 in front of the camera, at the top left corner of the
    // view.
    EXPECT_THAT(camera->ScreenPointToRay({0, 100, 0}).origin, IsAbout(Vector3(-10, 5, -9.7f)));

    camera->orthographic = false;
    camera->fieldOfView = 90;
    camera->GetTransform()->SetPositionAndRotation({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    // The scale must not count: the results below are those of an unscaled camera.
    camera->GetTransform()->SetLocalScale({3, 3, 3});
    // Looking down from 10 up, the view reaches 20 sideways and 10 along z. So x = 10 is halfway
    // to the right edge, and z = 10 is the top edge.
    EXPECT_THAT(camera->WorldToScreenPoint({10, 0, 10}), IsAbout(Vector3(150, 100, 10)));
    EXPECT_THAT(camera->ScreenToWorldPoint({150, 100, 10}), IsAbout(Vector3(10, 0, 10)));
    EXPECT_THAT(camera->ScreenPointToRay({150, 50, 0}).direction, IsAbout(Vector3(1, -1, 0).Normalized()));

    // The right half is 100 x 100 pixels, so the view is now as wide as it is high and x = 10
    // falls on its edge at 200.
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_THAT(camera->WorldToScreenPoint({10, 0, 0}), IsAbout(Vector3(200, 50, 10)));
}

TEST_F(PixelTest, AMirroredProjectionMirrorsThePictureAndThePicking) {
    AddQuad(NewMaterial("Sprites/Default", Color::Red), {3, 0, 0});
    camera->SetProjectionMatrix(camera->GetProjectionMatrix() * Matrix4x4::Scale({-1, 1, 1}));
    Step();
    EXPECT_THAT(At(-3, 0), LooksLike(Color::Red));
    // Pixel 70 is x = -3 without the mirror, so picking has to use the set projection too.
    EXPECT_THAT(camera->ScreenToWorldPoint({70, 50, 10}), IsAbout(Vector3(3, 0, 0)));
}

TEST_F(PixelTest, CamerasStackByDepthWithTheirOwnMaskClearModeAndViewport) {
    AddQuad(NewMaterial("Unlit/Texture", Color::Red), {0, 0, -5});
    AddQuad(NewMaterial("Unlit/Texture", Color::Green), {1, 0, 5})->GetGameObject()->SetLayer(layers::UI);
    camera->cullingMask = layers::Mask(layers::UI);
    camera->clearFlags = CameraClearFlags::Depth;
    Camera* below = AddCamera();
    below->depth = -1;
    below->cullingMask = layers::Mask(layers::Default);
    Step();
    // The green quad is farther away than the red one. It shows on top only because the second
    // camera clears the depth that the first one left.
    EXPECT_THAT(At(-0.5f, 0), LooksLike(Color::Red));
    EXPECT_THAT(At(0.5f, 0), LooksLike(Color::Green));

    camera->clearFlags = CameraClearFlags::Nothing;
    Step();
    // With nothing cleared the old depth stays, and the nearer red hides the green.
    EXPECT_THAT(At(0.5f, 0), LooksLike(Color::Red));

    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::White;
    // The last quarter starts at pixel 150, which is x = 5. Left of it the lower camera's blue
    // remains.
    camera->rect = {0.75f, 0, 0.25f, 1};
    Step();
    EXPECT_THAT(At(4.5f, 4), LooksLike(Color::Blue));
    EXPECT_THAT(At(5.5f, 4), LooksLike(Color::White));
}

TEST_F(PixelTest, ACameraDrawsIntoATextureThatAnotherShows) {
    // Centred at the top edge of the offstage view, which reaches from -1 to 1, so it fills the
    // upper half. At x = 100 the main camera cannot see it.
    AddQuad(NewMaterial("Unlit/Texture", Color::Red), {100, 1, 0});
    Camera* offstage = AddCamera();
    offstage->GetTransform()->Translate({100, 0, 0});
    offstage->orthographicSize = 1;
    offstage->backgroundColor = Color::Green;
    offstage->targetTexture = RenderTexture::GetTemporary(16, 16);
    // Disabled, so that only the explicit Render draws it.
    offstage->SetEnabled(false);
    offstage->Render();

    Material* monitor = NewMaterial("Unlit/Texture");
    monitor->SetMainTexture(offstage->targetTexture.get());
    AddQuad(monitor);
    Step();
    EXPECT_THAT(At(0, 0.5f), LooksLike(Color::Red));
    EXPECT_THAT(At(0, -0.5f), LooksLike(Color::Green));
}

// Pass 0 moves the channels round, so red becomes green, green blue and blue red. Pass 1 halves
// the red. There is no pass 2.
constexpr std::string_view ChannelShader = R"(#pragma name Test/Channels
#include "ImageEffect.glsl"
#pragma pass
#pragma pass
#ifdef FRAGMENT
void main() {
    vec4 texel = texture(_MainTex, uv);
    o_Color = PASS == 0 ? texel.brga : vec4(texel.rgb * vec3(0.5, 1, 1), 1);
}
#endif)";

struct PassEffect : Behaviour, ImageEffect {
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        // Kept so that a test can read, after the frame, the picture this effect was given.
        lastSource = source;
        Graphics::Blit(source, destination, &material, pass);
    }

    Material material{Shader::Load(ChannelShader)};
    int pass = 0;
    Handle<RenderTexture> lastSource;
};

TEST_F(PixelTest, ImageEffectsRunInOrderAndAFailingOnePassesThePictureOn) {
    AddQuad(NewMaterial("Unlit/Texture", Color::Red), {0, 3, 0});
    auto* rotate = camera->GetGameObject()->AddComponent<PassEffect>();
    auto* halveRed = camera->GetGameObject()->AddComponent<PassEffect>();
    halveRed->pass = 1;
    Step();
    // The blue background is first turned to red and then halved. In the opposite order there
    // would be no red to halve, and the result would be full red.
    EXPECT_THAT(At(0, -3), LooksLike({0.5f, 0, 0}));
    EXPECT_THAT(At(0, 3), LooksLike(Color::Green));
    EXPECT_THAT(screen.Pixel(rotate->lastSource.get(), 0, 0), LooksLike(Color::Blue));

    // This pass does not exist, so the effect fails with one error and its input, the rotated
    // picture, goes on unchanged.
    halveRed->pass = 2;
    Step();
    EXPECT_THAT(At(0, -3), LooksLike(Color::Red));
    EXPECT_EQ(TakeErrors().size(), 1u);

    rotate->SetEnabled(false);
    halveRed->SetEnabled(false);
    Step();
    EXPECT_THAT(At(0, -3), LooksLike(Color::Blue));
}

TEST_F(RenderTest, TemporaryTexturesAreLentOnceAndDestroyedWhenIdle) {
    const Handle<RenderTexture> first = RenderTexture::GetTemporary(8, 8);
    RenderTexture::ReleaseTemporary(first.get());
    // The second release must not put the texture into the pool twice, or both requests for 8 x 8
    // below would get it.
    RenderTexture::ReleaseTemporary(first.get());
    // Another depth is another kind of texture, so the idle one is not used for it.
    EXPECT_NE(RenderTexture::GetTemporary(8, 8, 16), first.get());
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8), first.get());
    const Handle<RenderTexture> second = RenderTexture::GetTemporary(8, 8);
    EXPECT_NE(second.get(), first.get());

    RenderTexture::ReleaseTemporary(second.get());
    Step(20);
    // The first is still lent out and stays, while the second was idle for the 20 frames.
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

struct LineDrawer : Behaviour {
    void OnRenderObject() override {
        // At 10 pixels a unit, y = 2.05 is 70.5, the middle of a pixel row, so the line does not
        // waver between two rows. It is 10 units long, which makes 100 pixels.
        const Vector3 points[] = {{-5, 2.05f, 1}, {5, 2.05f, 1}};
        Graphics::DrawLines(points, Color::Cyan, *Material::BuiltIn("Sprites/Default"));
    }
};

TEST_F(PixelTest, TheRenderPassDrawsLinesInWorldSpace) {
    GameObject::Create()->AddComponent<LineDrawer>();
    Step();
    EXPECT_THAT(At(4, 2.05f), LooksLike(Color::Cyan));
    EXPECT_NEAR(screen.Count({0, 0, Width, Height}, LooksLike(Color::Cyan)), 100, 1);
}

TEST_F(RenderTest, EverythingIsUploadedAgainToANewDevice) {
    Material* material = NewMaterial("Unlit/Texture");
    material->SetMainTexture(NewFourColors());
    AddQuad(material);
    // Each turn creates a screen of its own and ends it again. The material, texture and quad were
    // made before both, so their data must outlive a device.
    for (int device = 0; device < 2; ++device) {
        const OffscreenScreen screen(Width, Height);
        Step();
        EXPECT_THAT(screen.Pixel(105, 45), LooksLike(Color::Green));
    }
}

}  // namespace
}  // namespace zorva::engine
