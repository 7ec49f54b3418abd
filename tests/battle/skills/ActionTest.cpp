/*
 * Checks the small language in which a skill's actions are written, from splitting the text to the
 * frames in which its parts take effect. A test adds rows to the host, begins a battle that reads
 * them, places units, steps some frames and then looks at the recorded commands and wounds. One
 * frame is 66.67 ms, so a delay acts in the first frame whose clock has reached it.
 */
#include "battle/core/ConfigRecords.h"
#include "battle/skills/actions/ActionUtil.h"
#include "battle/skills/casts/BaseSkill.h"
#include "tests/battle/support/Battlefield.h"

namespace zorva::battle::testing {

namespace {

using Op = TDOpCommondConst;
using Action = Battlefield;

TEST(ActionText, SplitsOutsideBrackets) {
    // An underscore inside brackets does not split, and a bracketed field loses its outer pair
    // only, which leaves nested actions for a later split. The odd results are pinned as well:
    // text without an outer separator keeps its brackets, text in front of a bracket is dropped,
    // and an empty last field leaves the separator on the one before it.
    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"", {""}},
        {"2_41", {"2", "41"}},
        {"6_300_[2_41#1]", {"6", "300", "2_41#1"}},
        {"13_Move_[4_1001+2_30]_[x_y]", {"13", "Move", "4_1001+2_30", "x_y"}},
        {"6_0_[6_1_[2_3]]_z", {"6", "0", "6_1_[2_3]", "z"}},
        {"[a_b]", {"[a_b]"}},
        {"1_x[a_b]_c", {"1", "a_b", "c"}},
        {"1_2_", {"1", "2_", ""}},
    };
    for (const auto& [text, fields] : cases) EXPECT_EQ(ActionUtil::Split(text, '_'), fields) << text;
}

TEST_F(Action, ASkillMadeOfTextActsInThePredictedFrames) {
    // A delayed chain of three, harm at once, and a bullet whose hits play an animation.
    host.AddCaster(400, "SkillAction", R"("actionEndTime": 1000, "checkSide": 1,
        "targetParam": "0_0_0_0_0_false_0_0|8_2|23|5_1",
        "actionParam": "6_300_[1_true]_[0_1_2_1_2_false_0_0|1|24|23]_false_3,1_true,4_311_[10_ouch]")",
                   R"("hitCount": 2)");
    // Doubles the bullets that pass through its cell.
    host.AddCaster(401, "SkillAction", R"("targetParam": "8_3|10_0", "actionParam": "0_targetEntityId_2")");
    // The action of caster 401 names this column, so the bullet's own row decides what it turns
    // into.
    host.AddBullet(311, "TowardsBullet", R"("targetEntityId": "310")");
    Begin();
    Plant(400, 1, 2);
    Plant(401, 4, 2);
    const int near = Zombie(Dummy, 2, 2).Guid;
    const int second = Zombie(Dummy, 3, 1).Guid;
    const int third = Zombie(Dummy, 4, 0).Guid;
    // A fourth zombie within reach of the chain, which must stay unharmed because the chain ends
    // after three.
    Zombie(Dummy, 5, 0);
    const int far = Zombie(Dummy, 7, 2).Guid;
    // The delay of 300 ms is 4.5 frames, so the chain strikes in frame 5. The first bullet is at
    // 2.1 in frame 3 and hits the zombie in column 2. The successor goes on from 4.1 and is at 4.1
    // + 15 * 0.2 = 7.1 in frame 29.
    Step(40);

    // The bullet is at 1.5 + 0.2 k after frame k, so it enters column 4 in frame 13; its successor moves from frame 15.
    EXPECT_THAT(Wounds(), ElementsAre(Wound{0, near, 100}, Wound{3, near, 100}, Wound{5, third, 100},
                                      Wound{5, second, 100}, Wound{5, near, 100}, Wound{29, far, 200}));
    EXPECT_EQ(Appearances(311).at(0).frame, 0);
    EXPECT_THAT(FramesOf(Op::Dead, Appearances(311).at(0).Guid()), ElementsAre(14));
    EXPECT_EQ(Appearances(Pellet).at(0).frame, 14);

    std::vector<ViewCommand> cries = Battle().Commands(Op::ChangeAnimation);
    std::erase_if(cries, [](const ViewCommand& shown) { return shown[CmdHashName::AnimationName] != Value("ouch"); });
    ASSERT_EQ(cries.size(), 1u) << "the successor has no hit list";
    EXPECT_EQ(cries[0].frame, 3);
    EXPECT_EQ(cries[0].Guid(), near);
}

TEST_F(Action, DecoratorsDelayLoopNestAndStartAfreshWithEachCast) {
    // 200 ms are three frames, and the cool-down of 1000 ms is fifteen, so the second cast repeats
    // the pattern at 18. A delay of 500 ms lies beyond the action's end at 400 ms and never acts.
    const std::pair<const char*, std::vector<int>> cases[]{
        {"6_200_[1_true]", {3, 18}},
        {"6_200_[1_true]__true", {3, 4, 5, 18, 19, 20}},
        {"6_100_[6_300_[1_true]]", {5, 20}},
        {"6_200_[1]", {}},  // Its repetition comes after the harm point.
        {"6_500_[1_true]", {}},
    };
    int id = 400;
    for (const auto& [text, frames] : cases) {
        host.AddCaster(id++, "SkillAction",
                       fmt::format(R"("cdms": 1000, "actionEndTime": 400, "actionParam": "{}")", text));
    }
    // Counts through the same ids again, so that each case meets the caster made from its text.
    id = 400;
    for (const auto& [text, frames] : cases) {
        Begin();
        Plant(id++, 0, 0);
        Zombie(Dummy, 9, 0);
        Step(28);
        EXPECT_EQ(FramesOf(Op::FloatHp), frames) << text;
    }
}

TEST_F(Action, ADelayedLobSkipsATargetThatHasLeft) {
    host.AddBullet(311, "ProjileBullet");
    host.AddCaster(400, "SkillAction", R"("targetNum": 2, "actionEndTime": 1000, "actionParam": "6_500_[12_311]")");
    Begin();
    Plant(400, 0, 0);
    BaseEntity& leaver = Zombie(Dummy, 5, 0);
    Zombie(Dummy, 6, 0);
    // The cast picks both targets here, but the lobs follow only after 500 ms, in frame 8. The
    // target that vanishes in between must not receive one.
    Step();
    leaver.Vanish();
    Step(10);
    EXPECT_EQ(Appearances(311).size(), 1u);
}

TEST_F(Action, CellActionsSpreadOverTheSelectedCells) {
    host.AddCaster(400, "SkillAction", R"("targetParam": "0_2_1_0_0_true_0_0|6",
        "actionParam": "11_10300,11_10301,8_glow,7,8_flash_3")");
    host.AddUnit(401);
    Begin();
    Plant(400, 3, 1);
    // Occupies one of the selected cells, so only one of the two creations can succeed. The blow
    // of 500 still reaches it.
    const int crushed = Plant(401, 5, 1).Guid;
    Step();

    ASSERT_EQ(Battle().Units(EntityType::Zombie).size(), 1u) << "a living plant keeps its cell";
    EXPECT_EQ(Battle().Units(EntityType::Zombie)[0]->GridIndex, FixVector2(4, 1));
    EXPECT_THAT(Wounds(), ElementsAre(Wound{0, crushed, 500}));
    const std::vector<ViewCommand> effects = Battle().Commands(Op::PlayGlobalEffect);
    ASSERT_EQ(effects.size(), 2u);
    for (const ViewCommand& effect : effects) {
        // The centre of column 4.
        EXPECT_EQ(effect[CmdHashName::Start_X], Value(4.5f));
        EXPECT_EQ(effect[CmdHashName::TargetGUID], Value("-1_0"));
    }
}

TEST_F(Action, AChangedSkillGoesLastAndAnUnknownOneChangesNothing) {
    host.AddCaster(400, "SkillAction", R"("targetType": 1, "actionParam": "3_401_12345,3_400_401_400_402")");
    host.AddSkill(401, "BaseSkill");
    host.AddSkill(402, "BaseSkill");
    host.AddUnit(403, R"("normalskill": "400|401")");
    Begin();
    const BaseEntity& plant = Plant(403, 0, 0);
    Step(3);
    // The unit starts with 400 and 401. The replacement for 400 is appended instead of taking over
    // the first place, and the unknown 12345 leaves 401 as it was.
    ASSERT_EQ(plant.m_normalSkills.size(), 2u);
    EXPECT_EQ(plant.m_normalSkills[0]->SkillLo().id, 401);
    EXPECT_EQ(plant.m_normalSkills[1]->SkillLo().id, 402);
}

}  // namespace

}  // namespace zorva::battle::testing
