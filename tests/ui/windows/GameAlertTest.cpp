/*
 * Drives the alert window through real clicks, in its one-button and two-button forms. SetUp
 * supplies the language table and the prefab as plain resources and opens the start scene. The
 * tests then check how many alerts exist, what they show and which callbacks ran, and follow the
 * window through closing, reuse and disposal.
 */
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "runtime/ServerTimeManager.h"
#include "tests/ui/windows/support/WindowTest.h"
#include "ui/widgets/graphics/ImageEx.h"
#include "ui/widgets/graphics/TextEx.h"
#include "ui/windows/GameAlert.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva::ui {
namespace {

using namespace engine;
using ::testing::ElementsAre;

// The "@" entries bind the alert's fields to the children by path. The buttons lie 300 units
// apart, so that a click on the centre of one misses the other.
constexpr std::string_view alertTemplate = R"({"layer": "UI", "components": [
    {"type": "Engine.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "GameAlert", "TxtContent": "@Content", "Btn": "@Yes", "Btn1": "@No",
     "ButtonLabel": "@Yes/Label", "ButtonLabel1": "@No/Label"}],
  "children": [
    {"name": "Content", "components": [{"type": "Zorva.UI.TextEx"}]},
    {"name": "Yes", "components": [{"type": "Engine.RectTransform", "anchoredPosition": [-150, -150]},
        {"type": "Zorva.UI.ImageEx"}, {"type": "Zorva.UI.ButtonEx"}],
     "children": [{"name": "Label", "components": [{"type": "Zorva.UI.TextEx"}]}]},
    {"name": "No", "components": [{"type": "Engine.RectTransform", "anchoredPosition": [150, -150]},
        {"type": "Zorva.UI.ImageEx"}, {"type": "Zorva.UI.ButtonEx"}],
     "children": [{"name": "Label", "components": [{"type": "Zorva.UI.TextEx"}]}]}]})";

/// Without scripts and without bundles.
class GameAlertTest : public testing::WindowTest {
protected:
    void SetUp() override {
        // Set before the scene opens, so that the German row of the table below supplies the label
        // which no caller passes.
        setenv("LANG", "de_DE.UTF-8", 1);
        WriteResource("PreLanguage/Language.txt", "Key,English\nloading10_en,Cancel\nloading10_de,Abbrechen");
        WriteResource("UI/Alert/GameAlert.prefab", alertTemplate);
        OpenStartScene();
        ServerTimeManager::instance().UpdateTime(1e12);
    }

    /// The one alert in the scene.
    static GameAlert& Alert() {
        // Hidden alerts count too, so a leftover window would fail the check. The next line rules
        // out one left at the top of the scene instead of under the canvas.
        std::vector<GameAlert*> alerts = UIManager::Instance().RootCanvas()->GetComponentsInChildren<GameAlert>(true);
        EXPECT_EQ(alerts.size(), 1);
        EXPECT_EQ(GameObject::Find("/GameAlert(Clone)"), nullptr);
        return *At(alerts, 0);
    }
    static void Press(const Handle<ImageEx>& button) {
        const Vector3 center = button->GetTransform()->GetPosition();
        // The click needs screen coordinates, so the button's world position goes through the UI
        // camera.
        Click(RectTransformUtility::WorldToScreenPoint(UIManager::Instance().GetUICamera(), center));
        Step(2);
    }

    std::vector<std::string> clicks;
    const Callback action = [this](std::string param) { clicks.push_back(param); };
};

TEST_F(GameAlertTest, TheOneButtonFormShowsAtOnceAndTheNextReplacesIt) {
    GameAlert::CallAlertWindow("No network", "Retry", action, "first");
    // No frame has passed: this form shows within the call.
    EXPECT_TRUE(Alert().IsActiveAndEnabled());
    EXPECT_FALSE(Alert().Btn1->GetGameObject()->IsActiveSelf());

    GameAlert::CallAlertWindow("Disk full", "Quit", action, "second");
    Step();
    EXPECT_EQ(Alert().TxtContent->GetText(), "Disk full");
    EXPECT_EQ(Alert().ButtonLabel->GetText(), "Quit");
    Press(Alert().Btn);
    // Pressing the button runs the callback but leaves the alert open.
    EXPECT_TRUE(Alert().isAlive());

    // A null callback replaces the previous one too, so this press adds nothing to `clicks`.
    GameAlert::CallAlertWindow("Note", "OK", nullptr);
    Press(Alert().Btn);
    EXPECT_THAT(clicks, ElementsAre("second"));
}

TEST_F(GameAlertTest, RepeatedTwoButtonAlertsAreOneWindowThatIsDisposedOnce) {
    for (int count = 0; count < 3; ++count) GameAlert::CallAlertWindowTwo("Repair?", "Yes", action, "repair");
    // This form opens over several frames. The window is registered at once but not yet active,
    // and the repeated calls have to find it there rather than open more.
    EXPECT_FALSE(Wins().GetWin(GameAlert::WindowPath)->IsActiveAndEnabled());
    Step(7);
    EXPECT_EQ(Wins().GetWindowsByLayer(eUILayer::Layer_TIPS, nullptr, false).size(), 1);
    EXPECT_EQ(Alert().ButtonLabel1->GetText(), "Abbrechen");

    // The second button closes the window without running the callback; "repair" never reaches
    // `clicks`.
    Press(Alert().Btn1);
    EXPECT_FALSE(Alert().isAlive());
    // The closed window is kept for a while, so time has to pass before CheckDispose lets go of
    // it.
    Time::Skip(301);
    Step();
    Wins().CheckDispose(false);
    EXPECT_FALSE(Wins().HasInstance(GameAlert::WindowPath));

    GameAlert::CallAlertWindowTwo("Quit?", "Yes", action, "quit");  // The old object is not destroyed yet.
    Step(3);
    Press(Alert().Btn);
    EXPECT_THAT(clicks, ElementsAre("quit"));
}

TEST_F(GameAlertTest, ANewAlertReusesTheWindowThatAwaitsItsDisposal) {
    GameAlert::CallAlertWindow("First", "OK", action);
    // The address serves as identity, and stays valid because closing does not destroy the object.
    const GameAlert* first = &Alert();
    GameAlert::DestoryAlertWindow();
    Step(2);
    EXPECT_FALSE(first->isAlive());

    GameAlert::CallAlertWindow("Second", "OK", action);
    EXPECT_EQ(&Alert(), first);
    // Revived within the call, with no frame stepped.
    EXPECT_TRUE(first->isAlive());
}

}  // namespace
}  // namespace zorva::ui
