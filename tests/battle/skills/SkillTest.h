#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "battle/skills/casts/BaseSkill.h"
#include "battle/units/base/BaseEntity.h"
#include "tests/battle/support/Meadow.h"

namespace zorva::battle::testing {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

/// A loss of hit points, as the view is told of it.
struct Wound {
    bool operator==(const Wound&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Wound& wound);

    int frame;
    int guid;
    float harm;
};

/// An empty field on which a test sets up rows, then units, and watches what their skills do. Cells are one unit wide,
/// a unit stands in the middle of its cell, and a unit set down before the first frame casts in frame 0.
class SkillTest : public ::testing::Test {
protected:
    /// A zombie with 1000 hit points, a defence of 10 and no skill, which stands still.
    static constexpr int Dummy = 1300;
    /// The same at a tenth of a cell per second.
    static constexpr int Crawler = 1301;
    /// Flies three cells a second: 0.2 per frame. It touches a unit whose middle is nearer than 0.45.
    static constexpr int Pellet = 310;

    SkillTest();

    // Rows. Columns are JSON members, and replace the defaults.
    void AddUnit(int id, std::string_view body, std::string_view hero = "");
    void AddBullet(int id, std::string_view kind, std::string_view body = "");
    /// The monster `id`, of the unit kind `id` - 1000.
    void AddZombie(int id, std::string_view attributes, std::string_view body = "", std::string_view hero = "");
    /// A skill and its effect, both with this id: it hurts the first zombie ahead, once a minute.
    void AddSkill(int id, std::string_view kind, std::string_view skill = "", std::string_view effect = "");
    /// The same, and a plant of this id, with attack 100, whose normal skill it is.
    void AddCaster(int id, std::string_view kind, std::string_view skill = "", std::string_view effect = "");

    /// Starts a battle, in place of any earlier one. No rows can be added after this.
    void Begin(int levelId = 1, const std::vector<Hero>& heroes = {});
    BaseEntity& Plant(int id, int column, int row);
    BaseEntity& Zombie(int id, int column, int row);

    std::vector<Wound> Wounds() const;
    /// Pairs of guid and buff id.
    std::vector<std::pair<int, int>> AddedBuffs() const;
    std::vector<int> FramesOf(TDOpCommondConst op, std::optional<int> guid = {}) const;
    /// The commands that showed units of this kind appear.
    std::vector<ViewCommand> Appearances(int baseId) const;
    /// How many numbers the battle has drawn.
    int Draws();

    Meadow host;
    std::optional<TestBattle> battle;

private:
    std::optional<BattleScope> scope;
};

}  // namespace zorva::battle::testing
