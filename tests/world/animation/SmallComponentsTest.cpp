/*
 * Runs small view components in a stepped scene: a flip book, particles that ignore the time
 * scale, components that feed an animator and components that dress a renderer. Each test builds
 * objects in code or from JSON, lets simulated time pass with Step or Advance, and then reads the
 * engine component that was driven. Script calls reach a component through a global that has to be
 * set first.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "tests/scripting/support/ScriptTest.h"
#include "world/WorldTypes.h"
#include "world/animation/AnimatorControls.h"
#include "world/animation/IgnoreTimeParticleSystem.h"
#include "world/animation/RendererControls.h"
#include "world/animation/SpriteAnimator.h"

namespace zorva {
namespace {

using namespace engine;
using ::testing::ElementsAre;

class SmallComponentsTest : public testing::ScriptTest {
protected:
    // Runs before each test body, so the world components are registered before JSON or a script
    // names them.
    SmallComponentsTest() { RegisterWorldTypes(); }
};

TEST_F(SmallComponentsTest, AFlipBookTurnsOnlyWhileSeenAndJumpsPastItsEndToTheFirstPage) {
    Transform* eye = Spawn<Camera>()->GetTransform();
    auto* renderer = Spawn<SpriteRenderer>();
    auto* book = renderer->GetGameObject()->AddComponent<SpriteAnimator>();
    for (int page = 0; page < 10; ++page) book->sprites.emplace_back(Sprite::Create(Texture2D::White(), {0, 0, 1, 1}));
    book->startFrame = 8;
    eye->SetPosition({0, 0, 5});
    // From z 5 the renderer is out of view, so a whole second leaves the book on its start page 8.
    Advance(1);
    eye->SetPosition({0, 0, -5});
    Step();
    EXPECT_EQ(renderer->sprite, book->sprites[8]);
    // Pages run from 0 to 9. This long step carries the book from 8 past the end, and it lands on
    // 0 without carrying the surplus over.
    Engine::Current().Step(0.33);
    EXPECT_EQ(renderer->sprite, book->sprites[0]);
    Engine::Current().Step(0.08);
    EXPECT_EQ(renderer->sprite, book->sprites[1]);
}

TEST_F(SmallComponentsTest, ParticlesPlayToTheirEndWhileTimeStandsStill) {
    Time::SetTimeScale(0);
    auto* particles = Spawn<ParticleSystem>();
    particles->main.loop = false;
    particles->main.duration = 1;
    particles->GetGameObject()->AddComponent<IgnoreTimeParticleSystem>();
    Advance(0.56);
    EXPECT_EQ(particles->GetParticleCount(), 5);
    Advance(0.5);
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(SmallComponentsTest, TheAnimatorControlsSetTheirParameters) {
    auto* animator = InstantiateJson(R"({"components": [
        {"type": "Engine.Animator", "controller": {"states": [{}], "parameters": [
            {"name": "isPlay", "kind": "Trigger"}, {"name": "playType", "kind": "Int"}, {"name": "actType", "kind": "Int"}]}},
        {"type": "AnimatorPlayControl", "animator": "@", "isEnablePlay": true},
        {"type": "XiaoRenActionControll", "animator": "@"}]})")
                         ->GetComponent<Animator>();
    EXPECT_TRUE(animator->GetBool("isPlay"));
    SetGlobal("control", animator->GetComponent<AnimatorPlayControl>());
    // The trigger is already set by isEnablePlay, so it is cleared first; otherwise the next check
    // would pass without Play.
    RunLua("control.animator:ResetTrigger('isPlay')  control:Play(7)");
    EXPECT_TRUE(animator->GetBool("isPlay"));
    EXPECT_EQ(animator->GetInteger("playType"), 7);

    // The parameter is an integer that stays within 1 and 2 here: 0.4 is raised to 1, and 1e20,
    // which no int can hold, ends at 2.
    for (const auto& [given, taken] : {std::pair(2.7f, 2), std::pair(0.4f, 1), std::pair(1e20f, 2)}) {
        animator->GetComponent<XiaoRenActionControll>()->actType = given;
        Step();
        EXPECT_EQ(animator->GetInteger("actType"), taken);
    }
}

TEST_F(SmallComponentsTest, ScriptsDressARenderer) {
    GameObject* object = InstantiateJson(R"({"components": [
        {"type": "Engine.MeshRenderer", "sharedMaterials": ["builtin:Lit/Diffuse", "builtin:Lit/Diffuse"]},
        {"type": "SkinnedMaterialList", "materials": ["builtin:Unlit/Texture"]}, {"type": "SetSortingLayer", "order": 4}]})");
    SetGlobal("list", object->GetComponent<SkinnedMaterialList>());
    // The arguments are the renderer's slot and the index in the list. The renderer has slots 0
    // and 1, so slot 2 must raise a script error.
    RunLua("list:ChangeSkinMaterial(1, 0)");
    EXPECT_NE(ErrorOf("list:ChangeSkinMaterial(2, 0)"), "");
    Step();

    auto* renderer = object->GetComponent<Renderer>();
    EXPECT_THAT(renderer->GetSharedMaterials(),
                ElementsAre(Material::BuiltIn("Lit/Diffuse"), Material::BuiltIn("Unlit/Texture")));
    EXPECT_EQ(renderer->sortingOrder, 4);
}

}  // namespace
}  // namespace zorva
