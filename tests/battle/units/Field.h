#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "battle/core/TDDataManager.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TraceId.h"
#include "battle/core/trace/LockStepLog.h"
#include "battle/units/attributes/BaseAttribute.h"
#include "battle/units/buffs/BaseBuff.h"
#include "battle/units/buffs/BuffManager.h"
#include "battle/units/zombies/FSMZombieEntity.h"
#include "tests/battle/support/AutoPlayer.h"

namespace zorva {
void PrintTo(Fix64 number, std::ostream* out);
void PrintTo(FixVector2 vector, std::ostream* out);
}  // namespace zorva

namespace zorva::battle::testing {

/// Ids of the sample's showcase rows.
namespace Plants {
enum : int {
    Shooter = 7001,
    Bee = 7003,
    Scorpion = 7005,
    Mayfly = 7008,
    MorningGlory,
    Mushroom,
    FrostTrap,
    Treehopper,
    ShieldPlant = 7014,
    Shield,
    WallPlant,
    Wall,
    Ant,
    AntQueen,
    Beetle,
    Guard = 7022,
    Strawberry,
    Nut,
    Hornet,
    Puller = 7030,
    Blower,
    Rock = 7040,
    IceBlock,
    Post = 9001,  ///< A plant without skills; only the field has it.
};
}
namespace Zombies {
enum : int {
    Walker = 17100,
    Helmet,
    Balloonist,
    SmallBoss,
    BigBoss,
    Baboon = 17106,
    Witch,
    IceGhost,
    SandRider,
    Timbo,
    Wisp,
    Minion,
    Wanderer = 17120,
    Spitter,
    Parrot,
    Rider,
    GoblinKing,
    Monkey,
    KingKong,
    Alien,
    HoneyThief,
    Summoner,
};
}
namespace Buffs {
enum : int {
    Stun = 7001,
    Poison,
    Burn,
    Freeze,
    Confine = 7006,
    Heal,
    Charm = 7009,
    KnockBack,
    Throw,
    Sandstorm = 7013,
    Hop = 7015,
    Rage = 7020,
    Regrow,
    Swell = 7023,
    Slow,
    DeepSlow,
    Bulk,
    Invincible,
    LockHp,
};
}

inline Fix64 Fix(double number) {
    return Fix64(number);
}

/// The sample tables, with a test's own rows before them: of two rows with one id, the test's holds.
class FieldHost : public SampleHost {
public:
    void Prepend(const std::string& table, const std::string& rows) { ownRows[table] = rows + "," + ownRows[table]; }
    std::optional<std::string> ReadTable(const std::string& path) override;

private:
    std::map<std::string, std::string> ownRows;
};

/// Keeps the ids of the trace points, in order, and their arguments.
class TraceRecorder : public PCMode {
public:
    void LogTrack(uint16_t hashId, std::span<const int64_t> args) override;

    std::vector<int> ids;
    std::vector<std::vector<int64_t>> arguments;
};

/// An empty battlefield on which a test places its units. Cell (c, r) has its centre at (c + 0.5, -r - 0.5), no honey
/// falls, and the battle ends only with a breach. Rows must be added before the first unit.
class Field : public ::testing::Test {
protected:
    Field();

    /// Adds a unit kind. `columns` serve its `TDHero` and its `TDHeroAttribute` row; a zombie's monster id is `id +
    /// 10000`.
    void AddPlant(int id, const std::string& columns);
    void AddZombie(int id, const std::string& columns);

    TestBattle& Battle();
    TDBattleData& Data() { return Battle().Data(); }
    void Step(int frames = 1) { Battle().Step(frames); }
    /// The number of frames after which `done` holds; fails the test when that takes two minutes.
    int StepUntil(const std::function<bool()>& done);
    int StepUntilGone(int guid);

    /// A plant with 20 attack.
    BaseEntity& Plant(int id, int column, int row, int hp = 1000);
    template <class T = ZombieEntity>
    T& Zombie(int id, int column, int row) {
        return Require(CheckedCast<T>(Data().CreateEntity(id, {column, row}, TeamType::Right)));
    }
    /// Gives a buff as a hit does; null when it is refused.
    BaseBuff* Give(BaseEntity& unit, int buffId, BuffExtraParam extra = {});
    void Hurt(BaseEntity& unit, int hp) { unit.UpdateHp(Fix64(-hp), false); }
    /// The first unit of that kind on the field, or null.
    BaseEntity* Find(int baseId);
    bool Exists(int guid) { return Data().GetEntity(guid) != nullptr; }

    /// One field of each command of that kind that the unit has sent.
    std::vector<std::string> Sent(int guid, TDOpCommondConst op, std::string_view key);
    std::vector<std::string> Animations(int guid);
    /// The unit's buff and damage commands since the last call: "+7001" and "-7001" for a buff, "hp -5" for damage.
    std::vector<std::string> BuffStory(int guid);
    /// The trace points that `action` writes.
    std::vector<int> TraceOf(const std::function<void()>& action);
    /// The arguments of every trace point with that id since the battle started or the last `TraceOf`.
    std::vector<std::vector<int64_t>> ArgumentsOf(TraceId id) const;

    FieldHost host;
    int seed = 1;

private:
    void AddUnit(int id, const std::string& defaults, const std::string& columns);

    TraceRecorder recorder;
    std::optional<TestBattle> battle;
    std::optional<BattleScope> scope;
    size_t toldCommands = 0;
};

using Texts = std::vector<std::string>;
using Ids = std::vector<int>;

}  // namespace zorva::battle::testing
