/*
 * Checks troops as a whole: their pace, the callbacks when all have arrived, scattering, losses by
 * hit points, and how targets are picked and shared out. Orders go to the troop in Lua, its
 * soldiers carry them out on the update thread, and `Play` waits for that thread so that both can
 * be compared after a frame. The fixture is `SiegeTest` itself, so the grid size is the helpers'
 * 1.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "tests/siege/support/SiegeTest.h"

namespace zorva::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using SiegeTroopThread = SiegeTest;

TEST_F(SiegeTroopThread, StepsAreByTheFrameAndFollowTheTimeScale) {
    RunLua(R"(
        troop = Troop{at = V(0, 0, 1), count = 1, maxMoveSpeed = 20, moveSpeedDampTime = 999}
        soldier = troop.armyList[0]
        soldier.moveSpeedDampTime = 999
        troop.parmSelf, troop.onMoveEndHandler = "anchor", note
        troop:MoveTo(V(0, 0, 2)))");
    Play(10);
    // Ten steps of 0.02. The troop and its soldier are moved separately and must keep the same
    // pace.
    EXPECT_NEAR(Number("troop.transform.position.z"), 1.2, 1e-5);
    EXPECT_NEAR(Number("soldier.myPos.z"), 1.2, 1e-5);

    RunLua("Engine.Time.timeScale = 2");
    Play(10);
    // At twice the time scale a step is 0.04, so ten of them lead from 1.2 to 1.6.
    EXPECT_NEAR(Number("troop.myPos.z"), 1.6, 1e-5);
    EXPECT_NEAR(Number("soldier.myPos.z"), 1.6, 1e-5);

    Play(6);
    EXPECT_TRUE(Is("Near(troop.myPos, V(0, 0, 2)) and Near(soldier.transform.position, V(0, 0, 2))"));
    EXPECT_THAT(TakeNotes(), ElementsAre("anchor"));
}

TEST_F(SiegeTroopThread, TheCallbackComesOnceWhenAllHaveArrived) {
    // Soldier 2 has the offset (1, 0, 0), so its slot for the target (0, 0, 3) is the (1, 0, 3) it
    // is already walking to. Soldier 0 keeps its own handler beside the troop's, hence both notes.
    RunLua(R"(
        troop = Troop{at = V(0, 0, 1), count = 3}
        troop.armyList[0].onMoveEnd = function() note("first") end
        troop.armyList[2]:MoveTo(V(1, 0, 3))  -- It refuses the same target, and so counts at once.
        troop:MoveToAndAllEndCallBack(V(0, 0, 3), note, "all"))");
    PlaySeconds(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("first", "all"));

    // With one of the three entries gone the count is never complete, so the troop's callback does
    // not come, while soldier 0 still reports.
    RunLua(R"(
        troop:MoveToAndAllEndCallBack(V(0, 0, 5), note, "never")
        troop.armyList[1].onMoveEnd = nil  -- Drops the troop's entry too.)");
    PlaySeconds(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("first"));
}

TEST_F(SiegeTroopThread, AScatteredTroopRegroupsAsItWasScattered) {
    // Each soldier's random offset, at most 2 long, is kept in `tempMoveOffsetPos`. Regrouping
    // uses it again in place of the offset from `InitTroop`.
    RunLua("troop = Troop{at = V(0, 0, 1), count = 8}; troop:RandomMoveTo(V(0, 0, 4), 2)");
    PlaySeconds(4);
    RunLua("troop:StopMove(true)");
    PlaySeconds(2);
    RunLua(R"(for _, soldier in ipairs(Soldiers(troop)) do
        assert(soldier.tempMoveOffsetPos.magnitude <= 2 and Near(soldier.myPos, V(0, 0, 4) + soldier.tempMoveOffsetPos))
    end)");
}

TEST_F(SiegeTroopThread, AtMostOneSoldierFallsPerHitUntilTheScheduleIsMet) {
    RunLua(R"(
        troop = Troop{at = V(0, 0, 1), count = 10, name = "ten"}
        function Hit(damage)
            troop.armyList[0]:DamageHandler(damage, V.zero, 0, true)
            return troop.armyList.Count
        end)");
    EXPECT_EQ(Number("Hit(1)"), 10);  // 10 x (0.3 x 0.99 + 0.7 x 0.9801) = 9.83
    // 50 of 100 hit points are left: 10 x (0.3 x 0.5 + 0.7 x 0.25) = 3.25, rounded up to 4. One
    // soldier falls now, and the following hits of 0 remove the others one by one.
    EXPECT_EQ(Number("Hit(49)"), 9);  // At half, 3.25: four stay.
    for (const int left : {8, 7, 6, 5, 4, 4}) EXPECT_EQ(Number("Hit(0)"), left);

    // The hit takes the last 50 points and ends the troop, so the second `Dead` must not report it
    // again.
    RunLua("last = troop.armyList[3]; Hit(50); troop:Dead(true)");
    EXPECT_THAT(TakeNotes(), ElementsAre("TroopDead ten"));
    Play(1);
    EXPECT_TRUE(Is("isnull(troop) and last.isDead and last.myTroop == nil"));
}

TEST_F(SiegeTroopThread, AHandlerOrLethalRangeDamageLeavesTheHitPointsAlone) {
    // The handler's answer decides whether the soldier dies: false for 5, true for 6. The points
    // stay at 100, and the dead soldier stays in the list.
    RunLua(R"(
        troop = Troop{at = V(0, 0, 1), count = 2, onDamageHandler = function(_, damage) return damage > 5 end}
        local a, b = unpack(Soldiers(troop))
        a:DamageHandler(5, V.zero, 0, true)
        b:DamageHandler(6, V.zero, 0, true)
        note(a.isDead, b.isDead, troop.hp, troop.armyList.Count)
        troop:RangeDamageHandler(100, 1, V.one, 1, true)
        note(a.isDead, troop.hp))");
    EXPECT_THAT(TakeNotes(), ElementsAre("false true 100 2", "TroopDead Troop", "true 100"));
}

TEST_F(SiegeTroopThread, AHeldTroopMeasuresAlongZAndDropsATargetThatIsTooClose) {
    // The radii add 1 to both distances, so the range between centres is 2 to 5. Without
    // `isBackMove` only z counts: 1.9 is too close and the target is dropped, while 4.9 is in
    // reach despite x = 50. With it the target is kept, and x counts, so the last troop is too far
    // away to attack. The second call passes the troop its own list, which must not lose the
    // targets.
    RunLua(R"(
        function Facing(position, isBackMove)
            local troop = Troop{at = V(0, 0, 1), minAttackDistance = 1, armySize = 0.5, isBackMove = isBackMove}
            troop:SetAttackTargets(0, {Troop{at = position, armySize = 0.5, isCanAttack = false}})
            troop:SetAttackTargets(0, troop.attackTargets)
            return troop
        end
        troops = {Facing(V(50, 0, 2.9), false), Facing(V(50, 0, 5.9), false),
                  Facing(V(0, 0, 2.9), true), Facing(V(50, 0, 2.9), true)})");
    Play(1);
    RunLua("for _, troop in ipairs(troops) do note(troop.attackTargets.Count, troop.isOrderAttack) end");
    EXPECT_THAT(TakeNotes(), ElementsAre("0 false", "1 true", "1 true", "1 false"));
}

TEST_F(SiegeTroopThread, SoldiersSpreadOverTargetsAndFanOutAroundAShared) {
    // The first soldier takes target 2 and the second the still free target 3. When both are
    // taken, the other two join at target 2. The dead target 1 is passed over.
    RunLua(R"(
        ours, theirs = Soldiers(Troop{at = V(0, 0, 1), count = 4}), Soldiers(Troop{at = V(0, 0, 3), count = 3})
        theirs[1]:Dead()
        for _, soldier in ipairs(ours) do soldier:SearchAttackTarget(theirs) end
        for index, target in ipairs{2, 3, 2, 2} do assert(ours[index].attackTargetArmy == theirs[target]) end)");
    constexpr double Step = std::numbers::pi / 3;
    // The first angle may be off by half a step of 60 degrees; the others at the same target
    // follow in exact steps from it.
    EXPECT_NEAR(Number("ours[1].besetAngle"), -std::numbers::pi / 4, Step / 2);
    EXPECT_NEAR(Number("ours[3].besetAngle - ours[1].besetAngle"), Step, 1e-9);
    EXPECT_NEAR(Number("ours[4].besetAngle - ours[3].besetAngle"), Step, 1e-9);
}

TEST_F(SiegeTroopThread, APriorTroopEndsTheSearch) {
    RunLua(R"(
        troop = Troop{at = V(0, 0, 1), count = 2}
        for _, soldier in ipairs(Soldiers(troop)) do soldier.maxAttackDistance = 9 end
        first, second = Troop{at = V(0, 0, 4), count = 1}, Troop{at = V(0, 0, 2), count = 1}
        troop:SetAttackTargets(0, {first, second}))");
    Play(1);
    // Both are within the reach of 9, and the nearer one wins although it is second in the list.
    EXPECT_TRUE(Is("troop.armyList[1].attackTargetArmy == second.armyList[0]"));

    // The empty search makes the soldier choose anew in the next frame. Now `first` is taken
    // although `second` is nearer.
    RunLua(R"(
        SiegeArmyBehaviorBase.isPriorAttack = function(enemy) return enemy == first end
        troop.armyList[1]:SearchAttackTarget({}))");
    Play(1);
    EXPECT_TRUE(Is("troop.armyList[1].attackTargetArmy == first.armyList[0]"));
}

TEST_F(SiegeTroopThread, ABossTakesGroupsByAscendingKeyAlongZ) {
    // The key is the troop's name read as a number. Keys are added out of order and each troop
    // twice, so a count of 1 shows that the repeat is ignored.
    RunLua(R"(
        boss = Troop{at = V(7, 0, 20), class = SiegeBossTroop, maxAttackDistance = 8,
                     getAttackIndex = function(troop) return tonumber(troop.name) end}
        for _, key in ipairs{3, -2, 1} do
            local troop = Troop{at = V(0, 0, 1), name = key, isCanAttack = false}
            boss:AddAttackTarget(0, troop)
            boss:AddAttackTarget(0, troop)
        end
        Data.SiegeBattleControler.TroopDead = function() end
        SiegeTroopBase.onClientSimulateSearchTarget = function(troop) note("idle", troop == boss) end)");
    for (const int key : {-2, 1, 3}) {
        // Lets the death of the last target take effect, so that the wait does not see the
        // `isOrderAttack` of the previous group.
        Play(1);
        ASSERT_TRUE(PlayUntil("boss.isOrderAttack"));
        EXPECT_EQ(Number("boss.curAttackListIndex"), key);
        EXPECT_EQ(Number("boss.attackTargets.Count"), 1);
        EXPECT_EQ(Number("boss.myPos.x"), 7);
        RunLua("boss.attackTargets[0]:Dead(false)");
    }
    // No search is asked for while groups remain; one comes in the frame after the last has
    // fallen.
    EXPECT_THAT(TakeNotes(), IsEmpty());
    Play(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("idle true"));
}

}  // namespace
}  // namespace zorva::testing
