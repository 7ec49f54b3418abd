/*
 * Places zombies and plants on the field, steps the battle and checks how zombies walk, eat, get
 * displaced, change sides, transform plants and arrive by summoning. Positions are exact because a
 * cell's middle is known: column c lies at x = c + 0.5 and row r at y = -r - 0.5. Time is counted
 * in frames, 15 to the second, so many expected numbers are durations turned into steps. Units go
 * back to a pool when they are removed, so a guid needed later is copied while its unit still
 * lives.
 */
#include <algorithm>
#include <set>

#include "battle/core/XRandomUtil.h"
#include "battle/skills/summons/CreateUnitInfo.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/summon/HorizontalRange.h"
#include "battle/units/zombies/SubZombieEntity.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {
namespace {

using Op = TDOpCommondConst;

class Walker : public SampleField {
protected:
    void StepUntilLanded(ZombieEntity& zombie) {
        // The displacement may not have started when this is called, so its beginning is awaited
        // first. Waiting only for the end would return at once. Call it before the unit has
        // landed.
        StepUntil([&] { return zombie.IsDisplaced(); });
        StepUntil([&] { return !zombie.IsDisplaced(); });
    }

    SubZombieEntity& Summon(int mode, int monsterId = Zombies::Minion) {
        auto& minion = *CheckedCast<SubZombieEntity>(Data().CreateEntityOnlyNoInit(monsterId));
        // The show position and the offset position differ in column and row, so a test can tell
        // which of them a summon mode has used. The order matters: the attributes are set after
        // Init and before the unit joins the field, and they replace the 200 hit points of the
        // monster's row with 77.
        minion.Init({.monsterId = monsterId,
                     .mode = mode,
                     .pos = {Fix(6.5), Fix(-1.5)},
                     .offsetWorldPos = {Fix(9.5), Fix(-2.5)},
                     .gridIndex = {9, 2}},
                    TeamType::Right);
        const AttributeTable values = {{AttributeType::HP, Fix(77)}, {AttributeType::MoveSpeed, Fix(1)}};
        minion.InitAttributeByHash(&values, false);
        Data().AddEntity(&minion);
        return minion;
    }
};

TEST_F(Walker, EatsThroughShieldAndThornsThenBreaksThrough) {
    BaseEntity& plant = Plant(Plants::ShieldPlant, 6, 3, 100);
    const int plantGuid = plant.Guid;
    ZombieEntity& zombie = Zombie(Zombies::Walker, 10, 3);
    const Fix64 speed = zombie.Movement().MoveSpeed();

    StepUntil([&] { return zombie.IsAttack(); });
    // This plant brings a shield into its cell, and the zombie turns to the shield first.
    ASSERT_EQ(zombie.Target, Find(Plants::Shield));
    const Fix64 standingAt = zombie.WorldPosX();
    EXPECT_NEAR(static_cast<double>(standingAt), 7.5, 0.03);  // One cell from the plant.
    StepUntilGone(zombie.Target->Guid);
    EXPECT_EQ(plant.Hp(), Fix(100));
    EXPECT_EQ(zombie.Hp(), Fix(200));

    StepUntil([&] { return plant.Hp() < 100; });
    // The thorns cost the zombie 10 per bite. The plant's 100 hit points last five bites of 20, so
    // the zombie ends at 200 - 50 = 150, and its speed is halved only for a while.
    EXPECT_EQ(zombie.Hp(), Fix(190));
    EXPECT_EQ(zombie.Movement().MoveSpeed(), speed * Fix(0.5));
    StepUntilGone(plantGuid);
    EXPECT_EQ(zombie.Hp(), Fix(150));
    EXPECT_EQ(zombie.Movement().MoveSpeed(), speed);
    EXPECT_EQ(Sent(plantGuid, Op::UpdateInjureLevel, CmdHashName::InjuredLevel), (Texts{"2", "3"}));

    // From 150 of 200 the zombie falls to 100 and then to 50, a half and a quarter of its total,
    // and each step raises its stage by one.
    for (int harm : {50, 50}) {
        Hurt(zombie, harm);
        Step(15);
    }
    EXPECT_EQ(Sent(zombie.Guid, Op::UpdateInjureLevel, CmdHashName::InjuredLevel), (Texts{"2", "3"}));
    EXPECT_EQ(Battle().RunToEnd().result, BattleResultType::DEFEAT);
    EXPECT_EQ(zombie.WorldPosX(), Fix(0.5));
    EXPECT_EQ(Battle().facade.GetWinZombieGuid(), std::to_string(zombie.Guid));
    EXPECT_EQ(Battle().facade.GetWinZombieBaseId(), "7100");
    EXPECT_EQ(Battle().facade.GetWinZombieY(), "3");
}

TEST_F(Walker, StagesStunAndNeverGoBackWhilePlantsRecoverAndObstaclesStopShort) {
    ZombieEntity& zombie = Zombie(Zombies::Walker, 10, 0);
    BaseEntity& plant = Plant(FieldHost::Post, 1, 1, 200);
    BaseEntity& rock = Zombie<BaseEntity>(Plants::Rock, 5, 2);
    // Sets all three units to the same share of their total and gives their stages in the order
    // zombie, plant, rock. UpdateHp takes a difference, not a value: going from 200 to an eighth
    // passes 25 - 200 = -175. The cast gives the list a single element type, which the compiler
    // could not deduce otherwise.
    const auto stagesAfter = [&](double share) {
        Ids stages;
        for (BaseEntity* unit : {static_cast<BaseEntity*>(&zombie), &plant, &rock}) {
            unit->UpdateHp(unit->TotalHp() * Fix(share) - unit->Hp(), false);
            stages.push_back(unit->InjuredStateLevel());
        }
        return stages;
    };
    EXPECT_EQ(stagesAfter(0.5), (Ids{2, 1, 2}));
    // 400 ms of stun run out in the sixth update, the flag falls in the seventh; one step restarts, the next walks.
    EXPECT_EQ(StepUntil([&] { return zombie.WorldPosX() != Fix(10.5); }), 9);
    EXPECT_EQ(stagesAfter(1.0 / 8), (Ids{3, 2, 2}));
    // Back at full health only the plant returns to its first stage. The zombie keeps stage 3 and
    // the rock stage 2, the highest it reached even at an eighth.
    EXPECT_EQ(stagesAfter(1), (Ids{3, 1, 2}));
}

TEST_F(Walker, AStageEventSetsTheSpeedAndTheDeathSkillDelaysTheRemoval) {
    ZombieEntity& zombie = Zombie(Zombies::Helmet, 10, 0);
    Hurt(zombie, 200);
    EXPECT_EQ(zombie.Movement().MoveSpeed(), Fix(0.75));
    Hurt(zombie, 100);
    EXPECT_EQ(StepUntilGone(zombie.Guid), 7);  // One frame to start the skill, 400 ms to run it.
    EXPECT_EQ(Battle().facade.GetKingTowerKilledCnt(), 1);
}

TEST_F(Walker, KnockBackEndsByDistanceResistanceAndEdge) {
    struct Case {
        int id, column;
        double landsAt;
    };
    // The Walker flies two cells, from 5.5 to 7.5, and the small boss only one. From 9.5 two cells
    // would lead to 11.5, but the arc ends at 10.5, the middle of the last column.
    for (const Case& test :
         {Case{Zombies::Walker, 5, 7.5}, Case{Zombies::SmallBoss, 5, 6.5}, Case{Zombies::Walker, 9, 10.5}}) {
        ZombieEntity& zombie = Zombie(test.id, test.column, 1);
        Give(zombie, Buffs::KnockBack);
        Give(zombie, Buffs::Throw);  // Ignored: one displacement at a time.
        StepUntilLanded(zombie);
        EXPECT_EQ(zombie.WorldPostion, FixVector2(Fix(test.landsAt), Fix(-1.5)));
        Step(5);
        // It walks left again, so the displacement has really ended and not merely paused.
        EXPECT_LT(zombie.WorldPosX(), Fix(test.landsAt));
        EXPECT_FALSE(zombie.m_buffManager->FindBuffById(Buffs::KnockBack));
    }
}

TEST_F(Walker, AThrownZombieDiesWhereItLands) {
    ZombieEntity& zombie = Zombie(Zombies::Walker, 4, 1);
    Give(zombie, Buffs::Throw);
    StepUntilGone(zombie.Guid);
    // The throw is not stopped at the last column as the knock-back is; it ends beyond the field.
    // The position can still be read after the removal, and the death counts as a kill.
    EXPECT_EQ(zombie.WorldPosX(), Fix(12));
    EXPECT_EQ(Battle().facade.GetKingTowerKilledCnt(), 1);
}

TEST_F(Walker, PullEndsAtThePullerAndPushAtTheLastColumn) {
    const BaseEntity& puller = Plant(Plants::Puller, 4, 0, 1000);
    ZombieEntity& pulled = Zombie(Zombies::Walker, 7, 0);
    StepUntilLanded(pulled);
    EXPECT_EQ(pulled.WorldPostion, puller.WorldPostion);

    Plant(Plants::Blower, 4, 2, 1000);
    ZombieEntity& pushed = Zombie(Zombies::BigBoss, 7, 2);
    StepUntilLanded(pushed);
    // Even a big boss is blown from 7.5 to the last column, and its speed is checked once it has
    // landed.
    EXPECT_EQ(pushed.WorldPosX(), Fix(10.5));
    EXPECT_EQ(pushed.Movement().MoveSpeed(), Fix(0.25));

    ZombieEntity& shoved = Zombie(Zombies::Walker, 3, 4);
    shoved.OnPush(Fix(7));
    // The push adds its distance to the position, 3.5 + 7 = 10.5, and takes one second.
    EXPECT_EQ(StepUntil([&] { return shoved.WorldPosX() == Fix(10.5); }), 15);
}

TEST_F(Walker, ASandstormPassesLowPlantsAndStopsAtTheFirstOther) {
    Plant(FieldHost::Post, 7, 0, 1000);
    // The ant stands nearer to the rider than the post does, and with this flag set it does not
    // stop the storm. The rider comes down in the post's column, 7.
    Plant(Plants::Ant, 9, 0, 1000).m_waitMs = true;
    ZombieEntity& rider = Zombie(Zombies::SandRider, 10, 0);
    StepUntilLanded(rider);
    EXPECT_EQ(rider.X, 7);

    ZombieEntity& ghost = Zombie(Zombies::IceGhost, 10, 1);
    Step();
    EXPECT_TRUE(ghost.InSneak);
    StepUntilLanded(ghost);
    // Nothing stands in this row, so the ghost comes up at the end of its own way.
    EXPECT_NEAR(static_cast<double>(ghost.WorldPosX()), 6.45, 1e-6);
    const Fix64 x = ghost.WorldPosX();
    EXPECT_EQ(StepUntil([&] { return ghost.WorldPosX() != x; }), 16);  // A second of appearing.
}

TEST_F(Walker, ABaboonHopsByTwoDrawsAndWalksOnInItsNewRow) {
    for (int row : {0, 2, 2, 2, 4}) {
        ZombieEntity& baboon = Zombie(Zombies::Baboon, 8, row);
        // The copy is made after the zombie is created and before the buff is given, so it starts
        // exactly where the hop's draws start.
        XRandomUtil twin = *Data().Ramdoms;
        const int column = twin.Next(0, 2) == 1 ? 8 : 7;
        const bool drawsUp = twin.Next(0, 2) == 1;
        // In the outer rows the direction is forced: from row 0 always to 1, from row 4 always to
        // 3. In row 2 the second draw decides, 1 leading to row 1 and 0 to row 3. That draw is
        // made even where it changes nothing, and the comparison of the generators below depends
        // on it.
        const int newRow = row == 4 || (row != 0 && drawsUp) ? row - 1 : row + 1;
        Give(baboon, Buffs::Hop);
        StepUntilLanded(baboon);
        EXPECT_EQ(baboon.GridIndex, FixVector2(column, newRow));
        // The destination must move along with the row; with the old one the baboon would drift
        // back while walking.
        EXPECT_EQ(baboon.endPos, FixVector2(Fix(0.5), Fix(-newRow - 0.5)));
        EXPECT_EQ(Data().Ramdoms->Next(), twin.Next());
        baboon.Vanish();
        Hurt(baboon, 200);
        Step();
    }
}

TEST_F(Walker, ACharmedZombieFightsItsKindAndLeavesAtTheRightWithoutBeingAKill) {
    Plant(Plants::Mushroom, 6, 2, 1000);
    ZombieEntity& turned = Zombie(Zombies::Walker, 8, 2);
    const int guid = turned.Guid;
    StepUntil([&] { return turned.EnitityType == EntityType::Plant; });
    EXPECT_EQ(Sent(guid, Op::FlipX, CmdHashName::FlipX), Texts{"1"});

    ZombieEntity& other = Zombie(Zombies::Walker, 10, 2);
    // Leaves 30 of its 200 hit points, so the turned zombie wins the fight and survives to walk
    // off to the right.
    Hurt(other, 170);
    StepUntilGone(other.Guid);
    StepUntilGone(guid);
    EXPECT_EQ(turned.WorldPosX(), Fix(10.5));
    // Only the other zombie counts. The turned one is also gone from the field, but it left alive
    // at the right edge.
    EXPECT_EQ(Battle().facade.GetKingTowerKilledCnt(), 1);
    EXPECT_FALSE(Find(Plants::Mushroom));
}

TEST_F(Walker, InACrowdEachZombieThinksOnItsOwnCountWhichSurvivesReuse) {
    // Counts how often id 442 is traced in a single step, once for each zombie that thinks.
    const auto thinkers = [&] { return std::ranges::count(TraceOf([&] { Step(); }), 442); };
    ZombieEntity& first = Zombie(Zombies::Walker, 10, 0);
    Step(2);
    Hurt(first, 200);
    Step();
    // The pool must hand back the same object; otherwise the counts below would not show that its
    // count survived.
    ASSERT_EQ(&Zombie(Zombies::Walker, 10, 0), &first);  // It has counted to 3.
    for (int i = 0; i < 48; ++i) Zombie(Zombies::Walker, 10, i % 5);
    EXPECT_EQ(thinkers(), 49);
    EXPECT_EQ(thinkers(), 49);
    // With the fiftieth zombie each one thinks only on every second count. The first is an odd
    // number of frames ahead of all the others, while the newcomer is an even number behind the
    // other 48. So the first thinks alone in one step, and the remaining 49 think in the next.
    Zombie(Zombies::Walker, 10, 0);
    EXPECT_EQ(thinkers(), 1);
    EXPECT_EQ(thinkers(), 49);
}

TEST_F(Walker, TheWitchTransformsTheNearestPlantAndIsResetOnHerWayIntoThePool) {
    const BaseEntity& far = Plant(FieldHost::Post, 6, 1, 1000);
    const BaseEntity& near = Plant(FieldHost::Post, 7, 1, 1000);
    ZombieEntity& witch = Zombie(Zombies::Witch, 9, 1);
    StepUntil([&] { return near.ChangeEntityId() == Plants::Nut; });
    EXPECT_EQ(far.ChangeEntityId(), 0);
    // A plant that was never transformed reads 0, and one that has changed back reads -1, so the
    // two can be told apart.
    StepUntil([&] { return near.ChangeEntityId() == -1; });
    Step(60);
    EXPECT_EQ(witch.X, 8);

    Hurt(witch, 400);
    const Ids trace = TraceOf([&] { Step(); });
    EXPECT_EQ(std::ranges::count(trace, 779), 1);
    EXPECT_EQ(std::ranges::count(trace, 780), 0);
    // The reference still points to the pooled object, which has already been wiped: it has no
    // guid and no longer counts as dead.
    EXPECT_EQ(witch.Guid, -1);
    EXPECT_FALSE(witch.IsDie);
}

TEST_F(Walker, ATimboRisesAtTheForemostPlantAndWithoutAWaitFightsOnTheSpot) {
    host.AddZombie(9002, "1_20|3_200|5_1", R"("normalskill": "7100", "heroEntity": "TimboZombieEntity")");
    Plant(FieldHost::Post, 6, 0, 1000);
    Plant(FieldHost::Post, 8, 0, 1000);
    ZombieEntity& timbo = Zombie(Zombies::Timbo, 5, 0);
    // Placed in column 5, it comes up in column 8, at the plant furthest to the right, and cannot
    // be hit while it rises.
    EXPECT_EQ(timbo.X, 8);
    EXPECT_EQ(StepUntil([&] { return timbo.CanHit(); }), 23);

    const int prey = Plant(FieldHost::Post, 7, 3, 40).Guid;
    const ZombieEntity& rooted = Zombie(19002, 5, 3);
    StepUntilGone(prey);
    Step(30);
    // Two seconds after its prey is gone it still stands in the prey's column: this kind fights
    // where it rises and does not walk on.
    EXPECT_EQ(rooted.WorldPosX(), Fix(7.5));
}

TEST_F(Walker, SummonModesBringTheZombieToItsShowPosition) {
    // The arc rises 1.3 and falls 0.3, which takes 0.76 s; the stand takes a second. One more frame starts the walk.
    for (const auto& [mode, frames] : {std::pair{1, 13}, {2, 0}, {3, 16}}) {
        SubZombieEntity& minion = Summon(mode);
        // 0.76 s is 11.4 frames, so 12, and one more makes 13. A second is 15 frames, and one more
        // makes 16. Mode 2 can be hit before the first step.
        EXPECT_EQ(StepUntil([&] { return minion.CanHit(); }), frames);
        // At speed 1 a frame moves the minion by 1/15, about 0.067, so the tolerance allows for
        // one frame of walking.
        EXPECT_NEAR(static_cast<double>(minion.WorldPosX()), 6.5, 0.07);
        EXPECT_EQ(minion.Hp(), Fix(77));
        Step(15);
        EXPECT_NEAR(static_cast<double>(minion.WorldPosX()), 5.5, 0.07);
        EXPECT_EQ(minion.WorldPosY(), Fix(-1.5));
    }
}

TEST_F(Walker, AMinionWithoutAModeIsAPlainZombie) {
    const ZombieEntity& fromAWave = Zombie(Zombies::Minion, 10, 0);
    const ZombieEntity& summoned = Summon(9);
    Step(30);
    // One line for each of the two. The error does not hold them up, as both walk on, and the one
    // from the wave keeps the hit points of its row.
    EXPECT_EQ(host.LogLines("error id:7112").size(), 2u);
    EXPECT_EQ(fromAWave.Hp(), Fix(200));
    EXPECT_EQ(fromAWave.X, 9);
    EXPECT_EQ(summoned.X, 8);
}

TEST_F(Walker, ASummonWithoutAMonsterRowStaysOffTheFieldWithOrWithoutAMode) {
    // Without a row the unit gets no guid, although Summon adds it to the field like any other.
    // The steps afterwards check that no update brings it in later.
    for (int mode : {1, 2, 3, 9}) EXPECT_EQ(Summon(mode, Zombies::Minion - 10000).Guid, -1);
    Step(2);
    EXPECT_TRUE(Battle().Units(EntityType::Zombie).empty());
}

TEST_F(Walker, OnlyAFlaggedZombieDropsItsStrawberryAndNeverBeyondColumnNine) {
    host.Add("TDMonster", R"({"id": 19001, "monsterid": 7100, "attribute": "3_200", "dropEntityID": 7023})");
    ZombieEntity& plain = Zombie(19001, 10, 0);
    ZombieEntity& flagged = Zombie(19001, 10, 2);
    flagged.IsCanDropStrawberry = true;
    const int guid = flagged.Guid;
    for (ZombieEntity* zombie : {&plain, &flagged}) Hurt(*zombie, 200);
    StepUntilGone(guid);
    Step();
    // Both zombies died at x 10.5 and share the row that names the drop. The strawberry lies one
    // column further left, at 9.5, and its y of -2.5 shows that it came from the flagged one in
    // row 2.
    EXPECT_EQ(Require(Find(Plants::Strawberry)).WorldPostion, FixVector2(Fix(9.5), Fix(-2.5)));
}

TEST_F(Walker, AHorizontalRangeMapsTheCastersBandToAColumn) {
    // Several caster columns can share one result, as 6 and 11 do. The result is not held to the
    // grid: a caster in column 2 gets -0.5, left of column 0. The row is always the caster's own.
    for (const auto& [column, x] : {std::pair{11, 3.5}, {6, 3.5}, {4, 1.5}, {2, -0.5}}) {
        EXPECT_EQ(HorizontalRange("6_3_3_1", &Zombie(Zombies::Walker, column, 1)).GetSummonPos(),
                  FixVector2(Fix(x), Fix(-1.5)));
    }
    // A text with a field too few already fails in the constructor, before any position is asked
    // for.
    EXPECT_THROW(HorizontalRange("6_3_3", &Zombie(Zombies::Walker, 5, 1)), IndexError);
}

TEST_F(Walker, AZombieOffTheGridFindsEmptyCells) {
    ZombieEntity& witch = Zombie(Zombies::Witch, 12, 0);
    ZombieEntity& blown = Zombie(Zombies::SandRider, 13, 1);
    const BaseEntity& plant = Plant(Plants::ShieldPlant, 10, 2, 1000);
    ZombieEntity& biter = Zombie(Zombies::Walker, 11, 2);
    // All three zombies start to the right of the last column, where there are no cells to look
    // up. The long run shows that they still find their way in, and that the biter stops at the
    // plant or its shield.
    Step(200);
    EXPECT_LT(witch.X, 11);
    EXPECT_LT(blown.X, 7);
    EXPECT_TRUE(biter.Target == &plant || biter.Target == Find(Plants::Shield));
}

}  // namespace
}  // namespace zorva::battle::testing
