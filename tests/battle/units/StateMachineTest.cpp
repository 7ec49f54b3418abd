/*
 * Puts a few units on a small field, steps the battle and checks which states a monster's machine
 * passes through, along with the commands, animations and positions that result. A state is read
 * as the class name of the machine's current state, so the expected lists depend on those class
 * names. Each list leaves out the state in which its wait began, so consecutive waits in a test
 * form one continuous story and cannot be reordered. Where a monster acts by chance, the test
 * copies the battle's random generator beforehand and makes the same draws itself.
 */
#include <gmock/gmock.h>

#include "battle/core/TraceId.h"
#include "battle/core/XRandomUtil.h"
#include "battle/units/components/ComFSM.h"
#include "battle/units/components/Components.h"
#include "battle/units/states/StateMachine.h"
#include "battle/units/zombies/FSMZombieEntity.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {
namespace {

using Op = TDOpCommondConst;

class Machine : public SampleField {
protected:
    FSMZombieEntity& Monster(int id, int column, int row) { return Zombie<FSMZombieEntity>(id, column, row); }

    static std::string StateOf(const BaseEntity& unit) {
        const StateBase* state = unit.GetComponent<ComFSM>()->Current;
        // Gives an empty text while the machine has no current state. The array size counts the
        // terminating zero, hence the minus one: five letters are cut, so StateIdle reads as
        // "Idle". Every state class must therefore begin with "State".
        return state ? zorva::ClassName(typeid(*state)).substr(std::size("State") - 1) : "";
    }

    /// Steps until the unit is in that state, and gives the states that it entered on the way.
    Texts StatesUntil(const BaseEntity& unit, const std::string& last) {
        // The starting state is only a baseline for noticing a change. The condition below wants
        // at least one change, so waiting for "Idle" from within Idle runs until the unit has left
        // it and come back. Repeated looks at the same state collapse into one entry.
        Texts states = {StateOf(unit)};
        StepUntil([&] {
            if (StateOf(unit) != states.back()) states.push_back(StateOf(unit));
            return states.size() > 1 && states.back() == last;
        });
        states.erase(states.begin());
        return states;
    }
};

TEST_F(Machine, ANormalMonsterCastsWalksIsStunnedAndBreaksThrough) {
    const int prey = Plant(FieldHost::Post, 1, 1, 20).Guid;
    FSMZombieEntity& spitter = Monster(Zombies::Spitter, 10, 1);
    EXPECT_EQ(StatesUntil(spitter, "ConditionSkill"), (Texts{"Idle", "MoveToLeft", "ConditionSkill"}));
    // With the only plant gone, the spitter has nothing left to cast at, and the lists below hold
    // no further ConditionSkill.
    StepUntilGone(prey);
    Hurt(spitter, 100);
    EXPECT_EQ(StatesUntil(spitter, "MoveToLeft"), (Texts{"Injured", "Idle", "MoveToLeft"}));
    const Fix64 x = spitter.WorldPosX();
    Give(spitter, Buffs::KnockBack);
    EXPECT_EQ(StatesUntil(spitter, "Idle"), (Texts{"BeatFly", "Idle"}));
    EXPECT_EQ(spitter.WorldPosX(), x);  // Leaving the walk has stopped the arc before its first step.
    EXPECT_EQ(StatesUntil(spitter, "CrossDeadline"), (Texts{"MoveToLeft", "CrossDeadline"}));
    EXPECT_EQ(Data().winZombieGuid, spitter.Guid);
}

TEST_F(Machine, ABossAppearsWandersByTwoDrawsAttacksAndDies) {
    FSMZombieEntity& boss = Monster(Zombies::Wanderer, 10, 2);
    // The boss was asked for column 10 but stands in column 9.
    EXPECT_EQ(boss.X, 9);
    EXPECT_FALSE(boss.GetComponent<ComFSM>()->Transition(eState::Idle));  // The machine has not run yet.
    // Copied before the boss has drawn anything. The column must be drawn before the row, since
    // swapping the two calls would hand each range the other's random value.
    XRandomUtil twin = *Data().Ramdoms;
    const int column = twin.Next(7, 10);
    const int row = twin.Next(0, 5);
    EXPECT_EQ(StatesUntil(boss, "Move"), (Texts{"Appear", "Idle", "Move"}));
    EXPECT_EQ(Data().CurLogicFrame, 15 + 23 + 1);
    StatesUntil(boss, "Idle");
    EXPECT_EQ(boss.GridIndex, FixVector2(column, row));

    // The plant goes into the row that the boss drew, so that its normal skill finds a target
    // there.
    Plant(FieldHost::Post, 2, row, 1000);
    EXPECT_EQ(StatesUntil(boss, "Idle"), (Texts{"CastNormalSkill", "Idle"}));
    // The list covers the boss's whole life so far, not just the attack: each Idle appears as
    // "stand" and the wandering as "walk".
    EXPECT_EQ(Animations(boss.Guid), (Texts{"appear", "stand", "walk", "stand", "attack", "stand"}));
    Hurt(boss, 800);
    EXPECT_EQ(StepUntilGone(boss.Guid), 2);
}

TEST_F(Machine, TheParrotCarriesAPlantOffAndSparesMushroomsAndShields) {
    Plant(Plants::Mushroom, 2, 0, 1000);
    Plant(Plants::Shield, 3, 0, 1000);
    const BaseEntity& prey = Plant(Plants::Treehopper, 4, 3, 1000);
    // Kept apart from the unit, because the checks below look for its traces after it has left the
    // field.
    const int preyGuid = prey.Guid;
    FSMZombieEntity& parrot = Monster(Zombies::Parrot, 10, 1);
    EXPECT_EQ(StatesUntil(parrot, "ParrotPicking"), (Texts{"Idle", "ParrotMove", "ParrotStay", "ParrotPicking"}));
    EXPECT_EQ(parrot.WorldPostion, prey.WorldPostion);
    // By the time it is Idle again, the parrot has flown back to the cell where it started, which
    // the next check confirms.
    StatesUntil(parrot, "Idle");
    EXPECT_EQ(parrot.GridIndex, FixVector2(10, 1));
    EXPECT_FALSE(Exists(preyGuid));  // No revival either.
    EXPECT_EQ(Sent(preyGuid, Op::FlyAway, CmdHashName::IsNeedRemove), Texts{"True"});
    // Being carried off is not a death: the plant leaves by FlyAway with its removal flag set, and
    // no unit sends Dead.
    EXPECT_TRUE(Battle().Commands(Op::Dead).empty());

    StatesUntil(parrot, "Idle");  // A round without prey.
    // One return home with prey and one without. The two plants still standing are the mushroom
    // and the shield, although they were on the field in both rounds.
    EXPECT_EQ(Battle().Commands(Op::ResetToInitPos, parrot.Guid).size(), 2u);
    EXPECT_EQ(Battle().Units(EntityType::Plant).size(), 2u);
}

TEST_F(Machine, TheRiderChargesOnceAndStrikesTheShieldFirst) {
    // Three units share one cell, and the shield is neither the first nor the last of them, so the
    // order of placing cannot explain why it is struck. It loses 20 of 1000, and the first plant
    // loses nothing.
    const BaseEntity& plant = Plant(FieldHost::Post, 5, 1, 1000);
    const BaseEntity& shield = Plant(Plants::Shield, 5, 1, 1000);
    Plant(FieldHost::Post, 5, 1, 1000);
    FSMZombieEntity& rider = Monster(Zombies::Rider, 10, 1);
    EXPECT_EQ(StatesUntil(rider, "RiderDash"),
              (Texts{"Idle", "RiderMoveToDestination", "Idle", "Charge", "RiderDash"}));
    EXPECT_FALSE(rider.CanHit());
    StatesUntil(rider, "Idle");
    EXPECT_TRUE(rider.CanHit());
    EXPECT_EQ(shield.Hp(), Fix(980));
    EXPECT_EQ(plant.Hp(), Fix(1000));
    EXPECT_EQ(Animations(rider.Guid), (Texts{"stand", "walk", "stand", "storage", "run", "stand", "attack"}));
}

TEST_F(Machine, ARiderFlattensTrapsAndWithOneSkillHarmsNobody) {
    // A row added under 9002 is placed as 19002. It names a normal skill and no other, so the dash
    // below reaches the post in column 6 without harming it.
    host.AddZombie(9002, "1_20|3_200|5_1",
                   R"("normalskill": "7100", "heroEntity": "FSMZombieEntity", "comTypeList": "0_3|5_0.5_4")");
    const int mushroom = Plant(Plants::Mushroom, 6, 0, 1000).Guid;
    const BaseEntity& post = Plant(FieldHost::Post, 6, 2, 1000);
    FSMZombieEntity& weak = Monster(19002, 10, 2);
    StatesUntil(weak, "RiderDash");
    StatesUntil(weak, "Idle");
    EXPECT_EQ(weak.X, 6);
    EXPECT_EQ(post.Hp(), Fix(1000));

    FSMZombieEntity& rider = Monster(Zombies::Rider, 10, 0);
    StepUntilGone(mushroom);
    EXPECT_EQ(StatesUntil(rider, "CrossDeadline").back(), "CrossDeadline");
    // A Walker that eats this kind of mushroom changes sides and becomes a Plant; the rider that
    // flattened it stays a Zombie.
    EXPECT_EQ(rider.EnitityType, EntityType::Zombie);
}

TEST_F(Machine, ARiderStunnedAsItsChargeEndsDoesNotDash) {
    FSMZombieEntity& rider = Monster(Zombies::Rider, 10, 1);
    StatesUntil(rider, "Charge");
    ComFSM& machine = rider.RequireComponent<ComFSM>();
    // Catches the moment when the charge has chosen its next state but the dash has yet to begin.
    // A stun given earlier would interrupt the charge itself.
    StepUntil([&] { return machine.CurrentTransition && machine.CurrentTransition->Target == eState::RiderDash; });
    Give(rider, Buffs::Stun);
    // The dash state keeps its edge to the stunned state, so the rider leaves it before any update, and charges anew.
    EXPECT_EQ(StatesUntil(rider, "Charge"), (Texts{"RiderDash", "BeatFly", "Idle", "Charge"}));
    // The dash was entered but does not count as done, which is why the rider charges a second
    // time. No "run" animation was sent for it either.
    EXPECT_FALSE(rider.RequireComponent<ComRiderCharge>().m_bDashFinished);
    EXPECT_THAT(Animations(rider.Guid), ::testing::Not(::testing::Contains("run")));
}

TEST_F(Machine, TheGoblinKingDashesToTheEdgeAndJumpsHome) {
    FSMZombieEntity& king = Monster(Zombies::GoblinKing, 10, 2);
    EXPECT_EQ(StatesUntil(king, "Jump"), (Texts{"Appear", "Idle", "ConditionSkill", "Idle", "Dash", "Jump"}));
    // Two moves were ordered: the dash to x 1 at the left edge, then the jump back to 9.5, the
    // middle of column 9.
    EXPECT_EQ(Sent(king.Guid, Op::RestartMove, CmdHashName::End_X), (Texts{"1", "9.5"}));
    // This hurt comes in the middle of the jump and has no effect. Only the later one, given in
    // Idle, counts: 800 less 1 leaves 799.
    Hurt(king, 100);
    StatesUntil(king, "Idle");
    Hurt(king, 1);
    EXPECT_EQ(king.Hp(), Fix(799));
    EXPECT_EQ(king.WorldPostion, FixVector2(Fix(9.5), Fix(-2.5)));
    EXPECT_EQ(Animations(king.Guid), (Texts{"stand", "attack", "stand", "attack3", "jump", "fly", "down", "stand"}));
}

TEST_F(Machine, TheMonkeyPacesUntilItIsHurtEnough) {
    FSMZombieEntity& monkey = Monster(Zombies::Monkey, 10, 1);
    StepUntil([&] { return monkey.WorldPosX() == Fix(5.5); });
    // The monkey has already been at 5.5, so column 8 is reached on its way back to the right. The
    // hurt then turns it around for good, and its last destination is 0.5 instead of another 5.5.
    StepUntil([&] { return monkey.X == 8; });
    Hurt(monkey, 200);
    StatesUntil(monkey, "CrossDeadline");
    EXPECT_EQ(Sent(monkey.Guid, Op::RestartMove, CmdHashName::End_X), (Texts{"5.5", "10.5", "0.5"}));
}

TEST_F(Machine, KingKongLeapsOnAPlantStrikesOnceAndCannotBeHitUntilItIsHome) {
    const BaseEntity& plant = Plant(FieldHost::Post, 4, 1, 1000);
    FSMZombieEntity& kong = Monster(Zombies::KingKong, 10, 1);
    EXPECT_EQ(StatesUntil(kong, "KingKongMove"), (Texts{"Appear", "Idle", "ConditionSkill", "KingKongMove"}));
    StepUntil([&] { return kong.WorldPostion == plant.WorldPostion; });
    EXPECT_EQ(StepUntil([&] { return plant.Hp() < 1000; }), 8);  // Half a second after the landing.
    StepUntil([&] { return kong.CanHit(); });
    EXPECT_EQ(kong.WorldPosX(), Fix(9.5));
    // One strike of 60. A second one before kong was home would have left 880.
    EXPECT_EQ(plant.Hp(), Fix(940));
    EXPECT_EQ(Animations(kong.Guid), (Texts{"stand", "attack", "attack2_1", "attack2_2", "back", "back2"}));
    EXPECT_EQ(BuffStory(kong.Guid), (Texts{"+7020", "-7020"}));
    const auto landed = ArgumentsOf(TraceId::StateKingKongMove_OnEndMoving);
    // Each also accepts an empty list, so without this line the next check would pass even if the
    // landing had never been traced.
    EXPECT_FALSE(landed.empty());
    EXPECT_THAT(landed, ::testing::Each(::testing::IsEmpty()));
}

TEST_F(Machine, KingKongWithoutACellLeapsInPlace) {
    FSMZombieEntity& kong = Monster(Zombies::KingKong, 10, 1);
    StatesUntil(kong, "KingKongMove");
    StatesUntil(kong, "Idle");
    // With no plant to leap at, the way out and the way home both end where kong already stands.
    EXPECT_EQ(Sent(kong.Guid, Op::RestartMove, CmdHashName::End_X), (Texts{"9.5", "9.5"}));
}

TEST_F(Machine, TheAlienCatchesItsBoomerangThoughItsLeapComponentHearsTheEventToo) {
    FSMZombieEntity& alien = Monster(Zombies::Alien, 10, 1);
    // Needed before the next wait, which would otherwise be satisfied at once, because no bullet
    // exists before the throw.
    StepUntil([&] { return Data().Bullets.size() == 1; });
    StepUntil([&] { return Data().Bullets.size() == 0; });
    EXPECT_EQ(Animations(alien.Guid), (Texts{"stand", "attack", "stand", "catch"}));
}

TEST_F(Machine, TriggersWithoutASkillDrawButNeverCast) {
    host.AddZombie(9002, "1_20|3_200|5_1", R"("normalskill": "7100", "conditionSkill": "2_1_12345|3_1_0_1_12345")");
    const ZombieEntity& zombie = Zombie(19002, 10, 1);
    XRandomUtil twin = *Data().Ramdoms;
    Step(30);
    // The battle is expected to draw once per frame. After 30 frames and 30 draws here, the next
    // value of both generators agrees only if they are equally far along.
    for (int frame = 0; frame < 30; ++frame) twin.Next();
    EXPECT_EQ(Data().Ramdoms->Next(), twin.Next());
    // About two cells in 30 frames: the zombie kept walking and never stopped to cast.
    EXPECT_EQ(zombie.X, 8);
}

TEST_F(Machine, AGraphWithoutItsComponentThrows) {
    host.AddZombie(9002, "1_20|3_200|5_1",
                   R"("normalskill": "7100", "heroEntity": "FSMZombieEntity", "comTypeList": "0_3")");
    Monster(19002, 10, 1);
    EXPECT_THROW(Data().Update(), NullError);
}

}  // namespace
}  // namespace zorva::battle::testing
