#pragma once

#include "tests/battle/support/TestBattle.h"

namespace zorva::battle::testing {

/// A host with a few plain units and no levels: enough to test the rules of a battle without its special units.
class Meadow : public TestHost {
public:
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
    static constexpr int SmallBoss = 203;
    static constexpr int BigBoss = 204;
    static constexpr int Walker = 9001;

    /// Patterns: honey falls in the last only; all but `Open` plant in columns 1 to 8.
    enum Pattern { Plain = 1, Embattle = 2, Open = 3, Sunny = 5 };

    Meadow();

    /// Adds a level of the plain pattern with 1000 honey, whose one zombie is due after an hour. `columns`, such as
    /// `"time": 60`, replace those. Waves: 1 is one walker in row 2; 2 is two in rows 0 and 1, half a second apart; 3
    /// is one in each row at once.
    Meadow& Level(int id, std::string_view columns = "");

    /// A level with waves, initial and repeating units and falling honey, which `PlayBusyLevel` wins.
    Meadow& BusyLevel(int id);
    static std::vector<Hero> AllHeroes();
};

/// The inputs that a player of the busy level makes before the battle's next frame; they are of all five kinds. Asking
/// again before that frame has run repeats them.
void QueueBusyInputs(TestBattle& battle);
Outcome PlayBusyLevel(TestBattle& battle);

}  // namespace zorva::battle::testing
