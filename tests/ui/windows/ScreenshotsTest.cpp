/*
 * Checks the pictures of the scene that are put behind windows. The first test tells pictures
 * apart by changing the camera's background colour before each open and reading the output texture
 * back. The second follows the shared background and its cover events from the first window to the
 * last, and the third runs each blur pass on a single white pixel. All of them read real pixels or
 * objects, so the offscreen screen is part of the fixture.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/ui/windows/support/WindowTest.h"
#include "ui/windows/layers/LayerManager.h"
#include "ui/windows/layers/UIManager.h"
#include "ui/windows/screenshots/ScreenshotsToRT.h"

namespace zorva::ui {
namespace {

using namespace engine;
using ::testing::Contains;
using ::testing::ElementsAre;
using testing::LooksLike;

class ScreenshotsTest : public testing::WindowTest {
protected:
    static bool IsBackgroundShown() { return LayerManager::instance().SCREENSHOOT_TEXTURE->IsActiveInHierarchy(); }

    // Taking the events empties the list, so the other events that came with the cover changes are
    // dropped as well.
    std::vector<std::string> TakeCoverChanges() {
        std::vector<std::string> changes = TakeEvents();
        std::erase_if(changes, [](const std::string& event) { return !event.starts_with("FULL_SCREEN"); });
        return changes;
    }

    testing::OffscreenScreen screen{64, 64};
};

TEST_F(ScreenshotsTest, AWindowThatIsShownAgainGetsItsFirstPictureBack) {
    for (const char* name : {"A", "B", "Plain"}) WriteWindow(name);
    Boot();
    // Windows in Layer_UI get a picture by default; Plain is the exception.
    RunLua(R"(wins:InitWindowBgSetting{Layer_UI = {default = true, except = {"UI/Plain.prefab"}}})");
    auto* shots = UIManager::Instance().ui_camera->GetGameObject()->AddComponent<ScreenshotsToRT>();
    shots->BlurMaterial = NewAsset<Material>(Shader::Find("Effects/Blur"));
    shots->OutputRT = NewAsset<RenderTexture>(16, 16);
    const auto output = [&] { return screen.Pixel(shots->OutputRT.get(), 8, 8); };

    Camera::Main()->backgroundColor = Color::Red;
    Open("A");
    EXPECT_THAT(output(), LooksLike(Color::Red));
    Camera::Main()->backgroundColor = Color::Green;
    Open("B");
    Camera::Main()->backgroundColor = Color::Blue;
    Open("Plain");
    // Plain takes no picture: the output keeps the green one made for B, the screen shows the live
    // blue scene, and the count stays at 2.
    EXPECT_THAT(output(), LooksLike(Color::Green));
    EXPECT_THAT(screen.Pixel(32, 32), LooksLike(Color::Blue));
    EXPECT_EQ(shots->ShowCount, 2);

    const Handle<RenderTexture> pictureOfB = shots->TextureStack->GetTop()->texture;
    // Showing A again puts it above B. Its own red picture returns although the scene is blue by
    // now, and the picture of B is destroyed. That leaves one picture, so closing A brings the
    // count to 0 even with B still open.
    Wins().ShowWin("UI/A.prefab");
    Step();
    EXPECT_THAT(output(), LooksLike(Color::Red));
    EXPECT_FALSE(pictureOfB);
    Close("A");
    EXPECT_EQ(shots->ShowCount, 0);

    Open("A");
    const Handle<RenderTexture> lastPicture = shots->TextureStack->GetTop()->texture;
    // The component owns the pictures on its stack: destroying it must free them and clear
    // Instance.
    Destroy(shots);
    Step(2);
    EXPECT_FALSE(lastPicture);
    EXPECT_FALSE(ScreenshotsToRT::Instance);
}

TEST_F(ScreenshotsTest, TheSceneIsCoveredFromTheFirstWindowToTheLast) {
    for (const char* name : {"A", "B"}) WriteWindow(name, "", R"(, {"type": "ShowScreenshotBG"})");
    Boot();
    Load("UI/A.prefab");
    Wins().RealyOpenWin("UI/A.prefab", eUILayer::Layer_UI);
    // A new window is opened in the third step. The background must wait for it, or the scene
    // would be covered while the window is still out of sight.
    Step(2);
    EXPECT_FALSE(IsBackgroundShown());
    Step();
    EXPECT_TRUE(IsBackgroundShown());
    EXPECT_THAT(TakeNotes(), Contains("A AddEvent"));
    Step();
    EXPECT_THAT(TakeCoverChanges(), ElementsAre("FULL_SCREEN_WIN_CHANGE True"));

    // Opening and closing B repeats True once but gives no False, since A still covers the scene.
    // False comes with the last close.
    Open("B");
    Close("B");
    EXPECT_TRUE(IsBackgroundShown());
    EXPECT_THAT(TakeCoverChanges(), ElementsAre("FULL_SCREEN_WIN_CHANGE True"));
    Close("A");
    EXPECT_FALSE(IsBackgroundShown());
    EXPECT_THAT(TakeCoverChanges(), ElementsAre("FULL_SCREEN_WIN_CHANGE False"));

    // A has started before, so it opens within the call, and the background comes back without a
    // step.
    Wins().RealyOpenWin("UI/A.prefab", eUILayer::Layer_UI);
    EXPECT_TRUE(IsBackgroundShown());
}

TEST_F(ScreenshotsTest, EachBlurPassSpreadsAPointAlongItsOwnAxis) {
    struct Case {
        const char* shader;
        const char* property;
        int pass;
        bool across, upwards;
    };
    // The property is set to 3 on a texture 16 pixels wide, so a pass that spreads sideways lights
    // x = 8 + 3 = 11, and one that spreads upwards lights y = 11. Pass 0 of the second shader
    // reaches neither.
    const Case cases[] = {{"Effects/Blur", "_BlurSize", 0, true, false},
                          {"Effects/Blur", "_BlurSize", 1, false, true},
                          {"Custom/RapidBlurEffect", "_DownSampleValue", 0, false, false},
                          {"Custom/RapidBlurEffect", "_DownSampleValue", 1, false, true},
                          {"Custom/RapidBlurEffect", "_DownSampleValue", 2, true, false}};
    Texture2D point(16, 16);
    point.SetPixel(8, 8, Color::White);
    point.Apply();
    RenderTexture target(16, 16);
    for (const auto& [shader, property, pass, across, upwards] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", shader, pass));
        Material material(Shader::Find(shader));
        material.SetFloat(property, 3);
        Graphics::Blit(&point, &target, &material, pass);
        // Between 50 and 100 of 255 means the white point kept part of its light and gave the rest
        // away, in each pass.
        EXPECT_THAT(screen.Pixel(&target, 8, 8).r, ::testing::AllOf(::testing::Gt(50), ::testing::Lt(100)));
        EXPECT_EQ(screen.Pixel(&target, 11, 8).r > 30, across);
        EXPECT_EQ(screen.Pixel(&target, 8, 11).r > 30, upwards);
    }
}

}  // namespace
}  // namespace zorva::ui
