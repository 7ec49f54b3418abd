#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>

#include "battle/core/TraceId.h"
#include "battle/core/trace/LockStepLog.h"
#include "battle/units/buffs/BaseBuff.h"
#include "battle/units/zombies/ZombieEntity.h"
#include "tests/battle/support/TestBattle.h"

namespace zorva {
void PrintTo(Fix64 number, std::ostream* out);
void PrintTo(FixVector2 vector, std::ostream* out);
}  // namespace zorva

namespace zorva::battle::testing {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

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

/// A battle host with one of two grounds under the rows that a test adds: the meadow, a few plain units of its own
/// and no levels but `FieldLevel`, or the sample's tables. Of two rows with one id, the first added holds, and an added
/// row holds over the sample's. Give it all rows before the first battle asks for them.
///
/// Cells are one unit wide: cell (c, r) has its centre at (c + 0.5, -r - 0.5). The battle gives guids in the order in
/// which it makes units, from a range for each kind: the first plant has 0, the first zombie 2001, the first honey
/// 500001 and the first bullet 700001. The zombie kind k is the monster k + 10000, and a zombie is made by its monster.
class FieldHost : public TestHost {
public:
    enum class Ground { Meadow, Sample };

    /// A level on which no honey falls and whose one walker is due after an hour or more.
    static constexpr int FieldLevel = 900;
    /// A plant without skills, whose injury shows at half its hit points.
    static constexpr int Post = 9001;

    // The meadow's units.
    /// Costs 50, cools for 5 s, stings along its row and has a big skill.
    static constexpr int Stinger = 101;
    /// Costs 33, cools for 3 s, and for 2 s at first in levels that say so.
    static constexpr int Wall = 102;
    /// Free, with one use.
    static constexpr int Trap = 103;
    /// Holds the one charge of the big skills.
    static constexpr int Berry = 104;
    /// Free, never cools, does nothing.
    static constexpr int Weed = 105;
    static constexpr int Rock = 202;
    static constexpr int Walker = 10201;
    static constexpr int SmallBoss = 10213;
    static constexpr int BigBoss = 10214;
    /// A zombie with 1000 hit points, a defence of 10 and no skill, which stands still.
    static constexpr int Dummy = 10300;
    /// The same at a tenth of a cell per second.
    static constexpr int Crawler = 10301;
    /// Flies three cells a second, 0.2 per frame. It touches a unit whose middle is nearer than 0.45.
    static constexpr int Pellet = 310;

    explicit FieldHost(Ground ground = Ground::Meadow);

    // Rows. `columns` are JSON members that replace the defaults; a unit's serve its `TDHero` and its
    // `TDHeroAttribute` row.

    /// A plant with attack 100 and 500 hit points, 0.6 of a cell wide.
    FieldHost& AddUnit(int id, std::string_view columns = "");
    FieldHost& AddBullet(int id, std::string_view kind, std::string_view columns = "");
    /// The zombie kind `id` and its monster, with these attributes.
    FieldHost& AddZombie(int id, std::string_view attributes, std::string_view columns = "");
    /// A skill and its effect, both with this id: once a minute it sends a `Pellet` at the first zombie ahead.
    FieldHost& AddSkill(int id, std::string_view kind, std::string_view skill = "", std::string_view effect = "");
    /// The same, and a plant of this id whose normal skill it is.
    FieldHost& AddCaster(int id, std::string_view kind, std::string_view skill = "", std::string_view effect = "");

    /// Adds a meadow level of the plain pattern with 1000 honey, whose one walker is due after an hour. `columns`,
    /// such as `"time": 60`, replace those. The meadow's patterns ("type") plant in columns 1 to 8, but for the open
    /// 3; honey falls only in the sunny 5, and the embattle phase is 2's. Waves: 1 is one walker in row 2; 2 is two in
    /// rows 0 and 1, half a second apart; 3 is one in each row at once.
    FieldHost& Level(int id, std::string_view columns = "");
    /// A meadow level with waves, initial and repeating units and falling honey, which `PlayBusyLevel` wins.
    FieldHost& BusyLevel(int id);
    /// The meadow's cards.
    static std::vector<Hero> AllHeroes();

    std::optional<std::string> ReadTable(const std::string& path) override;

private:
    /// The sample's files, when they are the ground.
    std::unique_ptr<TestHost> sample;
};

/// The inputs that a player of the busy level makes before the battle's next frame; they are of all five kinds. Asking
/// again before that frame has run repeats them.
void QueueBusyInputs(TestBattle& battle);
Outcome PlayBusyLevel(TestBattle& battle);

/// A loss of hit points, as the view is told of it.
struct Wound {
    bool operator==(const Wound&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Wound& wound);

    int frame;
    int guid;
    float harm;
};

/// Keeps the ids of the trace points, in order, and their arguments.
class TraceRecorder : public PCMode {
public:
    void LogTrack(uint16_t hashId, std::span<const int64_t> args) override;

    std::vector<int> ids;
    std::vector<std::vector<int64_t>> arguments;
};

using Texts = std::vector<std::string>;
using Ids = std::vector<int>;

/// An empty battlefield on which a test sets down units and watches what they do. The battle is of `FieldLevel` unless
/// the test begins another; a unit set down before the first frame acts in frame 0.
///
///     host.AddCaster(400, "BaseSkill");
///     Plant(400, 1, 2), Zombie(Dummy, 5, 2), Step(30);
///     EXPECT_THAT(Wounds(), ElementsAre(Wound{2, 2001, 100}));
class Battlefield : public ::testing::Test {
protected:
    static constexpr int Dummy = FieldHost::Dummy;
    static constexpr int Crawler = FieldHost::Crawler;
    static constexpr int Pellet = FieldHost::Pellet;

    explicit Battlefield(FieldHost::Ground ground = FieldHost::Ground::Meadow);

    /// Starts a battle, in place of any earlier one. No rows can be added after the first.
    void Begin(int levelId = FieldHost::FieldLevel, const std::vector<Hero>& heroes = {{.id = FieldHost::Post}});
    /// The battle, begun if it was not.
    TestBattle& Battle();
    TDBattleData& Data() { return Battle().Data(); }
    void Step(int frames = 1) { Battle().Step(frames); }
    /// The number of frames after which `done` holds; fails the test when that takes two minutes.
    int StepUntil(const std::function<bool()>& done);
    int StepUntilGone(int guid);

    /// A plant with its row's attributes, or with 20 attack and `hp` hit points in place of them.
    BaseEntity& Plant(int id, int column, int row, std::optional<int> hp = {});
    /// A zombie of that monster.
    template <class T = ZombieEntity>
    T& Zombie(int monsterId, int column, int row) {
        return Require(CheckedCast<T>(Data().CreateEntity(monsterId, {column, row}, TeamType::Right)));
    }
    /// Gives a buff as a hit does; null when it is refused.
    BaseBuff* Give(BaseEntity& unit, int buffId, BuffExtraParam extra = {});
    void Hurt(BaseEntity& unit, int hp) { unit.UpdateHp(Fix64(-hp), false); }
    /// The first unit of that kind on the field, or null.
    BaseEntity* Find(int baseId);
    bool Exists(int guid) { return Data().GetEntity(guid) != nullptr; }

    std::vector<Wound> Wounds();
    /// Pairs of guid and buff id.
    std::vector<std::pair<int, int>> AddedBuffs();
    std::vector<int> FramesOf(TDOpCommondConst op, std::optional<int> guid = {});
    /// One field of each command of that kind that the unit has sent.
    Texts Sent(int guid, TDOpCommondConst op, std::string_view key);
    Texts Animations(int guid);
    /// The commands that showed units of this kind appear.
    std::vector<ViewCommand> Appearances(int baseId);
    /// The unit's buff and damage commands since the last call: "+7001" and "-7001" for a buff, "hp -5" for damage.
    Texts BuffStory(int guid);
    /// How many numbers the battle has drawn.
    int Draws();
    /// The trace points that `action` writes.
    Ids TraceOf(const std::function<void()>& action);
    /// The arguments of every trace point with that id since the battle began or the last `TraceOf`.
    std::vector<std::vector<int64_t>> ArgumentsOf(TraceId id) const;

    FieldHost host;
    /// The seed of the battles begun after it is set.
    int seed = 1;

private:
    TraceRecorder recorder;
    std::optional<TestBattle> battle;
    std::optional<BattleScope> scope;
    size_t toldCommands = 0;
};

/// The same on the sample's tables.
class SampleField : public Battlefield {
protected:
    SampleField() : Battlefield(FieldHost::Ground::Sample) {}
};

}  // namespace zorva::battle::testing
