/*
 * Tests ants that are skinned in a shader from a texture of matrices, partly against the same
 * model posed by an Animator. Driver updates the players once a frame, SpawnGpu readies one and
 * records its events, and Freeze holds a pose. Results are read from rendered pixels, mesh names
 * and the frame index handed to the shader. The last test checks a clip's frame arithmetic alone.
 */
#include "engine/anim/clips/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/support/AllocationCounter.h"
#include "tests/world/animation/AntTest.h"
#include "world/animation/DynamicBakeMesh.h"
#include "world/skinning/GPUSkinningPlayerResources.h"

namespace zorva {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using testing::Near;

class Driver final : public Behaviour {
    void Update() override { GPUSkinningPlayerMono::StaticUpdate(); }
};

class SkinningTest : public testing::AntTest {
protected:
    SkinningTest() { Spawn<Driver>(); }

    GPUSkinningPlayerMono* SpawnGpu(Vector3 position = {}, float heading = 0) {
        auto* ant = SpawnAnt<GPUSkinningPlayerMono>("Gpu", position, heading);
        // Called by hand so that the player exists before the first frame and can take the
        // handler.
        ant->Init();
        ant->GetPlayer()->onAnimEvent.Add([this](GPUSkinningPlayer&, int id) { heard.push_back(id); });
        return ant;
    }

    // At a speed of 0 the frame updates add no time, so the one manual Update sets the pose and it
    // stays for the picture.
    static void Freeze(GPUSkinningPlayerMono* ant, const char* clip, float time) {
        ant->movieSpeedPercent = 0;
        ant->GetPlayer()->Play(clip, true, -1);
        ant->GetPlayer()->Update(time);
    }

    // Reads what the shader was last given, not the player's own time. The two differ for a culled
    // player, whose block is not refreshed.
    static float ShownFrame(const Component* ant) {
        ShaderProperties block;
        ant->GetComponent<MeshRenderer>()->GetPropertyBlock(block);
        return block.GetVector("_GPUSkinning_FrameIndex_PixelSegmentation").x;
    }

    static std::string MeshName(const Component* ant) {
        return ant->GetComponent<MeshFilter>()->GetSharedMesh()->GetName();
    }

    // The const is cast away to edit the loaded asset itself, which the players read too. The name
    // has to be one of its clips.
    GPUSkinningClip& Clip(const char* name) {
        return const_cast<GPUSkinningClip&>(*Load<GPUSkinningAnimation>("AntSkinning.asset")->FindClip(name));
    }

    static void AddSun() { Spawn<Light>()->GetTransform()->SetEulerAngles({40, 25, 0}); }

    std::vector<int> heard;
};

TEST_F(SkinningTest, TheShaderDrawsWhatTheProcessorSkinsAndTheJointIsOnItsBone) {
    constexpr int Side = 240;
    const testing::OffscreenScreen screen(Side, Side);
    const auto shoot = [&] {
        Step(3);
        std::vector<Color32> pixels;
        for (int at = 0; at < Side * Side; ++at) pixels.push_back(screen.Pixel(at % Side, at / Side));
        return pixels;
    };
    const auto differences = [](const std::vector<Color32>& a, const std::vector<Color32>& b) {
        int count = 0;
        for (size_t at = 0; at < a.size(); ++at)
            count += std::abs(a[at].r - b[at].r) + std::abs(a[at].g - b[at].g) > 12;
        return count;
    };
    AddSun();
    camera->fieldOfView = 30;
    auto* reference = SpawnAnt<Animator>("Animator", {}, 130);
    // Disabled, so that the steps inside `shoot` do not move the pose set by hand.
    reference->SetEnabled(false);
    const auto atRest = shoot();
    reference->Play("attack");
    reference->Advance(0.4f);
    const auto expected = shoot();
    reference->GetGameObject()->SetActive(false);

    GPUSkinningPlayerMono* ant = SpawnGpu({}, 130);
    // The player shows whole frames, and 0.42 falls in the one sampled at 0.4 seconds, the
    // reference's time.
    Freeze(ant, "attack", 0.42f);
    EXPECT_LT(differences(shoot(), expected), 60);
    // Gives the limit above its meaning: a player stuck at rest would differ by thousands of
    // pixels.
    EXPECT_GT(differences(atRest, expected), 3000);
    EXPECT_TRUE(Near(ant->GetTransform()->Find("Hand")->GetPosition(),
                     reference->GetTransform()->Find("Hips/Chest/ArmR/Hand")->GetPosition(), 1e-3f));
}

TEST_F(SkinningTest, TheAntIsDrawnInEveryMotionAndOnEveryKindOfAnimation) {
    const testing::OffscreenScreen screen(1400, 640);
    AddSun();
    camera->backgroundColor = Color::Blue;
    camera->orthographic = true;
    camera->orthographicSize = 1.6f;
    camera->GetTransform()->SetPositionAndRotation({0, 0.6f, -3}, Quaternion::Euler(12, 0, 0));
    float x = -3;
    for (const char* motion : {"stand", "run", "attack", "hit", "die", "win"}) {
        Freeze(SpawnGpu({x, 0.1f, 0}, 145), motion, motion == std::string_view("die") ? 1 : 0.36f);
        x += 1.2f;
    }
    SpawnAnt<DynamicBakeMesh>("Baked", {-2, -1.4f, 0}, 180)
        ->GetMeshRenderer()
        ->SetSharedMaterial(Load<Material>("BluePosed.mat"));
    SpawnAnt<DynamicBakeMesh>("Baked", {0, -1.4f, 0}, 270)
        ->GetMyMaterial()
        ->SetShader(Shader::Find("Mobile/Unlit (Supports Lightmap)"));
    SpawnAnt<Animator>("Animator", {2, -1.4f, 0}, 220)->SetInteger("curMotion", 2);
    Step(4);
    screen.Save("ant_soldier");
    // Magenta is the usual colour of a broken shader, so such pixels do not count as ant.
    const auto isAnt = ::testing::AllOf(::testing::Not(testing::LooksLike(Color::Blue)),
                                        ::testing::Not(testing::LooksLike({1, 0, 1, 1})));
    // With 3.2 units on 640 pixels, a unit is 200 pixels. The ant at x -3 is centred 600 left of
    // 700, at pixel 100, the middle of the box from 0 to 200; the next, 1.2 units on, is at 340.
    for (const float left : {0, 240, 480, 720, 960, 1200}) EXPECT_GT(screen.Count({left, 330, 200, 300}, isAnt), 4000);
    for (const float left : {200, 600, 1000}) EXPECT_GT(screen.Count({left, 20, 200, 280}, isAnt), 4000);
}

TEST_F(SkinningTest, DistanceChoosesTheMeshAndEachSphereKeepsItsStateWhenAnotherGoes) {
    // The camera sits at z -3 and looks along z, so z -20 is behind it and out of view.
    GPUSkinningPlayerMono* behind = SpawnGpu({0, 0, -20});
    GPUSkinningPlayerMono* distant = SpawnGpu({0, 0, 50});
    GPUSkinningPlayerMono* last = SpawnGpu({0, 0, -20});
    Step(4);
    EXPECT_EQ(MeshName(distant), "AntFar");
    EXPECT_FALSE(last->GetPlayer()->IsVisible());

    // The first of the three goes, and the others must not take over its state: `last` still has
    // to come into view, and `distant` to change its mesh.
    DestroyImmediate(behind->GetGameObject());
    last->GetTransform()->SetPosition({0, 0, 50});
    Step(2);
    EXPECT_TRUE(last->GetPlayer()->IsVisible());
    distant->GetTransform()->SetPosition({0, 0, 5});
    // At z 50 it would get the far mesh, as `distant` did; without LOD it shows the full one.
    last->GetPlayer()->SetLODEnabled(false);
    Step(2);
    EXPECT_EQ(MeshName(distant), "Ant");
    EXPECT_EQ(MeshName(last), "Ant");

    const testing::AllocationCounter allocations;
    Step(5);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(SkinningTest, ACulledPlayerKeepsItsEventsAndCatchesUpWithItsPoseWhenSeen) {
    GPUSkinningPlayerMono* ant = SpawnGpu({0, 0, -20});
    Step(4);
    ant->GetPlayer()->Play("attack", false, -1);
    Advance(1.5);
    EXPECT_THAT(heard, ElementsAre(2, 1));
    // The events came although the ant was out of view, while the shader kept an early frame. Once
    // seen, the pose jumps to the last frame, 14.
    EXPECT_LT(ShownFrame(ant), 3);
    ant->GetTransform()->SetPosition({});
    Step(2);
    EXPECT_EQ(ShownFrame(ant), 14);
}

TEST_F(SkinningTest, AHandlerMayPlayAnotherClipOrDestroyTheLastPlayerWhichFreesTheSet) {
    Clip("stand").events = {{.frameIndex = 0, .eventId = 9}};
    GPUSkinningPlayerMono* ant = SpawnGpu();
    GPUSkinningPlayerMono* other = SpawnGpu();
    // A handle turns false when its object is destroyed, which the checks at the end rely on.
    const Handle<Material> variant = ant->GetComponent<MeshRenderer>()->GetSharedMaterial();
    const Handle<Texture> texture = variant->GetTexture("_GPUSkinning_TextureMatrix");
    const Handle<Material> source = ant->mtrl;
    EXPECT_EQ(variant, other->GetComponent<MeshRenderer>()->GetSharedMaterial());
    DestroyImmediate(other->GetGameObject());
    EXPECT_TRUE(texture);

    ant->GetPlayer()->Play("hit", false, -1);
    // "hit" raises 1, which starts "stand", whose event 9 destroys the ant from inside its own
    // handler. The recorder from SpawnGpu was added first, so it notes both.
    ant->GetPlayer()->onAnimEvent.Add([&](GPUSkinningPlayer& player, int id) {
        id == 1 ? player.Play("stand", false, -1) : DestroyImmediate(ant->GetGameObject());
    });
    Advance(1);
    EXPECT_THAT(heard, ElementsAre(1, 9));
    EXPECT_FALSE(variant);
    EXPECT_FALSE(texture);
    EXPECT_TRUE(source);
}

TEST_F(SkinningTest, PlayGoesOnRestartsOrStops) {
    GPUSkinningPlayerMono* ant = SpawnGpu();
    GPUSkinningPlayer& player = *ant->GetPlayer();
    player.cullingMode = GPUSKinningCullingMode::AlwaysAnimate;
    const auto frameAfter = [&](const char* clip, float timeDiff, float seconds) {
        player.Play(clip, false, timeDiff);
        player.Update(seconds);
        // Adds no time, but lets the frame reached above get to the shader.
        player.Update(0);
        return ShownFrame(ant);
    };
    EXPECT_EQ(frameAfter("run", -1, 0.11f), 2);
    // With -1 a playing clip goes on, 0.11 + 0.11 seconds giving frame 4, while 0 starts it over.
    // A clip that has ended starts over even with -1, and an unknown one stops the player and
    // leaves the frame as it was.
    EXPECT_EQ(frameAfter("run", -1, 0.11f), 4);
    EXPECT_EQ(frameAfter("run", 0, 0.11f), 2);
    EXPECT_EQ(frameAfter("attack", -1, 9), 14);
    EXPECT_THAT(heard, ElementsAre(2));  // The second event, crossed in the same update, is lost.
    EXPECT_EQ(frameAfter("attack", -1, 0.11f), 2);
    EXPECT_EQ(frameAfter("dance", -1, 0.11f), 2);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SkinningTest, RootMotionIsAppliedOnceForEachFrameUnlessCulledCompletely) {
    Clip("run").rootMotionEnabled = true;
    for (GPUSkinningFrame& frame : Clip("run").frames) frame.rootMotionDeltaPositionL = 1;
    for (const auto& [mode, x] : {std::pair(GPUSKinningCullingMode::CullUpdateTransforms, 3.0f),
                                  std::pair(GPUSKinningCullingMode::CullCompletely, 0.0f)}) {
        GPUSkinningPlayerMono* ant = SpawnGpu({}, 90);
        ant->GetPlayer()->SetRootMotionEnabled(true);
        ant->GetPlayer()->cullingMode = mode;
        ant->GetPlayer()->Play("run", false, -1);
        // Twelve updates make 0.12 seconds and pass frames 0, 1 and 2. Each frame adds its delta
        // of 1 once, however many updates fall on it, and the heading of 90 degrees turns forward
        // to x, so x becomes 3.
        for (int step = 0; step < 12; ++step) ant->GetPlayer()->Update(0.01f);
        EXPECT_TRUE(Near(ant->GetTransform()->GetPosition(), {x, 0, 0}));
        EXPECT_TRUE(ant->GetComponent<MeshRenderer>()->GetSharedMaterial()->IsKeywordEnabled("ROOTON_BLENDOFF"));
    }
}

TEST_F(SkinningTest, BytesThatDoNotFillTheTextureGiveNoPlayer) {
    // Not SpawnGpu, as that would call Init before the bytes are replaced.
    auto* ant = SpawnAnt<GPUSkinningPlayerMono>("Gpu");
    ant->textureRawData = NewAsset<TextAsset>(ByteArray(8));
    Step(2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(ant->GetPlayer(), nullptr);
}

TEST(SkinningClipTest, TheFrameIndexWrapsInALoopAndHoldsOtherwise) {
    using enum GPUSkinningWrapMode;
    const struct {
        GPUSkinningWrapMode mode;
        float length;
        float time;
        int frame;
    } cases[] = {
        {Loop, 1, 0.5f, 15}, {Loop, 1, 1, 29}, {Loop, 1, 1.02f, 0}, {Loop, 1, -0.5f, 0}, {Once, 1.02f, 1.01f, 29}};
    // At 30 frames a second, 0.5 gives 15. A loop's exact end, 1, is held at the last index, 29,
    // while 1.02 leaves 0.02 and gives 0; a negative time gives 0 too. A length of 1.02 makes
    // 30.6, so 30 whole frames, and 1.01 would be index 30 but is held at 29.
    GPUSkinningClip clip;
    clip.fps = 30;
    EXPECT_THROW(clip.GetFrameIndex(0), StateError);
    for (const auto& each : cases) {
        clip.wrapMode = each.mode;
        clip.length = each.length;
        EXPECT_EQ(clip.GetFrameIndex(each.time), each.frame) << each.time;
    }
}

}  // namespace
}  // namespace zorva
