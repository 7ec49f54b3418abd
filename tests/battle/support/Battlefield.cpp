/*
 * Supplies battle tests with table rows, a running battle and readable results. The host writes
 * rows as JSON text, over either a small meadow of its own or the sample's files, and the battle
 * reads them through `ReadTable`. The fixture begins a battle on that host, on demand if the test
 * does not, and steps it. Its queries turn the recorded view commands, the random generator and
 * the trace points into plain values to compare. Rows must be complete before the first battle,
 * and a new battle replaces the one before.
 */
#include "tests/battle/support/Battlefield.h"

#include "battle/core/TDDataManager.h"
#include "battle/core/XRandomUtil.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/base/BaseEntity.h"
#include "tests/support/Folders.h"

// GoogleTest looks for `PrintTo` in the namespace of the argument's type, so these two stand in
// zorva and not in the test namespace.
void zorva::PrintTo(Fix64 number, std::ostream* out) {
    *out << number.ToString();
}

void zorva::PrintTo(FixVector2 vector, std::ostream* out) {
    *out << vector.ToString();
}

namespace zorva::battle::testing {
namespace {

// Overrides are written after the defaults under the same key, so the later member has to win: a
// default "subType": 2 followed by "subType": 3 counts as 3. The comma is left out when there are
// no columns, because a trailing one would break the JSON.
std::string Row(int id, std::string_view defaults, std::string_view columns) {
    return fmt::format(R"({{"id": {}, {}{}{}}})", id, defaults, columns.empty() ? "" : ", ", columns);
}

// Joins members without braces, so that defaults can be layered: the general unit's first, then
// those of a bullet or zombie, then the caller's, each overriding the ones before.
std::string Both(std::string_view defaults, std::string_view columns) {
    return fmt::format("{}{}{}", defaults, columns.empty() ? "" : ", ", columns);
}

}  // namespace

FieldHost::FieldHost(Ground ground) {
    AddUnit(Post, R"("modelSize": "50|50", "injuredValue": "0.5")");
    // On the sample's ground only the post, the level and its wave are added. The meadow's units
    // below, such as the Dummy and the Pellet, are not, so a test there brings its own or uses the
    // sample's.
    if (ground == Ground::Sample) {
        sample = std::make_unique<TestHost>();
        sample->ReadFrom(zorva::testing::SourcePath("sample/content/Assets/ResourcesData"));
        // The span is in milliseconds, so the single walker is due after two and a half hours, far
        // beyond what a test steps through.
        Add("TDLevelData", R"({"id": 900, "type": 3, "battleSceneId": 1, "condition": "1", "zombiesWaves": "900",
                               "zombiesWavesTimeSpan": "9000000"})");
        Add("TDWavesUnit", R"({"id": 900, "armyIds": "17100", "zombiesBornRow": "0", "zombiesTimeSpan": "0"})");
        return;
    }
    Level(FieldLevel);
    Add("TDGridConfig", R"({"id": 1, "cellSize": "1|1", "origin": "0.5|0.5", "parentOffsetY": "0"})");
    Add("TDMultiple", R"({"id": 1, "actualMultiple": 1, "displayMultiple": 1},
                         {"id": 2, "actualMultiple": 2, "displayMultiple": 2})");
    Add("TDPattern", R"({"id": 1, "gridXMin": 1, "gridXMax": 8, "gridYMax": 4},
                        {"id": 2, "gridXMin": 1, "gridXMax": 8, "gridYMax": 4, "isBattle": 1},
                        {"id": 3, "gridXMin": -9, "gridXMax": 99, "gridYMax": 99},
                        {"id": 4, "gridXMin": 1, "gridXMax": 8, "gridYMax": 4},
                        {"id": 5, "gridXMin": 1, "gridXMax": 8, "gridYMax": 4, "createHoney": 1})");
    Add("TDWavesUnit", R"(
        {"id": 1, "armyIds": "10201", "zombiesBornRow": "2", "zombiesTimeSpan": "0"},
        {"id": 2, "armyIds": "10201_10201", "zombiesBornRow": "0_1", "zombiesTimeSpan": "0_500"},
        {"id": 3, "armyIds": "10201_10201_10201_10201_10201", "zombiesBornRow": "0_1_2_3_4",
         "zombiesTimeSpan": "0_0_0_0_0"})");

    Add("TDSkillEffect", R"({"id": 1, "effectType": 2, "skillValue": "1", "critRate": "0.3", "critValue": "0.5"})");
    // All three skills share effect 1. The Stinger uses 1 as its normal skill and 2 as its big
    // one; the walker and both bosses use 3, which reaches one cell.
    Add("TDSkill", R"(
        {"id": 1, "skillid": 1, "skillEntity": "BaseSkill", "effectIDS": "1", "posStr": "100", "targetType": 2,
         "xdis": 9, "targetNum": 1, "cdms": 1000, "actionStartTime": 100, "actionEndTime": 200},
        {"id": 2, "skillid": 2, "skillEntity": "BaseSkill", "effectIDS": "1", "posStr": "100", "targetType": 9,
         "idling": 1, "actionStartTime": 100, "actionEndTime": 1000},
        {"id": 3, "skillid": 3, "skillEntity": "BaseSkill", "effectIDS": "1", "posStr": "100", "targetType": 3,
         "xdis": 1, "targetNum": 1, "cdms": 1000, "actionStartTime": 100, "actionEndTime": 200})");

    // The empty "attribute" in these rows blanks the attack of 100 and the 500 hit points that
    // `AddUnit` would otherwise write.
    AddUnit(Stinger, R"("attribute": "", "setUseSun": 50, "cooling": 5000, "group": 1, "normalskill": "1",
        "powskill": "2")");
    AddUnit(Wall, R"("attribute": "", "subType": 3, "setUseSun": 33, "cooling": 3000, "firstMs": 2000)");
    AddUnit(Trap, R"("attribute": "", "subType": 201, "useCount": 1)");
    AddUnit(Berry, R"("attribute": "", "subType": 203, "useCount": 1)");
    AddUnit(Weed, R"("attribute": "", "subType": 4)");
    AddUnit(1001, R"("heroEntity": "HoneyEntity", "unitType": 4, "subType": 0, "attribute": "5_2")");
    AddUnit(Rock, R"("heroEntity": "ObstacleEntity", "unitType": 2, "subType": 20000, "attribute": "")");
    AddZombie(Walker - 10000, "1_10|3_100|4_1|5_0.5", R"("normalskill": "3")");
    AddZombie(SmallBoss - 10000, "1_10|3_1000|4_1|5_0.1", R"("subType": 10008, "normalskill": "3")");
    AddZombie(BigBoss - 10000, "1_10|3_1000|4_1|5_0.1", R"("subType": 10009, "normalskill": "3")");
    AddZombie(Dummy - 10000, "2_10|3_1000");
    AddZombie(Crawler - 10000, "2_10|3_1000|5_0.1");
    AddBullet(Pellet, "BaseBullet");
}

FieldHost& FieldHost::AddUnit(int id, std::string_view columns) {
    // One text serves both tables, and the hero row points to the attribute row by the shared id,
    // so an override reaches both.
    const std::string row = Row(id,
                                Both(fmt::format(R"("tdHeroAttributeId": {}, "level": 1, "heroEntity": "BasePlant",
        "unitType": 1, "subType": 2, "modelScale": "1", "modelSize": "60|60", "attribute": "1_100|3_500")",
                                                 id),
                                     columns),
                                "");
    Add("TDHero", row);
    Add("TDHeroAttribute", row);
    return *this;
}

FieldHost& FieldHost::AddBullet(int id, std::string_view kind, std::string_view columns) {
    return AddUnit(id, Both(fmt::format(R"("heroEntity": "{}", "unitType": 3, "modelSize": "30|30", "attribute": "5_3",
        "bulletXIdx": 11)",
                                        kind),
                            columns));
}

// The attributes go to the monster's row and the kind's own stay empty, while `columns` reach only
// the kind. Kind 300 becomes monster 10300, the id by which a test creates it.
FieldHost& FieldHost::AddZombie(int id, std::string_view attributes, std::string_view columns) {
    AddUnit(id, Both(R"("heroEntity": "ZombieEntity", "unitType": 2, "subType": 10001, "attribute": "")", columns));
    Add("TDMonster", Row(id + 10000, fmt::format(R"("monsterid": {}, "attribute": "{}")", id, attributes), ""));
    return *this;
}

FieldHost& FieldHost::AddSkill(int id, std::string_view kind, std::string_view skill, std::string_view effect) {
    Add("TDSkill", Row(id,
                       fmt::format(R"("skillid": {0}, "effectIDS": "{0}", "skillEntity": "{1}", "cdms": 60000,
        "posStr": "100", "targetType": 2, "xdis": 10, "targetNum": 1, "hitSelector": 1)",
                                   id, kind),
                       skill));
    // The effect names the Pellet as what it sends out, so a skill added on the sample's ground
    // needs a bullet of that id or an `effect` that names another.
    Add("TDSkillEffect", Row(id, fmt::format(R"("effectType": 2, "hitCount": 1, "derivate": "{}")", Pellet), effect));
    return *this;
}

FieldHost& FieldHost::AddCaster(int id, std::string_view kind, std::string_view skill, std::string_view effect) {
    AddSkill(id, kind, skill, effect);
    return AddUnit(id, fmt::format(R"("normalskill": "{}")", id));
}

FieldHost& FieldHost::Level(int id, std::string_view columns) {
    Add("TDLevelData", fmt::format(R"({{"id": {}, "type": 1, "battleSceneId": 1, "initHoneyCount": 1000,
        "zombiesWaves": "1", "zombiesWavesTimeSpan": "3600000"{}{}}})",
                                   id, columns.empty() ? "" : ", ", columns));
    return *this;
}

FieldHost& FieldHost::BusyLevel(int id) {
    // These members follow the defaults of `Level`, so the type, waves and spans here replace
    // those. Waves 2, 3, 1 and 3 send 2 + 5 + 1 + 5 = 13 walkers.
    return Level(id, R"("type": 5, "scoreType": 1, "condition": "1", "honeyTimeSpan": 3000, "createHoneyCount": 25,
        "zombiesWaves": "2_3_1_3", "zombiesWavesTimeSpan": "1000_6000_4000_9000", "initPlantsOrZombies":
        "1_1_0_101_30_0_300_1_0_0_0|1_1_1_101_30_0_300_1_0_0_0|1_1_4_101_30_0_300_1_0_0_0|1_0_2_105_0_0_20_1_0_4000_1")");
}

std::vector<Hero> FieldHost::AllHeroes() {
    return {{.id = Stinger}, {.id = Wall}, {.id = Trap}, {.id = Berry}, {.id = Weed}};
}

std::optional<std::string> FieldHost::ReadTable(const std::string& path) {
    std::optional<std::string> added = TestHost::ReadTable(path);
    if (!sample) return added;
    std::optional<std::string> text = sample->ReadTable(path);
    // Added rows go in front of the sample's, because the first of two rows with one id holds. An
    // added [{"id": 900}] and a sample [{"id": 1}] give [{"id": 900},{"id": 1}]. A length of 2 is
    // the empty array, which would leave a stray comma.
    if (text && added->size() > 2) text->insert(text->find('[') + 1, added->substr(1, added->size() - 2) + ",");
    return text;
}

void QueueBusyInputs(TestBattle& battle) {
    const int frame = battle.Data().CurLogicFrame;
    if (frame == 1) battle.Place(FieldHost::Stinger, 1, 2);
    if (frame == 10) battle.Place(FieldHost::Wall, 7, 3);
    if (frame == 30) battle.facade.TouchEntity("0");
    // Removes the wall placed at frame 10 in the same cell, so the two inputs must keep their
    // order.
    if (frame == 40) battle.facade.RemovePlant(7, 3);
    if (frame == 50) battle.facade.PlayBigSkill(1, 2, FieldHost::Berry);
    if (frame == 90) battle.Place(FieldHost::Stinger, 8, 3);
    // Honey is collected at frames 49, 99, 149 and so on; what lies on the field then is taken at
    // once.
    if (frame % 50 != 49) return;
    for (const BaseEntity* honey : battle.Units(EntityType::Honey)) battle.facade.GetHoney(std::to_string(honey->Guid));
}

Outcome PlayBusyLevel(TestBattle& battle) {
    battle.Start();
    // The inputs depend on the current frame number, so each round queues them once and then
    // steps; queuing twice without a step would send them twice.
    while (battle.facade.CheckIsWin() == BattleResultType::NOT_OVER && battle.Data().CurLogicFrame < FrameLimit) {
        QueueBusyInputs(battle);
        battle.Step();
    }
    return Outcome::Of(battle.Data());
}

std::ostream& operator<<(std::ostream& out, const Wound& wound) {
    return out << "frame " << wound.frame << ": " << wound.guid << " loses " << wound.harm;
}

void TraceRecorder::LogTrack(uint16_t hashId, std::span<const int64_t> args) {
    PCMode::LogTrack(hashId, args);
    // Both lists grow together, so one index finds a point's id and its arguments. The arguments
    // are copied because a span does not own its data.
    ids.push_back(hashId);
    arguments.emplace_back(args.begin(), args.end());
}

Battlefield::Battlefield(FieldHost::Ground ground) : host(ground) {}

void Battlefield::Begin(int levelId, const std::vector<Hero>& heroes) {
    // The scope refers to the old battle's context, and `emplace` destroys that battle, so the
    // scope has to go first.
    scope.reset();
    battle.emplace(host, levelId, heroes, seed);
    BattleContext& context = battle->facade.GetBattleMgr().Context();
    // Attached before the start, so that the trace points of the start itself are recorded too.
    context.debugLog = &recorder;
    battle->Start();
    scope.emplace(context);
    // The new battle has its own list of commands; an offset kept from the old one could lie
    // beyond its end.
    toldCommands = 0;
}

TestBattle& Battlefield::Battle() {
    if (!battle) Begin();
    return *battle;
}

// Tests the condition before stepping, so it returns 0 when that already holds. It still accepts
// success right after the 1800th step and throws only if the condition fails then.
int Battlefield::StepUntil(const std::function<bool()>& done) {
    int frames = 0;
    for (; !done(); ++frames) {
        if (frames == 1800) throw StateError("What the test waits for never happens");
        Step();
    }
    return frames;
}

int Battlefield::StepUntilGone(int guid) {
    // Waits on the guid and not on a pointer, since a later unit may reuse the object of one that
    // has gone.
    return StepUntil([&] { return !Exists(guid); });
}

BaseEntity& Battlefield::Plant(int id, int column, int row, std::optional<int> hp) {
    BaseEntity& plant = Require(Data().CreateEntity(id, {column, row}, TeamType::Left));
    if (hp) {
        const AttributeTable values = {{AttributeType::Attack, Fix64(20)}, {AttributeType::HP, Fix64(*hp)}};
        plant.Attributes().Init(&values, true);
    }
    return plant;
}

BaseBuff* Battlefield::Give(BaseEntity& unit, int buffId, BuffExtraParam extra) {
    const TDBuff* row = Tables().getBaseDataLO<TDBuff>(buffId);
    return unit.CheckCanAddBuff(row) ? unit.AddBuff(row, -1, extra, -1) : nullptr;
}

BaseEntity* Battlefield::Find(int baseId) {
    for (BaseEntity* unit : Data().Entities) {
        if (unit->BaseId() == baseId) return unit;
    }
    return nullptr;
}

std::vector<Wound> Battlefield::Wounds() {
    std::vector<Wound> wounds;
    for (const ViewCommand& command : Battle().Commands(TDOpCommondConst::FloatHp)) {
        // The command carries the change in hit points, negative for damage, so the sign is
        // turned: -100 becomes a harm of 100.
        wounds.push_back({command.frame, command.Guid(), -command[CmdHashName::hp].AsFloat()});
    }
    return wounds;
}

std::vector<std::pair<int, int>> Battlefield::AddedBuffs() {
    std::vector<std::pair<int, int>> buffs;
    for (const ViewCommand& added : Battle().Commands(TDOpCommondConst::AddBuff)) {
        buffs.emplace_back(added.Guid(), added[CmdHashName::BuffId].AsInt32());
    }
    return buffs;
}

std::vector<int> Battlefield::FramesOf(TDOpCommondConst op, std::optional<int> guid) {
    std::vector<int> frames;
    for (const ViewCommand& command : Battle().Commands(op, guid)) frames.push_back(command.frame);
    return frames;
}

Texts Battlefield::Sent(int guid, TDOpCommondConst op, std::string_view key) {
    Texts values;
    for (const ViewCommand& command : Battle().Commands(op, guid)) values.push_back(command[key].ToString());
    return values;
}

Texts Battlefield::Animations(int guid) {
    Texts names = Sent(guid, TDOpCommondConst::ChangeAnimation, CmdHashName::AnimationName);
    // Merges only neighbouring repeats: idle, idle, attack, idle becomes idle, attack, idle, so a
    // return to an earlier animation still shows.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<ViewCommand> Battlefield::Appearances(int baseId) {
    std::vector<ViewCommand> found = Battle().Commands(TDOpCommondConst::Init);
    std::erase_if(found, [&](const ViewCommand& command) { return command[CmdHashName::BaseId] != Value(baseId); });
    return found;
}

Texts Battlefield::BuffStory(int guid) {
    Texts story;
    for (const ViewCommand& command : std::span(Battle().commands).subspan(toldCommands)) {
        if (command[CmdHashName::Guid] != Value(guid)) continue;
        if (command.op == TDOpCommondConst::AddBuff) story.push_back("+" + command[CmdHashName::BuffId].ToString());
        if (command.op == TDOpCommondConst::RemoveBuff) story.push_back("-" + command[CmdHashName::BuffId].ToString());
        if (command.op == TDOpCommondConst::FloatHp) story.push_back("hp " + command[CmdHashName::hp].ToString());
    }
    // Moves past the commands of every unit, not just this one. After asking about one unit, a
    // question about another covers only what has happened since.
    toldCommands = Battle().commands.size();
    return story;
}

// Works on a copy, so asking does not disturb the battle. It takes the number that would come
// next, then draws from a fresh generator with the same seed until that number appears. After
// three draws the fourth number is the upcoming one, so three others pass first and the answer is
// 3.
int Battlefield::Draws() {
    XRandomUtil current = *Data().Ramdoms;
    const int upcoming = current.Next();
    XRandomUtil fresh;
    fresh.SetSeed(current.CurSeed);
    int draws = 0;
    while (fresh.Next() != upcoming) ++draws;
    return draws;
}

Ids Battlefield::TraceOf(const std::function<void()>& action) {
    // Begins the battle if need be before the lists are cleared; otherwise the trace points of its
    // start would count as the action's. The lists stay filled afterwards, so `ArgumentsOf` can
    // look into the same action.
    Battle();
    recorder.ids.clear();
    recorder.arguments.clear();
    action();
    return recorder.ids;
}

std::vector<std::vector<int64_t>> Battlefield::ArgumentsOf(TraceId id) const {
    std::vector<std::vector<int64_t>> found;
    for (size_t i = 0; i < recorder.ids.size(); ++i) {
        if (recorder.ids[i] == static_cast<int>(id)) found.push_back(recorder.arguments[i]);
    }
    return found;
}

}  // namespace zorva::battle::testing
