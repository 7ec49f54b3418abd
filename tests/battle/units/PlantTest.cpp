/*
 * Plays plants with special behaviour against zombies placed by hand and checks when they act,
 * whom they harm and when they leave. Most tests place the units, step until a condition holds and
 * compare the number of frames. Others read the commands a unit has sent, which remain after it is
 * gone; that is why many tests keep a guid. Planted units have 20 attack, so a plain hit takes a
 * Walker from 200 to 180.
 */
#include "battle/core/TDGridManager.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/units/plants/GuardEntity.h"
#include "battle/units/plants/PlantSkills.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {
namespace {

using Op = TDOpCommondConst;
using Garden = SampleField;

TEST_F(Garden, TimedUnitsLeaveInTheFirstFrameBelowZero) {
    const int mayfly = Plant(Plants::Mayfly, 1, 0, 1000).Guid;
    const int wisp = Zombie(Zombies::Wisp, 10, 1).Guid;
    const int ice = Zombie<BaseEntity>(Plants::IceBlock, 5, 2).Guid;
    EXPECT_FALSE(Data().Grids->GetGridByXY(5, 2)->CanPlant());
    EXPECT_FALSE(Give(*Data().GetEntity(ice), Buffs::Stun));
    // Each wait goes on from the one before: the units leave after 90, 120 and 150 frames, or 6, 8
    // and 10 seconds.
    EXPECT_EQ(StepUntilGone(wisp), 90);
    EXPECT_EQ(StepUntilGone(ice), 30);
    EXPECT_EQ(StepUntilGone(mayfly), 30);
    EXPECT_TRUE(Data().Grids->GetGridByXY(5, 2)->CanPlant());
}

TEST_F(Garden, ADeathSkillRunsFirstUnlessThePlantIsDugUpAndOneThatFailsKeepsThePlant) {
    host.AddUnit(9002, R"("deadskill": "7007")");
    BaseEntity& killed = Plant(Plants::Nut, 9, 0, 1000);
    BaseEntity& dugUp = Plant(Plants::Nut, 9, 4, 1000);
    BaseEntity& stuck = Plant(9002, 1, 2, 1000);
    Step(30);
    const ZombieEntity& first = Zombie(Zombies::Walker, 10, 1);
    const ZombieEntity& second = Zombie(Zombies::Walker, 10, 3);
    for (BaseEntity* plant : {&killed, &dugUp, &stuck}) Hurt(*plant, 2000);
    // Setting this after the fatal harm is early enough, because the death is handled in a later
    // frame. The zombie beside this plant therefore keeps its 200 hp.
    dugUp.m_isClientRemove = true;
    Step(30);
    EXPECT_EQ(first.Hp(), Fix(180));
    EXPECT_EQ(second.Hp(), Fix(200));
    // The third plant has no hp left either, but its death skill did not run, and so it stays on
    // the field.
    EXPECT_EQ(Battle().Units(EntityType::Plant), std::vector{&stuck});
}

TEST_F(Garden, AUnitShowsTheEffectOfItsLastSkillUntilItDiesWithoutADeathSkill) {
    constexpr int lightningMoth = 7006;
    BaseEntity& moth = Plant(lightningMoth, 1, 1, 1000);
    Zombie(Zombies::Walker, 3, 1);
    EXPECT_EQ(moth.SkillEffectId(), "");
    StepUntil([&] { return !moth.SkillEffectId().empty(); });
    EXPECT_EQ(moth.SkillEffectUrl(), "10103");
    Hurt(moth, 2000);
    Step();
    EXPECT_EQ(moth.SkillEffectId(), "");
}

TEST_F(Garden, TheScorpionStingsOnlyWhenTouchedAndReady) {
    BaseEntity& scorpion = Plant(Plants::Scorpion, 1, 1, 1000);
    const ZombieEntity& zombie = Zombie(Zombies::BigBoss, 10, 1);
    for (int frames : {10, 10, 50}) {  // The second touch falls into the cool-down.
        Step(frames);
        Battle().facade.TouchEntity(std::to_string(scorpion.Guid));
    }
    Step(10);
    // Three touches give two stings: 900 - 2 * 20 = 860.
    EXPECT_EQ(zombie.Hp(), Fix(860));
    EXPECT_EQ(Animations(scorpion.Guid),
              (Texts{"stand", "attack", "stand", "cooling", "stand", "attack", "stand", "cooling"}));
}

TEST_F(Garden, TheTreehopperRevivesOnce) {
    BaseEntity& hopper = Plant(Plants::Treehopper, 1, 1, 1000);
    Hurt(hopper, 1000);
    Step(2);
    EXPECT_EQ(hopper.Hp(), Fix(1000));
    // The level goes up with the fatal harm and back down with the revival. The second death
    // brings no revival, and the plant leaves in the next frame.
    EXPECT_EQ(Sent(hopper.Guid, Op::UpdateInjureLevel, CmdHashName::InjuredLevel), (Texts{"2", "1"}));
    Hurt(hopper, 1000);
    EXPECT_EQ(StepUntilGone(hopper.Guid), 1);
}

TEST_F(Garden, OneShotPlantsFireOnceAndLeave) {
    BaseEntity& glory = Plant(Plants::MorningGlory, 1, 0, 1000);
    glory.m_isClientRemove = true;  // Ignored, like the harm.
    Hurt(glory, 5000);
    const int frozen = Zombie(Zombies::Walker, 10, 0).Guid;
    const int trap = Plant(Plants::FrostTrap, 9, 1, 1000).Guid;
    const ZombieEntity& flier = Zombie(Zombies::Balloonist, 9, 1);
    const int mushroom = Plant(Plants::Mushroom, 9, 2, 1000).Guid;
    const ZombieEntity& stubborn = Zombie(Zombies::BigBoss, 10, 2);

    StepUntilGone(mushroom);
    EXPECT_EQ(stubborn.EnitityType, EntityType::Zombie);
    StepUntilGone(glory.Guid);
    EXPECT_EQ(Sent(frozen, Op::AddBuff, CmdHashName::BuffId), Texts{"7004"});
    // The balloonist has passed the trap's column while the trap is still there, so a flier does
    // not set it off. The Walker that follows does.
    EXPECT_LT(flier.X, 9);
    ASSERT_TRUE(Exists(trap));
    const int trapped = Zombie(Zombies::Walker, 10, 1).Guid;
    StepUntilGone(trap);
    EXPECT_EQ(Sent(trapped, Op::AddBuff, CmdHashName::BuffId), Texts{"7006"});
}

TEST_F(Garden, TheAntComesOutAndExplodesElevenFramesAfterLightingItsFuse) {
    BaseEntity& ant = Plant(Plants::Ant, 6, 1, 1000);
    StepUntil([&] { return !ant.CanHit(); });
    EXPECT_EQ(ant.PosType(), 102);
    const ZombieEntity& zombie = Zombie(Zombies::Walker, 6, 1);
    // The zombie is placed only once the ant is out, so the count starts from there: one frame to
    // light the fuse and eleven until the explosion.
    EXPECT_EQ(StepUntilGone(ant.Guid), 12);
    EXPECT_EQ(zombie.Hp(), Fix(180));
    EXPECT_EQ(Animations(ant.Guid), (Texts{"cooling", "stand_out", "attack"}));
}

TEST_F(Garden, SpawnedAntsAreOutAtOnce) {
    Plant(Plants::Ant, 6, 1, 1000).m_usePowSkill = true;
    Step(20);
    const auto ants = Battle().Units(EntityType::Plant);
    ASSERT_EQ(ants.size(), 3u);
    // The planted ant comes first in the list; the two after it are the spawned ones.
    for (BaseEntity* ant : {ants[1], ants[2]}) EXPECT_FALSE(ant->CanHit());
}

TEST_F(Garden, TheBeetleTurnsToTheNearestZombieAndTakesObstaclesLast) {
    const BaseEntity& beetle = Plant(Plants::Beetle, 5, 1, 1000);
    const BaseEntity& rock = Zombie<BaseEntity>(Plants::Rock, 6, 1);
    ZombieEntity& ahead = Zombie(Zombies::Timbo, 7, 1);
    ZombieEntity& behind = Zombie(Zombies::BigBoss, 4, 1);
    Step(10);
    // The rock is as near as the zombie behind, one column away, but it stays at 150 until both
    // zombies are dead.
    EXPECT_EQ(behind.Hp(), Fix(880));
    EXPECT_EQ(Sent(beetle.Guid, Op::FlipX, CmdHashName::FlipX), (Texts{"1", "0"}));
    EXPECT_EQ(rock.Hp(), Fix(150));
    Hurt(behind, 900);
    Hurt(ahead, 900);
    StepUntil([&] { return rock.Hp() < 150; });
}

TEST_F(Garden, TheShieldPlantLetsGoInSlotOrderAndHealsAfterTheCalm) {
    BaseEntity& plant = Plant(Plants::ShieldPlant, 1, 0, 800);
    plant.m_usePowSkill = false;
    Hurt(plant, 400);
    ZombieEntity* zombies[] = {&Zombie(Zombies::Walker, 10, 1), &Zombie(Zombies::Walker, 10, 2),
                               &Zombie(Zombies::Walker, 10, 3)};
    const auto letGoOrder = [&] {
        for (ZombieEntity* zombie : zombies) plant.PrevHarm(zombie);
        Step();
        Ids order;
        // Kept in a variable because the span below only points into it. The last three are taken,
        // as earlier speed changes are in the list too.
        const auto commands = Battle().Commands(Op::ChangeMoveSpeed);
        for (const ViewCommand& command : std::span(commands).last(3)) order.push_back(command.Guid());
        return order;
    };
    EXPECT_EQ(letGoOrder(), (Ids{2001, 2002, 2003}));
    // The first round frees slots 0, 1 and 2 in that order, so slot 2 is on top. Zombie 2001 now
    // gets slot 2, 2002 slot 1 and 2003 slot 0, and letting go by slot turns the order round.
    EXPECT_EQ(letGoOrder(), (Ids{2003, 2002, 2001}));  // The slot freed last is filled first.

    EXPECT_EQ(StepUntil([&] { return plant.Hp() == 500; }), 31);
    // Only the first heal has to wait for the calm; the next 100 hp come after 14 frames.
    EXPECT_EQ(StepUntil([&] { return plant.Hp() == 600; }), 14);
}

TEST_F(Garden, TheShieldPlantGivesBackItsSpecialValueAndWithoutOneStillCallsForTypeMinusOne) {
    host.Add("TDSkillEffect", R"({"id": 9014, "effectType": 2, "effectparam": "103_2000_1000_0.125|9_0.5"})");
    host.Add("TDSkill", R"({"id": 9014, "skillid": 9014, "skillEntity": "BaseSkill", "effectIDS": "9014"})");
    host.AddUnit(9003, R"("heroEntity": "UangEntity", "subType": 5, "normalskill": "9014")");
    const std::pair<int, std::vector<int64_t>> cases[] = {
        {Plants::ShieldPlant, {10, Fix(0.5).RawValue()}},
        {9003, {-1, 0}},
    };
    for (const auto& [id, givenBack] : cases) {
        BaseEntity& plant = Plant(id, 1, 0, 1000);
        ZombieEntity& zombie = Zombie(Zombies::Walker, 10, 1);
        plant.PrevHarm(&zombie);
        // TraceOf empties the recorder first, so the arguments read below belong to this release
        // alone and not to the harm before it.
        TraceOf([&] { plant.RemoveAllSpecialValue(nullptr); });
        EXPECT_EQ(ArgumentsOf(TraceId::ZombieEntity_UpdateAttribute), std::vector<std::vector<int64_t>>{givenBack})
            << id;
    }
}

TEST_F(Garden, AWallCoversItsColumnIsRefilledAndFallsWithItsPlant) {
    BaseEntity& plant = Plant(Plants::WallPlant, 4, 1, 300);
    StepUntil([&] { return Find(Plants::Wall); });
    BaseEntity& wall = *Find(Plants::Wall);
    // The wall is a single unit entered in all five cells of the column, last in each list, even
    // where its plant stands.
    for (int row = 0; row < 5; ++row) EXPECT_EQ(Data().Grids->GetGridByXY(4, row)->Plants.back(), &wall);
    Hurt(wall, 250);
    Step(10);
    plant.m_usePowSkill = true;
    StepUntil([&] { return wall.Hp() == 300; });
    Hurt(plant, 300);
    Step(2);
    EXPECT_TRUE(Battle().Units(EntityType::Plant).empty());
}

TEST_F(Garden, TheHornetSweepsDownAndUpAndItsShotsEndOnTheEdgeOfTheBand) {
    Plant(Plants::Hornet, 1, 2, 1000);
    Plant(Plants::Hornet, 1, 8, 1000);  // Below the band, where the level shot has no slope to divide by.
    Step(40);
    Texts angles;
    std::vector<std::pair<float, float>> ends;
    for (const ViewCommand& shot : Battle().Commands(Op::RestartMove)) {
        // Leaves out the second hornet, which starts at -8.5. It is there for the count of 24 at
        // the end, twelve shots for each hornet.
        if (shot[CmdHashName::Start_Y].AsFloat() < -8) continue;
        angles.push_back(shot[CmdHashName::RotateZ].ToString());
        ends.emplace_back(shot[CmdHashName::End_X].AsFloat(), shot[CmdHashName::End_Y].AsFloat());
    }
    EXPECT_EQ(angles, (Texts{"60", "30", "0", "-30", "-60", "-30", "0", "30", "60", "30", "0", "-30"}));
    // From (1.5, -2.5) the upper edge at 2 is 4.5 away. At 60 degrees the shot covers 4.5 / tan 60
    // = 4.5 / sqrt(3), about 2.6, sideways on its way there.
    EXPECT_NEAR(ends[0].first, 1.5 + 4.5 / std::sqrt(3), 1e-3);
    EXPECT_EQ(ends[0].second, 2);
    EXPECT_EQ(ends[2], std::pair(13.f, -2.5f));
    EXPECT_EQ(ends[3].second, -6.5);
    EXPECT_EQ(Battle().Commands(Op::RestartMove).size(), 24u);
}

TEST_F(Garden, TheLeafcutterVolleySpacesItsShotsByTheStartTime) {
    BaseEntity& plant = Plant(FieldHost::Post, 1, 1, 1000);
    // The test updates this skill itself and never steps the battle, so the bullets it fires can
    // simply be counted.
    auto& skill = *New<LeafcutterAntBigSkillEntity_B>();
    skill.Init(Tables().getBaseDataLO<TDSkill>(7006), &plant);  // Four shots, 200 ms.
    ASSERT_FALSE(skill.StartSkill(-1));
    Ids shotFrames;
    for (int frame = 1; skill.IsAttacking(); ++frame) {
        skill.Update(TDBattleData::OneLogicFrameTmsec);
        if (Data().Bullets.size() > shotFrames.size()) shotFrames.push_back(frame);
    }
    // Three frames of about 67 ms do not get past 200 ms, so a shot takes a fourth. The time is
    // counted anew for each shot; a running total would give 4, 7, 10 and 13.
    EXPECT_EQ(shotFrames, (Ids{4, 8, 12, 16}));
}

TEST_F(Garden, AGuardWaitsToBeStartedAndStrikesOnlyWhatItsUnmovedBoxOverlaps) {
    auto& guard = *CheckedCast<GuardEntity>(Data().CreateEntity(Plants::Guard, {3, 1}, TeamType::Left));
    guard.Movement().SetMoveSpeed(Fix(4));
    const int near = Zombie(Zombies::BigBoss, 3, 1).Guid;
    const ZombieEntity& far = Zombie(Zombies::Walker, 9, 1);
    Step(2);
    // Two frames in the same cell without harm: the guard does nothing before Start.
    ASSERT_TRUE(Exists(near));
    Hurt(guard, 1);  // It has no injury stages to update.
    guard.Start();
    EXPECT_EQ(StepUntilGone(guard.Guid), 31);
    EXPECT_FALSE(Exists(near));
    // This zombie stands in the row along which the guard moves. Its full hp shows that the box
    // stays where the guard began.
    EXPECT_EQ(far.Hp(), Fix(200));
}

}  // namespace
}  // namespace zorva::battle::testing
