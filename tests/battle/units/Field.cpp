/*
 * Builds a nearly empty battle for unit tests and turns what it sends into lists that are easy to
 * compare. Tests first add table rows to the host; the first use of Battle then reads the tables,
 * starts the battle and keeps it for the rest of the test. Stepping, placing units and giving
 * buffs go through that one battle. Its view commands and the recorder's trace points supply the
 * results.
 */
#include "tests/battle/units/Field.h"

// GoogleTest finds this by the namespace of the argument's type, and a failed expectation then
// shows the number instead of its bytes.
void zorva::PrintTo(Fix64 number, std::ostream* out) {
    *out << number.ToString();
}

void zorva::PrintTo(FixVector2 vector, std::ostream* out) {
    *out << vector.ToString();
}

namespace zorva::battle::testing {
namespace {

// Has to match the id of the level row that the constructor adds.
constexpr int FieldLevel = 900;

}  // namespace

std::optional<std::string> FieldHost::ReadTable(const std::string& path) {
    std::string text = TestHost::ReadTable(path).value();
    for (const auto& [table, rows] : ownRows) {
        // The slash keeps a table from matching a longer name with the same ending. The rows
        // already end in a comma, so they fit right behind the bracket: "[" + "{a}," + "{b}]".
        if (path.ends_with("/" + table + "_json.json")) text.insert(text.find('[') + 1, rows);
    }
    return text;
}

// Both lists grow together, so one index finds a trace point's id and its arguments. The arguments
// are copied because a span does not own them.
void TraceRecorder::LogTrack(uint16_t hashId, std::span<const int64_t> args) {
    PCMode::LogTrack(hashId, args);
    ids.push_back(hashId);
    arguments.emplace_back(args.begin(), args.end());
}

Field::Field() {
    host.Prepend("TDLevelData", R"({"id": 900, "type": 3, "battleSceneId": 1, "condition": "1", "zombiesWaves": "900",
                                    "zombiesWavesTimeSpan": "9000000"})");
    host.Prepend("TDWavesUnit", R"({"id": 900, "armyIds": "17100", "zombiesBornRow": "0", "zombiesTimeSpan": "0"})");
    AddPlant(Plants::Post, R"("injuredValue": "0.5")");
}

// One text serves both tables. Neither `defaults` nor `columns` may be empty, or a stray comma
// would break the row.
void Field::AddUnit(int id, const std::string& defaults, const std::string& columns) {
    const std::string row =
        fmt::format(R"({{"id": {0}, "tdHeroAttributeId": {0}, "modelScale": "1", "modelSize": "50|50", {1}, {2}}})", id,
                    defaults, columns);
    host.Prepend("TDHero", row);
    host.Prepend("TDHeroAttribute", row);
}

void Field::AddPlant(int id, const std::string& columns) {
    AddUnit(id, R"("heroEntity": "BasePlant", "unitType": 1, "subType": 2)", columns);
}

void Field::AddZombie(int id, const std::string& columns) {
    AddUnit(id, R"("heroEntity": "ZombieEntity", "unitType": 2, "subType": 10001, "normalskill": "7100")", columns);
    host.Prepend("TDMonster",
                 fmt::format(R"({{"id": {}, "monsterid": {}, "attribute": "1_20|3_200|5_1"}})", id + 10000, id));
}

// Created on first use: a seed or row set after that no longer reaches the battle.
TestBattle& Field::Battle() {
    if (!battle) {
        battle.emplace(host, FieldLevel, std::vector<Hero>{{.id = Plants::Post}}, seed);
        BattleContext& context = battle->facade.GetBattleMgr().Context();
        // Attached before Start, so that the trace points of the start are recorded as well.
        context.debugLog = &recorder;
        battle->Start();
        scope.emplace(context);
    }
    return *battle;
}

int Field::StepUntil(const std::function<bool()>& done) {
    int frames = 0;
    for (; !done(); ++frames) {
        // 1800 frames are two minutes. The condition is tested before each step, so one that
        // already holds gives 0, and one that comes true with the 1800th step still counts.
        if (frames == 1800) throw StateError("What the test waits for never happens");
        Step();
    }
    return frames;
}

int Field::StepUntilGone(int guid) {
    return StepUntil([&] { return !Exists(guid); });
}

BaseEntity& Field::Plant(int id, int column, int row, int hp) {
    BaseEntity& plant = Require(Data().CreateEntity(id, {column, row}, TeamType::Left));
    const AttributeTable values = {{AttributeType::Attack, Fix64(20)}, {AttributeType::HP, Fix64(hp)}};
    // Set after creation, so that attack and hp do not depend on the rows of the plant.
    plant.Attributes().Init(&values, true);
    return plant;
}

BaseBuff* Field::Give(BaseEntity& unit, int buffId, BuffExtraParam extra) {
    const TDBuff* row = Tables().getBaseDataLO<TDBuff>(buffId);
    return unit.CheckCanAddBuff(row) ? unit.AddBuff(row, -1, extra, -1) : nullptr;
}

BaseEntity* Field::Find(int baseId) {
    for (BaseEntity* unit : Data().Entities) {
        if (unit->BaseId() == baseId) return unit;
    }
    return nullptr;
}

Texts Field::Sent(int guid, TDOpCommondConst op, std::string_view key) {
    Texts values;
    for (const ViewCommand& command : Battle().Commands(op, guid)) values.push_back(command[key].ToString());
    return values;
}

// Folds neighbouring repeats only: stand, stand, attack, stand becomes stand, attack, stand.
Texts Field::Animations(int guid) {
    Texts names = Sent(guid, TDOpCommondConst::ChangeAnimation, CmdHashName::AnimationName);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

Texts Field::BuffStory(int guid) {
    Texts story;
    for (const ViewCommand& command : std::span(Battle().commands).subspan(toldCommands)) {
        if (command[CmdHashName::Guid] != Value(guid)) continue;
        if (command.op == TDOpCommondConst::AddBuff) story.push_back("+" + command[CmdHashName::BuffId].ToString());
        if (command.op == TDOpCommondConst::RemoveBuff) story.push_back("-" + command[CmdHashName::BuffId].ToString());
        if (command.op == TDOpCommondConst::FloatHp) story.push_back("hp " + command[CmdHashName::hp].ToString());
    }
    // The mark moves past the commands of all units, not just this one. A later call for another
    // unit will not see what that unit sent before this point.
    toldCommands = Battle().commands.size();
    return story;
}

Ids Field::TraceOf(const std::function<void()>& action) {
    // Starts the battle first if need be, since its own trace points would otherwise count as the
    // action's.
    Battle();
    recorder.ids.clear();
    recorder.arguments.clear();
    action();
    return recorder.ids;
}

std::vector<std::vector<int64_t>> Field::ArgumentsOf(TraceId id) const {
    std::vector<std::vector<int64_t>> found;
    for (size_t i = 0; i < recorder.ids.size(); ++i) {
        if (recorder.ids[i] == static_cast<int>(id)) found.push_back(recorder.arguments[i]);
    }
    return found;
}

}  // namespace zorva::battle::testing
