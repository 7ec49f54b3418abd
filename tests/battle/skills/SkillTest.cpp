/*
 * Supplies the fixture with which skill tests write their own table rows, start a battle and read
 * the results back from the recorded view commands. The Add methods build on each other and end in
 * JSON rows given to the host. Begin then creates the battle, which has to exist before units are
 * placed or commands are queried.
 */
#include "tests/battle/skills/SkillTest.h"

#include "battle/core/XRandomUtil.h"

namespace zorva::battle::testing {

namespace {

// The columns of the caller come last, so they can repeat a default and replace it, which relies
// on the reader keeping the last of equal keys. The defaults must not be empty, or a stray comma
// remains.
std::string Row(int id, std::string_view defaults, std::string_view columns) {
    return fmt::format(R"({{"id": {}, {}{}{}}})", id, defaults, columns.empty() ? "" : ", ", columns);
}

std::string Both(std::string_view defaults, std::string_view columns) {
    return fmt::format("{}{}{}", defaults, columns.empty() ? "" : ", ", columns);
}

}  // namespace

// GoogleTest picks this up when it prints a failed comparison of wounds.
std::ostream& operator<<(std::ostream& out, const Wound& wound) {
    return out << "frame " << wound.frame << ": " << wound.guid << " loses " << wound.harm;
}

SkillTest::SkillTest() {
    host.Level(1);
    AddZombie(Dummy, "2_10|3_1000");
    AddZombie(Crawler, "2_10|3_1000|5_0.1");
    // AddSkill names Pellet as the default derivate, so this row has to exist for those skills.
    AddBullet(Pellet, "BaseBullet");
}

// Writes two rows under the same id, linked by tdHeroAttributeId: body extends the attribute row,
// hero the hero row.
void SkillTest::AddUnit(int id, std::string_view body, std::string_view hero) {
    host.Add("TDHero", Row(id, fmt::format(R"("tdHeroAttributeId": {}, "level": 1)", id), hero));
    host.Add("TDHeroAttribute", Row(id, R"("heroEntity": "BasePlant", "unitType": 1, "subType": 2, "modelScale": "1",
        "modelSize": "60|60", "attribute": "1_100|3_500")",
                                    body));
}

void SkillTest::AddBullet(int id, std::string_view kind, std::string_view body) {
    // These columns follow the defaults of AddUnit, so unitType 3 replaces 1; body comes later
    // still and can replace both.
    AddUnit(id, Both(fmt::format(R"("heroEntity": "{}", "unitType": 3, "modelSize": "30|30", "attribute": "5_3",
        "bulletXIdx": 11)",
                                 kind),
                     body));
}

void SkillTest::AddZombie(int id, std::string_view attributes, std::string_view body, std::string_view hero) {
    // A zombie takes two ids: 5000 would give the monster row 5000, which refers to the unit 4000.
    // Callers must keep both free.
    AddUnit(id - 1000, Both(R"("heroEntity": "ZombieEntity", "unitType": 2, "subType": 10001, "attribute": "")", body),
            hero);
    host.Add("TDMonster", Row(id, fmt::format(R"("monsterid": {}, "attribute": "{}")", id - 1000, attributes), ""));
}

// One id serves as the skill, its skillid and its only effect, so the rows find each other unless
// the caller overrides effectIDS.
void SkillTest::AddSkill(int id, std::string_view kind, std::string_view skill, std::string_view effect) {
    host.Add("TDSkill", Row(id,
                            fmt::format(R"("skillid": {0}, "effectIDS": "{0}", "skillEntity": "{1}", "cdms": 60000,
        "posStr": "100", "targetType": 2, "xdis": 10, "targetNum": 1, "hitSelector": 1)",
                                        id, kind),
                            skill));
    host.Add("TDSkillEffect",
             Row(id, fmt::format(R"("effectType": 2, "hitCount": 1, "derivate": "{}")", Pellet), effect));
}

void SkillTest::AddCaster(int id, std::string_view kind, std::string_view skill, std::string_view effect) {
    AddSkill(id, kind, skill, effect);
    AddUnit(id, "", fmt::format(R"("normalskill": "{}")", id));
}

void SkillTest::Begin(int levelId, const std::vector<Hero>& heroes) {
    // The old scope belongs to the context of the old battle, which emplace destroys, so it has to
    // go first. The new one can only be made once the new battle exists.
    scope.reset();
    battle.emplace(host, levelId, heroes).Start();
    scope.emplace(battle->facade.GetBattleMgr().Context());
}

BaseEntity& SkillTest::Plant(int id, int column, int row) {
    return Require(battle->Data().CreateEntity(id, {column, row}, TeamType::Left));
}

BaseEntity& SkillTest::Zombie(int id, int column, int row) {
    return Require(battle->Data().CreateEntity(id, {column, row}, TeamType::Right));
}

std::vector<Wound> SkillTest::Wounds() const {
    std::vector<Wound> wounds;
    for (const ViewCommand& command : battle->Commands(TDOpCommondConst::FloatHp)) {
        // The command carries the change in hit points, so a change of -3 is reported as a harm of
        // 3.
        wounds.push_back({command.frame, command.Guid(), -command[CmdHashName::hp].AsFloat()});
    }
    return wounds;
}

std::vector<std::pair<int, int>> SkillTest::AddedBuffs() const {
    std::vector<std::pair<int, int>> buffs;
    for (const ViewCommand& added : battle->Commands(TDOpCommondConst::AddBuff)) {
        buffs.emplace_back(added.Guid(), added[CmdHashName::BuffId].AsInt32());
    }
    return buffs;
}

std::vector<int> SkillTest::FramesOf(TDOpCommondConst op, std::optional<int> guid) const {
    std::vector<int> frames;
    // A frame appears once per command, so two commands in frame 20 give 20 twice.
    for (const ViewCommand& command : battle->Commands(op, guid)) frames.push_back(command.frame);
    return frames;
}

std::vector<ViewCommand> SkillTest::Appearances(int baseId) const {
    std::vector<ViewCommand> found = battle->Commands(TDOpCommondConst::Init);
    // Filters a separate vector, so the commands recorded by the battle stay complete for later
    // queries.
    std::erase_if(found, [&](const ViewCommand& command) { return command[CmdHashName::BaseId] != Value(baseId); });
    return found;
}

int SkillTest::Draws() {
    // Works on a copy, so that counting does not advance the generator of the battle.
    XRandomUtil current = *battle->Data().Ramdoms;
    const int upcoming = current.Next();
    XRandomUtil fresh;
    fresh.SetSeed(current.CurSeed);
    // Counts how many numbers a freshly seeded generator yields before the upcoming one. After two
    // draws the battle is about to get the third number, so two others are passed and the result
    // is 2. This needs CurSeed to still be the seed from which the battle began drawing.
    int draws = 0;
    while (fresh.Next() != upcoming) ++draws;
    return draws;
}

}  // namespace zorva::battle::testing
