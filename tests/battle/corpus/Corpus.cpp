/*
 * Turns a seed into a battle, plays it to a record and replays that record to find differences.
 * The seed yields a plan of level, heroes and battle seed, and a second stream of draws drives the
 * player. Outcome, score and report are then written as one line of text. The checks rebuild the
 * plan from the seed, as the line holds no heroes, so a change in the number or order of draws
 * gives old records other battles.
 */
#include "tests/battle/corpus/Corpus.h"

#include <charconv>
#include <random>

#include "base/Numbers.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/report/VerifyData.h"
#include "battle/core/trace/LockStepLog.h"
#include "battle/skills/records/UnitRows.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle::testing {
namespace {

/// Every choice comes from the raw output of one generator, whose sequence the standard fixes; its distributions are
/// not alike in every standard library. Each draw is a statement of its own, as the order of a call's arguments is not
/// fixed either.
class Draws {
public:
    // The cast also takes negative seeds, such as the player's ~seed: ~1 is -2 and becomes
    // 4294967294.
    explicit Draws(int seed) : random(static_cast<uint32_t>(seed)) {}

    // The bound must not be zero, so callers rule out empty lists before they draw an index.
    int Below(size_t bound) { return static_cast<int>(random() % bound); }
    bool OneIn(int times) { return Below(static_cast<size_t>(times)) == 0; }
    // Both ends are included: Between(70, 130) adds 0 to 60 to 70.
    int Between(int low, int high) { return low + Below(static_cast<size_t>(high - low + 1)); }
    int Any() { return static_cast<int>(random()); }

private:
    std::mt19937 random;
};

// A seed picks its level by index, so the number and order of these ids are part of what a seed
// means.
std::vector<int> CorpusLevels(SampleHost& host) {
    std::vector<int> levels = host.LevelIds();
    std::erase(levels, SampleHost::HeavyLevel);  // Its many waves would take most of a corpus's time.
    return levels;
}

/// Attributes in hundredths that are seldom whole hundreds, so that the report's rounding of them is exercised.
Hero RandomHero(int id, Draws& draws) {
    Hero hero{.id = id};
    hero.attack = draws.Between(1000, 4000);
    hero.defend = draws.Between(0, 600);
    hero.hp = draws.Between(15000, 45000);
    hero.attackInterval = draws.Between(70, 130);
    hero.moveSpeed = draws.Between(70, 130);
    // The discount takes one draw or two, so a hero uses six or seven in all and shifts whatever
    // is drawn after it.
    hero.discount = draws.OneIn(4) ? draws.Between(1, 30) : 0;
    return hero;
}

/// Plays through the facade as an impatient player would: it places what it can afford, mostly on free cells, now and
/// then anywhere; collects honey, casts big skills, touches units, removes plants and switches speed at random frames.
class CorpusPlayer {
public:
    // Keeps references to the battle and the draws, which must outlive the player. The unit rows
    // are looked up inside the battle's scope, and cards of the Strawberry subtype are never
    // placed.
    CorpusPlayer(TestBattle& battle, const std::vector<Hero>& heroes, Draws& draws) : battle(battle), draws(draws) {
        const auto scope = battle.Scope();
        for (const Hero& hero : heroes) {
            const TDHeroAttribute& body = Require(UnitRows::Find(hero.id).body);
            if (body.subType != EntitySubType::Strawberry) cards.push_back({hero.id, body.setUseSun});
        }
    }

    Outcome Play() {
        constexpr int embattlePlacements = 8;
        // Before the start the player gets up to eight attempts at placing, with a step after
        // each; the pattern is tested again before every attempt.
        for (int i = 0; battle.Data().embattledWaitPattern == 1 && i < embattlePlacements; ++i) {
            Place(false);
            battle.Step();
        }
        battle.Start();
        // The result is tested before each step, so the player still acts once after the step that
        // decides the battle. At FrameLimit the loop gives up and the outcome is taken as it
        // stands.
        for (int frame = 1; frame <= FrameLimit && battle.facade.CheckIsWin() == BattleResultType::NOT_OVER; ++frame) {
            battle.Step();
            Act();
        }
        return Outcome::Of(battle.Data());
    }

private:
    struct Card {
        int id;
        int cost;
    };

    // The conditions decide how many draws a frame uses: an empty plant list, for example, skips
    // its draw altogether. Reordering the tests or the operands of && would change every later
    // choice.
    void Act() {
        for (const BaseEntity* honey : battle.Units(EntityType::Honey)) {
            if (draws.OneIn(6)) battle.facade.GetHoney(std::to_string(honey->Guid));
        }
        if (draws.OneIn(3)) {
            const bool anywhere = draws.OneIn(15);
            Place(anywhere);
        }
        if (draws.OneIn(250)) battle.facade.SwitchSpeed(draws.Below(3));

        const std::vector<BaseEntity*> plants = battle.Units(EntityType::Plant);
        if (!plants.empty() && draws.OneIn(50)) {
            const BaseEntity& plant = *plants[draws.Below(plants.size())];
            battle.facade.PlayBigSkill(plant.X, plant.Y, plant.m_baseId);
        }
        if (!plants.empty() && draws.OneIn(400)) {
            const BaseEntity& plant = *plants[draws.Below(plants.size())];
            battle.facade.RemovePlant(plant.X, plant.Y);
        }
        const auto& units = battle.Data().Entities;
        if (units.size() > 0 && draws.OneIn(30)) {
            // Picks a unit by counting down: a draw of 2 passes two units and touches the third.
            // After that the count is negative and matches no other.
            int which = draws.Below(units.size());
            for (const BaseEntity* unit : units) {
                if (which-- == 0) battle.facade.TouchEntity(std::to_string(unit->Guid));
            }
        }
    }

    // Draws a card first and gives up if the honey does not cover its cost; the cell is drawn only
    // after that.
    void Place(bool anywhere) {
        if (cards.empty()) return;
        const Card& card = cards[draws.Below(cards.size())];
        if (battle.facade.GetHoneyNum() < card.cost) return;
        // Cells are numbered row by row, so the number GRID_COL_CNT + 2 means x 2, y 1.
        const int first = draws.Below(TDCommonDef::GRID_COL_CNT * TDCommonDef::GRID_ROW_CNT);
        if (anywhere) {
            battle.Place(card.id, first % TDCommonDef::GRID_COL_CNT, first / TDCommonDef::GRID_COL_CNT);
            return;
        }
        // Tries each cell once from the drawn one on, wrapping at the end of the grid, and uses no
        // further draws. If no cell will take a plant, nothing is placed.
        for (int i = 0; i < TDCommonDef::GRID_COL_CNT * TDCommonDef::GRID_ROW_CNT; ++i) {
            const int cell = (first + i) % (TDCommonDef::GRID_COL_CNT * TDCommonDef::GRID_ROW_CNT);
            const int x = cell % TDCommonDef::GRID_COL_CNT;
            const int y = cell / TDCommonDef::GRID_COL_CNT;
            if (!battle.Data().Grids->CheckCanPlantForAIPlayer(FixVector2(x, y))) continue;
            battle.Place(card.id, x, y);
            return;
        }
    }

    TestBattle& battle;
    Draws& draws;
    std::vector<Card> cards;
};

std::string ScoreText(const TDBattleData& battle) {
    const VerifyData& record = Require(battle.m_verifyData);
    switch (record.scoreType) {
        case 1: return fmt::format("1#{}", record.killCount);
        // The shift drops the low 32 bits of the raw value: 15032385536, which is 3.5 times 2^32,
        // prints as 3.
        case 2: return fmt::format("2#{}", record.bossBloodLoss.RawValue() >> 32);
        case 3: return fmt::format("3#{}", record.persistInTime.RawValue() >> 32);
        default: return "";
    }
}

std::string Hex(ByteSpan bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    // Padding to two digits keeps the bytes apart: 10 becomes "0a", and FromHex reads fixed pairs.
    for (const uint8_t byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

ByteArray FromHex(std::string_view text) {
    if (text.size() % 2 != 0) throw FormatError("A report of an odd number of digits");
    ByteArray bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        uint8_t byte = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
        // Testing the end catches a pair such as "1g", where from_chars reads the 1 and stops
        // without an error.
        if (error != std::errc() || end != text.data() + i + 2) throw FormatError("A report with a non-hex digit");
        bytes.push_back(byte);
    }
    return bytes;
}

/// Keeps the checksum at the entry of every frame.
class FrameLog : public PCMode {
public:
    void EnterTrackFrame(int32_t frame) override { checksums.emplace_back(frame, GetCheckSum()); }

    // In order of entry. If two builds first trace differently in frame 40, their lists first
    // differ at the entry of frame 41.
    std::vector<std::pair<int, int64_t>> checksums;
};

}  // namespace

CorpusPlan CorpusPlan::Of(SampleHost& host, int seed) {
    Draws draws(seed);
    const std::vector<int> levels = CorpusLevels(host);
    CorpusPlan plan;
    plan.level = levels[draws.Below(levels.size())];
    for (const Hero& card : host.CardsOf(plan.level)) {
        const Hero hero = RandomHero(card.id, draws);
        plan.heroes.push_back(hero);
    }
    // Drawn last, so it depends on the number of cards and on the draws each hero used.
    plan.battleSeed = draws.Any();
    return plan;
}

CorpusBattle CorpusBattle::Play(SampleHost& host, int seed) {
    const CorpusPlan plan = CorpusPlan::Of(host, seed);
    // A stream apart from the plan's, so that CorpusPlan::Of can be repeated alone. For seeds from
    // 0 up, ~seed is negative and never equals the seed of another plan.
    Draws draws(~seed);
    TestBattle battle(host, plan.level, plan.heroes, plan.battleSeed);
    battle.keepsCommands = false;
    CorpusBattle played{.seed = seed, .level = plan.level};
    played.outcome = CorpusPlayer(battle, plan.heroes, draws).Play();
    // Score and report are read from the live battle, so both come before Destroy.
    played.score = ScoreText(battle.Data());
    played.report = battle.Report();
    // The speed is the environment's, and a battle that is not destroyed would leave it to the next.
    battle.facade.Destroy();
    return played;
}

std::string CorpusBattle::ToLine() const {
    // Fixed-point values are written raw and come back exactly. Spaces separate the fields, so an
    // empty score needs the "-" to hold its place.
    return fmt::format("{} {} {} {} {} {} {} {} {} {} {}", seed, level, outcome.result, outcome.frames,
                       outcome.checksum, outcome.killCount, outcome.bossBloodLoss.RawValue(),
                       outcome.persistInTime.RawValue(), outcome.errorCode, score.empty() ? "-" : score, Hex(report));
}

CorpusBattle CorpusBattle::FromLine(std::string_view line) {
    const std::vector<std::string> fields = Split(line, ' ');
    // The indexing below relies on this count.
    if (fields.size() != 11) Throw<FormatError>("A corpus line has 11 fields, not {}", fields.size());
    CorpusBattle battle{.seed = ParseInt32(fields[0]), .level = ParseInt32(fields[1])};
    battle.outcome = {.result = ParseInt32(fields[2]),
                      .frames = ParseInt32(fields[3]),
                      .checksum = ParseInt64(fields[4]),
                      .killCount = ParseInt32(fields[5]),
                      .bossBloodLoss = Fix64::FromRaw(ParseInt64(fields[6])),
                      .persistInTime = Fix64::FromRaw(ParseInt64(fields[7])),
                      .errorCode = ParseInt32(fields[8])};
    battle.score = fields[9] == "-" ? "" : fields[9];
    battle.report = FromHex(fields[10]);
    return battle;
}

std::optional<std::string> CheckVerified(SampleHost& host, const CorpusBattle& battle) {
    const CorpusPlan plan = CorpusPlan::Of(host, battle.seed);
    // Only the outcome is compared here; the score and the report bytes are left to
    // CheckPlayedAgain.
    const Outcome verified = Verify(host, battle.report, HeroTable(plan.heroes));
    if (verified == battle.outcome) return std::nullopt;
    return fmt::format("verified as {}", ToText(verified));
}

std::optional<std::string> CheckPlayedAgain(SampleHost& host, const CorpusBattle& battle) {
    const CorpusBattle again = CorpusBattle::Play(host, battle.seed);
    // The outcome comes first because its message shows the values, while a difference in bytes is
    // merely stated.
    if (again.outcome != battle.outcome) return fmt::format("played again as {}", ToText(again.outcome));
    if (again.score != battle.score) return fmt::format("played again with the score {}", again.score);
    if (again.report != battle.report) return "played again into other report bytes";
    return std::nullopt;
}

std::vector<std::pair<int, int64_t>> FrameChecksums(SampleHost& host, const CorpusBattle& battle) {
    FrameLog log;
    const CorpusPlan plan = CorpusPlan::Of(host, battle.seed);
    Verify(host, battle.report, HeroTable(plan.heroes), FrameLimit, &log);
    // A member of a local is not moved implicitly; without std::move the list would be copied.
    return std::move(log.checksums);
}

}  // namespace zorva::battle::testing
