/*
 * Checks how bullets fly, choose whom they hit and end, and how some of their effects push or pull
 * a zombie. Most tests give a caster a skill row that names a bullet, step the battle and compare
 * wounds with frames worked out from the speed of 0.2 columns a frame. Order matters throughout,
 * because units in one cell are hit in the sequence in which the battle sorts them. The last tests
 * drive the trajectory formulas and the movement strategies directly.
 */
#include "battle/core/BattleContext.h"
#include "battle/core/TDPoolManager.h"
#include "battle/skills/bullets/StraightBullets.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/movement/MoveStrategies.h"
#include "battle/skills/movement/TrajectoryHelper.h"
#include "battle/units/base/MoveEntity.h"
#include "battle/units/zombies/ZombieEntity.h"
#include "fixmath/Fix64MagicNumber.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {

namespace {

using Op = TDOpCommondConst;
using ::testing::Field;

/// Its skills fire in frame 2, so a bullet from column c is at c + 0.5 + 0.2 (k - 2) after frame k.
using Bullet = Battlefield;

double X(const BaseEntity& unit) {
    return static_cast<double>(unit.WorldPosX());
}

TEST_F(Bullet, APiercingSplashMeetsAShieldFirstAndThenACrowdInTheSortsOrder) {
    host.AddCaster(400, "BulletSkillEntity", "",
                   R"("hitCount": 4, "hitEffectUrl": "hit", "effectparam": "6_0_0_0.999_0.5__1")");
    // Zombie rows are added without the 10000 by which the field knows them: 302 here is placed as
    // 10302.
    host.AddZombie(302, "3_1000", R"("subType": 1000)");
    Begin();
    Plant(400, 1, 2);
    const int shield = Zombie(10302, 5, 2).Guid;
    for (int i = 0; i < 20; ++i) Zombie(Dummy, 5, 2);
    // The bullet enters column 5 in frame 20, at 1.5 + 0.2 * 18 = 5.1. The shield takes that
    // frame's hit alone, and the crowd follows in the next.
    Step(40);

    // The cell lists the crowd as 20, 19, ... 1. Partitioning twenty equals mirrors all but the first and the last two:
    // 20, 3, 4, ... The splash counts one unit, the newest, and is lost when that is the unit hit.
    const auto nth = [&](int n) { return shield + n; };
    // The four hits of hitCount are the wounds of 100, and those of 50 are splashes at half harm.
    // There are three splashes, since the direct hit on unit 20 wastes its own.
    EXPECT_THAT(Wounds(), ElementsAre(Wound{20, shield, 100}, Wound{20, nth(20), 50}, Wound{21, nth(20), 100},
                                      Wound{21, nth(3), 100}, Wound{21, nth(20), 50}, Wound{21, nth(4), 100},
                                      Wound{21, nth(20), 50}));
    std::string shown;
    for (const ViewCommand& hit : Battle().Commands(Op::Hit)) {
        // Guids are written relative to the shield, so 0 is the shield and 20 the newest of the
        // crowd.
        shown += fmt::format("{}:{} ", hit.Guid() - shield, hit[CmdHashName::HitEffecturl].AsText());
    }
    EXPECT_EQ(shown, "0:hit 20:10004 20:hit 3:hit 20:10004 4:hit 20:10004 ");
    // A splash chance of 0.999 has to be rolled, once for each direct hit, even when the splash is
    // then lost.
    EXPECT_EQ(Draws(), 4);
}

TEST_F(Bullet, HitTestsDifferInAirUnitsWideUnitsAndRepeats) {
    constexpr int flier = 10302;
    constexpr int wide = 10303;
    // The bullet is at 1.5 + 0.2 * 8 = 3.1 in frame 10, so that is the first possible hit in
    // column 3. The wide zombie is struck twice in that frame. An idling bullet strikes again each
    // frame until its three hits are spent, unless condition 17 in its target text rules out a
    // repeat.
    const struct {
        const char* skill;
        int zombie;
        std::vector<int> frames;
    } cases[]{
        {R"("hitSelector": 1)", Dummy, {10}},
        {R"("hitSelector": 1)", flier, {}},
        {R"("hitSelector": 1, "posStr": "105")", flier, {10}},
        {R"("hitSelector": 2)", flier, {10}},
        {R"("hitSelector": 1)", wide, {10, 10}},
        // A bullet is no plant, so it asks for "its own" side; it hits whatever is in its cell.
        {R"("hitSelector": 3, "checkSide": 1, "idling": 1, "targetParamAttack": "0_0_0_0_0_false_0_0|1")",
         Dummy,
         {10, 11, 12}},
        {R"("hitSelector": 3, "checkSide": 1, "idling": 1, "targetParamAttack": "0_0_0_0_0_false_0_0|1|17")",
         Dummy,
         {10}},
    };
    host.AddZombie(flier - 10000, "3_1000", R"("monsterType": 5)");
    host.AddZombie(wide - 10000, "3_1000", R"("gridSizeX": 2)");
    int id = 400;
    for (const auto& test : cases) host.AddCaster(id++, "BulletSkillEntity", test.skill, R"("hitCount": 3)");
    id = 400;
    for (const auto& test : cases) {
        Begin();
        Plant(id++, 1, 2);
        Zombie(test.zombie, 3, 2);
        Step(30);
        EXPECT_EQ(FramesOf(Op::FloatHp), test.frames) << test.skill << " on " << test.zombie;
    }
}

// The bullet hits in frame 10, coasts three frames, flips in 13 and hits again on its way back in
// 14. Both harms are ten short of a full hundred, which is the share that defence takes.
TEST_F(Bullet, TheReturningOneCoastsThreeFramesAndAloneSubtractsDefence) {
    host.AddBullet(311, "BoomerangBullet");
    host.AddCaster(400, "BulletSkillEntity", "", R"("derivate": "311", "effectparam": "3_2_0.5|5_0.9_1")");
    Begin();
    Plant(400, 1, 2);
    const int zombie = Zombie(Dummy, 3, 2).Guid;
    Step(40);
    EXPECT_THAT(FramesOf(Op::FlipX), ElementsAre(13));
    EXPECT_THAT(Wounds(), ElementsAre(Wound{10, zombie, 190}, Wound{14, zombie, 90}));
    EXPECT_TRUE(Battle().Data().Bullets.empty());
}

TEST_F(Bullet, LobsLandAfterTheirFlightTimeAndACellLobSparesOnlyItsCaster) {
    host.AddBullet(311, "ProjileBullet");
    host.AddBullet(312, "GridProjileBullet");
    host.AddBullet(313, "SpurtingBullet");
    host.AddSkill(399, "BaseSkill", "", R"("derivate": "313")");
    host.AddCaster(400, "WeevilSkillEntity", "", R"("derivate": "311", "effectparam": "10_1_1_0.5_399_9")");
    // The row has no start time, so this lob leaves in frame 0 and lands in 13, while the skill of
    // 400 fires in frame 2 and lands in 15.
    host.AddCaster(401, "SkillAction", R"("targetParam": "0_0_0_0_0_false_0_0|6", "actionParam": "4_312")");
    host.AddUnit(402);
    Begin();
    Plant(400, 1, 0);
    const int aimedAt = Zombie(Dummy, 8, 0).Guid;
    const int beside = Zombie(Dummy, 7, 1).Guid;
    Plant(401, 3, 4);
    // Stands in the cell of the lob's caster and is on its side, yet it is harmed. Only the caster
    // itself is passed over.
    const int friendly = Plant(402, 3, 4).Guid;
    const int hostile = Zombie(Dummy, 3, 4).Guid;
    // The fragment sets out when the main lob lands, so it arrives in frame 15 + 8 = 23, with half
    // the harm.
    Step(30);
    // An arc of height 0.8 takes 808 ms, or 13 frames; a fragment's of 0.3 takes 495 ms, or 8.
    EXPECT_THAT(Wounds(), ElementsAre(Wound{13, friendly, 100}, Wound{13, hostile, 100}, Wound{15, aimedAt, 100},
                                      Wound{23, beside, 50}));
}

TEST_F(Bullet, ACellLobRollsNothingForAUnitCreatedInTheFrameOfItsLanding) {
    host.AddBullet(312, "GridProjileBullet");
    // 850 ms are 12.75 frames, so the new unit appears in frame 13, the very frame in which the
    // lob lands. The critical rate of 0.5 would need a draw for each unit hit, so an unchanged
    // count shows that the newcomer was left out.
    host.AddCaster(400, "SkillAction", R"("targetParam": "0_0_0_0_0_false_1_0|6", "actionEndTime": 1000,
        "actionParam": "4_312,6_850_[11_10300]")",
                   R"("critRate": "0.5", "critValue": "1")");
    Begin();
    Plant(400, 3, 4);
    Step(13);
    // Taken after frames 0 to 12, so the next step is the landing alone.
    const int draws = Draws();
    Step();
    ASSERT_EQ(Appearances(Dummy - 10000).at(0).frame, 13);
    ASSERT_THAT(FramesOf(Op::Dead, Appearances(312).at(0).Guid()), ElementsAre(13));
    EXPECT_EQ(Draws(), draws);
}

TEST_F(Bullet, BulletsOutliveAShooterWhoseObjectANewPlantReuses) {
    host.AddBullet(311, "BoomerangBullet");
    host.AddBullet(312, "ProjileBullet");
    host.AddSkill(400, "BulletSkillEntity", "", R"("derivate": "311")");
    host.AddSkill(401, "SkillAction", R"("actionParam": "12_312_[1]")");
    host.AddUnit(402, R"("normalskill": "400|401")");
    // Takes over both skill objects, which then answer for the old bullets.
    host.AddSkill(403, "BulletSkillEntity", "", R"("effectparam": "27_5")");
    // The long first cool-down keeps this skill from acting itself, so its factor of 3 can only
    // show in the harm of the older lob.
    host.AddSkill(404, "SkillAction", R"("cdmsInit": 60000, "actionParam": "1")", R"("effectparam": "27_3")");
    host.AddUnit(405, R"("normalskill": "403|404")");
    host.Level(2, R"("time": 6, "initPlantsOrZombies": "2_6_2_10300_0_0_0_0_0_0_0")");

    Begin(2, {{.id = 402}, {.id = 405}});
    TestBattle& live = Battle();
    live.Step().Place(402, 1, 2).Step(5);
    const BaseEntity* shooter = live.Units(EntityType::Plant).at(0);
    // Both bullets must be in flight before their shooter is removed, or the reuse below would
    // prove nothing.
    ASSERT_EQ(live.Data().Bullets.size(), 2u);
    live.facade.RemovePlant(1, 2);
    live.Step().Place(405, 2, 4).Step();
    // Compares addresses: the new plant is the very object that the shooter used to be.
    ASSERT_THAT(live.Units(EntityType::Plant), ElementsAre(shooter));

    const Outcome outcome = live.RunToEnd();
    // The lob does 300 because it asks its skill object, which now carries the factor of the new
    // row. The returning bullet keeps its own 100 less 10 of defence on both passes.
    EXPECT_THAT(Wounds(), ElementsAre(Field(&Wound::harm, 300), Field(&Wound::harm, 90), Field(&Wound::harm, 90)));
    EXPECT_TRUE(live.Data().Bullets.empty());
    // Replay and verification go through the same reuse of objects, so they must arrive at the
    // same tripled harm.
    EXPECT_EQ(Replay(host, live.Report(), live.heroes), outcome);
    EXPECT_EQ(Verify(host, live.Report()), outcome);
}

TEST_F(Bullet, ASuccessorNeedsNeitherShooterNorSourceSkill) {
    host.AddBullet(311, "BaseBullet", R"("targetEntityIdExtra": "312")");
    host.AddBullet(312, "BoomerangBullet");
    host.AddCaster(400, "BulletSkillEntity", R"("hitSelector": 3, "checkSide": 1, "idling": 1,
        "targetParamAttack": "0_0_0_0_0_false_0_0|1|17")",
                   R"("derivate": "311", "hitCount": 9)");
    // Turns a passing bullet into the one named in its targetEntityIdExtra column, here 311 into
    // 312.
    host.AddCaster(401, "SkillAction", R"("targetParam": "8_3|10_0", "actionParam": "0_targetEntityIdExtra")");
    Begin();
    BaseEntity& shooter = Plant(400, 1, 2);
    Plant(401, 4, 2);
    Zombie(Dummy, 9, 2);
    Zombie(Dummy, 10, 2);
    Step(4);
    // Takes the shooter away while its bullet is still under way to column 4, so the successor is
    // created without it.
    shooter.m_isClientRemove = true;
    Step(90);
    // 2001 is the zombie placed first, in column 9. It is hit on the way out and on the way back,
    // and the one in column 10 stays untouched.
    EXPECT_THAT(Wounds(), ElementsAre(Field(&Wound::guid, 2001), Field(&Wound::guid, 2001))) << "it turns in column 9";
}

TEST_F(Bullet, TheTwoLegBulletFliesBothLegs) {
    host.AddBullet(311, "AirHikeBullet");
    // The long cool-down keeps the skill from casting. It only lends its values to the bullet that
    // is built by hand below.
    host.AddCaster(400, "BaseSkill", R"("cdmsInit": 60000)", R"("hitCount": 9)");
    Begin();
    BaseSkill* skill = Plant(400, 1, 0).m_normalSkills[0];
    const int onFirstLeg = Zombie(Dummy, 3, 0).Guid;
    const int onSecondLeg = Zombie(Dummy, 4, 2).Guid;
    auto& bullet = *CheckedCast<AirHikeBullet>(Battle().Data().CreateEntityOnlyNoInit(311));
    // Row r has its centre at y = -(r + 0.5). The first leg runs along row 0 to column 4, and the
    // second goes down that column to row 3, past the zombie in row 2.
    bullet.SetEndPos({Fix64(4.5), Fix64(-0.5)}, {Fix64(4.5), Fix64(-3.5)});
    bullet.InitBullet(DoHarmReport::CreateBulletHarmVO(skill), {}, {}, 311);
    // The bullet was created without being entered in the battle, so it has to be added before a
    // step can move it.
    Battle().Data().AddBullet(&bullet);
    Step(40);
    EXPECT_THAT(Wounds(), ElementsAre(Field(&Wound::guid, onFirstLeg), Field(&Wound::guid, onSecondLeg)));
    EXPECT_TRUE(Battle().Data().Bullets.empty());
}

class Displacement : public Battlefield {
protected:
    Displacement() {
        host.Add("TDBuff", R"({"id": 2201, "stateType": 21, "conditionValue": "3_Fly"},
            {"id": 20, "stateType": 20, "conditionValue": "3_Fly"},
            {"id": 22, "stateType": 22, "conditionValue": "3_Fly", "param": "10_6_3_0"})");
    }

    /// Runs until a displacement has begun and ended, and gives the zombie's x then.
    double Carry(BaseEntity& unit) {
        const auto& zombie = *CheckedCast<ZombieEntity>(&unit);
        // The first pass waits while the zombie is not yet displaced, the second while it is. Each
        // gives up after 100 frames, so a displacement that never starts or ends fails a
        // comparison instead of hanging the test.
        for (const bool displaced : {false, true}) {
            for (int frame = 0; frame < 100 && zombie.IsDisplaced() == displaced; ++frame) Step();
        }
        return X(zombie);
    }
};

TEST_F(Displacement, APushEndsInTheLastColumnAndHarmsOnlyWhenItsBulletStops) {
    host.AddBullet(311, "PushBullet");
    host.AddCaster(400, "BulletSkillEntity", "", R"("derivate": "311")");
    Begin();
    Plant(400, 1, 2);
    BaseEntity& zombie = Zombie(Crawler, 5, 2);
    // The centre of column 10, which the push does not carry it beyond.
    EXPECT_EQ(Carry(zombie), 10.5);
    // The zombie's own walking speed is back once the push is over.
    EXPECT_EQ(zombie.Movement().v_MoveSpeed, Fix64::Parse("0.1"));
    Step(10);
    EXPECT_THAT(FramesOf(Op::AddBuff), ::testing::SizeIs(1));
    EXPECT_THAT(FramesOf(Op::RemoveBuff), ::testing::SizeIs(1));
    // The bullet covers 0.2 columns a frame, thus a cell in five, and it set out in frame 2: 2 + 9
    // * 5 = 47. It does its harm there and not when it first meets the zombie.
    EXPECT_THAT(Wounds(), ElementsAre(Wound{47, zombie.Guid, 100}));  // Nine cells take 45 frames.
    EXPECT_THAT(FramesOf(Op::Dead), ElementsAre(47));
}

TEST_F(Displacement, APullEndsOnThePuller) {
    host.AddCaster(400, "BaseSkill", "", R"("stateId": "20", "buffRate": "1")");
    Begin();
    Plant(400, 2, 2);
    // The centre of column 2, where the pulling plant stands.
    EXPECT_EQ(Carry(Zombie(Crawler, 8, 2)), 2.5);
    EXPECT_THAT(FramesOf(Op::RemoveBuff), ::testing::SizeIs(1));
}

TEST_F(Displacement, ASandstormPassesLowPlantsAndStopsAtATallOneOrInItsFallbackColumn) {
    // This subtype is the low kind that the storm passes over. Unit 401 has a plain row and stops
    // it.
    host.AddUnit(400, R"("subType": 20)");
    host.AddUnit(401);
    Begin();
    Plant(400, 9, 0);
    Plant(401, 7, 0);
    Plant(400, 8, 1);
    const auto blow = [&](int row) {
        BaseEntity& zombie = Zombie(Crawler, 10, row);
        DoHarmReport::TryAddBuff(22, &zombie, &zombie, -1, {}, false);
        return Carry(zombie);
    };
    // The low plant in column 9 is passed and the tall one in column 7 ends the ride.
    EXPECT_NEAR(blow(0), 7.9, 0.01);
    // Only a low plant stands in this row, so the zombie is carried on into column 6, the fallback
    // named in the buff's param.
    EXPECT_NEAR(blow(1), 6.45, 0.001);
    EXPECT_THAT(FramesOf(Op::RemoveBuff), IsEmpty());
}

TEST_F(Displacement, WithoutCasterOrBulletTheBuffIsDropped) {
    Begin();
    for (const int buff : {20, 2201}) {
        auto& zombie = *CheckedCast<ZombieEntity>(&Zombie(Crawler, 5, 2));
        // These two displacements need someone to move towards or a bullet to move with, and here
        // there is neither.
        DoHarmReport::TryAddBuff(buff, nullptr, &zombie, -1, {}, false);
        EXPECT_FALSE(zombie.IsDisplaced());
        Step(15);
        // Fifteen frames are one second, in which the zombie walks its usual 0.1 from 5.5. A
        // leftover displacement would show as another distance.
        EXPECT_NEAR(X(zombie), 5.4, 0.01);
    }
}

TEST(Trajectory, ArcsFollowTheLawOfFalling) {
    using namespace TrajectoryHelper;
    const auto near = [](Fix64 actual, double expected) { EXPECT_NEAR(static_cast<double>(actual), expected, 1e-4); };
    const Fix64 gravity(-10);
    const FixVector4 velocity = InitVelocity({0, 0}, {2, 3}, Fix64::One, gravity);
    // The top lies one above the higher end, at 4. Rising 4 at gravity 10 takes sqrt(2 * 4 / 10) =
    // sqrt(0.8) seconds and falling 1 takes sqrt(0.2), together about 1.34.
    const double time = std::sqrt(0.8) + std::sqrt(0.2);
    near(velocity.x, 2 / time);
    near(velocity.y, 10 * std::sqrt(0.8));
    // The third component carries the flight time in seconds, whereas the two time functions below
    // answer in milliseconds.
    near(velocity.z, time);
    // A single step over the whole flight time has to end on the target, which ties the two
    // formulas together.
    const FixVector2 landing = NextPosition({0, 0}, {velocity.x, velocity.y}, gravity, velocity.z);
    near(landing.x, 2);
    near(landing.y, 3);
    near(GetTrajectoryTime({0, 0}, {2, 3}, Fix64::One, gravity), 1000 * time);
    // Falling 5 at gravity 10 takes exactly one second, whatever the horizontal distance.
    near(GetTrajectoryTime1({0, 0}, {9, 5}, gravity), 1000);
    // With no height and both ends level the flight time would be zero, so a zero vector comes
    // back instead of a division by it.
    EXPECT_EQ(InitVelocity({0, 1}, {5, 1}, Fix64::Zero, gravity), FixVector4());
}

TEST_F(Bullet, MoveStrategiesDriveARecordAndStopIt) {
    Begin();
    MoveEntity& movement = *Take<MoveEntity>(PoolKey::MOVE_ENTITY);
    // Puts the shared record back to its start before each strategy, so the second run does not
    // depend on where the first one ended.
    const auto run = [&](IMoveStrategy&& strategy, FixVector2 end, int frames) {
        movement.Init(MoveType::Towards, Fix64(3), &Zombie(Dummy, 0, 0));
        movement.WorldPostion = {1, 0};
        strategy.StartMove({1, 0}, end);
        for (int frame = 0; frame < frames; ++frame) strategy.Move(TDBattleData::OneLogicFrameTs);
        return std::array{static_cast<float>(movement.WorldPostion.x), static_cast<float>(movement.WorldPostion.y)};
    };
    const auto at = [](float x, float y) {
        return ElementsAre(::testing::FloatNear(x, 1e-3f), ::testing::FloatNear(y, 1e-3f));
    };
    // Ten frames are two thirds of a second, in which speed 3 covers 2 of the 4 columns. That is
    // the middle of the arc, at its greatest height of 1.
    EXPECT_THAT(run(ProjileStrategy(movement), {5, 0}, 10), at(3, 1));
    EXPECT_FALSE(movement.IsEnd);
    // The distance is 5, which takes 25 frames at speed 3. The remaining frames must not carry it
    // past the end.
    EXPECT_THAT(run(TowardsStrategy(movement), {4, 4}, 99), at(4, 4));
    EXPECT_TRUE(movement.IsEnd);
}

}  // namespace

}  // namespace zorva::battle::testing
