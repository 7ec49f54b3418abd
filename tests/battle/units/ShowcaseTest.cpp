#include <gmock/gmock.h>

#include <map>

#include "battle/units/base/BaseEntity.h"
#include "tests/battle/support/AutoPlayer.h"
#include "tests/battle/support/TraceCoverage.h"

namespace zorva::battle::testing {
namespace {

constexpr int CrowdLevel = 75;

TEST(UnitShowcases, ReachEveryUnitStateBuffAndComponent) {
    SampleHost host;
    TraceCoverage coverage;
    for (int level = 70; level <= CrowdLevel; ++level) {
        for (int seed = 1; seed <= (level == CrowdLevel ? 1 : 4); ++seed) {
            TestBattle battle(host, level, host.CardsOf(level), seed);
            battle.keepsCommands = false;
            battle.facade.GetBattleMgr().Context().debugLog = &coverage;
            AutoPlayer(battle, host.CardsOf(level), seed).Play();
        }
    }
    const std::vector<std::string> excuses = {
        // Initial units are set up before the trace starts, and resets depend on the luck of reuse.
        "_Init",
        "ObstacleInjuredState_ParseValue",
        "_OnPool",
        "State_Reset",
        "FSMData_Clear",
        // No unit has an attribute component, and no row can name the leafcutter's skill.
        "AttributeComponent_",
        "Attribute_Calculate",
        "LeafcutterAnt",
        // Defaults that every class in use overrides.
        "BaseBuffCondition_Parse",
        "BaseEntity_AddAttackSpecialValue",
        "BaseEntity_CheckMoveState",
        "BaseEntity_DoNormalSkill",
        "BaseEntity_InFlyState",
        "BaseEntity_StopNormalSkill",
        "BaseFlyState_DoFly",
        "BaseInjuredState_ChangeInjure",
        "BaseInjuredState_ParseValue",
        "BaseLivingObject_DeadView",
        "ZombieEntity_PlayAppearAni",
        // Nothing in a battle calls these.
        "ChangeAttributeByText",
        "AddComponentOfType",
        "RemoveComponent",
        "BaseEntity_DoHarm",
        "FinishFlyState",
        "OnPush",
        "GizmosString",
        "ToString",
        "RsetUnlockHp",
        "CheckFatal",
        "CheckInjuredHp",
        "GetBuffByAttrType",
        "GetBuffByStateTypeArr",
        "ObstacleEntity_Move",
        "OnInitAnim",
        "GuardEntity_Start",
        "GuardEntity_Check",
        "PlayClientReport",
        "ImmediatelyMode_Move",
        "RemoveState",
        "PlayHit",
        "TransitionAlwaysTrue",
        // States without a way out.
        "StateDead_Exit",
        "StateCrossDeadline_Exit",
        // The auto-player picks no strawberries, and a seedling without attributes dies before anything can aim at it.
        "StrawberryEntity_OnTouch",
        "SubPlantEntity_HitCondition",
    };
    EXPECT_THAT(coverage.Unseen("Units", excuses), ::testing::IsEmpty());
}

TEST(UnitShowcases, ACrowdWithLongStridesAndReusedZombiesOfEveryClassReplaysAlike) {
    SampleHost host;
    TestBattle battle(host, CrowdLevel, host.CardsOf(CrowdLevel));
    battle.keepsCommands = false;
    std::set<int> strides;
    std::map<const BaseEntity*, int> firstGuids;
    std::set<std::string_view> reusedClasses;
    std::set<int> zombies;
    AutoPlayer player(battle, host.CardsOf(CrowdLevel), 1);
    player.onFrame = [&] {
        strides.insert(battle.Data().NormalZombieUpdateFrame);
        for (const BaseEntity* zombie : battle.Units(EntityType::Zombie)) {
            zombies.insert(zombie->Guid);
            if (firstGuids.emplace(zombie, zombie->Guid).first->second != zombie->Guid)
                reusedClasses.insert(zombie->ClassName());
        }
    };
    const Outcome outcome = player.Play();

    EXPECT_THAT(strides, ::testing::IsSupersetOf({1, 2, 3}));
    EXPECT_THAT(reusedClasses, ::testing::SizeIs(10));
    EXPECT_GT(zombies.size(), 100u);
    EXPECT_EQ(Replay(host, battle.Report(), battle.heroes), outcome);
    EXPECT_EQ(Verify(host, battle.Report(), battle.heroes), outcome);
}

}  // namespace
}  // namespace zorva::battle::testing
