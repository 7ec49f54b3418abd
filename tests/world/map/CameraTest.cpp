/*
 * Drives the map camera and the objects that depend on it through simulated pointers, touches and
 * frames. The pan and zoom tests share one set-up and compare camera positions with the limits of
 * the map. The rig tests load a small hierarchy from JSON and follow the rig or its neck. The
 * remaining tests cover a fading path, a listener and background that follow the camera, and a
 * building that passes pointer events to Lua.
 */
#include "app/api/LuaBuildItems.h"
#include "engine/scene/Time.h"
#include "tests/world/support/MapTest.h"
#include "world/scenes/CameraControler.h"
#include "world/scenes/SceneHelpers.h"
#include "world/scenes/SceneMove.h"

namespace zorva {
namespace {

using namespace engine;
using ::testing::ElementsAre;

class MapCameraTest : public testing::MapTest {
protected:
    // The gesture flags outlive the component, and a test may end with fingers down.
    MapCameraTest() { SceneMove::isTouchTwo = SceneMove::isMove = false; }

    // Places the camera before the component is spawned, then steps once so that the component has
    // started before any input arrives.
    void AddSceneMove() {
        camera->orthographicSize = 7;
        camera->GetTransform()->SetPosition({0, -45, -10});
        Spawn<SceneMove>();
        Step();
    }
    Vector3 Position() const { return camera->GetTransform()->GetPosition(); }

    // Builds a target at the origin and a rig ten units in front of it on z. The component is
    // looked up in the children because the root object is only a holder.
    CameraControler* MakeRig() {
        return InstantiateJson(R"({"children": [
            {"name": "Target"},
            {"name": "Rig", "components": [{"type": "Engine.Transform", "localPosition": [0, 0, -10]},
                                           {"type": "CameraControler", "lookAtTarget": "@../Target"}],
             "children": [{"name": "CameraNeck", "components": [{"type": "Engine.Camera"}]}]}]})")
            ->GetComponentInChildren<CameraControler>();
    }
};

TEST_F(MapCameraTest, ADragPansAThrowCoastsAndBothStayInBounds) {
    AddSceneMove();
    MouseDown({600, 300});
    // The pointer goes left and the camera goes right, so the map seems to stick to the finger.
    MouseMove({570, 300});
    EXPECT_TRUE(SceneMove::isMove);
    EXPECT_NEAR(Position().x, 0.17f, 0.03f);
    MouseUp({540, 300});
    EXPECT_FALSE(SceneMove::isMove);
    const float released = Position().x;
    Advance(2);
    const float rested = Position().x;
    EXPECT_GT(rested, released + 0.5f);
    Advance(1);
    EXPECT_FLOAT_EQ(Position().x, rested);

    // Each drag goes right and down, which pushes the camera left and up. Four of them are more
    // than the map allows, so it must rest in the corner at x -6 and y -40.3.
    for (int count = 0; count < 4; ++count) Drag({100, 700}, {1200, 50});
    Advance(1);
    EXPECT_LT(Vector3::Distance(Position(), {-6, -40.3f, -10}), 0.01f);
}

TEST_F(MapCameraTest, APressOnTheUiDoesNotPan) {
    AddSceneMove();
    AddPanel("Bar", {0, 0, 200, 200});
    // The press lands on the panel and the pointer leaves it during the drag. Where the press
    // began decides, so the camera must not move at all.
    Drag({100, 100}, {600, 400});
    Advance(1);
    EXPECT_EQ(Position(), Vector3(0, -45, -10));
}

TEST_F(MapCameraTest, APinchZoomsWithinLimitsAndPullsTheCameraIntoTheNewBounds) {
    AddSceneMove();
    Touch(0, PointerAction::Down, {100, 300});
    Touch(1, PointerAction::Down, {600, 300});
    // The fingers spread from 500 to 790 pixels apart, which zooms in until the size stops at 6.
    // Closing them to 310 zooms out until it stops at 9.
    for (int x = 610; x < 900; x += 10) Touch(1, PointerAction::Move, Vector2(x, 300));
    EXPECT_TRUE(SceneMove::isTouchTwo);
    EXPECT_EQ(camera->orthographicSize, 6);
    for (int x = 880; x > 400; x -= 10) Touch(1, PointerAction::Move, Vector2(x, 300));
    EXPECT_EQ(camera->orthographicSize, 9);
    // This place is outside the bounds for size 9. With no finger moving, the camera is still
    // drawn back to x 21.87 and y -48.
    camera->GetTransform()->SetPosition({30, -50, -10});
    Advance(1);
    EXPECT_LT(Vector3::Distance(Position(), {23.2f - 2 / 1.5f, -48, -10}), 0.01f);
}

TEST_F(MapCameraTest, AForcedStepSnapsOnceTheRigIsUnlockedAndTheSwayGoesOn) {
    CameraControler* rig = MakeRig();
    int notices = 0;
    rig->onForceUpdate = [&] { ++notices; };
    rig->PointToPos({50, 0, 0});
    // This only leaves a request for a later step. The lock holds the request back but does not
    // drop it.
    rig->ForceUpdatePosition();
    rig->isLock = true;
    Step();
    EXPECT_EQ(notices, 0);
    rig->isLock = false;
    Time::SetTimeScale(0);
    // The loop steps before it asks again, so the first step serves the request made before the
    // lock. That makes five notices for five steps, and the last request stays pending.
    for (int count = 0; count < 5; ++count, rig->ForceUpdatePosition()) Step();
    EXPECT_EQ(notices, 5);
    EXPECT_EQ(rig->GetCurLookAtPosition(), Vector3(50, 0, 0));

    float farthest = 0;
    float nearest = 100;
    // Time scale is still 0, yet the rig sways by one degree to each side at a distance of 10, a
    // width of about 0.35.
    for (int frame = 0; frame < 300; ++frame, Step()) {
        farthest = std::max(farthest, rig->GetTransform()->GetPosition().x);
        nearest = std::min(nearest, rig->GetTransform()->GetPosition().x);
    }
    EXPECT_NEAR(farthest - nearest, 2 * 10 * std::sin(math::Deg2Rad), 0.03f);
}

TEST_F(MapCameraTest, TheNeckSlidesAndTurnsTowardsTheSecondTarget) {
    CameraControler* rig = MakeRig();
    rig->isAutoRotation = false;
    rig->lookAtDir = rig->lookAtTarget;
    // The offset puts the second target at (10, 0, 0). Zoom 0.5 slides the neck halfway there from
    // (0, 0, -10), to (5, 0, -5), and the direction (10, 0, 10) is a yaw of 45 degrees.
    rig->lookAtOffset = {10, 0, 0};
    rig->zoom = 0.5f;
    rig->rotationSmooth = 0;
    rig->ForceUpdateLookAtDir();
    Step();
    const Transform* neck = rig->GetTransform()->GetChild(0);
    EXPECT_EQ(neck->GetPosition(), Vector3(5, 0, -5));
    EXPECT_NEAR(neck->GetEulerAngles().y, 45, 0.01f);
}

TEST_F(MapCameraTest, APathFadesDotByDotAndGoesWithTheLast) {
    // A handle turns false once its object is destroyed, which a plain pointer could not show.
    const Handle<GameObject> path = InstantiateJson(
        R"({"components": [{"type": "JingjidiPathCtrl"}], "children": [{"name": "dian2"}, {"name": "dian1"}]})");
    path->SendMessage("PlayHide");
    Advance(1.8);
    ASSERT_EQ(path->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(path->GetTransform()->GetChild(0)->GetName(), "dian2");
    Advance(0.6);
    EXPECT_FALSE(path);
}

TEST_F(MapCameraTest, TheListenerAndTheBackgroundsFollowTheCamera) {
    auto* listener = Spawn<AudioListenControler>();
    listener->myCamera = camera;
    listener->bgBox = Spawn<BoxCollider>();
    listener->bgBox->size = {10, 10, 2};
    auto* parallax = camera->GetGameObject()->AddComponent<BackgroundMoveForCamera>();
    parallax->background2 = GameObject::Create();
    parallax->moveRate2 = {0.5f, 0};
    // The box reaches 5 on x and 1 on z. At x 4 the listener sits on the face at z -1; at x 20 the
    // camera is beside the box, and the listener keeps its last place instead of moving to the
    // edge.
    for (const float x : {4, 20}) {
        camera->GetTransform()->SetPosition({x, 1, -10});
        Step();
        EXPECT_EQ(listener->GetTransform()->GetPosition(), Vector3(4, 1, -1));
    }
    EXPECT_EQ(parallax->background2->GetTransform()->GetPosition(), Vector3(10, 0, -10));
}

TEST_F(MapCameraTest, ABuildingGetsThePointerUnlessTheUiOrAGestureHasIt) {
    scripts->sources["Hut.lua"] = R"(
        local Hut = {}
        for _, name in ipairs {"Down", "Up", "Click", "Out"} do Hut["OnMouse" .. name] = function() note(name) end end
        return Hut)";
    InstantiateJson(
        R"({"components": [{"type": "Engine.BoxCollider"}, {"type": "LuaBuildItems", "luaPath": "Hut.lua"}]})");
    RunLua("Data.CityData = {isMove = false}");
    const Vector2 hut = OnScreen({});
    Click(hut);
    // The release happens away from the building, so this press gives Out and Up but no Click.
    Drag(hut, {5, 5});
    EXPECT_THAT(TakeNotes(), ElementsAre("Down", "Up", "Click", "Down", "Out", "Up"));

    RunLua("Data.CityData.isMove = true");
    Click(hut);
    // A flag that is neither true nor false counts as an error: the press is reported once and
    // does not reach the script.
    RunLua("Data.CityData.isMove = nil");
    MouseDown(hut);
    EXPECT_EQ(TakeErrors().size(), 1u);
    AddPanel("Cover", {0, 0, 2000, 2000});
    MouseUp(hut);
    EXPECT_THAT(TakeNotes(), ElementsAre());
}

}  // namespace
}  // namespace zorva
