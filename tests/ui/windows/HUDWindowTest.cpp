/*
 * Opens the HUD window from a small prefab, drives it from Lua and reads positions, scales and
 * notes back in C++. Objects placed by a test are shared with Lua under a global of the same name,
 * so script and C++ speak of one object. HUD entries are looked at after a step, since that is
 * when they follow their unit. The last two tests check camera components on their own, without
 * using the HUD entries.
 */
#include "engine/device/Screen.h"
#include "tests/engine/support/Near.h"
#include "tests/ui/windows/support/WindowTest.h"
#include "ui/windows/HUDWindow.h"
#include "ui/windows/camera/CameraComponents.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva::ui {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using testing::Near;

class HUDWindowTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The prefab must be written before the window is opened, and hud is read from
        // HUDWindow.instance after that.
        WriteAsset("UI/HUD.prefab", R"({"components": [{"type": "Engine.RectTransform"}, {"type": "HUDWindow"}]})");
        Boot();
        Open("HUD", eUILayer::Layer_HUD);
        RunLua("hud = HUDWindow.instance");
    }

    /// The object is the Lua global of that name.
    static Transform* Place(const std::string& name, Vector3 position = {}) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(position);
        SetGlobal(name, object);
        return object->GetTransform();
    }
};

TEST_F(HUDWindowTest, ALabelStaysOverItsUnitAndShrinksWithDistance) {
    Transform* unit = Place("unit", {0, 0, 8});
    const Transform* label = Place("label");
    const Transform* bar = Place("bar");
    RunLua("hud:AddHudUi(label, unit.transform, false); hud:AddHudUi(bar, unit.transform, true)");
    Step();
    EXPECT_TRUE(Near(label->GetLocalScale(), Vector3::One));

    // The distance is now sqrt(9.6² + 12.8²) = 16, twice the 8 at which the scale was 1, so the
    // label halves. The bar was added with true as its last argument and keeps its size.
    unit->SetPosition({9.6f, 0, 12.8f});
    Step();
    EXPECT_TRUE(Near(label->GetLocalScale(), Vector3::One / 2));
    EXPECT_TRUE(Near(bar->GetLocalScale(), Vector3::One));
    const Vector3 seen = UIManager::Instance().ui_camera->WorldToScreenPoint(label->GetPosition());
    const Vector2 size = Screen::GetSize();
    // The unit lies 9.6 / 12.8 = 0.75 to the right per unit of depth, and half the screen height
    // spans tan 30° = 1 / sqrt(3).
    const float expectedX = size.x / 2 + 0.75f * std::sqrt(3.0f) * size.y / 2;  // The field of view is 60 degrees.
    EXPECT_TRUE(Near({seen.x, seen.y, label->GetPosition().z}, {expectedX, size.y / 2, 0}, 0.1f));

    RunLua("hud:RemoveBind(label)");
    Step();
    EXPECT_TRUE(Near(label->GetPosition(), {-1000, -1000, 0}, 0.1f));
}

TEST_F(HUDWindowTest, CallbacksMayRemoveEntriesAndDestroyedObjectsDropOut) {
    const Transform* unit = Place("unit", {0, 0, 8});
    const Transform* first = Place("first");
    const Handle<Transform> second = Place("second");
    const Transform* third = Place("third");
    // The name is read at registration, so "third" can still be noted after its object is gone.
    // The last call replaces the update of first by one that removes second and registers note
    // again, which is first heard in a later step.
    RunLua(R"(
        for _, ui in ipairs{first, second, third} do
            hud:AddHudUi(ui, unit.transform, false)
            hud:AddHudUpdate(ui, note, ui.name)
        end
        hud:AddHudUpdate(first, function() hud:RemoveHudUi(second, false); hud:AddHudUpdate(first, note, "first") end))");
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("third"));
    EXPECT_FALSE(second);

    DestroyImmediate(unit->GetGameObject());
    DestroyImmediate(third->GetGameObject());
    Step(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("first", "third")) << "Only in the frame in which they drop out";
    EXPECT_FALSE(first->GetGameObject()->IsActiveSelf());
}

TEST_F(HUDWindowTest, ASignTurnsWithTheCameraEveryTwoSeconds) {
    Transform& camera = *Camera::Main()->GetTransform();
    camera.SetForward(Vector3::Right);
    auto* sign = Spawn<FaceToCamera>();
    EXPECT_TRUE(Near(sign->GetTransform()->GetForward(), Vector3::Right, 0.01f));

    sign->isReverse = true;
    // Setting isReverse turns nothing by itself: at 1.9 seconds the old direction still holds, and
    // at 2.1 the next turn has applied it.
    Advance(1.9);
    EXPECT_TRUE(Near(sign->GetTransform()->GetForward(), Vector3::Right, 0.01f));
    Advance(0.2);
    EXPECT_TRUE(Near(sign->GetTransform()->GetForward(), -Vector3::Right, 0.01f));
}

TEST_F(HUDWindowTest, TheCityCameraGetsDepthOnCapableDevicesOnly) {
    const std::pair<const char*, int> cases[] = {{"true, 3", 3}, {"true, 2", 2}, {"false, 3", 2}};
    for (const auto& [device, mode] : cases) {
        // The pair fills both fields, so "true, 3" gives isGpuSkin = true and memoryLevel = 3.
        // With both met, 1 is added to the mode of 2; otherwise the mode stays.
        RunLua(fmt::format("local info = {{}}; info.isGpuSkin, info.memoryLevel = {}; Data.UserDeviceInfo = info",
                           device));
        auto* camera = Spawn<Camera>();
        camera->depthTextureMode = 2;
        camera->GetGameObject()->AddComponent<MainCityCameraDepth>();
        Step();
        EXPECT_EQ(camera->depthTextureMode, mode) << device;
    }
}

}  // namespace
}  // namespace zorva::ui
