/*
 * Flies the script's bullets frame by frame and checks the pool, the arc and tail, the choice of
 * aim and the end of a battle. A test gives the prototype to the pool with `AddBulletSrc`, then
 * shoots with the Lua function `Fire`. Results come back as Lua expressions or as notes.
 */
#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "resources/AssetManager.h"
#include "tests/siege/support/SiegeTest.h"

namespace zorva::testing {
namespace {

using namespace engine;
using ::testing::ElementsAre;

class SiegeBullet : public SiegeTest {
protected:
    void SetUp() override {
        SiegeTest::SetUp();
        AssetManager::gameStartMono = Spawn<Behaviour>();
        // The base `SetUp` must come first, as it starts the VM and defines `Bullet`. `Fire` also
        // leaves its shot in the global `bullet`, which later expressions read.
        RunLua(R"(
            prototype, launcher = Bullet("Arrow"), Engine.GameObject("Launcher").transform
            function Fire(target, position, isFocusTroop)
                bullet = SiegeBulletBase.GetBullet("Arrow")
                bullet:ReadyShot(nil, launcher, nil)
                bullet:Init(target, position, nil, isFocusTroop)
                return bullet
            end)");
    }

    /// Without the prototype.
    static int CountArrows() {
        return static_cast<int>(
                   std::ranges::count_if(SceneManager::GetActiveScene()->GetRootGameObjects(),
                                         [](GameObject* object) { return object->GetName().starts_with("Arrow"); })) -
               1;
    }
};

TEST_F(SiegeBullet, ThePoolFillsOneAFrameAndGivesTheOldestFirst) {
    RunLua("SiegeBulletBase.AddBulletSrc(prototype, 5); SiegeBulletBase.AddBulletSrc(prototype, 9)");
    // The count is read before the frame: one copy is there at once, then one comes per frame. The
    // second `AddBulletSrc`, with 9, does not raise the limit of 5.
    for (const int count : {1, 2, 3, 4, 5, 5, 5}) {
        EXPECT_EQ(CountArrows(), count);
        Play(1);
    }
    // The pool gets 4, 2, 5 back and 2 is destroyed while it waits, so the next shots are 4, 5 and
    // then a new object with a higher id.
    RunLua(R"(
        local taken = {}
        for index = 1, 5 do taken[index] = Fire(nil, V.one) end
        for _, index in ipairs{4, 2, 5} do taken[index]:Recycle() end
        Engine.GameObject.DestroyImmediate(taken[2].gameObject)
        assert(Fire(nil, V.one) == taken[4] and Fire(nil, V.one) == taken[5])
        assert(Fire(nil, V.one):GetInstanceID() > taken[5]:GetInstanceID())

        Engine.GameObject.DestroyImmediate(prototype.gameObject)
        assert(SiegeBulletBase.GetBullet("Arrow") == nil)
        SiegeBulletBase.AddBulletSrc(Bullet("Arrow"), 5)
        SiegeBulletBase.ClearBuff())");
    Play(3);
    EXPECT_EQ(CountArrows(), 5);  // Those in flight.
}

TEST_F(SiegeBullet, ItFliesAnArcOntoAMovingTargetAndLandsAfterItsTime) {
    RunLua(R"(
        SiegeBulletBase.AddBulletSrc(prototype, 0)
        target = Soldier(nil, V(0, 0, 4))
        Fire(target, V(0, 0, 4)).onDamageHandler = function() note("landed") end)");
    PlaySeconds(1.5);
    // Half of a 3 s flight: 2 of the 4 units along z, at a height of 0.5 x 1.5 x 1.5 = 1.125.
    EXPECT_TRUE(Is("Near(bullet.transform.position, V(0, 1.125, 2))"));

    // The tail reaches back 1.5 x 0.2 / 0.66 s.
    const auto tail = Get("bullet.tail").As<MeshFilter>()->GetSharedMesh()->GetVertices();
    ASSERT_EQ(tail.size(), 32u);
    EXPECT_LT(Vector3::Distance(tail[0].position, {0, 0.045f, 0}), 1e-4f);
    // 0.4545 s at 4 / 3 per second is 0.606 along z. The height at 1.0455 s was 0.5 x 1.0455 x
    // 1.9545 = 1.0217, which is 0.1033 below 1.125.
    EXPECT_LT(Vector3::Distance(tail[31].position, {-0.01f, -0.1033f, -0.6061f}), 1e-3f);

    RunLua("Engine.Time.timeScale = 0");
    Play(9);
    RunLua("Engine.Time.timeScale = 1; target.transform.position = V(6, 0, 4)");
    // One frame short of 3 s, not counting the nine paused frames.
    PlaySeconds(1.5 - FrameSeconds);
    EXPECT_TRUE(Is("Near(bullet.transform.position, V(6, 0, 4), 0.1)"));
    EXPECT_TRUE(TakeNotes().empty());
    Play(4);
    EXPECT_THAT(TakeNotes(), ElementsAre("landed"));
}

TEST_F(SiegeBullet, ItAimsAtABossesHitNodeOrAtTheTroop) {
    // `Init` moves the troop to x = 2, so that its place differs from the position given to
    // `Fire`.
    RunLua(R"(
        SiegeBulletBase.AddBulletSrc(prototype, 0)
        local boss = Troop{at = V(0, 0, 4), count = 1, kind = "Gpu", soldierClass = SiegeBossBehavior}.armyList[0]
        local head = Engine.GameObject("Head").transform
        head.position = V(0, 3, 4)
        boss.hitPositions, boss.hitPositionOffset = {head}, 0.1
        boss.myTroop:Init(V(2, 0, 4), true, 1)
        atHead, atTroop = Fire(boss, V(0, 0, 4), false), Fire(boss, V(0, 0, 4), true))");
    PlaySeconds(3 - FrameSeconds);
    EXPECT_TRUE(Is("Near(atHead.transform.position, V(0, 3, 4), 0.25)"));
    EXPECT_TRUE(Is("Near(atTroop.transform.position, V(2, 0, 4), 0.1)"));
}

TEST_F(SiegeBullet, WhenTheBattleStopsItParksAndIsNotPooled) {
    // The launcher is at zero too, so this shot ends in its first frame.
    RunLua(R"(
        SiegeBulletBase.AddBulletSrc(prototype, 0)
        Fire(nil, V.zero).onRecycleHandler = function() note("pooled") end)");
    Play(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("pooled"));

    RunLua("parked = Fire(nil, V.one); SiegeBattleData.isBattling = false");
    Play(1);
    EXPECT_TRUE(TakeNotes().empty());
    // Had it been pooled, the next shot would have taken it.
    EXPECT_TRUE(Is("not parked.enabled and parked.transform.position.y == 1000 and Fire(nil, V.one) ~= parked"));
}

}  // namespace
}  // namespace zorva::testing
