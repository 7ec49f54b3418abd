/*
 * Gives buffs to units in a running battle and checks what follows against exact frame counts, hp
 * and speeds. A test adds rows of its own where it needs special ones, gives a buff by id and
 * steps the battle. BuffStory turns the unit's commands since its last call into short texts, so
 * their order is checked along with the outcome. Frame counts rest on 15 frames to the second.
 */
#include "battle/core/XRandomUtil.h"
#include "battle/units/buffs/BuffManager.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {
namespace {

using Buff = SampleField;

TEST_F(Buff, TicksAtOnceAndEndsOneIntervalAfterItsLastTick) {
    host.Add(
        "TDBuff",
        R"({"id": 9001, "buffType": 9001, "stateType": 3, "updateTime": 1000, "statetimes": 3, "effectValueExpr": "-5"},
        {"id": 9002, "buffType": 9002, "stateType": 3, "updateTime": 10, "statetimes": 9, "effectValueExpr": "-1"})");
    BaseEntity& unit = Plant(FieldHost::Post, 1, 1, 1000);
    Give(unit, 9001);
    EXPECT_EQ(unit.Hp(), Fix(995));
    EXPECT_EQ(StepUntil([&] { return unit.Hp() == 990; }), 15);
    // The buff outlives its third tick by one interval: 15 frames to that tick and 15 more to the
    // end.
    EXPECT_EQ(StepUntil([&] { return unit.m_buffManager->BuffCount() == 0; }), 30);
    EXPECT_EQ(BuffStory(unit.Guid), (Texts{"+9001", "hp -5", "hp -5", "hp -5", "-9001"}));

    Give(unit, 9002);  // An interval below a frame cannot keep up.
    Step(5);
    // Nine ticks of 10 ms span 90 ms, less than two frames. One loss comes with Give, one with the
    // first frame, and the second frame ends the buff.
    EXPECT_EQ(BuffStory(unit.Guid), (Texts{"+9002", "hp -1", "hp -1", "-9002"}));
}

TEST_F(Buff, OfOneKindTheSameIsRefreshedAndAStrongerOneCovers) {
    ZombieEntity& zombie = Zombie(Zombies::Walker, 10, 1);
    const Fix64 speed = zombie.Movement().MoveSpeed();
    const BaseBuff* slow = Give(zombie, Buffs::Slow);
    Step(10);
    EXPECT_EQ(Give(zombie, Buffs::Slow), slow);
    Step(20);  // Past the end of the first, within the refreshed one.
    EXPECT_EQ(zombie.Movement().MoveSpeed(), speed * Fix(0.75));

    EXPECT_TRUE(Give(zombie, Buffs::DeepSlow));
    Step();
    EXPECT_FALSE(Give(zombie, Buffs::Slow));
    // The stronger buff replaces the weaker one. Were both in force, the factor would be 0.75 *
    // 0.5 = 0.375.
    EXPECT_EQ(zombie.Movement().MoveSpeed(), speed * Fix(0.5));
    Step(30);
    EXPECT_EQ(zombie.Movement().MoveSpeed(), speed);
    EXPECT_EQ(BuffStory(zombie.Guid), (Texts{"+7024", "-7024", "+7025", "-7025"}));
}

// Confine takes off Slow and then Stun, the reverse of the order they came in, before it is added
// itself. Rage stays. Stun is refused while Confine lasts and taken again after it.
TEST_F(Buff, ClearsLatestFirstAndThenRefusesWhatItsMutexLists) {
    BaseEntity& unit = Plant(FieldHost::Post, 1, 1, 1000);
    for (int id : {Buffs::Stun, Buffs::Rage, Buffs::Slow, Buffs::Confine}) Give(unit, id);
    Step();
    EXPECT_FALSE(Give(unit, Buffs::Stun));
    EXPECT_EQ(BuffStory(unit.Guid), (Texts{"+7001", "+7020", "+7024", "-7024", "-7001", "+7006"}));
    Step(30);
    EXPECT_TRUE(Give(unit, Buffs::Stun));
}

TEST_F(Buff, AStunHaltsAWalkerUntilItEnds) {
    ZombieEntity& zombie = Zombie(Zombies::Walker, 10, 1);
    Step(5);
    const FixVector2 position = zombie.WorldPostion;
    Give(zombie, Buffs::Stun);
    // 23 frames of stun, in the last of which the zombie is free again.
    EXPECT_EQ(StepUntil([&] { return zombie.WorldPostion != position; }), 23);
}

TEST_F(Buff, ARefusedStunStillDisablesWhileAnyBuffIsLeft) {
    host.Add("TDBuff", R"({"id": 9001, "buffType": 7020, "stateType": 1, "updateTime": 100})");
    BaseEntity& unit = Plant(FieldHost::Post, 1, 1, 1000);
    Give(unit, Buffs::Rage);
    EXPECT_FALSE(Give(unit, 9001));
    // Give returned null, yet the unit is disabled one frame later and for 22 more. That is far
    // beyond the 100 ms of the refused row: Rage, still on the unit, keeps it so.
    EXPECT_EQ(StepUntil([&] { return !unit.CheckCanAttackOrMove; }), 1);
    EXPECT_EQ(StepUntil([&] { return unit.CheckCanAttackOrMove; }), 22);
}

TEST_F(Buff, ThePassAfterTheThirdPoisonTickAddsTheLinkedBuff) {
    BaseEntity& unit = Plant(FieldHost::Post, 1, 1, 1000);
    Give(unit, Buffs::Poison, {.Harm = Fix(40)});
    Step(45);
    EXPECT_EQ(BuffStory(unit.Guid),
              (Texts{"+7002", "hp -10", "hp -10", "hp -10", "+7003", "hp -5", "hp -10", "-7002", "hp -5", "-7003"}));
}

TEST_F(Buff, AShareConditionDrawsOnEveryPassAndWinsUpToItsWholePercent) {
    host.Add("TDBuff",
             R"({"id": 9001, "stateType": 3, "effectValuePctExpr": "1", "conditionValue": "4_0.3_2|3_Loop"})");
    BaseEntity& unit = Plant(FieldHost::Post, 1, 1, 10000);
    // Copied before Give, whose first pass already draws; a later copy would start one number
    // late.
    XRandomUtil twin = *Data().Ramdoms;
    Give(unit, 9001, {.Harm = Fix(1)});
    Step(499);
    int lost = 0;
    // One pass in Give and 499 in frames make 500 draws. A win doubles the loss of 1. In binary
    // 0.3 falls just short of 30 percent, so the whole percent is 29 and a draw of 30 does not
    // win.
    for (int pass = 0; pass < 500; ++pass) lost += twin.Next(1, 100) <= 29 ? 2 : 1;
    EXPECT_EQ(unit.Hp(), Fix(10000 - lost));
}

TEST_F(Buff, AOneOffActsOnceAndIsNeverStored) {
    BaseEntity& unit = Plant(FieldHost::Post, 1, 1, 1280);
    Hurt(unit, 500);
    Give(unit, Buffs::Heal);
    EXPECT_EQ(unit.m_buffManager->BuffCount(), 0);
    Step(3);
    // 1280 - 500 leaves 780, and the heal adds a tenth of 1280. The tolerance is there because 0.1
    // is inexact in fixed point.
    EXPECT_NEAR(static_cast<double>(unit.Hp()), 908, 1e-5);
    EXPECT_EQ(BuffStory(unit.Guid), (Texts{"hp -500", "+7007"}));
}

TEST_F(Buff, AnAttributeBuffAppliesEveryTickButRevertsOnce) {
    host.Add(
        "TDBuff",
        R"({"id": 9001, "buffType": 1, "stateType": 16, "attrType": 1, "updateTime": 100, "statetimes": 3, "effectValuePctExpr": "0.5"},
        {"id": 9002, "buffType": 2, "stateType": 16, "attrType": 14, "updateTime": 100, "effectValuePctExpr": "0.25"})");
    BaseEntity& unit = Plant(FieldHost::Post, 1, 1, 1000);
    Hurt(unit, 400);
    Give(unit, 9001);
    Give(unit, 9002);
    EXPECT_EQ(unit.Hp(), Fix(850));
    Step(10);
    // Three ticks add half of the base 20 each, which gives 50, and the single revert takes off
    // 10.
    EXPECT_EQ(unit.Attributes().GetAttribute(AttributeType::Attack), Fix(40));
    EXPECT_EQ(unit.TotalHp(), Fix(750));
    EXPECT_EQ(unit.Hp(), Fix(600));
}

TEST_F(Buff, ALockRefusesLossesOnlyAndInvincibilityClearsByExclusiveOr) {
    BaseEntity& unit = Plant(FieldHost::Post, 1, 1, 1000);
    Hurt(unit, 100);
    Give(unit, Buffs::LockHp);
    Give(unit, Buffs::Invincible);
    Hurt(unit, 100);
    // A negative loss is a heal, which the lock lets through: 900 + 30 = 930.
    Hurt(unit, -30);
    EXPECT_EQ(unit.Hp(), Fix(930));
    EXPECT_FALSE(unit.CanHit());
    Step(30);
    Hurt(unit, 100);
    EXPECT_EQ(unit.Hp(), Fix(830));
    EXPECT_TRUE(unit.CanHit());
    // Clearing toggles the flag. Type 4 is not set here, so this call sets it and the unit cannot
    // be hit.
    unit.SetInvincibleType(4, false);
    EXPECT_FALSE(unit.CanHit());
}

TEST_F(Buff, AShooterPopsTheBalloonAndTheZombieComesDown) {
    ZombieEntity& zombie = Zombie(Zombies::Balloonist, 10, 1);
    // An attack of 1 shows the order of the two losses: 200 * 0.9 - 1 = 179, while the shot before
    // the tenth would leave 199 * 0.9 = 179.1.
    Plant(Plants::Shooter, 1, 1, 1000).Attributes().Attack = Fix(1);
    EXPECT_EQ(zombie.MonsterType(), MonsterType::Air);
    StepUntil([&] { return zombie.Hp() < 200; });
    EXPECT_NEAR(static_cast<double>(zombie.Hp()), 179, 1e-5);  // One below nine tenths.
    EXPECT_EQ(zombie.MonsterType(), MonsterType::Normal);
    EXPECT_EQ(zombie.PosType(), 1);
    EXPECT_EQ(Sent(zombie.Guid, TDOpCommondConst::ChangeEntitySubType, CmdHashName::SubType), Texts{"10001"});
}

// The rows get the ids 9000 to 9005 by their place in the list. The last fault refers to 9005, its
// own row, so it has to stay sixth.
TEST_F(Buff, AMalformedRowThrows) {
    const char* const faults[] = {
        R"("conditionValue": "x")",           R"("conditionValue": "3")",
        R"("conditionValue": "1_0_0_12345")", R"("stateType": 23, "param": "-1")",
        R"("stateType": 29, "param": "1_1")", R"("id": 9005, "conditionValue": "1_0_0_9005")",
    };
    int id = 9000;
    for (const char* fault : faults) host.Add("TDBuff", fmt::format(R"({{"id": {}, {}}})", id++, fault));
    id = 9000;
    for (const char* fault : faults) EXPECT_THROW(Give(Zombie(Zombies::Walker, 9, 1), id++), Error) << fault;
}

}  // namespace
}  // namespace zorva::battle::testing
