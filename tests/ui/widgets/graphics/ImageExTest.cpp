/*
 * Runs sprite images, localized buttons and frame animations against a small generated atlas and
 * checks names, pixels, vertices and callbacks. The fixture writes a red-rimmed and a green-rimmed
 * atlas with the same sprites, starts the resources, and then points one shared image at the red
 * one. A first load finishes some steps after the request, so tests wait for the sprite before
 * they look at it; once the atlas is cached, the answer comes within the call. Scripts reach the
 * same image through a global.
 */
#include "core/files/File.h"
#include "engine/ui/graphics/Masks.h"
#include "resources/TypeAB.h"
#include "resources/version/GameVersion.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/resources/support/ResourceTest.h"
#include "tests/ui/widgets/graphics/GraphicsTest.h"
#include "ui/widgets/controls/ButtonEx.h"
#include "ui/widgets/graphics/HSVImageEx.h"
#include "ui/widgets/graphics/RawImageEx.h"
#include "ui/widgets/graphics/UISpriteAnimationEx.h"
#include "ui/widgets/graphics/UISpriteLoader.h"
#include "ui/widgets/graphics/XUILocalizeUGUI.h"

namespace zorva::ui {

namespace {

using namespace engine;
using ::testing::ElementsAre;
using testing::LooksLike;

constexpr char Atlas[] = "UI/UGUIAtlas/Shop/Shop.png";

class ImageExTest : public testing::WidgetTest, public testing::ResourceTest {
protected:
    void SetUp() override {
        // The two atlases differ in nothing but the rim colour and the name, so a red or green
        // pixel, or the texture's name, tells which one was loaded.
        WriteAtlas("Shop", Color::Red);
        WriteAtlas("Shop_DynamicHD", Color::Green);
        StartResources();
        WidgetTest::SetUp();
        image = Add<HSVImageEx>("Image", {100, 100, 200, 100});
        // Keeps the image on the plain red atlas. Left at its default, an image given a sprite
        // moves on to the _DynamicHD atlas, as the test of the high definition atlas shows.
        image->DisabledDymanicHD = true;
        image->IsEmptyWhenNoSprite = true;
        image->AtlasPath = Atlas;
        SetGlobal("image", image);
    }

    void TearDown() override { WidgetTest::TearDown(); }

    /// "panel" is blue inside a rim of 8 pixels; the other sprites lie in the rim.
    void WriteAtlas(std::string_view name, Color rim) {
        Texture2D texture(32, 32);
        // The minimum is the distance to the nearest edge: x = 7 still gives 7 and is rim, while x
        // = 8 with y = 16 gives 8 and is blue. That leaves a blue square from 8 to 23 both ways.
        for (int i = 0; i < 32 * 32; ++i)
            texture.SetPixel(i % 32, i / 32,
                             std::min({i % 32, i / 32, 31 - i % 32, 31 - i / 32}) < 8 ? rim : Color::Blue);
        const std::string path = fmt::format("UI/UGUIAtlas/Shop/{}.png", name);
        WriteAsset(path, AsText(texture.EncodeToPNG()));
        // The border equals the rim, so slicing keeps the rim 8 pixels wide at any size. Each run
        // sprite has its number as its side length, which lets a test tell frames apart by native
        // size, and run_2 stands before run_1 so that sorted order differs from file order.
        WriteAsset(path + ".import", R"({"filterMode": "Point", "sprites": {
            "panel": {"rect": [0, 0, 32, 32], "border": [8, 8, 8, 8]}, "run_2": {"rect": [0, 0, 2, 2]},
            "run_1": {"rect": [0, 0, 1, 1]}, "run_3": {"rect": [0, 0, 3, 3]}}})");
    }

    // Waits for the sprite and the name together, because after an earlier call the image may
    // still hold the previous sprite while the new request is under way.
    void Show(std::string name) {
        image->SetSpriteName(name);
        ASSERT_TRUE(StepUntil([&] { return image->GetSprite() && image->GetSpriteName() == name; }));
    }

    HSVImageEx* image = nullptr;
};

TEST_F(ImageExTest, ASlicedImageArrivesLateGraysAndIsClipped) {
    const testing::OffscreenScreen screen(400, 300);
    AddShaderRegistry();
    const auto* mask = Add<RectMask2D>("Mask", {0, 0, 250, 300});
    auto* panel = Add<ImageEx>("Panel", {100, 100, 200, 100}, mask->GetTransform());
    SetGlobal("panel", panel);
    RunLua(R"(panel.IsEmptyWhenNoSprite = true; panel.DisabledDymanicHD = true; panel.type = "Sliced")");
    Step();
    // Pixel (10, 10) lies inside the mask but outside the panel, so it gives the colour to expect
    // wherever the panel draws nothing.
    const Color32 background = screen.Pixel(10, 10);
    EXPECT_EQ(screen.Pixel(200, 150), background);

    RunLua("panel.AtlasPath = 'UI/UGUIAtlas/Shop/Shop.png'; panel.spriteName = 'panel'");
    // Setting the name starts the load without finishing it; the sprite turns up in one of the
    // steps below.
    EXPECT_FALSE(panel->GetSprite());
    ASSERT_TRUE(StepUntil([&] { return panel->GetSprite(); }));
    Step();
    screen.Save("image-ex");
    // The panel starts at x = 100, so its 8 pixel border covers 100 to 107: x = 106 is rim and x =
    // 110 is centre. The panel would reach x = 300, but the mask ends at 250, which makes 252
    // background.
    EXPECT_THAT(screen.Pixel(106, 150), LooksLike(Color::Red));
    EXPECT_THAT(screen.Pixel(110, 150), LooksLike(Color::Blue));
    EXPECT_EQ(screen.Pixel(252, 150), background);

    // Without a transition the button does not recolour its image by state, so the gray seen below
    // comes from the gray material.
    panel->GetGameObject()->AddComponent<ButtonEx>()->SetTransition(Selectable::Transition::None);
    RunLua("panel:GetComponent('ButtonEx'):SetButtonEnable(false); note(panel.IsGrayMat)");
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("true"));
    screen.Save("image-ex-gray");
    const Color32 rim = screen.Pixel(106, 150);
    // Equal channels mean gray, and the lower bound rules out a black pixel, which would also have
    // equal channels.
    EXPECT_TRUE(rim.r > 30 && rim.r == rim.g && rim.g == rim.b);
    EXPECT_EQ(screen.Pixel(252, 150), background);
}

TEST_F(ImageExTest, ACachedAtlasShowsTheNewNameAtOnce) {
    Show("run_1");
    ImageEx* second = Add<ImageEx>("Second", {});
    second->SetSpriteName("run_2");  // Only remembered: there is no atlas to look in.
    second->AtlasPath = Atlas;
    // The atlas is already cached by the first image, so the sprite is there with no step in
    // between. The name replaces run_2, which was remembered while the path was empty.
    second->SetSpriteName("run_3");
    EXPECT_EQ(second->GetSprite(), image->GetAtlas()->GetSprite("run_3"));

    // Loading through the loader directly, without a callback, leaves the image's own name as it
    // was. A name the atlas lacks does not replace the current one either, while nil clears the
    // sprite.
    UISpriteLoader::LoadSprite(*second, Atlas, "panel");
    EXPECT_EQ(second->GetSpriteName(), "run_3");
    second->SetSpriteName("unknown");
    EXPECT_EQ(second->GetSpriteName(), "run_3");
    RunLua("image.spriteName = nil");
    EXPECT_FALSE(image->GetSprite());
}

TEST_F(ImageExTest, ALocalizedImageTakesItsNativeSizeWhenItsSpriteArrives) {
    image->GetGameObject()->AddComponent<XUILocalizeUGUI>()->SetValue("panel");
    ASSERT_TRUE(StepUntil([&] { return image->GetSprite(); }));
    // The image was laid out at 200 by 100; 32 by 32 is the rect of "panel", so the size was taken
    // from the sprite once it had arrived.
    EXPECT_EQ(image->GetRectTransform()->GetSizeDelta(), Vector2(32, 32));
}

TEST_F(ImageExTest, StartsOnTheHighDefinitionAtlasAndTheDefaultMaterial) {
    Show("panel");
    ImageEx* fresh = Add<ImageEx>("Fresh", {});
    // The sprite comes from the red atlas, yet the image finds the high definition atlas from the
    // sprite's texture and swaps to it, keeping the sprite name. The gray material set next is
    // gone by then too.
    fresh->SetSprite(image->GetSprite());
    fresh->SetMaterial(Material::BuiltIn("UI/Gray"));
    ASSERT_TRUE(StepUntil([&] { return fresh->GetMainTexture()->GetName() == "Shop_DynamicHD"; }));
    EXPECT_EQ(fresh->GetSpriteName(), "panel");
    EXPECT_FALSE(fresh->GetCustomMaterial());

    ImageEx* other = Add<ImageEx>("Other", {});
    other->SetSprite(fresh->GetSprite());
    other->SetSpriteName("run_1");
    // The sprite's texture is already Shop_DynamicHD, so the path names that atlas as it is,
    // without a second suffix. It is cached, hence run_1 is accepted at once.
    EXPECT_EQ(other->AtlasPath, "UI/UGUIAtlas/Shop/Shop_DynamicHD.png");
    EXPECT_EQ(other->GetSpriteName(), "run_1");
}

TEST_F(ImageExTest, OnlyAPlainAtlasHasAHighDefinitionForm) {
    // An empty path means no high definition form: the sprite is named like its texture, the
    // texture already ends in the suffix, or it has no name. A suffix in the middle does not
    // count, so A_DynamicHD_B gets another one at its end.
    const struct {
        const char* texture;
        const char* sprite;
        const char* atlas;
    } cases[] = {
        {"Checkmark", "Checkmark", ""},
        {"Shop_DynamicHD", "panel", ""},
        {"", "panel", ""},
        {"Checkmark", "tick", "UI/UGUIAtlas/Checkmark/Checkmark_DynamicHD.png"},
        {"A_DynamicHD_B", "panel", "UI/UGUIAtlas/A_DynamicHD_B/A_DynamicHD_B_DynamicHD.png"},
    };
    for (const auto& [texture, sprite, atlas] : cases) {
        ImageEx* shown = Add<ImageEx>("Shown", {});
        auto* pixels = NewAsset<Texture2D>(2, 2);
        pixels->SetName(texture);
        shown->SetSprite(Sprite::Create(pixels, {0, 0, 2, 2}));
        // The names must be in place before SetSpriteToHD, which works the path out from them.
        shown->GetSprite()->SetName(sprite);
        UISpriteLoader::SetSpriteToHD(shown);
        EXPECT_EQ(shown->AtlasPath, atlas) << texture << " " << sprite;
    }
}

TEST_F(ImageExTest, EachRequestCallsOnlyItsOwnCallback) {
    // This flag is static and outlives the test, so it is set to true again further down.
    UISpriteLoader::IsClearLoadStruct = false;
    int calls = 0;
    ImageEx* doomed = Add<ImageEx>("Doomed", {});
    UISpriteLoader::LoadSprite(
        *doomed, Atlas, "panel", [&](const SpriteSheetPtr& sheet, int add) { calls += sheet ? add : 0; }, 1);
    // The image dies before its atlas has loaded, and the callback must still run: it adds its
    // parameter, 1, to calls when it gets a sheet.
    DestroyImmediate(doomed->GetGameObject());
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));

    RunLua(R"(Zorva.UI.UISpriteLoader.LoadSpriteLua(image, image.AtlasPath, "run_2", function(sheet, param)
        note(sheet.Name, sheet:Contains("panel"), sheet:Contains(nil), param, image.spriteName)
    end, 7))");
    // With the atlas cached, both requests finish inside their calls, which is why the notes are
    // read without a step. The count staying at 1 shows that neither of them ran the first
    // request's callback again.
    UISpriteLoader::LoadSprite(*image, Atlas, "panel");
    UISpriteLoader::IsClearLoadStruct = true;
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("Shop true false 7 run_2"));
    EXPECT_NE(ErrorOf("Zorva.UI.UISpriteLoader.LoadSpriteLua(image, 'NotCommon.png', 'a', note)"), "");
}

TEST_F(ImageExTest, ADamagedAtlasStillCallsBack) {
    const auto record = GameVersion::instance().GetResVOByAssetPath(TypeAB::FullPath(Atlas));
    // Overwrites the stored atlas with four bytes that are no image, before anything has loaded
    // it.
    File::WriteAllBytes(record->realPath(), AsBytes("torn"));
    // Empty means the callback has not run, false that it ran without a sheet. A plain bool could
    // not tell the two apart.
    std::optional<bool> hadSheet;
    UISpriteLoader::LoadSprite(*image, Atlas, "panel", [&](const SpriteSheetPtr& sheet) { hadSheet = bool(sheet); });
    ASSERT_TRUE(StepUntil([&] { return hadSheet.has_value(); }));
    EXPECT_FALSE(*hadSheet);
    EXPECT_THAT(TakeErrors(), ::testing::Contains(::testing::HasSubstr(std::string("SpriteAtlas is null:") + Atlas)));
}

TEST_F(ImageExTest, ALocalizedButtonThatSelectsItsOwnSpriteShowsItInEveryState) {
    Show("run_1");
    Sprite* localized = image->GetAtlas()->GetSprite("run_2");
    auto* button = image->GetGameObject()->AddComponent<ButtonEx>();
    auto* label = image->GetGameObject()->AddComponent<XUILocalizeUGUI>();
    // The sprite is compared with the selected sprite: run_3 is a different one and leaves the
    // pressed state empty, while run_2 is the very same object and fills it.
    button->SetSpriteState({.selectedSprite = localized});
    label->SetValue("run_3");
    EXPECT_FALSE(button->GetSpriteState().pressedSprite);
    label->SetValue("run_2");
    EXPECT_EQ(button->GetSpriteState().pressedSprite, localized);
}

TEST_F(ImageExTest, AnAtlasThatWasUnloadedIsLoadedAgain) {
    Show("panel");
    // The image still shows a sprite of this atlas, so the sweep must keep it. Restarting the
    // resources does drop it, and the next request has to load it afresh instead of relying on
    // what the image still holds.
    SpriteSheetData::CheckUnusedCache(false);
    EXPECT_EQ(SpriteSheetData::TryGet(Atlas), image->GetAtlas());
    RestartResources();
    EXPECT_FALSE(SpriteSheetData::TryGet(Atlas));
    Show("run_1");
}

TEST_F(ImageExTest, AnAnimationStepsThroughItsNamesInOrder) {
    image->SetSpriteName("run_1");
    SetGlobal("animation", image->GetGameObject()->AddComponent<UISpriteAnimationEx>());
    // Paused, so that the steps spent waiting for the atlas do not advance the frames. Three
    // frames match the prefix; "panel" does not.
    RunLua("animation.namePrefix = 'run'; animation.framesPerSecond = 10; animation:Pause()");
    ASSERT_TRUE(StepUntil([&] { return RunLua("return animation.frames").ToInt32() == 3; }));
    const auto after = [&](double seconds) {
        Engine::Current().Step(seconds);
        return image->GetSpriteName();
    };
    RunLua("animation:Play()");
    // At 10 frames a second a frame lasts 0.1 seconds, so 0.21 seconds make two steps, from run_1
    // to run_3. Another 0.1 wraps round to run_1. Without the loop, 0.9 seconds would be nine
    // steps, but the animation stops on the last frame.
    EXPECT_EQ(after(0.21), "run_3");
    EXPECT_EQ(image->GetRectTransform()->GetSizeDelta(), Vector2(3, 3));
    EXPECT_EQ(after(0.1), "run_1");
    RunLua("animation.loop = false");
    EXPECT_EQ(after(0.9), "run_3");
    EXPECT_FALSE(RunLua("return animation.isPlaying").ToBool());

    // An index below zero must not reach into the frames: the image shows run_1 and a single error
    // is logged.
    RunLua("animation:ResetToBeginning(); animation.frameIndex = -5");
    EXPECT_EQ(after(0.1), "run_1");
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(ImageExTest, TheHsvVectorTurnsTheHue) {
    const testing::OffscreenScreen screen(400, 300);
    EXPECT_FALSE(image->GetMaterial());
    AddShaderRegistry();
    Show("run_3");
    // run_3 lies wholly in the red rim. A third of a turn takes red to green and the value 0.5
    // halves it, giving (0, 0.5, 0).
    RunLua("image.HSV = Engine.Vector4(1 / 3, 1, 0.5, 1)");
    Step();
    EXPECT_THAT(screen.Pixel(200, 150), LooksLike({0, 0.5f, 0}));
    screen.Save("hsv-image");

    const Material* plain = image->GetMaterial();
    Texture2D* texture = image->GetSprite()->GetTexture();
    // The third argument gives the sprite a separate second texture, and that selects the ETC1
    // variant of the shader.
    image->SetOverrideSprite(NewAsset<Sprite>(texture, SpriteLayout{{0, 0, 2, 2}}, texture));
    const Material* split = image->GetMaterial();
    EXPECT_EQ(split->GetShader()->GetName(), "UI/HSV-ETC1");
    // A restart leaves the image the material it is using. Going back to the plain sprite then
    // yields a new material, not the one held before the restart.
    HSVImageEx::OnGameRestart();
    EXPECT_EQ(image->GetMaterial(), split);
    image->SetOverrideSprite(nullptr);
    EXPECT_NE(image->GetMaterial(), plain);
}

TEST_F(ImageExTest, EveryKindOfImageCarriesTheHsvVectorAndOnlyANewOneRebuilds) {
    Show("panel");
    const Vector4 hsv(0.25f, 0.5f, 0.75f, 1);
    image->SetHSV(hsv);
    const auto setUp = [&](ImageType type, bool spriteMesh, FillMethod method) {
        image->SetImageType(type);
        image->SetUseSpriteMesh(spriteMesh);
        image->SetFillMethod(method);
        // A fill of 0.6 cuts the shape, so vertices made by the cut are checked for the vector as
        // well.
        image->SetFillAmount(0.6f);
    };
    const std::tuple<ImageType, bool, FillMethod> kinds[] = {
        {ImageType::Simple, false, FillMethod::Horizontal}, {ImageType::Simple, true, FillMethod::Horizontal},
        {ImageType::Sliced, false, FillMethod::Horizontal}, {ImageType::Tiled, false, FillMethod::Horizontal},
        {ImageType::Filled, false, FillMethod::Vertical},   {ImageType::Filled, false, FillMethod::Radial180},
        {ImageType::Filled, false, FillMethod::Radial360}};
    for (const auto& [type, spriteMesh, method] : kinds) {
        setUp(type, spriteMesh, method);
        Step();
        const auto vertices = VerticesOf(image);
        ASSERT_FALSE(vertices.empty()) << static_cast<int>(type);
        for (const Vertex& vertex : vertices) EXPECT_TRUE(vertex.uv1.Equals(hsv)) << static_cast<int>(type);
    }

    // A mesh that nobody rebuilds stays as it was left.
    image->GetCanvasRenderer()->Clear();
    // Equal to the vector already set, so no rebuild follows and the cleared mesh stays empty; the
    // different vector below does bring one.
    image->SetHSV(hsv);
    Step();
    EXPECT_TRUE(VerticesOf(image).empty());
    image->SetHSV({0, 1, 1, 1});
    Step();
    EXPECT_FALSE(VerticesOf(image).empty());
}

}  // namespace

}  // namespace zorva::ui
