/*
 * Plays the sample levels automatically to check that battles end, that a report replays and
 * verifies to the same outcome, and that the levels and tables exercise the skill code broadly.
 * AutoPlay yields a report, heroes and an outcome, and the first two feed Replay and Verify. Two
 * tests drive a TestBattle directly, because they need access to its entities while frames run.
 * The showcase test gathers what it sees in one Coverage object across its battles and judges it
 * only at the end.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/core/TDTaskMgr.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/skills/casts/BaseSkill.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "tests/battle/support/AutoPlayer.h"
#include "tests/battle/support/TraceCoverage.h"
#include "tests/support/AllocationCounter.h"

namespace zorva::battle::testing {

namespace {

using ::testing::IsEmpty;

constexpr int SkillShowcases[]{60, 61, 62, 63};

class SampleLevelTest : public ::testing::TestWithParam<int> {};

TEST_P(SampleLevelTest, PlaysToItsEndAndReplaysAndVerifiesAlike) {
    SampleHost host;
    const int seeds = GetParam() == SampleHost::HeavyLevel ? 1 : 8;
    // The seeds share one host, so whatever a battle leaves behind in it is there for the next
    // seed, and for the replay and verification in between.
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const PlayedBattle played = AutoPlay(host, GetParam(), seed);
        EXPECT_NE(played.outcome.result, BattleResultType::NOT_OVER);
        EXPECT_EQ(played.outcome.errorCode, 0);
        EXPECT_EQ(Replay(host, played.report, played.heroes), played.outcome);
        EXPECT_EQ(Verify(host, played.report, played.heroes), played.outcome);
    }
    // Checked after the loop, so that pool errors logged while playing, replaying or verifying any
    // of the seeds count.
    EXPECT_THAT(host.LogLines("ToPool error"), IsEmpty());
}

// ValuesIn copies the ids, so the temporary host may go at once. Each level becomes its own test,
// named after its id.
INSTANTIATE_TEST_SUITE_P(, SampleLevelTest, ::testing::ValuesIn(SampleHost().LevelIds()),
                         ::testing::PrintToStringParamName());

TEST(SampleLevels, TheFirstCanBeWonAndLostAndTakesAboutThreeMinutes) {
    SampleHost host;
    std::set<int> results;
    for (int seed = 1; seed <= 12; ++seed) {
        const Outcome outcome = AutoPlay(host, 1, seed).outcome;
        results.insert(outcome.result);
        if (outcome.result == BattleResultType::VECTORY) {
            // With 15 frames to the second, a win must take between 140 and 220 seconds. The
            // length of lost battles is not checked.
            EXPECT_NEAR(outcome.frames / 15, 180, 40);
        }
    }
    // A std::set iterates in ascending order without duplicates, so the twelve seeds must produce
    // exactly these two results, and a single NOT_OVER would fail the test.
    EXPECT_THAT(results, ::testing::ElementsAre(BattleResultType::VECTORY, BattleResultType::DEFEAT));
}

TEST(SampleLevels, EachScoreTypeScores) {
    SampleHost host;
    EXPECT_GT(AutoPlay(host, 3, 1).outcome.killCount, 0);
    EXPECT_LT(AutoPlay(host, 4, 1).outcome.bossBloodLoss, 0);  // A loss is negative.
    EXPECT_GT(AutoPlay(host, 5, 1).outcome.persistInTime, 30);
}

TEST(SampleLevels, TheHeavyLevelIsHeavyAndItsSteadyFramesDoNotAllocate) {
    SampleHost host;
    TestBattle battle(host, SampleHost::HeavyLevel);
    battle.keepsCommands = false;
    battle.Data().taskMgr->discardsCommands = true;
    // These frames fill the field before the measurement begins. The counts below confirm that the
    // load is really there, so that zero allocations cannot come from a nearly idle battle.
    battle.Start().Step(400);
    EXPECT_EQ(battle.Units(EntityType::Plant).size(), 45u);
    EXPECT_EQ(battle.Units(EntityType::Zombie).size(), 300u);
    EXPECT_NEAR(battle.Data().Bullets.size(), 500, 50);

    const auto scope = battle.Scope();
    // Created after the scope, so that setting up the scope falls outside the counted stretch.
    const zorva::testing::AllocationCounter allocations;
    for (int frame = 0; frame < 100; ++frame) battle.Data().Update();
    EXPECT_EQ(allocations.Count(), 0u);
}

/// What the showcase levels were seen to use.
struct Coverage : TraceCoverage {
    // Runs once per frame and only ever adds, so a kind seen in a single frame stays recorded. A
    // bullet also vouches for the skill that fired it, which may no longer be attacking by then.
    void LookAt(TDBattleData& battle) {
        for (const BaseBullet* bullet : battle.Bullets) {
            kinds.insert(bullet->GetPoolKey());
            if (bullet->SourceSkill) kinds.insert(bullet->SourceSkill->GetPoolKey());
        }
        for (const BaseEntity* unit : battle.Entities) {
            for (const BaseSkill* skill : unit->m_normalSkills) {
                // Owning a skill is not enough: it counts from a unit only in a frame in which it
                // attacks.
                if (skill->IsAttacking()) kinds.insert(skill->GetPoolKey());
            }
        }
    }

    std::set<PoolKey> kinds;
};

TEST(SampleLevels, TheShowcasesReachEverySkillBulletActionAndSelectorStep) {
    SampleHost host;
    Coverage coverage;
    for (const int level : SkillShowcases) {
        for (int seed = 1; seed <= 4; ++seed) {
            TestBattle battle(host, level, host.CardsOf(level), seed);
            battle.keepsCommands = false;
            // The context keeps a pointer to coverage, which therefore has to outlive the battle.
            // Declaring it outside the loops ensures this and adds up the traces of all 16
            // battles.
            battle.facade.GetBattleMgr().Context().debugLog = &coverage;
            AutoPlayer player(battle, host.CardsOf(level), seed);
            player.onFrame = [&] { coverage.LookAt(battle.Data()); };
            player.Play();
        }
    }

    // Nothing in a battle calls these, or only before the trace starts; and resets depend on the luck of reuse.
    const auto unseen =
        coverage.Unseen("Skills", {"Strategy_StartMove", "ProjileStrategy_", "TowardsStrategy_", "SetEndPos", "GetId",
                                   "FormicinaeSkill_Update", "SelectorInfo_Init", "SortDisX_Init", "_OnPool"});
    EXPECT_THAT(unseen, IsEmpty());
    // These kinds have no trace point of their own.
    EXPECT_THAT(coverage.kinds, ::testing::IsSupersetOf({PoolKey::BASE_BULLET, PoolKey::TOWARDS_BULLET,
                                                         PoolKey::MANTIS_SKILL, PoolKey::LIGHTNING_CLOUD_SKILL}));
}

TEST(SampleLevels, TheTablesUseEveryEffectParameterEffectTypeAndTargetType) {
    SampleHost host;
    std::set<int> parameters, effectTypes, targetTypes;
    for (const auto& row : host.environment.tables.getBaseDataMap<TDSkillEffect>()->Rows()) {
        const auto& effect = static_cast<const TDSkillEffect&>(*row);
        effectTypes.insert(effect.effectType);
        const EffectParamTable table(effect.effectparam);
        // Probes the types one by one up to DistanceBonus, so a parameter numbered above it would
        // go unnoticed here.
        for (int type = 1; type <= EffectParamParseType::DistanceBonus; ++type) {
            if (table.Find(type)) parameters.insert(type);
        }
    }
    for (const auto& row : host.environment.tables.getBaseDataMap<TDSkill>()->Rows()) {
        targetTypes.insert(static_cast<const TDSkill&>(*row).targetType);
    }
    // An exact list: a table row that starts to use type 11, for example, fails here until 11 is
    // added. The two checks below accept additional values.
    EXPECT_THAT(parameters, ::testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 17, 19, 21, 22, 23, 24, 25, 26,
                                                   27, 28, 29, 31, 103, 104, 105, 106, 107, 108, 109));
    EXPECT_THAT(effectTypes, ::testing::IsSupersetOf({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_THAT(targetTypes, ::testing::IsSupersetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

}  // namespace

}  // namespace zorva::battle::testing
