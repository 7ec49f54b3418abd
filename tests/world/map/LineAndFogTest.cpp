/*
 * Checks march lines and the map's fog by reading generated meshes and by sampling pixels from a
 * small offscreen picture. The line tests cover the two forms of the mesh and the army that moves
 * along it by server time. The fog tests cover a patch with a limited life, a waving grid and the
 * order in which fog controllers take effect. Settings are mostly fields, so a step or an explicit
 * call has to follow before their effect can be read.
 */
#include "runtime/ServerTimeManager.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/world/support/MapTest.h"
#include "world/map/LineSegmentSetting.h"
#include "world/map/MapFog.h"
#include "world/map/MapMarkers.h"
#include "world/map/ObjectFog.h"

namespace zorva {
namespace {

using namespace engine;
using testing::LooksLike;
using LineAndFogTest = testing::MapTest;

TEST_F(LineAndFogTest, ALongLineMayShowOnlyItsFadingEndsAndKeepsTheFormThatWasBuilt) {
    testing::OffscreenScreen screen(200, 200);
    auto* line = SpawnDrawn<LineSegmentSetting>("Map/MarchLine");
    line->LineHeight = 0.5f;
    line->ShowLength = 1;
    // The first four arguments are the cells of both ends. The line starts at column -3, but its
    // mesh runs from x 0 to x 4.
    line->SetPosition(-3, 0, 4, 0, 0, 0);
    Step();
    EXPECT_THAT(MeshOf(line).GetPositions(), ::testing::ElementsAre(Vector3(0, 0.25f, 0), Vector3(0, -0.25f, 0),
                                                                    Vector3(4, 0.25f, 0), Vector3(4, -0.25f, 0)));
    EXPECT_EQ(MeshOf(line).GetUVs()[3], Vector2(8, 0.5f));

    line->SetShowType(1);
    Step(3);
    // With ShowLength 1 each end fades over one unit, so x 0.5 is half faded and x 2 lies in the
    // gap between the ends.
    EXPECT_THAT(screen.Pixel(OnScreen({0.5f, 0})), LooksLike(Color::Gray, 10));
    EXPECT_THAT(screen.Pixel(OnScreen({2, 0})), LooksLike(Color::Black));
    EXPECT_EQ(MeshOf(line).GetUVs()[4], Vector2(5.9f, 0.75f));
    line->ShowLength = 4;
    // Two ends of length 4 do not fit on a line of length 4, so one plain quad of four vertices is
    // built.
    line->SetShowType(1);
    EXPECT_EQ(MeshOf(line).GetVertexCount(), 4);
    // Changing the length alone does not rebuild the form: the mesh keeps four vertices until
    // SetShowType is called again.
    line->ShowLength = 1;
    Step();
    EXPECT_EQ(MeshOf(line).GetUVs().size(), 4u);
}

TEST_F(LineAndFogTest, TheArmyFollowsTheServerClock) {
    constexpr double Start = 1.7e12;
    auto* line = SpawnDrawn<LineSegmentSetting>();
    Transform* army = GameObject::Create("ArmyObject", line->GetTransform())->GetTransform();
    line->SetPosition(0, 2, 1, 4, 0, 0);
    line->SetArmyTime(Start, Start + 10000, Start + 200000, 360);
    EXPECT_EQ(line->Speed, 14);
    Step();
    // The march lasts 10000, so 5000 is halfway. Times before the start and after the end are held
    // at the end points.
    const std::pair<double, Vector2> places[] = {{-900, {0, -1}}, {5000, {0.5f, -1.5f}}, {11000, {1, -2}}};
    for (const auto& [time, place] : places) {
        ServerTimeManager::instance().UpdateTime(Start + time);
        line->CustomUpdate();
        EXPECT_EQ(army->GetPosition(), Vector3(place, -0.1f));
    }
    // A march without duration has no fraction to compute. The army stays at its start, x 0,
    // although the clock is already past the end.
    line->SetArmyTime(Start, Start, Start, 360);
    line->CustomUpdate();
    EXPECT_EQ(army->GetPosition().x, 0);
}

TEST_F(LineAndFogTest, AFogPatchIsAsDenseAsItsValueAndEndsAfterItsDelay) {
    testing::OffscreenScreen screen(100, 100);
    auto* model = SpawnDrawn<FogElementSetting>("Map/Fog");
    model->delayTime = 1;
    const Handle<FogElementSetting> patch = Instantiate(model);
    patch->mValue = 0.4f;
    patch->GetGameObject()->AddComponent<FogFollowCamera>()->FollowCamera = camera;
    camera->GetTransform()->SetPosition({0, 0, -30});
    Advance(0.9);
    EXPECT_THAT(screen.Pixel(50, 50), LooksLike({0.4f, 0.4f, 0.4f}));
    // The patch keeps ten units in front of the camera, which stands at z -30.
    EXPECT_EQ(patch->GetTransform()->GetPosition().z, -20);
    Advance(0.2);
    EXPECT_FALSE(patch);
}

TEST_F(LineAndFogTest, TheGroundFogIsAGridThatWaves) {
    auto* ground = SpawnDrawn<FogGroundMesh>();
    // A grid without columns must report one error and leave the other grid working.
    SpawnDrawn<FogGroundMesh>()->colCount = 0;
    Step();
    EXPECT_EQ(TakeErrors().size(), 1u);
    const Mesh& mesh = MeshOf(ground);
    // 150 indices are 25 squares of two triangles, a grid of 5 by 5 with six vertices in a row.
    // Vertex 27 is therefore column 3 of row 4, since 4 * 6 + 3 = 27.
    EXPECT_EQ(mesh.GetIndices().size(), 150u);
    EXPECT_EQ(mesh.GetVertices()[6].color, Color32(128, 0, 0, 0));
    EXPECT_EQ(mesh.GetPositions()[27], Vector3(3, 0.125f * (std::sin(10.0f) + 1), 4));
}

TEST_F(LineAndFogTest, AnObjectShowsTheGlobalFogWhileThereIsOneThenItsOwnThenItsMaterials) {
    testing::OffscreenScreen screen(100, 100);
    auto* fog = SpawnDrawn<ObjectFogController>("Map/HeightFog");
    fog->GetComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad());
    fog->overridedFromGlobalController = true;
    fog->fogColor = Color::Green;
    // Equal heights leave no band to blend across, and the quad at the origin lies below both, so
    // it takes the full fog colour.
    fog->fogMinimalHeight = fog->fogMaximalHeight = 5;
    auto* global = Spawn<GlobalObjectFogController>();
    global->fogColor = Color::Blue;
    // Only one global controller may exist; a second one is gone as soon as it is spawned.
    const Handle<GlobalObjectFogController> second = Spawn<GlobalObjectFogController>();
    EXPECT_FALSE(second);
    Step();
    EXPECT_THAT(screen.Pixel(50, 50), LooksLike(Color::Red));
    EXPECT_THAT(screen.Pixel(5, 5), LooksLike(Color::Blue));
    global->SetEnabled(false);
    Step();
    EXPECT_THAT(screen.Pixel(50, 50), LooksLike(Color::Green));
    fog->SetEnabled(false);
    Step();
    EXPECT_THAT(screen.Pixel(50, 50), LooksLike(Color::White));
}

}  // namespace
}  // namespace zorva
