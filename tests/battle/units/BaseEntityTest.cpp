/*
 * Checks the rules that units share: how rows are parsed, what set-up writes to the trace, and how
 * boxes, movement, attributes and animations behave. Tests on the field use the SampleField
 * fixture, which plants units in a battle. Set-up traces are compared as whole lists, so an added
 * or moved trace call changes the expected numbers.
 */
#include <algorithm>

#include "battle/units/attributes/AttributeComponent.h"
#include "battle/units/base/ModelAttributes.h"
#include "battle/units/components/ComFSM.h"
#include "battle/units/components/Components.h"
#include "battle/units/states/FSMData.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {
namespace {

using UnitBase = SampleField;

TEST(ModelAttributes, ScalesCentreAndSizeButNotTheOffset) {
    TDHeroAttribute row;
    row.modelScale = "2|0.5";
    row.colliderCenter = "50|100";
    row.modelSize = "100|200";
    row.bulletOffset = "0.25|-1";
    row.hitHeadPos = "0_0.5_1|2_1_1|2_0.25_x";
    ParseModelAttributes(row);
    // Hundredths times scale: the centre is 0.5 * 2 and 1 * 0.5, the size 1 * 2 and 2 * 0.5. The
    // box starts at the centre less half the size, which is (0, 0).
    EXPECT_EQ(row.ColliderCenter, FixVector2(Fix(1), Fix(0.5)));
    EXPECT_EQ(row.ColliderRect, FixVector4(Fix(0), Fix(0), Fix(2), Fix(1)));
    EXPECT_EQ(row.BulletOffset, FixVector2(Fix(0.25), Fix(-1)));
    // Key 2 comes twice and the later entry wins; its unreadable "x" counts as 0.
    EXPECT_EQ(row.HitHeadPositionDict, (HitHeadPositions{{"0", {Fix(0.5), Fix(1)}}, {"2", {Fix(0.25), Fix(0)}}}));

    TDHeroAttribute blank;
    ParseModelAttributes(blank);
    EXPECT_EQ(blank.ModelScaleY.RawValue(), 601295424);
    blank.modelSize = "100";
    EXPECT_THROW(ParseModelAttributes(blank), IndexError);
}

TEST_F(UnitBase, SetUpTracesItsStepsInOrderAndAReusedObjectItsResetFirst) {
    const Ids fresh = TraceOf([&] { Data().CreateEntity(FieldHost::Post, {3, 1}, TeamType::Left); });
    EXPECT_EQ(fresh, (Ids{967, 969, 970, 971, 478, 296, 297, 298, 911, 912, 299, 300,
                          178, 303, 304, 310, 301, 305, 435, 420, 436, 909, 920, 893}));

    // Lets the post go back to the pool, so that the next one reuses the object. Its trace has 36
    // ids against 24: seven more before 971 and five more before 299.
    Find(FieldHost::Post)->m_isClientRemove = true;
    Step();
    const Ids reused = TraceOf([&] { Data().CreateEntity(FieldHost::Post, {3, 1}, TeamType::Left); });
    EXPECT_EQ(reused, (Ids{967, 969, 970, 486, 347, 434, 427, 293, 1,   8,   971, 478, 296, 297, 298, 911, 912, 217,
                           8,   176, 1,   8,   299, 300, 178, 303, 304, 310, 301, 305, 435, 420, 436, 909, 920, 893}));
}

TEST_F(UnitBase, BuildingAGraphEntersTheTraceOncePerBattle) {
    const std::pair<FSMData::eStyle, int> statesAdded[] = {
        {FSMData::eStyle::CommonBoss, 6}, {FSMData::eStyle::Normal, 7},     {FSMData::eStyle::Parrot, 6},
        {FSMData::eStyle::Rider, 11},     {FSMData::eStyle::GoblinKing, 9}, {FSMData::eStyle::BananaMonkey, 5},
        {FSMData::eStyle::KingKong, 7},
    };
    for (const auto& [style, count] : statesAdded) {
        const auto build = [&, style = style] { Data().FSM->GetFSM(style); };
        // The order of the two checks matters: the first call builds the graph, with one 785 for
        // each state added, and the second finds it ready and writes 782 alone.
        EXPECT_EQ(std::ranges::count(TraceOf(build), 785), count);
        EXPECT_EQ(TraceOf(build), Ids{782});
    }
}

TEST_F(UnitBase, BoxesThatOnlyTouchDoNotOverlap) {
    const BaseEntity& post = Plant(FieldHost::Post, 3, 1, 1000);  // Half a unit wide, around x = 3.5.
    const auto boxAt = [](Fix64 x) { return FixVector4(x, Fix(-1.5), Fix(0.5), Fix(0.5)); };
    // The post reaches to x = 3.75. A box centred at 3.99 starts at 3.74 and overlaps; at 4 it
    // starts at 3.75 and only touches. The smallest Fix64 must miss too, though its left edge lies
    // beyond the number range.
    EXPECT_TRUE(post.RecContains(boxAt(Fix(3.99))));
    EXPECT_FALSE(post.RecContains(boxAt(Fix(4))));
    EXPECT_FALSE(post.RecContains(boxAt(Fix64::MinValue)));
}

TEST_F(UnitBase, MovementsEndExactlyOnTheirEndPoint) {
    struct Case {
        int type;
        double speed, high;
        int steps;
    };
    // Four units at 1.6 a second take 2.5 s; an arc of height 1 takes 2 * sqrt(2 / 9.81) = 0.903 s.
    const Case cases[] = {{MoveType::Towards, 1.6, 0, 38},
                          {MoveType::Towards, 0, 0, 1},
                          {MoveType::Projile, 0, 1, 14},
                          {MoveType::Projile, 0, 0, 1}};
    BaseEntity& unit = Plant(FieldHost::Post, 0, 0, 1000);
    for (const Case& test : cases) {
        MoveEntity movement;
        movement.Init(test.type, Fix(test.speed), &unit);
        movement.StartMove({0, 0}, {4, 0}, Fix64::Zero, Fix(test.high), test.type);
        int steps = 0;
        Fix64 top;
        for (; movement.IsMoving; ++steps) {
            movement.Move(TDBattleData::OneLogicFrameTs);
            top = Fix64::Max(top, movement.WorldPostion.y);
        }
        EXPECT_EQ(steps, test.steps);
        EXPECT_EQ(movement.WorldPostion, FixVector2(4, 0));
        // The peak may fall up to half a frame, about 0.033 s, from the nearest sample, which
        // costs 9.81 / 2 * 0.033 * 0.033 = 0.005 of height.
        EXPECT_NEAR(static_cast<double>(top), test.high, 0.01);
    }
}

TEST_F(UnitBase, AttributesCombineBaseShareAndFlatChanges) {
    struct Case {
        std::vector<std::pair<int, double>> changes;
        int asked;
        double effective, hp;
    };
    using namespace AttributeType;
    // The share works on the base and the flat change comes on top: 20 * 1.5 + 2 = 32. HP stops at
    // the maximum when healed but may fall below zero. HP_Pct moves hit points by a share of the
    // full 100, so the longest case goes 100, 150, 40, -10; half of the remaining 40 would have
    // left 20.
    const Case cases[] = {
        {{{Attack_Pct, 0.5}, {Attack, 2}}, Attack, 32, 100},
        {{{Attack_Interval_Pct, 0.25}}, Attack_Interval, 1.25, 100},
        {{{Shield_Pct, 0.25}, {Shield, 1}}, Shield, 26, 100},
        {{{HP, 100}}, HP, 100, 100},
        {{{HP, -150}}, HP, -50, -50},
        {{{HP_Pct, 0.5}}, MaxHp, 100, 150},
        {{{MaxHp, 200}}, MaxHp, 300, 100},
        {{{HP_Pct, 0.5}, {HP, -110}, {HP_Pct, -0.5}}, HP, -10, -10},
        {{{-1, 3}}, -1, 3, 100},
    };
    for (const Case& test : cases) {
        BaseAttribute& set = Plant(FieldHost::Post, 1, 1, 100).Attributes();
        for (const auto& [type, change] : test.changes) set.ChangeAttribute(Fix(change), type);
        EXPECT_EQ(set.GetAttribute(test.asked), Fix(test.effective)) << test.asked;
        EXPECT_EQ(set.Hp, Fix(test.hp)) << test.asked;
    }
}

TEST_F(UnitBase, AComponentAttributeSeesItsCompanionOnlyWhenItChangesItself) {
    Battle();
    AttributeComponent set;
    EXPECT_TRUE(set.InitComponent("1_10|3_100|4_1|6_0.5"));
    EXPECT_EQ(set.GetAttributeValue(AttributeType::HP), Fix(100));
    set.ChangeAttribute(AttributeType::Attack_Pct, Fix(0.5));
    EXPECT_EQ(set.GetAttributeValue(AttributeType::Attack), Fix(10));
    set.ChangeAttributeByString(AttributeType::Attack, "2");
    // The share set earlier takes effect only now: 10 * 1.5 + 2 = 17.
    EXPECT_EQ(set.GetAttributeValue(AttributeType::Attack), Fix(17));
    EXPECT_THROW(set.CreateAttributeByValue(77, Fix(1)), KeyError);

    set.OnPoolReset();
    set.InitComponent(MakeTable({{"5", "1.5"}}));
    EXPECT_EQ(set.GetAttributeValue(AttributeType::MoveSpeed), Fix(1.5));
    // Attack was 17 before the reset, so 0 shows that nothing is left over from the first use.
    EXPECT_EQ(set.GetAttributeValue(AttributeType::Attack), Fix(0));
}

TEST_F(UnitBase, OnlyAnAttackAnimationIsSentAgain) {
    BaseEntity& unit = Plant(FieldHost::Post, 1, 1, 1000);
    for (const char* name : {"walk", "walk", "attack", "attack"}) unit.ChangeAnimation(name, 1);
    Step(3);
    // The second walk is dropped. The loop never asks for `stand`; it comes from the steps that
    // follow.
    EXPECT_EQ(Sent(unit.Guid, TDOpCommondConst::ChangeAnimation, CmdHashName::AnimationName),
              (Texts{"walk", "attack", "attack", "stand"}));
}

TEST_F(UnitBase, AimPointFallsBackToTheDefaultAndThenToZero) {
    host.AddUnit(9002, R"("hitHeadPos": "0_1_2|3_4_5")");
    host.AddUnit(9003, R"("hitHeadPos": "3_4_5")");
    EXPECT_EQ(Plant(9002, 1, 1, 1000).GetValue(3), FixVector2(4, 5));
    EXPECT_EQ(Plant(9002, 1, 1, 1000).GetValue(7), FixVector2(1, 2));
    EXPECT_EQ(Plant(9003, 1, 1, 1000).GetValue(7), FixVector2::Zero);
}

TEST_F(UnitBase, AMalformedRowThrows) {
    const char* const faults[] = {
        R"("normalskill": "7100||7100")",
        R"("deadskill": "1.5")",
        R"("createskill": "7101")",
        R"("conditionSkill": "9_1_7100")",
        R"("conditionSkill": "3_30_7100_70")",
        R"("comTypeList": "10")",
        R"("comTypeList": "-1")",
        R"("comTypeList": "0_7")",
        R"("comTypeList": "8_1_2")",
        R"("comTypeList": "2_12x")",
        R"("injuredValue": "0.5_0")",
        R"("injuredValue": "0.5_0_0_x")",
        R"("heroEntity": "BaseSkill")",
        R"("heroEntity": "Nobody")",
    };
    int id = 9100;
    // All rows go in before the first CreateEntity, since the tables must be complete when a
    // battle first asks for them; hence two loops over the same ids.
    for (const char* fault : faults) {
        host.AddZombie(id++, "1_20|3_200|5_1", fmt::format(R"("normalskill": "7100", {})", fault));
    }
    id = 9100;
    for (const char* fault : faults)
        EXPECT_THROW(Data().CreateEntity(10000 + id++, {9, 1}, TeamType::Right), Error) << fault;
}

TEST_F(UnitBase, AZombieWithoutAMonsterRowStaysOffTheField) {
    for (int monsterId : {Zombies::Walker, Zombies::Witch, Zombies::Timbo, Zombies::Wisp, Zombies::Parrot}) {
        // Ids on the field are 10000 above those of the added rows, as in the test before, so
        // taking that off leaves an id without a monster row.
        EXPECT_EQ(Zombie(monsterId - 10000, 9, 1).Guid, -1);
    }
    Step(2);
    EXPECT_TRUE(Battle().Units(EntityType::Zombie).empty());
}

}  // namespace
}  // namespace zorva::battle::testing
