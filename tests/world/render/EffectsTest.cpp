/*
 * Tests the picture effects, mesh breaking, raycasts, particles and shader motions by drawing to
 * an offscreen screen, reading component state and running Lua against the components. The fixture
 * uses MapTest's orthographic camera, which shows ten world units across these square screens: a
 * square of 4 covers 80 pixels of 200, or 40 of 100. The pixel positions in the tests follow from
 * that scale. Tests move time on with Step and Advance, and their expected values are worked out
 * from the seconds passed.
 */
#include "engine/anim/particles/ParticleSystem.h"
#include "engine/assets/ContentFolder.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/ui/graphics/RawImage.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/world/support/MapTest.h"
#include "world/render/MeshUtils.h"
#include "world/render/PostEffects.h"
#include "world/render/RenderTextures.h"
#include "world/render/TestComponents.h"
#include "world/skinning/GPUSkinningPlayerMono.h"

namespace zorva {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using testing::LooksLike;

class EffectsTest : public testing::MapTest {
protected:
    static GameObject* ShowSquare(float size) {
        auto* filter = SpawnDrawn<MeshFilter>();
        filter->SetSharedMesh(Mesh::Quad());
        filter->GetTransform()->SetLocalScale({size, size, 1});
        return filter->GetGameObject();
    }

    template <class Effect>
    Effect* AddEffect(std::string_view shader) {
        // The camera's object is inactive while the component is added, so the effect already has
        // its shader when it first becomes active.
        camera->GetGameObject()->SetActive(false);
        Effect* effect = camera->GetGameObject()->AddComponent<Effect>();
        effect->shader = Shader::Find(shader);
        camera->GetGameObject()->SetActive(true);
        return effect;
    }

    /// Vertex i lies at x = i.
    static Mesh* MeshOfTriangles(const std::vector<uint32_t>& indices) {
        // The highest index sets the vertex count, so unused lower indices get a vertex too. The
        // list must not be empty, since std::ranges::max needs at least one element.
        std::vector<Vertex> vertices(std::ranges::max(indices) + 1);
        for (size_t index = 0; index < vertices.size(); ++index) vertices[index].position.x = index;
        Mesh* mesh = NewAsset<Mesh>();
        mesh->SetGeometry(vertices, indices);
        return mesh;
    }
};

TEST_F(EffectsTest, RippleAndInterferenceChangeThePictureAndSwitchThemselvesOff) {
    testing::OffscreenScreen screen(200, 200);
    ShowSquare(4);
    // True when the white square has its 80 by 80 pixels in the middle and all the rest is black,
    // which is the picture without an effect.
    const auto isUntouched = [&] {
        return screen.Count({60, 60, 80, 80}, LooksLike(Color::White)) == 80 * 80 &&
               screen.Count({0, 0, 200, 200}, LooksLike(Color::Black)) == 200 * 200 - 80 * 80;
    };
    auto* ripple = AddEffect<WaterWaveEffect>("Effects/WaterWave");
    auto* noise = AddEffect<TvInterfereEffect>("Effects/TvInterfere");
    Step();
    // The view reaches from -5 to 5, so a wave at x = 9 lies outside it and must leave the effect
    // switched off.
    ripple->Wave({9, 0, 0}, true);
    EXPECT_FALSE(ripple->IsEnabled() || noise->IsEnabled());
    EXPECT_TRUE(isUntouched());

    ripple->waveLifeTime = 1;
    ripple->Wave({}, true);
    Advance(0.5);
    EXPECT_NEAR(ripple->_Material()->GetFloat("_curWaveDis"), 0.15f, 1e-4f);
    EXPECT_FALSE(isUntouched());
    // 0.5 + 0.6 = 1.1 seconds is past the wave's lifetime of 1, so the ripple is over before the
    // noise is tried alone.
    Advance(0.6);

    noise->effectLifeTime = 1.2f;
    noise->Interfere();
    // The samples fall at 0.3, 0.6 and 0.9 of 1.2 seconds: the gain peaks at half the lifetime and
    // is the same at equal distances from it.
    for (const float gain : {0.6f, 1.0f, 0.6f}) {
        Advance(0.3);
        EXPECT_NEAR(noise->_Material()->GetFloat("_Gain"), gain, 1e-4f);
        EXPECT_FALSE(isUntouched());
    }
    Advance(0.4);
    EXPECT_FALSE(ripple->IsEnabled() || noise->IsEnabled());
    EXPECT_TRUE(isUntouched());
}

TEST_F(EffectsTest, ACameraDrawsIntoAMadeTextureWhichCanBeBlurred) {
    testing::OffscreenScreen screen(100, 100);
    ShowSquare(5);
    auto* maker = Add<RawImage>("View", {0, 0, 64, 64})->GetGameObject()->AddComponent<RenderTextureMaker>();
    maker->Cam = camera;
    Step();
    EXPECT_THAT(screen.Pixel(32, 32), LooksLike(Color::White));
    // In the 64 pixel texture a unit is 6.4 pixels, so the square of 5 spans pixels 16 to 48, and
    // 14 lies just outside its left edge.
    EXPECT_THAT(screen.Pixel(maker->Current.get(), 14, 32), LooksLike(Color::Black));

    RenderTexureUtils::DownSampleNum = 1;
    RenderTexureUtils::BlurIterations = 2;
    // One step of down-sampling halves 64 to 32. The square then spans pixels 8 to 24, so pixel 7
    // is black before the blur and turns grey only if the blur spreads the edge; the two points
    // test both axes.
    RenderTexture* blurred = RenderTexureUtils::BlurRenderTexure(*maker->Current);
    EXPECT_EQ(blurred->GetWidth(), 32);
    for (const auto& [x, y] : {std::pair{7, 16}, {16, 7}})
        EXPECT_THAT(screen.Pixel(blurred, x, y), LooksLike(Color::Gray, 100));
    DestroyImmediate(maker);
    // The camera must let go of the texture when its maker is destroyed.
    EXPECT_FALSE(camera->targetTexture);
}

TEST_F(EffectsTest, DoColorBlendsByTheTargetsAlpha) {
    const auto source = std::make_shared<std::vector<Color>>(3, Color(1, 0, 0, 0.5f));
    // The blend changes the shared vector in place. With a target alpha of 0.25, red is 1 * 0.75
    // and green 1 * 0.25. In these three cases the resulting alpha is the larger of the two: 0.5,
    // 1 and 0.5.
    RenderTexureUtils::DoColor(source, {{0, 1, 0, 0.25f}, Color::Blue, Color::Clear});
    EXPECT_THAT(*source, ElementsAre(Color(0.75f, 0.25f, 0, 0.5f), Color::Blue, Color(1, 0, 0, 0.5f)));
    // A target list shorter than the source is an error, not a partial blend.
    EXPECT_THROW(RenderTexureUtils::DoColor(source, {}), IndexError);
}

TEST_F(EffectsTest, EveryTriangleEndsInExactlyOneGroup) {
    // Each case pairs triangle indices with the expected vertex groups, in order. In the first,
    // triangle 2, 3, 6 links the other two into one group. In the second, 4, 5, 6 shares vertex 4
    // with the first group and still stands alone, so a vertex may be in two groups though a
    // triangle may not.
    const std::pair<std::vector<uint32_t>, std::vector<std::vector<int>>> cases[] = {
        {{0, 1, 2, 3, 4, 5, 2, 3, 6}, {{0, 1, 2, 3, 6, 4, 5}}},
        {{0, 1, 2, 2, 3, 4, 4, 5, 6}, {{0, 1, 2, 3, 4}, {4, 5, 6}}},
        // The third seed joins through a triangle whose own list was merged away.
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 5, 6, 9, 2, 3, 10}, {{0, 1, 2, 3, 10, 4, 5, 6, 9, 7, 8}}},
        // The second seed touches two triangles that are taken already.
        {{0, 1, 2, 3, 4, 5, 2, 3, 6, 1, 4, 7}, {{0, 1, 2, 3, 6, 4, 7, 5}}},
    };
    for (const auto& [indices, groups] : cases) {
        const Mesh& mesh = *MeshOfTriangles(indices);
        EXPECT_EQ(MeshUtils::BreakMeshConnectData(mesh), groups);
        size_t total = 0;
        for (const auto& piece : MeshUtils::BreakMeshConnectMesh(mesh)) total += piece->GetIndices().size();
        // A triangle that was lost or put into two pieces would change the sum of the pieces'
        // indices.
        EXPECT_EQ(total, indices.size());
    }
}

TEST_F(EffectsTest, PiecesHaveOnlyTheirOwnVertices) {
    Mesh& mesh = *MeshOfTriangles({4, 2, 0, 0, 2, 5, 3, 1, 6});
    // Two triangles go into each piece, so three triangles make two pieces, the last one shorter.
    const MeshUtils::Meshes runs = MeshUtils::BreakMesh(mesh, 2);
    ASSERT_EQ(runs.size(), 2u);
    // BreakMesh numbers the vertices as they first appear: 4, 2, 0, 5 become 0, 1, 2, 3.
    EXPECT_THAT(runs[0]->GetTriangles(), ElementsAre(0, 1, 2, 2, 1, 3));
    EXPECT_EQ(runs[1]->GetPositions()[0].x, 3);
    // Here the same two triangles are numbered by rising old index instead: 0, 2, 4, 5 become 0,
    // 1, 2, 3.
    EXPECT_THAT(MeshUtils::BreakMeshConnectMesh(mesh)[0]->GetTriangles(), ElementsAre(2, 1, 0, 0, 1, 3));
    mesh.SetNormals({});
    EXPECT_THROW(MeshUtils::BreakMesh(mesh, 2), ArgumentError);
}

TEST_F(EffectsTest, ShardsCoverTheirQuadAndTheMiddleOnesFlyApart) {
    testing::OffscreenScreen screen(100, 100);
    GameObject* square = ShowSquare(4);
    // A division with a 1 in this place gives no shards and no object.
    EXPECT_EQ(MeshUtils::ExplosionGameObject(*square, 1, 4, 1, 100, true, 1), nullptr);
    Transform* root = MeshUtils::ExplosionGameObject(*square, 3, 4, 0.2f, 100, false, 12)->GetTransform();
    // With the square hidden, the white pixels can come only from the shards, which must fill its
    // 40 by 40 pixels without a gap.
    square->SetActive(false);
    camera->Render();
    EXPECT_EQ(screen.Count({0, 0, 100, 100}, LooksLike(Color::White)), 40 * 40);
    const auto hit = Physics::Raycast({{1.5f, -1.6f, -3}, Vector3::Forward});
    EXPECT_EQ(hit->collider->GetTransform(), root->GetChild(3));
    // The shard keeps the texture coordinates of the whole square: (1.5 + 2) / 4 = 0.875 and (-1.6
    // + 2) / 4 = 0.1.
    EXPECT_EQ(hit->textureCoord, Vector2(0.875f, 0.1f));

    Step();
    // Shards are counted along rows of four from the bottom left, so 1, 2, 5 and 6 are the middle
    // columns of the two lower rows. They fly away from each other, while 0 and 9 get no sideways
    // push.
    const std::pair<int, Vector2> pushes[] = {{0, {}}, {1, {-2, -2}}, {2, {2, -2}}, {5, {-2, 2}}, {6, {2, 2}}, {9, {}}};
    for (const auto& [shard, velocity] : pushes)
        EXPECT_EQ(root->GetChild(shard)->GetComponent<Rigidbody>()->velocity, Vector3(velocity, -0.06f));
    root->GetChild(0)->GetComponent<Rigidbody>()->useGravity = true;
    Advance(1);
    // One second of free fall is about 9.8 / 2 = 4.9 units.
    EXPECT_NEAR(root->GetChild(0)->GetPosition().y, -4.9f, 0.2f);
}

TEST_F(EffectsTest, ScriptsGetTheNearestHitOrAnEmptyRecord) {
    Spawn<BoxCollider>("Far")->center = {0, 0, 9};
    Transform* near = Spawn<BoxCollider>("Near")->GetTransform();
    near->SetLocalScale({4, 1, 1});
    // The turn lays the long side along z: the box reaches from -2 to 2 in z but only from -0.5 to
    // 0.5 in x.
    near->SetLocalEulerAngles({0, 90, 0});
    const auto cast = [](float x, float z) {
        return FromValue<RaycastHit>(RunLua(fmt::format(
            "return GameFrameWork.LuaManager.GetRaycaseHitInfo(Engine.Vector3({}, 0, {}), Engine.Vector3(0, 0, 2))", x,
            z)));
    };
    // From z = -5 to the face at -2 is 3. The direction passed in has length 2, so the distance
    // must not be counted in its lengths.
    EXPECT_NEAR(cast(0, -5).distance, 3, 1e-5f);
    EXPECT_EQ(cast(0, -5).normal, Vector3::Back);
    // This ray starts inside the near box, which is therefore not hit.
    EXPECT_EQ(cast(0, 0).collider->GetName(), "Far");
    EXPECT_FALSE(cast(1, -5).collider);
}

TEST_F(EffectsTest, ParticlesRunAtTheSpeedThatScriptsSetAndDieOut) {
    auto* system =
        InstantiateJson(R"({"components": [{"type": "Engine.ParticleSystem", "burstCount": 2, "rateOverTime": 10,
        "spreadAngle": 0, "main": {"duration": 1.05, "loop": false, "startLifetime": 2, "startSpeed": 3}}]})")
            ->GetComponent<ParticleSystem>();
    SetGlobal("system", system);
    RunLua("GameFrameWork.LuaManager.SetParticeSystemSpeed(system, 2)");
    // At double speed 0.6 seconds count as 1.2. Emission ends at 1.05, after 10 particles by rate
    // and 2 by burst, and the oldest has flown about 3 * 1.2 = 3.6.
    Advance(0.6);
    const auto& billboards = system->GetComponent<ParticleSystemRenderer>()->billboards;
    ASSERT_EQ(billboards.size(), 12u);
    EXPECT_NEAR(billboards[0].position.z, 3.5f, 0.11f);
    // The system's time is now 3.2, past 1.05 + 2 = 3.05, by which the last particle has died.
    Advance(1);
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(EffectsTest, AMotionGoesOnFromWhereItIsAndMayStartTheNextFromItsReport) {
    SetGlobal("control", InstantiateJson(R"({"components": [{"type": "ShaderMotionControl",
        "shaderMotionProtertys": ["_Cut", "_Tint"], "shaderMotionProtertyTypes": ["Float", "Color"]}]})")
                             ->GetComponent<ShaderMotionControl>());
    // The handler starts the next motion from inside the report of value 3. Notes hold ten times
    // the value, rounded, so small float errors don't show.
    RunLua(R"(
        control.onGetProtertyValue = function() return 0 end
        control.onProtertyChange = function(_, _, name, value)
            note(name, math.floor(value * 10 + 0.5))
            if value == 3 then control:StartMotion(0, 7, 0, 0.3) end
        end
        control:StartMotion(0, 9, 0)
    )");
    Step();
    const auto after = [&](double seconds, const char* script) {
        Advance(seconds);
        RunLua(fmt::format("control:UpdateMotion() {}", script));
    };
    // Motion 1 is of a Color and index 2 is past the list; neither leaves a note.
    after(0, "control:StartMotion(0, 1, 1) control:StartMotion(1, 1, 0.1) control:StartMotion(2, 1, 0)");
    // UpdateMotion runs before the script, so this starts from the reached 0.5, and 0.2 seconds
    // later the value is 0.5 + 2.5 * 0.2 = 1, noted as 10.
    after(0.5, "control:StartMotion(0, 3, 1)");
    after(0.2, "");
    after(1, "");
    // The motion to 7 waits 0.3 seconds: nothing is noted after 0.2, and 70 after 0.4.
    after(0.2, "");
    // The second call replaces the first at once, so the motion to 9 is never reported.
    after(0.2, "control:StartMotion(0, 9, 1) control:StartMotion(0, 2, 0)");
    after(2, "");
    EXPECT_THAT(TakeNotes(), ElementsAre("_Cut 5", "_Cut 10", "_Cut 30", "_Cut 70", "_Cut 20"));
}

TEST_F(EffectsTest, TheKeyboardDrivesATestModel) {
    ContentFolder sample(testing::SourcePath("sample/content"), "");
    GameObject* ant =
        Instantiate(CheckedCast<GameObject>(sample.Load("Assets/ResourcesData/Models/Ant/AntGpu.prefab")[0]));
    auto* motions = ant->AddComponent<ShaderMotionControl>();
    motions->shaderMotionProtertys = {"_FillPhase", "movieSpeedPercent"};
    motions->shaderMotionProtertyTypes.assign(2, ShaderPropertyType::Float);
    ant->AddComponent<TestPlayControl>();
    // MapTest's frame hook doesn't step the skinning players, so the test adds their update
    // itself.
    Engine::Current().At(FramePhase::Animation).Add(&GPUSkinningPlayerMono::StaticUpdate);
    auto* model = ant->GetComponent<GPUSkinningPlayerMono>();
    for (const KeyCode key : {KeyCode::J, KeyCode::E}) {
        // Each key is down for one frame and up for the next.
        for (const bool isDown : {true, false}) {
            Input::PostKey(key, isDown);
            Step();
        }
    }
    EXPECT_EQ(model->GetPlayer()->PlayingClipName(), "attack");
    Advance(2);
    EXPECT_EQ(model->GetPlayer()->PlayingClipName(), "stand");
    EXPECT_FLOAT_EQ(model->movieSpeedPercent, 2.35f);
}

}  // namespace
}  // namespace zorva
