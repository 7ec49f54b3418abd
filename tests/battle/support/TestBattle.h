#pragma once

#include <iosfwd>
#include <vector>

#include "battle/core/BattleRefMainManager.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/ViewCommandNames.h"
#include "tests/battle/support/TestHost.h"

namespace zorva::battle::testing {

/// A hero that the player brings. The values are in hundredths, as the scripts give them, but for the discount.
struct Hero {
    int id = 0;
    int attack = 2000;
    int defend = 0;
    int hp = 30000;
    int attackInterval = 100;
    int moveSpeed = 100;
    int discount = 0;
};

/// The scripts' table of these heroes.
Value HeroTable(const std::vector<Hero>& heroes);

/// What must be equal between a live battle, its replay and its verification.
struct Outcome {
    static Outcome Of(const TDBattleData& battle);
    bool operator==(const Outcome&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome);

    /// -1 for a battle that did not end, 0 won, 1 lost.
    int result = -1;
    int frames = 0;
    /// 0 for a battle that did not end.
    int64_t checksum = 0;
    int killCount = 0;
    Fix64 bossBloodLoss;
    Fix64 persistInTime;
    int errorCode = 0;
};

/// One view command, and the logic frame that sent it; -1 for one sent before the start.
struct ViewCommand {
    const Value& operator[](std::string_view key) const { return fields.Get(key); }
    int Guid() const { return (*this)[CmdHashName::Guid].AsInt32(); }

    int frame = 0;
    TDOpCommondConst op{};
    Table fields;
};

/// More frames than any test's battle takes.
inline constexpr int FrameLimit = 20000;

/// A battle driven through the facade, one logic frame at a time, that keeps its view commands.
///
///     TestBattle battle(host, 1, {{.id = 101}});
///     battle.Start().Step(5).Place(101, 2, 3);
///     EXPECT_EQ(battle.RunToEnd(), Verify(host, battle.Report(), battle.heroes));
class TestBattle {
public:
    /// Sets up a live battle; throws for an unknown level.
    TestBattle(TestHost& host, int levelId, const std::vector<Hero>& heroes = {}, int seed = 1, bool isGuide = false);
    /// Sets up the client's replay of a report.
    TestBattle(TestHost& host, const ByteArray& report, const Value& heroes);

    TestBattle& Start();
    /// Runs that many logic frames, or fewer if the battle ends. Before the start it runs the embattle phase's inputs.
    TestBattle& Step(int frames = 1);
    Outcome RunToEnd(int frameLimit = FrameLimit);
    /// Queues a placement for the next frame.
    TestBattle& Place(int heroId, int x, int y);

    /// The report, with the result that the battle has and the versions 1, 1 and "1.0".
    ByteArray Report();
    TDBattleData& Data() { return Require(facade.GetBattleMgr().tDBattleData); }
    /// Hold one while calling battle code directly: `const auto scope = battle.Scope();`.
    BattleScope Scope() { return BattleScope(facade.GetBattleMgr().Context()); }
    /// The units of an `EntityType`, in guid order.
    std::vector<BaseEntity*> Units(int entityType);
    /// The commands so far with this op code, of one unit or of all.
    std::vector<ViewCommand> Commands(TDOpCommondConst op, std::optional<int> guid = {}) const;

    BattleRefMainManager facade;
    const Value heroes;
    /// Every command so far, unless `keepsCommands` is cleared.
    std::vector<ViewCommand> commands;
    bool keepsCommands = true;

private:
    void Pull(int frame);
};

/// Replays a report as the client does.
Outcome Replay(TestHost& host, const ByteArray& report, const Value& heroes, int frameLimit = FrameLimit);

/// Replays a report as the verifier does: set up as a live battle, without clock or view, until the first error code.
/// Without `heroes` it takes the attributes in the report. Any thread may call it; it throws what the battle throws.
Outcome Verify(TestHost& host, const ByteArray& report, const Value& heroes = {}, int frameLimit = FrameLimit,
               ILockStepLog* debugLog = nullptr);

}  // namespace zorva::battle::testing
