#pragma once

#include <functional>
#include <random>

#include "tests/battle/support/TestBattle.h"

namespace zorva::battle::testing {

/// A host that reads the sample's tables.
class SampleHost : public TestHost {
public:
    static constexpr int HeavyLevel = 90;

    SampleHost();

    /// In file order.
    std::vector<int> LevelIds();
    /// The cards that a level offers in its "emBattleUnit" column, with the default attributes.
    std::vector<Hero> CardsOf(int levelId);
};

/// Plays a live battle through the facade as a middling player would: it collects, places, casts, touches and now and
/// then removes. Its choices depend on its seed alone. It keeps clear of the inputs that replay differently: it
/// removes nothing before the start and gives no input in the first frame.
class AutoPlayer {
public:
    AutoPlayer(TestBattle& battle, const std::vector<Hero>& cards, int seed);

    /// Plays the embattle phase, if there is one, and then the battle to its end.
    Outcome Play();

    /// Called after every frame.
    std::function<void()> onFrame;

private:
    struct Card {
        int id;
        int subType;
        int cost;
    };

    void Act();
    void CollectHoney();
    void Place();
    const Card& ChooseCard();
    int WeakestRow();
    int Below(size_t bound) { return static_cast<int>(random() % bound); }
    bool OneIn(int times) { return Below(times) == 0; }

    TestBattle& battle;
    std::vector<Card> cards;
    const Card* wanted = nullptr;  ///< The card it is saving for.
    std::mt19937 random;
};

/// A battle that the auto-player has played.
struct PlayedBattle {
    Outcome outcome;
    ByteArray report;
    Value heroes;
};

/// Plays a sample level with its own cards; the seed serves both the battle and the player.
PlayedBattle AutoPlay(SampleHost& host, int levelId, int seed);

}  // namespace zorva::battle::testing
