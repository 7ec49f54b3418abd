/*
 * Checks the canvas tree under the UI root: which layers it holds, the size figures scripts read
 * from it, how parts of a window are sorted, and where a mirrored picture takes clicks. The tests
 * boot the UI, open windows written as inline prefabs, and compare sorting orders, pixels or Lua
 * notes. The fixture is the plain window fixture under another name, so each test sets up its own
 * screen size and prefabs, and does so before booting.
 */
#include "engine/device/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/ui/windows/support/WindowTest.h"
#include "ui/windows/Windows.h"
#include "ui/windows/layers/LayerManager.h"
#include "ui/windows/layers/UILayerCom.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva::ui {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using LayersTest = testing::WindowTest;

TEST_F(LayersTest, TheRootGetsItsLayersOnceAndAgainAfterARestart) {
    Boot();
    // The background is there before InitRoot is called, so the first pass calls it on a root that
    // exists and must not double the 14 children. The second pass follows a restart and must build
    // the root anew; the handle shows that the old background was destroyed.
    const Handle<GameObject> background = LayerManager::instance().SCREENSHOOT_BG;
    for (int start = 0; start < 2; ++start) {
        InitRoot();
        UIManager& manager = UIManager::Instance();
        EXPECT_EQ(manager.RootCanvas()->GetTransform()->GetChildCount(), 14)
            << "The camera, two backgrounds, 11 layers";
        const Canvas& tips = *manager.GetLayerGOUGUI(eUILayer::Layer_TIPS)->GetComponent<Canvas>();
        EXPECT_EQ(tips.GetSortingOrder(), 10000);
        EXPECT_EQ(tips.GetSortingLayerName(), "Layer_TIPS");
        EXPECT_EQ(manager.GetLayerTransform(eUILayer::Layer_TIPS), tips.GetTransform());
        EXPECT_FALSE(LayerManager::instance().SCREENSHOOT_BG->IsActiveSelf());
        Restart();
    }
    EXPECT_FALSE(background);
}

TEST_F(LayersTest, ScriptsReadTheSizeFigures) {
    Screen::Reset(2340, 1080);
    // Read before Boot, the figures are the defaults 1136, 640 and 1. Afterwards the width follows
    // the screen: 2340 / 1080 * 640 = 1386.7, given as 1387. The size figure 1.775 is 1136 / 640
    // and does not follow it.
    RunLua("ui = Zorva.UI.UIManager.Instance; note(ui.LayoutW, ui.LayoutH, ui:HeightRatio())");
    Boot();
    RunLua(R"(
        note(ui.LayoutW, ui.LayoutH, ui:HeightRatio(), ui:GetUIManualWidth(), ui:GetUIManualHeight())
        note(string.format("%.3f", ui:GetUISize()), ui:GetUIFixWidth(), ui:GetUIFixHeight())
        note(layers:LayerNameToLayerEnum("Layer_TIPS"), layers:LayerNameToLayerEnum("layer_tips")))");
    EXPECT_THAT(TakeNotes(), ElementsAre("1136 640 1", "1387 640 0 640 1136", "1.775 false true", "10 4"));
}

TEST_F(LayersTest, PartsOfAWindowFollowItsOrder) {
    WriteWindow("Shop", "", "", R"(
        {"name": "Badge", "components": [{"type": "Engine.Image"}, {"type": "Zorva.UI.UILayerCom", "IsUI": true, "Order": 3}]},
        {"name": "Far", "components": [{"type": "Engine.Image"},
            {"type": "Zorva.UI.UILayerCom", "IsUI": true, "Order": 3, "RelativeOffset": 1}]},
        {"name": "Glow", "components": [{"type": "Engine.SpriteRenderer", "sortingOrder": 5},
            {"type": "Zorva.UI.UILayerCom", "Order": 1, "IsAutoRestoreOnDestroy": true}]})");
    Boot();
    // The second open moves the window from order -32758 to -32748, and its parts must move along:
    // Badge to -32748 + 3 and Glow to -32748 + 1. Far, with a RelativeOffset, lands at 4003
    // instead.
    Open("Shop");
    const Windows* shop = Open("Shop");
    GameObject& badge = *shop->getChild("Badge");
    const auto& glow = *shop->getChild("Glow")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(badge.GetComponent<Canvas>()->GetSortingOrder(), -32745);
    EXPECT_EQ(badge.GetComponent<Canvas>()->GetSortingLayerName(), "Layer_UI");
    EXPECT_EQ(shop->getChild("Far")->GetComponent<Canvas>()->GetSortingOrder(), 4003);
    EXPECT_EQ(glow.sortingOrder, -32747);

    // Removing the component takes the canvas off Badge again. Glow asked for a restore, so its
    // renderer returns to order 5 from the prefab.
    Destroy(badge.GetComponent<UILayerCom>());
    Destroy(glow.GetComponent<UILayerCom>());
    Step(2);
    EXPECT_EQ(badge.GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(glow.sortingOrder, 5);
    EXPECT_EQ(glow.GetSortingLayerName(), "Default");
}

TEST_F(LayersTest, AMirroredFrameIsClickedWhereItIsSeen) {
    const testing::OffscreenScreen screen(200, 100);
    WriteWindow("Shop", "", "", R"({"name": "Buy", "components": [
        {"type": "Engine.RectTransform", "anchorMin": [0, 0], "anchorMax": [0.4, 1], "sizeDelta": [0, 0]},
        {"type": "Engine.Image", "color": "#FF0000"}, {"type": "Zorva.UI.ButtonEx"}]})");
    Boot();
    SetGlobal("buy", Open("Shop")->getChild("Buy")->FindComponent("ButtonEx"));
    // The button covers the left 40% of 200 pixels, x from 0 to 80. Mirrored, it is seen from 120
    // to 200, so a click at 160 must hit it and one at 40 must miss. IsOverUI is noted inside the
    // callback, while the click is being handled.
    RunLua(R"(
        buy:Add({}, function() note("clicked", Zorva.UI.UIManager.IsOverUI) end)
        Zorva.UI.UIManager.Instance:LanguageTransCamera())");
    TakeNotes();
    Step();
    EXPECT_THAT(screen.Pixel(160, 50), testing::LooksLike(Color::Red));
    EXPECT_THAT(screen.Pixel(40, 50), testing::LooksLike(Color::Black));
    Click({40, 50});
    EXPECT_FALSE(UIManager::IsOverUI());
    Click({160, 50});
    EXPECT_THAT(TakeNotes(), ElementsAre("clicked true"));
}

}  // namespace
}  // namespace zorva::ui
