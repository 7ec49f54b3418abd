/*
 * Drives a battle through its facade in small host steps and reduces it to an Outcome, so that a
 * live run, a client replay and a verification can be compared with ==. The constructors set up
 * either a live battle or a replay; Step then updates the facade until the logic frame moves on,
 * and Pull takes the view commands after it. Replay uses the same path without keeping commands,
 * while Verify bypasses the facade and runs a TDBattleServerData itself.
 */
#include "tests/battle/support/TestBattle.h"

#include <ostream>

#include "battle/core/HeroAttributeManager.h"
#include "battle/core/TDBattleServerData.h"
#include "battle/core/report/AttributeWriteCmd.h"
#include "battle/core/report/VerifyData.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle::testing {
namespace {

/// Short enough that no host frame runs two logic frames at any speed.
constexpr float HostStep = 1.0f / 60;

HeroAttributeTable AttributesOf(const Value& heroes) {
    HeroAttributeTable table;
    for (const ScriptHero& hero : HeroAttributeManager::ReadScriptTable(*heroes.AsTable())) {
        for (size_t i = 0; i < hero.values.size(); ++i) {
            // Types and values are matched by index, so ReadScriptTable must yield the values in
            // the order of CarriedTypes.
            const int32_t type = AttributeWriteCmd::CarriedTypes[i];
            table[hero.id].Set(type, AttributeWriteCmd::FromOutside(type, hero.values[i]));
        }
    }
    return table;
}

}  // namespace

Value HeroTable(const std::vector<Hero>& heroes) {
    const TablePtr table = MakeTable();
    for (const Hero& hero : heroes) {
        // The inner keys are attribute types as text. A default hero's 30000 under "3" is 300 hit
        // points, as the values are hundredths.
        table->Set(std::to_string(hero.id), MakeTable({{"1", hero.attack},
                                                       {"2", hero.defend},
                                                       {"3", hero.hp},
                                                       {"4", hero.attackInterval},
                                                       {"5", hero.moveSpeed},
                                                       {"99", hero.discount}}));
    }
    return table;
}

Outcome Outcome::Of(const TDBattleData& battle) {
    const VerifyData& record = Require(battle.m_verifyData);
    return {.result = battle.resultFlag,
            .frames = battle.CurLogicFrame,
            .checksum = battle.resultFlag == BattleResultType::NOT_OVER ? 0 : record.verifyList.checksum,
            .killCount = record.killCount,
            .bossBloodLoss = record.bossBloodLoss,
            .persistInTime = record.persistInTime,
            .errorCode = battle.ErrorCode};
}

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << fmt::format("result {}, {} frames, checksum {}, kills {}, boss {}, time {}, error {}", outcome.result,
                              outcome.frames, outcome.checksum, outcome.killCount, outcome.bossBloodLoss.ToString(),
                              outcome.persistInTime.ToString(), outcome.errorCode);
}

TestBattle::TestBattle(TestHost& host, int levelId, const std::vector<Hero>& heroes, int seed, bool isGuide)
    : facade(host.environment), heroes(HeroTable(heroes)) {
    if (!facade.InitLevelData(levelId, false, false, isGuide)) Throw<KeyError>("There is no level {}", levelId);
    // `this->heroes` is the script table; the bare name would be the parameter, a list of Hero.
    facade.SetEmbattleData(this->heroes, seed);
    Pull(-1);
}

TestBattle::TestBattle(TestHost& host, const ByteArray& report, const Value& heroes)
    : facade(host.environment), heroes(heroes) {
    facade.RunReport(MakeBytes(report), heroes, 1, 1, "1.0", false, -1);
    Pull(-1);
}

TestBattle& TestBattle::Start() {
    facade.Start();
    return *this;
}

TestBattle& TestBattle::Step(int frames) {
    // Before the start a call makes one host step whatever `frames` says, since the loop below
    // waits for a logic frame to pass.
    if (!facade.GetBattleMgr().IsStart()) {
        facade.Update(HostStep);
        Pull(-1);
        return *this;
    }
    for (; frames > 0 && facade.CheckIsWin() == BattleResultType::NOT_OVER; --frames) {
        const int frame = Data().CurLogicFrame;
        for (int tries = 0; Data().CurLogicFrame == frame && facade.CheckIsWin() == BattleResultType::NOT_OVER;
             ++tries) {
            // A host step is shorter than a logic frame, so several may pass before the counter
            // moves. After 101 updates without a change this gives up instead of hanging the test.
            if (tries > 100) throw StateError("The battle's clock stands still");
            facade.Update(HostStep);
        }
        // Commands are filed under the frame number from before the step: those sent while it goes
        // from 4 to 5 get 4.
        Pull(frame);
    }
    return *this;
}

Outcome TestBattle::RunToEnd(int frameLimit) {
    if (!facade.GetBattleMgr().IsStart()) Start();
    // The limit counts from the start of the battle, not from this call: after 300 frames a limit
    // of 20000 leaves 19700.
    Step(frameLimit - Data().CurLogicFrame);
    return Outcome::Of(Data());
}

TestBattle& TestBattle::Place(int heroId, int x, int y) {
    facade.CreatePlant(heroId, fmt::format("{}|{}", x, y));
    return *this;
}

ByteArray TestBattle::Report() {
    return *facade.Serialize(1, facade.CheckIsWin() == BattleResultType::VECTORY, 1, 1, "1.0");
}

std::vector<BaseEntity*> TestBattle::Units(int entityType) {
    std::vector<BaseEntity*> units;
    for (BaseEntity* unit : Data().Entities) {
        if (unit->EnitityType == entityType) units.push_back(unit);
    }
    return units;
}

std::vector<ViewCommand> TestBattle::Commands(TDOpCommondConst op, std::optional<int> guid) const {
    std::vector<ViewCommand> found;
    for (const ViewCommand& command : commands) {
        if (command.op == op && (!guid || command[CmdHashName::Guid] == Value(*guid))) found.push_back(command);
    }
    return found;
}

void TestBattle::Pull(int frame) {
    // The fields are copied into the command before ClearTask drops the facade's list. Clearing
    // goes on when commands are not kept, so that the next Pull gets only new ones.
    const ListPtr pulled = facade.GetUpdateData();
    for (size_t i = 0; keepsCommands && i < pulled->size(); ++i) {
        const Table& fields = *(*pulled)[i].AsTable();
        commands.push_back({frame, TDOpCommondConst{fields.Get(CmdHashName::Op).AsInt32()}, fields});
    }
    facade.ClearTask();
}

Outcome Replay(TestHost& host, const ByteArray& report, const Value& heroes, int frameLimit) {
    TestBattle replay(host, report, heroes);
    replay.keepsCommands = false;
    return replay.RunToEnd(frameLimit);
}

Outcome Verify(TestHost& host, const ByteArray& report, const Value& heroes, int frameLimit, ILockStepLog* debugLog) {
    BattleContext context(host.environment);
    context.debugLog = debugLog;
    // The scope has to stand before New and stay until the outcome is read, as battle code runs
    // within it.
    const BattleScope scope(context);
    TDBattleServerData& battle = *New<TDBattleServerData>();
    VerifyData* record = battle.Deserialize(report);
    const TDBattleServerData::Heroes given = heroes.IsAbsent() ? TDBattleServerData::Heroes() : AttributesOf(heroes);
    // The report's own randomSeek is handed back in, so the replay draws the numbers of the
    // recorded battle.
    if (battle.InitReportData(record, given, record->verifyList.randomSeek) != 0) throw KeyError("No such level");
    battle.BeginReplay();
    battle.Replay(frameLimit);
    return Outcome::Of(battle);
}

}  // namespace zorva::battle::testing
