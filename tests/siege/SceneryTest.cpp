/*
 * Checks the parts of a siege that do not fight: the camera rig with its neck, a prop that runs to
 * a place, and a wall whose material is animated. Each test builds its object from JSON or a
 * prefab, gives orders in Lua, plays frames and compares positions, notes or material values with
 * numbers worked out by hand.
 */
#include <gmock/gmock.h>

#include "tests/siege/support/SiegeTest.h"

namespace zorva::testing {
namespace {

using ::testing::ElementsAre;

class SiegeScenery : public SiegeTest {
protected:
    // Leaves the Lua globals `object`, `rig` and `neck`. The rig starts at (0, 3, -4) from the
    // pivot it looks at, a distance of 5, which gives the forward direction (0, -0.6, 0.8).
    void MakeRig() {
        SetGlobal("object", InstantiateJson(R"({"children": [{"name": "Pivot"}, {"name": "Rig", "components": [
            {"type": "Engine.Transform", "localPosition": [0, 3, -4]},
            {"type": "SiegeCameraControler", "lookAtTarget": "@../Pivot"}], "children": [{"name": "CameraNeck"}]}]})"));
        RunLua("rig = object:GetComponentInChildren(SiegeCameraControler); neck = rig.transform:Find('CameraNeck')");
    }
};

TEST_F(SiegeScenery, TheCameraPansAndZoomsWhileTheGameIsPaused) {
    MakeRig();
    RunLua("Engine.Time.timeScale = 0; rig.zoom = 2; rig:PointToPos(V(10, 7, 0))");
    Play(1);
    // The first frame covers 0.05 of the 10 units. The 7 in y is dropped.
    EXPECT_TRUE(Is("Near(rig:GetCurLookAtPosition(), V(0.05, 0, 0))"));
    PlaySeconds(30);
    // The offset grows with the zoom: (10, 0, 0) + 2 x (0, 3, -4) = (10, 6, -8).
    EXPECT_TRUE(Is("Near(rig.transform.position, V(10, 6, -8)) and Near(rig.transform.forward, V(0, -0.6, 0.8))"));

    // The forced zoom is not the current one, so the rig first drifts back.
    RunLua("rig.zoom = 4; rig:PointToPos(V(1, 0, 0)); rig:ForceUpdatePosition()");
    // Reached without a frame: (1, 0, 0) + 4 x (0, 3, -4).
    EXPECT_TRUE(Is("Near(rig.transform.position, V(1, 12, -16))"));
    Play(1);
    EXPECT_LT(Number("rig.transform.position.y"), 11.5);
}

TEST_F(SiegeScenery, TheNeckTurnsEverFasterAndComesHome) {
    MakeRig();
    RunLua(R"(
        node = Engine.GameObject("Node").transform
        node.position = V(8, 3, -4)
        rig.dirZoom = 0.1
        rig:SetLookAtDir(node, 2, 0.5))");
    Play(10);
    RunLua("rig:SetLookAtDir(node, true)");
    EXPECT_EQ(Number("rig.dirSmooth"), 7);
    PlaySeconds(15);
    // The neck stops halfway between the rig at x = 0 and the node at x = 8, so the 0.5 of the
    // first call counts, not the `dirZoom` of 0.1 set before it. The second call names no share
    // and keeps it.
    EXPECT_TRUE(Is("Near(neck.position, V(4, 3, -4), 0.01) and Near(neck.forward, V(1, 0, 0))"));

    // With `isOnlyLook` the neck turns home but stays where it is, until the forced update also
    // resets its position.
    RunLua("rig.isOnlyLook = true; rig:SetLookAtDir(nil, false)");
    Play(2);
    EXPECT_TRUE(Is("Near(neck.position, V(4, 3, -4), 0.01) and Near(neck.forward, rig.transform.forward)"));
    RunLua("rig:ForceUpdateLookAtDir()");
    EXPECT_TRUE(Is("Near(neck.localPosition, V.zero)"));
}

TEST_F(SiegeScenery, APropRunsToItsTargetAtItsOwnHeight) {
    // The second `MoveTo` differs in height alone and is refused as the same target.
    RunLua(R"(
        local object = Engine.GameObject.Instantiate(LoadAnt("Animator"))
        prop = object:AddComponent(SiegeSimpleAnimatorControl)
        prop._anims = {object:GetComponent(Engine.Animator)}
        prop.parmSelf, prop.onMoveEnd = "arrived", function(self) note(self) end
        for _, name in ipairs{"stand", "run"} do
            prop:SetMotionInCallBack(Motion[name], function(given) note("in", name, given == object) end)
            prop:SetMotionOutCallBack(Motion[name], function() note("out", name) end)
        end
        prop:PlayerMotion(Motion.stand, true)
        assert(prop:MoveTo(V(0, 2, 4.5)) and not prop:MoveTo(V(0, 0, 4.5))))");
    Play(2);
    RunLua("prop:Shutdown()");
    Play(2);
    // Two frames of 0.8 each, and none while it is shut down. The remaining 2.9 takes four more
    // frames, since 2.9 / 0.8 = 3.6.
    EXPECT_TRUE(Is("Near(prop.transform.position, V(0, 0, 1.6)) and prop.curMotionName == 'run'"));
    RunLua("prop:StartUp()");
    Play(4);
    EXPECT_TRUE(Is("Near(prop.transform.position, V(0, 0, 4.5))"));
    // The callback for arrival comes last, after the prop is back in `stand`, and gets `parmSelf`.
    EXPECT_THAT(TakeNotes(), ElementsAre("out stand", "in run true", "out run", "in stand true", "arrived"));
}

TEST_F(SiegeScenery, AWallAnimatesItsOwnMaterial) {
    SetGlobal("wall", InstantiateJson(R"({"components": [
        {"type": "Engine.MeshRenderer", "sharedMaterials": ["builtin:Unlit/Texture"]}, {"type": "SiegeWallBehavior"},
        {"type": "ShaderMotionControl", "shaderMotionProtertys": ["_FillPhase", "_Color"],
         "shaderMotionProtertyTypes": ["Float", "Color"]}]})"));
    Play(1);
    // The first argument is an index into `shaderMotionProtertys`, the last a time in seconds: the
    // fill is at 0.5 after half of its second, while the colour with 0 is set at once.
    RunLua(R"(
        local motions = wall:GetComponent(ShaderMotionControl)
        motions:StartMotion(0, 1, 1)
        motions:StartMotion(1, Engine.Color(0, 0.5, 0, 1), 0)
        material = wall:GetComponent(Engine.MeshRenderer).material)");
    PlaySeconds(0.5);
    EXPECT_NEAR(Number("material:GetFloat('_FillPhase')"), 0.5, 1e-4);
    EXPECT_EQ(Number("material:GetColor('_Color').g"), 0.5);
}

}  // namespace
}  // namespace zorva::testing
