/*
 * Checks how a boss's skill brings other zombies onto the field: when they arrive, where they
 * stand, which attributes they get and which summon row is used. The fixture's helpers write the
 * rows for the boss, his skill and the summons. Each test then begins a battle, sets the boss down
 * and steps past his cast in frame 2. Results come from the units on the field or from the
 * commands that showed them appear.
 */
#include <set>

#include "battle/units/attributes/BaseAttribute.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {

namespace {

class Summon : public Battlefield {
protected:
    static constexpr int Minion = 10302;
    static constexpr int Boss = 10400;

    Summon() { host.AddZombie(Minion - 10000, "3_1", R"("heroEntity": "SubZombieEntity")"); }

    /// A boss with attack 80 and 1000 hit points, which summons in frame 2.
    void AddBoss(int id, int count, std::string_view parameters) {
        host.AddSkill(id, "CreateMonsterSkillEntity", R"("targetType": 1)",
                      fmt::format(R"("skillCount": {}, "effectparam": "21_1_2_3_0.5_1_9_4_1|{}")", count, parameters));
        // The boss's id also names his skill, and his kind is 10000 lower: boss 10401 has skill
        // 10401 and kind 401.
        host.AddZombie(id - 10000, "1_80|3_1000", fmt::format(R"("conditionSkill": "2_1_{}")", id));
    }

    void AddSummon(int id, int mode, std::string_view columns) {
        // Mode 4 draws on 10300, the Dummy, so its tests look for dummies; the other modes bring
        // the Minion.
        host.Add("TDSummon", fmt::format(R"({{"id": {}, "mode": {}, "pool": "{}", "probablility": "100", {}}})", id,
                                         mode, mode == 4 ? "10300_5000_2500" : "10302", columns));
    }

    std::vector<BaseEntity*> UnitsOf(int monsterId) {
        std::vector<BaseEntity*> units = Battle().Units(EntityType::Zombie);
        std::erase_if(units, [=](const BaseEntity* unit) { return unit->m_baseId != monsterId - 10000; });
        return units;
    }
};

TEST_F(Summon, ASequenceOutlivesItsBossAndKeepsHisAttributes) {
    // All three modes get their rows here, since none can be added once the second loop has begun
    // a battle.
    for (const int mode : {1, 2, 3}) {
        AddSummon(mode, mode, R"("range": 2)");
        AddBoss(Boss + mode, 3, fmt::format("106_0_1_{}|31_500", mode));
    }
    for (const int mode : {1, 2, 3}) {
        SCOPED_TRACE(fmt::format("mode {}", mode));
        Begin();
        BaseEntity& boss = Zombie(Boss + mode, 6, 2);
        Step(5);
        boss.UpdateAttribute(AttributeType::Attack, Fix64(20));
        boss.UpdateHp(-boss.Hp(), false);
        // This frame lets the dead boss leave, so that the crawler can take over his object. A
        // summon that still read its boss through the old pointer would now see the crawler's
        // attributes.
        Step();
        ASSERT_EQ(&Zombie(Crawler, 5, 0), &boss) << "another zombie reuses the object";
        Step(20);

        std::vector<int> frames;
        for (const ViewCommand& arrival : Appearances(Minion - 10000)) frames.push_back(arrival.frame);
        EXPECT_THAT(frames, ElementsAre(3, 10, 17));
        std::vector<int> attacks;
        for (const BaseEntity* minion : UnitsOf(Minion)) {
            attacks.push_back(static_cast<int>(minion->Attributes().Attack));
            EXPECT_EQ(minion->Hp(), 500);
        }
        // The first minion came in frame 3 with twice the boss's 80. The 20 added after that makes
        // 100, so the later two have 200, although he is dead by then.
        EXPECT_THAT(attacks, ElementsAre(160, 200, 200));
    }
}

TEST_F(Summon, DelayedOrdinaryZombiesComeOnlyWhileTheirBossIsThere) {
    AddSummon(1, 4, R"("range": 4, "rangeParam": "8_8_0_4", "delayTime": "300")");
    AddBoss(Boss, 3, "106_0_1_1|31_500");
    Begin();
    BaseEntity& boss = Zombie(Boss, 6, 2);
    Step(12);  // The first comes in frame 8, the second would in frame 15.
    boss.UpdateHp(-boss.Hp(), false);
    Step(30);
    ASSERT_EQ(UnitsOf(Dummy).size(), 1u);
    const BaseEntity& zombie = *UnitsOf(Dummy)[0];
    EXPECT_EQ(zombie.X, 8);
    EXPECT_EQ(zombie.Hp(), 500);
    EXPECT_EQ(zombie.Attributes().Attack, 20);
}

TEST_F(Summon, TheBandOfHitPointsChoosesTheSummonAndOutsideAllBandsTheCastFails) {
    AddSummon(1, 2, R"("range": 3, "rangeParam": "-1_0")");
    AddSummon(2, 2, R"("range": 3, "rangeParam": "2_1")");
    AddBoss(Boss, 1, "106_0.25_0.5_1_0.5_1_2");
    // The boss's centre is at 6.5, so summon 2 lands at 8.5 and summon 1 at 5.5. A band excludes
    // its lower end and includes its upper: 600 of 1000 is 0.6 and takes summon 2, 500 is exactly
    // 0.5 and takes summon 1, and 250 is exactly 0.25 and takes none.
    const std::pair<int, std::vector<float>> cases[]{{1000, {8.5}}, {600, {8.5}}, {500, {5.5}}, {250, {}}};
    for (const auto& [hp, expected] : cases) {
        Begin();
        Zombie(Boss, 6, 2).UpdateHp(Fix64(hp - 1000), false);
        Step(5);
        std::vector<float> places;
        for (const BaseEntity* minion : UnitsOf(Minion)) places.push_back(static_cast<float>(minion->WorldPosX()));
        EXPECT_EQ(places, expected) << hp;
    }
}

TEST_F(Summon, ARangeUsesEachCellOnceAndThenStartsOver) {
    AddSummon(1, 4, R"("range": 2)");
    AddSummon(2, 4, R"("range": 4, "rangeParam": "0_1_0_4")");  // Ten cells with seven keys.
    // Sixteen is more than either range can serve without repeating, 15 or 7, so both must start
    // over to reach the full count.
    AddBoss(Boss, 16, "106_0_1_1");
    AddBoss(Boss + 1, 16, "106_0_1_2");
    for (const auto& [boss, distinct] : {std::pair(Boss, 15), {Boss + 1, 7}}) {
        Begin();
        Zombie(boss, 6, 2);
        Step(3);
        const std::vector<BaseEntity*> summoned = UnitsOf(Dummy);
        ASSERT_EQ(summoned.size(), 16u);
        std::set<std::pair<int, int>> cells;
        for (int i = 0; i < distinct; ++i) cells.emplace(summoned[i]->X, summoned[i]->Y);
        EXPECT_EQ(std::ssize(cells), distinct);
    }
}

}  // namespace

}  // namespace zorva::battle::testing
