/*
 * Checks single soldiers and bosses: how they approach, attack, collide, get knocked away, die and
 * change motions. Their logic runs on an update thread that moves `myPos`, and the transform and
 * the view follow on the main thread. Most tests use `Play`, which waits for that thread in every
 * frame; the one that lets it run free steps the engine alone. Tests on `SiegeViewThread` are
 * repeated for the three kinds of view.
 */
#include <gmock/gmock.h>

#include "core/events/EventManager.h"
#include "engine/anim/clips/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/support/OffscreenScreen.h"
#include "tests/siege/support/SiegeTest.h"

namespace zorva::testing {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SiegeSoldierThread : public SiegeTest {
protected:
    /// `ours` at z = 1 faces `theirs`, who does nothing. The band is 1 to 2 beyond radii of 0.5.
    void Duel(const std::string& kind, const std::string& there, const std::string& settings = "") {
        // The grid size of 2 doubles the soldier's distances, so 0.5 and the helper's 1 become 1
        // and 2. With the radii 0.3 + 0.2 the band between centres is 1.5 to 2.5. The arguments
        // are pasted in as Lua source, so a kind needs its own quotes and `nil` means no view.
        // `onAttack` compares with the global `ours`, so after a second call the blows of the
        // first soldier no longer count.
        RunLua(fmt::format(R"(
            SiegeBattleData.gridSizeY = 2
            troop = Troop{{at = V(0, 0, 1), count = 1, kind = "Gpu", armySize = 0.3, maxMoveSpeed = 50, {}}}
            enemy = Troop{{at = {}, count = 1, kind = {}, armySize = 0.2, isCanAttack = false}}
            ours, theirs = troop.armyList[0], enemy.armyList[0]
            ours.minAttackDistance, attacks = 0.5, 0
            ours.onAttack = function(_, soldier) attacks = attacks + (soldier == ours and 1 or 0) end
            troop:AddAttackTarget(0, enemy))",
                           settings, there, kind));
    }
    // Measured between centres, so the radii are included.
    static double Apart() { return Number("V.Distance(ours.myPos, theirs.myPos)"); }
};

TEST_F(SiegeSoldierThread, ItClosesInToItsBandAndAttacksOnTheCoolDown) {
    Duel("'Gpu'", "V(0, 0, 6)");
    ASSERT_TRUE(PlayUntil("attacks == 1"));
    // It stops at the outer edge of the band, 2 + 0.5.
    EXPECT_NEAR(Apart(), 2.5, 0.06);
    PlaySeconds(3.5);
    // One blow and three more in 3.5 s. The odd half second keeps the check away from the moment
    // of a blow.
    EXPECT_EQ(Number("attacks"), 4);
}

TEST_F(SiegeSoldierThread, ItBacksOffOnlyWhenItsTroopSaysSo) {
    Duel("'Gpu'", "V(0, 0, 2.2)");
    ASSERT_TRUE(PlayUntil("attacks == 1"));
    // It starts 2.2 - 1 = 1.2 away, closer than the band's 1.5, and strikes from there without a
    // step.
    EXPECT_NEAR(Apart(), 1.2, 1e-4);
    Duel("'Gpu'", "V(0, 0, 2.2)", "isBackMove = true");
    ASSERT_TRUE(PlayUntil("attacks == 1"));
    EXPECT_GE(Apart(), 1.5);
}

TEST_F(SiegeSoldierThread, ItEncirclesAtItsAngleButWalksStraightToATargetWithoutAView) {
    // With no arc the angle is 45 degrees, less the troop's bearing of 90 from the target.
    Duel("'Gpu'", "V(0, 0, 6)", "canBeset = true, besetAngle = 0");
    ASSERT_TRUE(PlayUntil("attacks == 1"));
    // The angle is 45 - 90 = -45 degrees and the distance 2, the middle of the band, so the place
    // is (2 cos, 2 sin) = (1.414, -1.414) from the target.
    EXPECT_TRUE(Is("Near(ours.myPos, V(math.sqrt(2), 0, 6 - math.sqrt(2)))"));

    Duel("nil", "V(3, 0, 6)", "canBeset = true");
    ASSERT_TRUE(PlayUntil("attacks == 1"));
    // It keeps its own x of 0 although the target is at x = 3, and stops when the gap along z is 6
    // - 3.5 = 2.5.
    EXPECT_TRUE(Is("Near(ours.myPos, V(0, 0, 3.5), 0.06)"));
}

TEST_F(SiegeSoldierThread, OverlappingSoldiersSlideSidewaysByTheOverlap) {
    Duel("'Gpu'", "V(0, 0, 1.4)");
    Play(1);
    // The gap of 0.4 is 0.1 less than the radii of 0.5, and that is the step aside. The transform
    // shows it later than `myPos`, so it has not moved yet.
    EXPECT_TRUE(Is("Near(ours.myPos, V(0.1, 0, 1))"));
    EXPECT_TRUE(Is("Near(ours.transform.position, V(0, 0, 1))"));
}

TEST_F(SiegeSoldierThread, RangeDamageKnocksSoldiersAwayAndOneKilledInFlightIsStillRemoved) {
    // The two stand at x = -0.5 and 0.5. The centre of the blow lies between them, and its height
    // of 5 plays no part in the push.
    RunLua(R"(
        troop = Troop{at = V(0, 0, 1), count = 2, kind = "Gpu"}
        left, right = unpack(Soldiers(troop))
        troop:MoveTo(V(0, 0, 9))
        troop:RangeDamageHandler(2, 1, V(0, 5, 1), 3, true))");
    Play(3);
    EXPECT_LT(Number("left.transform.position.x"), -1);
    // Killed while still on its way out, so its removal must not depend on the landing.
    RunLua("left:Dead()");
    ASSERT_TRUE(PlayUntil("right.myPos.x > 1", 1));
    // The push of 3 from 0.5 gives 3.5. `myPos` is already there in the first frame that finds it
    // beyond 1; afterwards the soldier walks on to its slot at (0.5, 0, 9).
    EXPECT_TRUE(Is("Near(right.myPos, V(3.5, 0, 1), 0.05)"));
    EXPECT_TRUE(PlayUntil("Near(right.transform.position, V(0.5, 0, 9))"));
    // A body is gone about 13 s after death, so 14 s is enough.
    EXPECT_TRUE(PlayUntil("isnull(left)", 14));
}

TEST_F(SiegeSoldierThread, AtTimeScaleZeroTheLivingFreezeAndTheDeadSinkAndGo) {
    RunLua(R"(
        troop = Troop{at = V(0, 0, 1), count = 2, kind = "Gpu"}
        living, body = unpack(Soldiers(troop))
        troop:MoveTo(V(0, 0, 9)))");
    Play(10);
    RunLua("Engine.Time.timeScale = 0; body:Dead(); frozen = living.myPos");
    // The body lies still for about 10 s, sinks for about 3 and is then destroyed. This runs on
    // while the time scale is 0, so the checks stand just before and after each change: 9.9, 12.9
    // and 13.1 s.
    PlaySeconds(9.9);
    EXPECT_EQ(Number("body.transform.position.y"), 0);
    PlaySeconds(3);
    EXPECT_LT(Number("body.transform.position.y"), -4);
    PlaySeconds(0.2);
    EXPECT_TRUE(Is("isnull(body) and Near(living.transform.position, frozen)"));
}

TEST_F(SiegeSoldierThread, ASoldierWithoutATroopOrASpeedDoesNoHarm) {
    // A soldier without a troop has to get through the same frames. At speed 0 the order to move
    // stays open, and once the speed is back the arrival callback kills the very soldier that is
    // reporting.
    RunLua(R"(
        Soldier("Gpu", V.one)
        troop = Troop{at = V(0, 0, 1), count = 2, kind = "Gpu"}
        troop.armyList[0].onMoveEnd = function(_, soldier) soldier:Dead() end
        troop.moveSpeedPercent = 0
        troop:MoveTo(V(0, 0, 3)))");
    Play(5);
    RunLua("troop.moveSpeedPercent = 1");
    EXPECT_TRUE(PlayUntil("troop.armyList[0].isDead"));
}

TEST_F(SiegeSoldierThread, ARunThatIsStoppedBeforeItShowsNeverStarts) {
    RunLua(R"(
        troop = Troop{at = V(0, 0, 1), count = 1, kind = "Gpu"}
        troop.armyList[0]:SetMotionInCallBack(Motion.run, function() note("run") end)
        troop.armyList[0]:SetMotionInCallBack(Motion.win, function() note("win") end)
        troop:MoveTo(V(0, 0, 9)))");
    // After one frame the run has been ordered but not yet entered, so `Celebrate` replaces it and
    // neither its entry nor a note of it follows.
    Play(1);
    RunLua("troop:Celebrate()");
    Play(5);
    EXPECT_THAT(TakeNotes(), ElementsAre("win"));
}

TEST_F(SiegeSoldierThread, ABossKeepsItsLineAndOnlyReportsImpacts) {
    for (const char* view :
         {"'Gpu', soldierClass = SiegeBossBehavior", "'Animator', soldierClass = SiegeCompatibleBossBehavior"}) {
        // The view string also carries `soldierClass`, as it is pasted into the settings table.
        // The enemy troop has no soldiers, so the boss fights the troop itself and
        // `attackTargetArmy` stays nil.
        RunLua(fmt::format(R"(
            troop = Troop{{at = V(0.5, 0, 9), count = 1, class = SiegeBossTroop, kind = {}}}
            troop:AddAttackTarget(0, Troop{{at = V(0, 0, 1), isCanAttack = false}})
            boss, attacks = troop.armyList[0], 0
            boss.onAttack = function(_, soldier) attacks = attacks + (soldier == boss and 1 or 0) end
            boss.onImpact = function(_, _, distance) note(distance) end
            boss:DamageHandler(1, V.one, 3, true))",
                           view));
        // `DamageHandler` reports the impact before any frame is played, and passes on the
        // distance of 3.
        EXPECT_THAT(TakeNotes(), ElementsAre("3"));
        ASSERT_TRUE(PlayUntil("attacks == 2"));
        // It advances along z and keeps x = 0.5, though the target is at x = 0. The reported
        // impact has not pushed it off that line.
        EXPECT_TRUE(Is("Near(boss.transform.position, V(0.5, 0, 1.8), 0.12) and boss.attackTargetArmy == nil"));
    }
}

TEST_F(SiegeSoldierThread, CallbacksMayDestroyAnythingWhileTheThreadRunsFree) {
    // Odd troops stand at z = 2 and even ones at z = 1, and a search adds all living troops of the
    // other row, 200 soldiers in total at the start. Blows number 41, 53 and 7, and their
    // multiples, kill the target's troop, destroy the attacker's own troop, or destroy one
    // soldier, all from within a callback. `isnull` and the nil checks are needed because anything
    // in these tables may be gone.
    const auto muster = [] {
        RunLua(R"(
            Data.SiegeBattleControler.TroopDead = function() end
            troops, attacks = {}, 0
            for index = 1, 20 do
                troops[index] = Troop{at = V(index, 0, 1 + index % 2), count = 10, kind = index % 5 == 0 and "Baked" or "Gpu"}
                DealDamage(troops[index], 5)
                for _, soldier in ipairs(Soldiers(troops[index])) do
                    soldier.onAttack = function()
                        attacks = attacks + 1
                        local target = soldier.attackTargetArmy
                        if attacks % 41 == 0 and target and target.myTroop then target.myTroop:Dead(true) end
                        if attacks % 53 == 0 and soldier.myTroop then Engine.GameObject.DestroyImmediate(soldier.myTroop.gameObject) end
                        if attacks % 7 == 0 then Engine.GameObject.DestroyImmediate((target or soldier).gameObject) end
                    end
                end
            end
            SiegeTroopBase.onClientSimulateSearchTarget = function(troop)
                for index, other in ipairs(troops) do
                    if not isnull(other) and other.myPos.z ~= troop.myPos.z then troop.attackTargets:Add(other) end
                end
            end)");
    };
    muster();
    // Steps without waiting for the update thread, so that it works while the main thread destroys
    // objects.
    ASSERT_TRUE(StepUntil([] { return Is("attacks > 200"); }));

    // As a soft restart does, and from under the lock.
    RunLua(R"(
        SiegeArmyBehaviorBase.isPriorAttack = function() end
        Troop{at = V.one, onDestroyHandler = function() ThreadMonoBehavior.DestroyThread() end}:Dead(true))");
    Step();
    // The old soldiers and troops go first, since their callbacks belong to the VM that is about
    // to be replaced. `Init` comes before the new VM, and `StartBattle` after it, because the new
    // VM has no helpers yet.
    for (GameObject* object : SceneManager::GetActiveScene()->GetRootGameObjects()) {
        if (object->GetName() == "Soldier" || object->GetName() == "Troop") DestroyImmediate(object);
    }
    EventManager::instance().Init();
    StartScripts();
    StartBattle();
    muster();
    // Blows land again, so the thread works after `DestroyThread` and with a new VM.
    EXPECT_TRUE(StepUntil([] { return Is("attacks > 100"); }));
}

// Gives the name of the view to the scripts as the global `kind`. This has to follow the base
// `SetUp`, which starts the VM.
class SiegeViewThread : public SiegeTest, public ::testing::WithParamInterface<const char*> {
    void SetUp() override {
        SiegeTest::SetUp();
        SetGlobal("kind", GetParam());
    }
};

// The parameter becomes part of the test's name, so it may hold only characters that GoogleTest
// allows there.
INSTANTIATE_TEST_SUITE_P(, SiegeViewThread, ::testing::Values("Gpu", "Baked", "Animator"),
                         [](const auto& info) { return info.param; });

TEST_P(SiegeViewThread, TwoTroopsFightToTheEndAndTheWinnersCelebrate) {
    // Both troops have 100 hit points, but a red blow costs 2 and a blue one 1, so red wins. The
    // losers are listed beforehand, since the list of a troop shrinks as its soldiers fall.
    RunLua(R"(
        red = Troop{at = V(0, 0, 1), count = 10, kind = kind, name = "red", canBeset = true, maxStupidTime = 0.6}
        blue = Troop{at = V(0, 0, 12), count = 10, kind = kind, name = "blue", isAttack = false}
        Fight(red, blue)
        DealDamage(red, 2)
        DealDamage(blue, 1)
        losers, cheers = Soldiers(blue), 0
        for _, soldier in ipairs(Soldiers(red)) do
            soldier:SetMotionInCallBack(Motion.win, function() cheers = cheers + 1 end)
        end
        SiegeTroopBase.onClientSimulateSearchTarget = function(troop) troop:Celebrate() end)");
    ASSERT_TRUE(PlayUntil("isnull(blue)"));
    EXPECT_THAT(TakeNotes(), ElementsAre("TroopDead blue"));
    // Blue has fought back too.
    EXPECT_TRUE(Is("red.hp < 100 and red.armyList.Count < 10"));
    // Long enough for the last bodies to sink and be destroyed, which takes about 13 s.
    PlaySeconds(13.2);
    EXPECT_EQ(Number("cheers"), Number("red.armyList.Count"));
    RunLua("for _, soldier in ipairs(losers) do assert(isnull(soldier)) end");
}

TEST_P(SiegeViewThread, AMotionIsLeftBeforeTheNextIsEnteredAndTheFirstBlowLands) {
    // A cool-down of 99 s leaves room for a single blow, so the hit points show whether that first
    // one lands.
    RunLua(R"(
        troop = Troop{at = V(0, 0, 1), count = 1, kind = kind}
        enemy = Troop{at = V(0, 0, 4), count = 1, kind = kind, isCanAttack = false}
        troop:AddAttackTarget(0, enemy)
        DealDamage(troop, 1)
        soldier = troop.armyList[0]
        soldier.parmSelf, soldier.attackCD = "self", 99
        for _, name in ipairs{"stand", "run", "attack"} do
            soldier:SetMotionInCallBack(Motion[name], function(self) note(self, "in", name) end)
            soldier:SetMotionOutCallBack(Motion[name], function(self) note(self, "out", name) end)
        end)");
    ASSERT_TRUE(PlayUntil("enemy.hp == 99", 5));
    EXPECT_THAT(TakeNotes(), ElementsAre("self out stand", "self in run", "self out run", "self in attack"));
    // Starting the same motion again strikes a second time, but is no change of motion: neither
    // callback comes.
    RunLua("soldier:UpdateAnim(Motion.attack, true, -1)");
    EXPECT_TRUE(PlayUntil("enemy.hp == 98", 1));
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(SiegeSoldierThread, AnAnimatorInAStateWithoutAClipStandsWithoutReportingIt) {
    RunLua(R"(
        soldier = Soldier("Animator", V.zero)
        animator = soldier._anims[0]
        soldier:SetMotionInCallBack(Motion.stand, function() note("stand") end))");
    auto* animator = Get("animator").As<Animator>();
    // `Rebind` follows the change, so that the animator starts again with a state that has no
    // clip.
    animator->GetController()->states.front().clip = nullptr;
    animator->Rebind();
    Play(1);
    RunLua("soldier:UpdateAnim(Motion.stand, false, 1)");
    Play(2);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_TRUE(Is("animator.currentClip == nil and animator:GetInteger('curMotion') == -1"));
}

TEST_P(SiegeViewThread, AHitFlashes) {
    const OffscreenScreen screen(96, 96);
    auto* camera = Spawn<Camera>("Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform()->SetPosition({0, 0.5f, -1.2f});
    RunLua("soldier = Soldier(kind, V.zero); soldier.hitColor = Engine.Color(0, 0, 0, 1)");
    // The hit colour is black, so the flash can be measured as the number of nearly black pixels.
    // Counts are compared with the one before the hit, which cancels whatever is black in the
    // plain picture.
    const auto countBlack = [&] { return screen.Count({0, 0, 96, 96}, LooksLike(Color::Black, 8)); };
    Play(2);
    const int before = countBlack();
    RunLua("soldier.hitEffectTime = 0.2; soldier:GetHitEffect()");
    // The flash of 0.2 s shows after three frames and has faded after nine.
    Play(3);
    EXPECT_GT(countBlack(), before + 500);
    Play(6);
    EXPECT_LT(countBlack(), before + 50);
}

}  // namespace
}  // namespace zorva::testing
