/*
 * Checks when skills act and what they do: start times, cool-downs, harm, random draws, buffs and
 * the special rules of single kinds. The tables work in two passes, first adding a caster row per
 * case under ids counted up from 400, then playing one battle per case with the ids counted again
 * in the same order. Random draws are counted beside the harm, because one draw more or less
 * shifts the random results that follow it. Some tests take a skill by its id and run it by hand,
 * without waiting for the battle to cast it.
 */
#include "battle/core/TDTaskMgr.h"
#include "battle/skills/harm/DoHarmReport.h"
#include "battle/skills/plants/MothSkills.h"
#include "battle/skills/records/TDSkillHarmVo.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {

namespace {

using Op = TDOpCommondConst;
using Cast = Battlefield;

// Frame k of a cast has the clock at k times 66.67 ms.
TEST_F(Cast, EachKindActsInItsOwnFrames) {
    // Used in the appears column to ask for the frames of wounds. Any other value there is the id
    // of a unit or bullet whose appearances are counted.
    constexpr int wounds = 0;
    constexpr int ant = 350;
    const struct {
        const char* kind;
        int startTime;
        const char* effect;
        int appears;
        // A repeated act falls in the first frame that has reached its time. Three creations 300
        // ms apart come at 300, 600 and 900 ms, in frames 5, 9 and 14. The mantis starts at 300 ms
        // and takes 200 ms between shots, so 300, 500, 700, 900 and 1100 ms give 5, 8, 11, 14 and
        // 17.
        std::vector<int> frames;
    } cases[]{
        {"BaseSkill", 300, "", wounds, {6}},
        {"BaseSkill", 300, R"("skillCount": 3)", wounds, {2, 3, 4}},
        {"BaseSkill", 300, R"("effectparam": "2_0.3_2|2_1_4")", wounds, {2, 3, 4, 5}},
        {"MothSkill", 300, R"("skillCount": 3)", wounds, {6}},
        {"LurkerBigSkillEntity_B", 300, R"("skillCount": 3)", wounds, {6, 10, 15}},
        {"UnicornHerculesBigSkillEntity_P", 100, "", wounds, {29}},
        {"UnicornHerculesBigSkillEntity_O", 300, R"("skillCount": 2)", wounds, {2, 2}},
        {"BulletSkillEntity", 0, "", Pellet, {2}},
        {"BulletSkillEntity", 0, R"("derivate": "310|310")", Pellet, {2, 2}},
        {"BulletSkillEntity", 200, R"("skillCount": 3)", Pellet, {3, 6, 9}},
        {"MantisSkillEntity", 300, R"("skillCount": 5, "effectparam": "14_200")", Pellet, {5, 8, 11, 14, 17}},
        {"SnailNormalSkillEntity", 200, R"("skillCount": 2)", 21012, {3, 6}},
        {"OctopusInkSkill", 0, "", Pellet, {2, 2}},  // The caster stands in the top row.
        {"CreatePlantSkillEntity", 300, R"("skillCount": 3, "derivate": "350")", ant, {5, 9, 14}},
        {"BeeSkillEntity",
         400,
         R"("effectType": 3, "skillCount": 3, "derivate": "1001", "effectparam": "14_300")",
         1001,
         {7, 12, 17}},
    };
    host.AddBullet(21012, "BaseBullet");
    host.AddUnit(ant, R"("heroEntity": "FormicinaeEntity")");
    int id = 400;
    for (const auto& test : cases) {
        // A bee has cooled once before its first cast.
        const int firstWait = test.kind == std::string_view("BeeSkillEntity") ? -60000 : 0;
        // The start time goes into the skill's row and the other settings into its effect row,
        // because AddCaster takes the two apart.
        host.AddCaster(id++, test.kind,
                       fmt::format(R"("actionStartTime": {}, "cdmsInit": {})", test.startTime, firstWait), test.effect);
    }
    id = 400;
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", test.kind, test.effect));
        Begin();
        Plant(id++, 0, 0);
        // Stands in the last but one column, so that bullets are still on their way while their
        // appearances are counted.
        Zombie(Dummy, 9, 0);
        Step(35);
        std::vector<int> frames;
        for (const ViewCommand& command : test.appears ? Appearances(test.appears) : Battle().Commands(Op::FloatHp)) {
            frames.push_back(command.frame);
        }
        EXPECT_EQ(frames, test.frames);
    }
}

TEST_F(Cast, CoolDownsKeepAnEvenRhythmAndLimitsEndThem) {
    const struct {
        const char* kind;
        const char* skill;
        // A first wait of 1000 ms is fifteen frames and moves the first blow from about frame 1 to
        // 16. The cool-down starts only when the action has ended: 900 and 100 ms together give a
        // rhythm of fifteen frames. Under the same limit of three, the SkillAction acts only
        // twice.
        std::vector<int> frames;
    } cases[]{
        // 500 ms are 7.5 frames: the overshoot of one cool-down shortens the next.
        {"BaseSkill", R"("cdms": 500)", {2, 10, 17, 25, 32}},
        {"BaseSkill", R"("cdms": 500, "cdmsInit": 1000)", {16, 24, 31}},
        {"BaseSkill", R"("cdms": 100, "actionEndTime": 900)", {2, 17, 32}},
        {"BaseSkill", R"("cdms": 500, "castCountLimit": 3)", {2, 10, 17}},
        {"SkillAction", R"("cdms": 500, "castCountLimit": 3, "actionParam": "1")", {2, 10}},
    };
    int id = 400;
    for (const auto& test : cases) host.AddCaster(id++, test.kind, test.skill);
    id = 400;
    for (const auto& test : cases) {
        Begin();
        Plant(id++, 0, 0);
        Zombie(Dummy, 9, 0);
        // Long enough for a fourth blow at 25, so the rows with a limit really do show that it
        // holds.
        Step(35);
        EXPECT_EQ(FramesOf(Op::FloatHp), test.frames) << test.kind << " " << test.skill;
    }
}

TEST_F(Cast, HarmAndDrawsFollowTheEffectRow) {
    const struct {
        const char* effect;
        // Bonuses are added to one: critValue 0.5 makes 150 of 100. Two patterns add up before
        // they multiply, 1 + 0.25 + 0.5 = 1.75, but a critical hit multiplies the result: 100 *
        // 1.5 * 2 = 300. A critValue that is no number adds nothing, and a bonus of -2 leaves no
        // wound at all.
        std::vector<float> harms;
        // A critical rate of 1 is certain and costs no draw, while 0.999 costs one.
        int draws;
    } cases[]{
        {"", {100}, 0},  // Defence plays no part.
        {R"("critRate": "1", "critValue": "0.5")", {150}, 0},
        {R"("critRate": "0.999", "critValue": "much")", {100}, 1},
        {R"("critRate": "0.01", "critValue": "0.5")", {100}, 0},
        {R"("patternType": "gridXMin|isFog", "patternAddValue": "0_0.25|0.5_8")", {175}, 0},
        {R"("effectparam": "4_0.999_0.5", "critRate": "1", "critValue": "1")", {300}, 1},
        {R"("effectparam": "4_1_-2")", {}, 0},
        {R"("stateId": "0|77|78", "buffRate": "1|0|1")", {100}, 2},
        {R"("effectType": 1)", {}, 0},
        {R"("effectType": 4)", {1000}, 0},
        {R"("effectparam": "1_1_0.999_399")", {400}, 1},
        {R"("effectparam": "1_1_1_12345")", {100}, 0},
        {R"("effectparam": "1_2_5_-1_399_0_x")", {400}, 0},
        {R"("effectparam": "1_2_1_-1_399_0_x")", {100}, 0},
        {R"("effectparam": "1_2_2_3_399_0_x")", {400}, 0},
        {R"("effectparam": "1_3_2_399")", {100}, 0},
    };
    // Its certain critical hit makes 100 * (1 + 3) = 400, so that number in the table shows that
    // this skill's effect row was used in place of the caster's.
    host.AddSkill(399, "BaseSkill", "", R"("critRate": "1", "critValue": "3")");
    int id = 400;
    for (const auto& test : cases) host.AddCaster(id++, "BaseSkill", "", test.effect);
    id = 400;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.effect);
        Begin();
        Plant(id++, 0, 0);
        Zombie(Dummy, 9, 0);
        Step(5);
        std::vector<float> harms;
        for (const Wound& wound : Wounds()) harms.push_back(wound.harm);
        EXPECT_EQ(harms, test.harms);
        EXPECT_EQ(Draws(), test.draws);
    }
}

TEST_F(Cast, BuffsGoToTheSideAndHeroTypesOfTheirRowButAnActionsToItsTarget) {
    // Only the first buff names a side. From the skill of 400 it therefore goes to the caster,
    // while the action of 401 gives the same buff to its target.
    host.Add("TDBuff", R"({"id": 1, "buffType": 1, "updateTime": 9000, "targetSide": 1},
                          {"id": 2, "buffType": 2, "updateTime": 9000}, {"id": 3, "buffType": 3, "updateTime": 9000})");
    host.AddCaster(400, "BaseSkill", "", R"("stateId": "1|2|3", "buffRate": "1|1|1", "effectHeroType": "0|7_8|7_0")");
    host.AddCaster(401, "SkillAction", R"("actionParam": "2_1")");
    Begin();
    const int caster = Plant(400, 0, 0).Guid;
    const int first = Zombie(Dummy, 9, 0).Guid;
    Plant(401, 0, 1);
    const int second = Zombie(Dummy, 9, 1).Guid;
    Step(3);

    // Buff 2 is missing because its hero types, 7 and 8, do not fit the zombie. The action comes
    // first because it acts in an earlier frame than the plain skill.
    EXPECT_THAT(AddedBuffs(), ElementsAre(std::pair(second, 1), std::pair(caster, 1), std::pair(first, 3)));
}

TEST_F(Cast, StatisticsBookOnlyTheHitPointsThatWereThereButPoisonInFull) {
    // One quarter of the blow, four times over.
    host.Add("TDBuff",
             R"({"id": 1, "stateType": 2, "updateTime": 9000, "statetimes": 4, "effectValuePctExpr": "0.25"})");
    host.AddZombie(302, "3_30");
    host.AddCaster(400, "BaseSkill");
    host.AddCaster(401, "BaseSkill", "", R"("stateId": "1", "buffRate": "1")");
    Begin(FieldHost::FieldLevel, {{.id = 400}, {.id = 401}});
    Plant(400, 0, 0);
    Zombie(10302, 9, 0);
    Plant(401, 0, 1);
    Zombie(Dummy, 9, 1);
    Step(3);
    // The blow was worth 100, but the zombie had only 30 hit points to lose.
    EXPECT_EQ(Battle().Data().plantAttack.At(400), 30);
    // The blow's 100 and the poison's 4 * 25 = 100. Only three frames have passed, so the poison
    // is booked when it is applied and not as it works.
    EXPECT_EQ(Battle().Data().plantAttack.At(401), 200);
}

TEST_F(Cast, AClonedRecordIsFreeOfItsSourcesBullet) {
    Begin();
    TDSkillHarmVo& source = *TDSkillHarmVo::Take();
    // A value that differs from the defaults, so a field that was reset can be told from one that
    // was copied.
    source.parentGuid = source.bulletGuid = source.hitEffectID = source.targetGuid = 7;
    source.buffIds = {1, 2};
    const TDSkillHarmVo& clone = *TDSkillHarmVo::Clone(source);
    // The links to the parent and the bullet and the hit effect are reset, while the target and
    // the buffs are kept.
    EXPECT_THAT((std::array{clone.parentGuid, clone.bulletGuid, clone.hitEffectID, clone.targetGuid}),
                ElementsAre(-1, -1, 0, 7));
    EXPECT_THAT(clone.buffIds, ElementsAre(1, 2));
}

TEST_F(Cast, ChainLightningJumpsFromTheZombieStruckLast) {
    host.AddSkill(399, "BaseSkill", R"("xdis": 1, "ydis": 1)");
    host.AddCaster(400, "LightningMothSkill", "", R"("effectparam": "22_399_4_1")");
    Begin();
    const BaseEntity& moth = Plant(400, 0, 0);
    // The zombies form a diagonal from column 3, row 0 to column 7, row 4, and each has only its
    // direct neighbours within the reach of one cell. The chain can get along it only by measuring
    // from the zombie struck last. The nearest is placed last and therefore has the highest guid,
    // 2005.
    for (const int step : {4, 3, 2, 1, 0}) Zombie(Dummy, 3 + step, step);
    Step(3);
    // Begins with the moth's own guid, 0, and ends after four zombies, so 2001 at the far end is
    // spared.
    EXPECT_EQ(CheckedCast<LightningMothSkill>(moth.m_normalSkills[0])->m_strSelectGUID, "0_2005_2004_2003_2002");
    EXPECT_THAT(Wounds(),
                ElementsAre(Wound{2, 2005, 100}, Wound{2, 2004, 100}, Wound{2, 2003, 100}, Wound{2, 2002, 100}));
}

TEST_F(Cast, TheBeetleIsChargedFromTheNthCastOnButLooksSoEveryNth) {
    host.AddSkill(400, "UnicornHerculesSkillEntity", R"("cdms": 400)",
                  R"("effectparam": "105_3_0.5|109_1_1_1", "skillAnimationName": "attack")");
    host.AddUnit(400, R"("heroEntity": "UnicornHerculesEntity", "normalskill": "400")");
    Begin();
    Plant(400, 0, 0);
    Zombie(Dummy, 2, 0);  // Too far for the distance bonus.
    Step(34);

    std::vector<float> harms;
    for (const Wound& wound : Wounds()) harms.push_back(wound.harm);
    // The bonus of 0.5 begins with the third cast and stays.
    EXPECT_THAT(harms, ElementsAre(100, 100, 150, 150, 150, 150));
    // Casts follow every 400 ms, which is six frames. The third falls in frame 12 and the sixth in
    // frame 30, and only these show the effect.
    EXPECT_THAT(FramesOf(Op::AddSkillEffect), ElementsAre(12, 30));
}

TEST_F(Cast, CoolTimesDependOnNeighbouringBeesAndOnTheAntlionsPrey) {
    host.AddCaster(400, "BeeSkillEntity", R"("cdms": 1000)", R"("effectparam": "104_-0.25")");
    host.AddCaster(401, "AntlionSkill", "", R"("effectparam": "1_2_1_-1_401_0_x|28_30")");
    Begin();
    BaseSkill& bee = *Plant(400, 3, 3).m_normalSkills[0];
    // Two of these bees touch the cell at 3, 3 diagonally. The one in column 5 is too far away and
    // 401 is no bee, so neither counts.
    for (const auto& [id, column] : {std::pair(400, 2), {400, 4}, {400, 5}, {401, 3}}) Plant(id, column, 4);
    bee.EnterCD();
    // Two neighbours take a quarter each: 1000 * (1 - 2 * 0.25) = 500.
    EXPECT_EQ(bee.m_nexAttackTime, 500);

    BaseSkill& antlion = *Plant(401, 0, 0).m_normalSkills[0];
    Zombie(Dummy, 1, 0);
    Step();
    // The prey within reach cuts the cool time to 30 percent, and the division comes first, as
    // whole numbers: 10 * 30 = 300.
    EXPECT_EQ(antlion.m_nexAttackTime, 1000 / 100 * 30);
}

TEST_F(Cast, TheSprayWalksLeftUntilItRunsOut) {
    host.AddSkill(400, "OctopusSpraySkill", R"("targetType": 1)", R"("derivate": "10300", "effectparam": "14_100")");
    host.AddUnit(Dummy);  // The skill wants a unit kind of that id too.
    Begin();
    // Taken by id and cast by hand, so the test counts casts and not frames. StartSkill gives
    // false as long as the spray goes on and true once it has run out.
    BaseSkill& spray = *BaseSkill::GetSkill(400, &Zombie(Crawler, 10, 0));
    for (int cast = 1; cast <= 8; ++cast) EXPECT_FALSE(spray.StartSkill(-1));
    EXPECT_TRUE(spray.StartSkill(-1));

    std::string cells;
    for (const BaseEntity* unit : Battle().Units(EntityType::Zombie)) cells += fmt::format("{},{} ", unit->X, unit->Y);
    // The sprayer itself leads the list at 10,0. Behind it come two rows of new units in each
    // column from 7 down to 1.
    EXPECT_EQ(cells, "10,0 7,0 7,1 6,0 6,1 5,0 5,1 4,0 4,1 3,0 3,1 2,0 2,1 1,0 1,1 ");
}

TEST_F(Cast, TheTorchsPlainBlowIgnoresCriticalHitsAndBuffs) {
    // The factor of 2.5 is meant for the torch, and the critical hit and the buff for an ordinary
    // blow. Two zombies share this row, so only their subtype can make the difference.
    host.AddSkill(400, "TorchZombieSkill", R"("xdis": 1)", R"("effectparam": "25_7_10010|27_2.5", "critRate": "1",
        "critValue": "1", "stateId": "9", "buffRate": "1")");
    host.AddZombie(302, "1_40|3_100", R"("subType": 10010, "normalskill": "400")");
    host.AddZombie(303, "1_40|3_100", R"("normalskill": "400")");
    host.AddUnit(401);
    Begin();
    for (const int row : {0, 1}) {
        Plant(401, 4, row);
        Zombie(10302 + row, 5, row);
    }
    Step(3);
    // The attack is 40 for both. The torch does 40 * 2.5 = 100, and the other zombie's certain
    // critical hit does 40 * 2 = 80.
    EXPECT_THAT(Wounds(), ElementsAre(Wound{2, 0, 100}, Wound{2, 1, 80}));
    EXPECT_EQ(Battle().Commands(Op::Hit, 0).at(0)[CmdHashName::HitEffecturl], Value("50122"));
    // The single draw belongs to the ordinary blow's buff. The torch rolls for nothing.
    EXPECT_EQ(Draws(), 1);
}

TEST_F(Cast, TheCartThrowsUntilItIsHurtAndThenStrikesDirectly) {
    host.AddSkill(399, "BaseSkill");
    host.AddSkill(400, "TuiCheGebulinSkill", R"("xdis": 4, "cdms": 1000)", R"("effectparam": "1_3_2_399")");
    host.AddZombie(302, "1_40|3_100", R"("injuredValue": "0.5_0_0", "normalskill": "400")");
    host.AddUnit(401);
    Begin();
    const int plant = Plant(401, 2, 0).Guid;
    BaseEntity& cart = Zombie(10302, 5, 0);
    Step(10);
    EXPECT_EQ(Appearances(Pellet).size(), 1u);
    EXPECT_THAT(FramesOf(Op::FloatHp, plant), IsEmpty());
    // Leaves 40 of 100 hit points, under the half that injuredValue sets as the limit.
    cart.UpdateHp(Fix64(-60), false);
    Step(10);
    // No second bullet has appeared, so what the cart did after the wound was not a throw.
    EXPECT_EQ(Appearances(Pellet).size(), 1u);
    EXPECT_EQ(FramesOf(Op::FloatHp, plant).size(), 1u);
}

TEST_F(Cast, OneShotPlantsTurnTheirVictims) {
    host.Add("TDBuff", R"({"id": 1, "buffType": 1, "updateTime": 9000}, {"id": 2, "buffType": 2, "updateTime": 9000})");
    // The entry 23_101_1_2 exchanges buff 1 for buff 2 on a target of position type 101, and
    // 24_10010 concerns the torch's subtype. An effectType of 1 does no harm, so the victims keep
    // their hit points.
    const char* ownBuff =
        R"("effectType": 1, "stateId": "1", "buffRate": "1", "effectparam": "17|23_101_1_2|24_10010")";
    host.AddSkill(400, "MorningGlorySkill", R"("posStr": "100|101", "xdis": 5)", ownBuff);
    host.AddSkill(401, "FrostTrapSkill", "", ownBuff);
    host.AddSkill(402, "AmanitaSkill", "", ownBuff);
    host.AddUnit(403);
    host.AddZombie(302, "3_100", R"("posType": 101)");
    host.AddZombie(303, "3_100", R"("subType": 10010)");
    Begin();
    // Casts on behalf of a plain plant and updates the skill in a loop until the attack is over.
    // The battle's own clock stands still meanwhile, so the three casts do not overlap.
    const auto cast = [&](int id, int row, int target = -1) {
        BaseSkill& skill = *BaseSkill::GetSkill(id, &Plant(403, 4, row));
        EXPECT_FALSE(skill.StartSkill(target));
        while (skill.IsAttacking()) skill.Update(TDBattleData::OneLogicFrameTmsec);
    };
    const int walker = Zombie(Dummy, 5, 0).Guid;
    const int flier = Zombie(10302, 9, 0).Guid;
    // Six columns from the plant, one beyond the skill's xdis of 5, so it gets no buff.
    Zombie(Dummy, 10, 0);
    BaseEntity& torch = Zombie(10303, 4, 1);
    BaseEntity& biter = Zombie(Dummy, 4, 2);
    // A scratch, so that the full 1000 at the end shows the change of sides healing the victim.
    biter.UpdateHp(Fix64(-1), false);
    cast(400, 0);
    cast(401, 1);
    cast(402, 2, biter.Guid);
    Step();

    EXPECT_THAT(AddedBuffs(), ElementsAre(std::pair(walker, 1), std::pair(flier, 2), std::pair(torch.Guid, 1),
                                          std::pair(biter.Guid, 1)));
    // The torch has lost its special subtype and is an ordinary zombie from now on.
    EXPECT_EQ(torch.SubType(), EntitySubType::Zombie);
    EXPECT_EQ(biter.m_team, TeamType::Left);
    EXPECT_EQ(biter.Hp(), 1000);
}

TEST_F(Cast, AnHpTriggerFiresOnceBelowItsLimitAndATouchOnlyWhenReady) {
    host.AddSkill(400, "BaseSkill", R"("cdms": 1000)");
    host.AddUnit(401, R"("conditionSkill": "1_1_0.5_400|1_0_0.9_12345")");
    host.AddUnit(402, R"("conditionSkill": "4_1_400|4_1_12345")");
    Begin();
    BaseEntity& wounded = Plant(401, 0, 0);
    BaseEntity& touched = Plant(402, 0, 1);
    const int aheadOfWounded = Zombie(Dummy, 9, 0).Guid;
    const int aheadOfTouched = Zombie(Dummy, 9, 1).Guid;
    for (int frame = 0; frame < 60; ++frame) {
        // The loss in frame 0 only reaches the limit and does not fire. One more point in frame 10
        // goes below it, and the skill strikes two frames later, in frame 12.
        if (frame == 0 || frame == 10) wounded.UpdateHp(Fix64(frame == 0 ? -250 : -1), false);
        // The touch in frame 5 strikes in frame 7. The one in frame 15 falls within the cool-down
        // of fifteen frames and is lost without being remembered, and the one in frame 30 works
        // again.
        if (frame == 5 || frame == 15 || frame == 30) touched.OnTouch();
        Step();
    }
    EXPECT_THAT(FramesOf(Op::FloatHp, aheadOfWounded), ElementsAre(12));
    EXPECT_THAT(FramesOf(Op::FloatHp, aheadOfTouched), ElementsAre(7, 32));
    // One line for each unit that names the unknown skill. Their valid skills work all the same.
    EXPECT_EQ(host.LogLines("No Skill Id:12345").size(), 2u);
}

// A bad text must stop its battle with an Error, and what that battle leaves behind must not
// change the next one. The cases cover target texts, effect texts, action texts and the columns
// that single kinds of skill cannot do without.
TEST_F(Cast, MalformedTextsThrowAndLeaveTheNextBattleAlone) {
    const struct {
        const char* kind;
        const char* skill;
        const char* effect;
    } cases[]{
        {"BaseSkill", R"("targetParam": "25")", ""},
        {"BaseSkill", R"("targetParam": "1|-1")", ""},
        {"BaseSkill", R"("targetParam": "1||2")", ""},
        {"BaseSkill", R"("targetParam": "5_1.5")", ""},
        {"BaseSkill", R"("targetParam": "0_1_1_0_0_no_0_0")", ""},
        {"BaseSkill", R"("targetParam": "0_1_1_0_0_true_0_0_2&x")", ""},
        {"BaseSkill", R"("targetParam": "0_1_1_0_0_true_0_0__-1_-1_1&6&3")", ""},
        {"BaseSkill", "", R"("effectparam": "two")"},
        {"BaseSkill", "", R"("effectparam": "6_1_1")"},
        {"BaseSkill", "", R"("stateId": "1|2", "buffRate": "1")"},
        {"BaseSkill", "", R"("patternType": "isRaining", "patternAddValue": "0_1")"},
        {"BaseBullet", "", ""},
        {"SkillAction", R"("actionParam": "14")", ""},
        {"SkillAction", R"("actionParam": "2")", ""},
        {"SkillAction", R"("actionParam": "1_[a]b_c")", ""},
        {"SkillAction", R"("actionParam": "3_1")", ""},
        {"SkillAction", R"("actionParam": "13_Nowhere_[1]_[6]")", ""},
        {"SkillAction", R"("actionParam": "4_12345")", ""},
        {"SkillAction", R"("actionParam": "9_310_0_0")", ""},
        {"BulletSkillEntity", "", R"("derivate": "101")"},
        {"BeeSkillEntity", R"("cdms": 0)", R"("skillCount": 1, "derivate": "")"},
        {"AntlionSkill", "", R"("effectparam": "1_2_1_-1_1_0_x")"},
        {"OctopusSpraySkill", "", ""},
        {"TreehopperDieSkill", "", ""},
        {"CreateMonsterSkillEntity", "", ""},
        {"CreateMonsterSkillEntity", "", R"("effectparam": "106_0_1_12345")"},
    };
    // Gives the level the same number as the caster, so that level 405 places unit 405 and battle
    // and text belong together.
    const auto addLevel = [&](int id) {
        host.Level(id, fmt::format(R"("time": 3, "initPlantsOrZombies":
            "1_1_2_{}_100_0_500_1_0_0_0|2_5_2_10300_0_0_0_0_0_0_0")",
                                   id));
    };
    // A sound caster whose level supplies the report for comparison.
    host.AddCaster(399, "BulletSkillEntity", R"("cdms": 500)");
    addLevel(399);
    int id = 400;
    for (const auto& test : cases) {
        host.AddCaster(id, test.kind, test.skill, test.effect);
        addLevel(id++);
    }

    // Played before any failure, so its outcome is the measure for the checks in the loop.
    TestBattle good(host, 399);
    const Outcome outcome = good.RunToEnd();
    id = 400;
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", test.kind, test.skill, test.effect));
        EXPECT_THROW(TestBattle(host, id).RunToEnd(), Error);
        // Runs after each failure and not once at the end, so the trace names the very text that
        // upset the next battle.
        EXPECT_EQ(Verify(host, good.Report()), outcome);
        ++id;
    }
}

}  // namespace

}  // namespace zorva::battle::testing
