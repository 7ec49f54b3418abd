/*
 * Follows honey from its fall or throw to the moment it is paid, stolen or expired, and a
 * strawberry likewise. Some tests drive the honey maker by hand with its own Update calls; the
 * others throw honey from a plant and step the whole battle. Payment is read from the HoneyNum
 * total, so a honey that vanishes without changing it has expired or been taken by a thief.
 */
#include "battle/core/XRandomUtil.h"
#include "battle/units/collectables/CreateHoneyUtils.h"
#include "battle/units/collectables/HoneyEntity.h"
#include "battle/units/components/Components.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {
namespace {

using Op = TDOpCommondConst;

class Honey : public SampleField {
protected:
    CreateHoneyUtils& Maker() { return *Data().HoneyUtils; }

    // Throws one honey worth 25 and returns it. It is found as the last honey in the list, so
    // nothing else may create one in between. With -1 it does not collect itself.
    HoneyEntity& Throw(BaseEntity& caster, int index = 0, int count = 2, int autoCollectMs = -1) {
        Maker().CreateHoney_1(&caster, 25, 1001, index, count, Fix64(autoCollectMs));
        return *CheckedCast<HoneyEntity>(Battle().Units(EntityType::Honey).back());
    }
};

TEST_F(Honey, FallsOnTheIntervalGridAtTheSeedsPositions) {
    seed = 0;  // Its first samples are 0.726, 0.817, 0.768 and 0.558.
    Maker().Init(Fix(1000), 25, &Data(), "");
    Ids dropFrames;
    for (int frame = 1; frame <= 31; ++frame) {
        Maker().Update(TDBattleData::OneLogicFrameTmsec);
        if (Battle().Units(EntityType::Honey).size() > dropFrames.size()) dropFrames.push_back(frame);
    }
    // An interval of 1000 ms is 15 frames. The assertion also guards the two indexed accesses
    // below.
    ASSERT_EQ(dropFrames, (Ids{15, 30}));
    const auto drops = Battle().Units(EntityType::Honey);
    StepUntil([&] { return !drops[0]->Movement().IsMoving && !drops[1]->Movement().IsMoving; });
    // Each sample is cut to two decimals, 0.726 to 0.72, and scales the width of the landing area.
    // A drop uses two samples, x first and then y.
    EXPECT_NEAR(static_cast<double>(drops[0]->WorldPosX()), 4.33 + 2.87 * 0.72, 1e-5);
    EXPECT_NEAR(static_cast<double>(drops[0]->WorldPosY()), -2.5 + 2.05 * 0.81, 1e-5);
    EXPECT_NEAR(static_cast<double>(drops[1]->WorldPosX()), 4.33 + 2.87 * 0.76, 1e-5);
    EXPECT_NEAR(static_cast<double>(drops[1]->WorldPosY()), -2.5 + 2.05 * 0.55, 1e-5);
}

TEST_F(Honey, AGuideHasItsOwnFirstIntervalsAndOneLandingHeight) {
    Data().isGuid = true;
    Maker().Init(Fix(1000), 25, &Data(), "200_2");
    Ids dropTimes;
    for (int ms = 100; ms <= 1600; ms += 100) {
        Maker().Update(Fix(100));
        if (Battle().Units(EntityType::Honey).size() > dropTimes.size()) dropTimes.push_back(ms);
    }
    // The guide's 200 ms intervals last through the third drop at 600; the normal 1000 ms then
    // leads to 1600.
    EXPECT_EQ(dropTimes, (Ids{200, 400, 600, 1600}));
    // Compared as a raw value, so that a difference in the last bit fails too.
    EXPECT_EQ(Battle().Units(EntityType::Honey).back()->Movement().EndPos.y.RawValue(), -6571299840);
}

TEST_F(Honey, OfOneCastFansOutWithinTheField) {
    BaseEntity& caster = Plant(FieldHost::Post, 7, 1, 1000);
    // Around the caster's centre at 7.5 the honey lands 0.25 left, 0.25 right and 0.5 left. The
    // fourth would reach 8 and is held at 7.75.
    const double landings[] = {7.25, 7.75, 7, 7.75};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(Throw(caster, index, 4).Movement().EndPos, FixVector2(Fix(landings[index]), Fix(-1.5)));
    }
    EXPECT_EQ(TraceOf([&] { Maker().CreateHoney_1(nullptr, 25, 1001, 0, 1, Fix(-1)); }), Ids{});
}

TEST_F(Honey, IsPaidOnceByATouchOrByItselfAndOtherwiseExpires) {
    BaseEntity& caster = Plant(FieldHost::Post, 3, 1, 1000);
    const int touched = Throw(caster).Guid;
    const int automatic = Throw(caster, 0, 2, 3000).Guid;
    HoneyEntity& ignored = Throw(caster);
    EXPECT_EQ(ignored.AddType(), HoneyEntity::Taker::Launched);
    for (int touch = 0; touch < 2; ++touch) Battle().facade.GetHoney(std::to_string(touched));
    Step();
    EXPECT_EQ(Data().HoneyNum, 25);
    // 3000 ms are 45 frames, one of which the Step above has already taken.
    EXPECT_EQ(StepUntilGone(automatic), 44);
    EXPECT_EQ(Data().HoneyNum, 50);
    EXPECT_EQ(Battle().Commands(Op::ReportHoneyMove).size(), 1u);
    Hurt(ignored, 1);                                  // It has no injury stages to update.
    EXPECT_EQ(45 + StepUntilGone(ignored.Guid), 235);  // 15 s and a flight of 0.64 s.
    EXPECT_EQ(Data().HoneyNum, 50);
}

TEST_F(Honey, IsFetchedByAThiefWhoDropsItAllWhenItDies) {
    BaseEntity& caster = Plant(FieldHost::Post, 3, 1, 1000);
    Throw(caster, 0);
    Throw(caster, 1);
    ZombieEntity& thief = Zombie(Zombies::HoneyThief, 9, 3);
    StepUntil([&] { return Battle().Units(EntityType::Honey).empty(); });
    EXPECT_EQ(thief.GetComponent<ComHoneyStorage>()->Value, 50);
    EXPECT_EQ(Data().HoneyNum, 0);

    HoneyEntity& late = Throw(caster);
    late.CollectBy(&thief);
    Hurt(thief, 200);
    Step(20);
    const auto left = Battle().Units(EntityType::Honey);
    ASSERT_EQ(left.size(), 2u);
    for (BaseEntity* honey : left) Battle().facade.GetHoney(std::to_string(honey->Guid));
    Step();
    // The two honeys left are worth 75 together: the 50 the thief had stored and the late 25 it
    // was still fetching when it died.
    EXPECT_EQ(Data().HoneyNum, 75);
}

TEST_F(Honey, AStrawberryCountsWhenTouchedWithinTenSeconds) {
    const auto drop = [&] { return Data().CreateEntity(Plants::Strawberry, {3, -2}, TeamType::None)->Guid; };
    Battle().facade.TouchEntity(std::to_string(drop()));
    // The second strawberry is left untouched and goes after 150 frames, which are ten seconds.
    EXPECT_EQ(StepUntilGone(drop()), 150);
    EXPECT_EQ(Data().JellyBeans, Fix(101));
}

}  // namespace
}  // namespace zorva::battle::testing
