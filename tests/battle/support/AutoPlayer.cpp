/*
 * Plays levels of the sample without a person. A level's own column supplies the cards, and the
 * player then alternates between stepping the battle and sending inputs through the facade until
 * the battle is decided or the frame limit is reached. Its choices draw on one seeded generator,
 * so adding, dropping or reordering a draw changes what a given seed plays from there on.
 */
#include "tests/battle/support/AutoPlayer.h"

#include <algorithm>
#include <array>

#include "base/Numbers.h"
#include "battle/core/TDGridManager.h"
#include "battle/skills/records/UnitRows.h"
#include "battle/units/base/BaseEntity.h"
#include "tests/support/Folders.h"

namespace zorva::battle::testing {

SampleHost::SampleHost() {
    ReadFrom(zorva::testing::SourcePath("sample/content/Assets/ResourcesData"));
}

std::vector<int> SampleHost::LevelIds() {
    std::vector<int> ids;
    for (const auto& level : Require(environment.tables.getBaseDataMap<TDLevelData>()).Rows()) ids.push_back(level->id);
    return ids;
}

std::vector<Hero> SampleHost::CardsOf(int levelId) {
    std::vector<Hero> cards;
    const TDLevelData& level = Require(environment.tables.getBaseDataLONoLog<TDLevelData>(levelId));
    for (const std::string& id : Split(level.emBattleUnit, '|')) {
        if (!id.empty()) cards.push_back({.id = ParseInt32(id)});
    }
    return cards;
}

AutoPlayer::AutoPlayer(TestBattle& battle, const std::vector<Hero>& heroes, int seed) : battle(battle), random(seed) {
    const auto scope = battle.Scope();
    for (const Hero& hero : heroes) {
        const TDHeroAttribute& body = Require(UnitRows::Find(hero.id).body);
        // Strawberries are left out, so the player never tries to place one. The list does not
        // change after this loop, which keeps the pointer in `wanted` valid.
        if (body.subType != EntitySubType::Strawberry) cards.push_back({hero.id, body.subType, body.setUseSun});
    }
}

Outcome AutoPlayer::Play() {
    constexpr int embattlePlacements = 10;
    constexpr int framesBetweenActs = 5;
    // Up to ten attempts at placing, one per frame, ending early if the wait pattern changes.
    for (int i = 0; battle.Data().embattledWaitPattern == 1 && i < embattlePlacements; ++i) {
        Place();
        battle.Step();
    }
    battle.Start();
    // Counting from 1 puts the first act after frame 5, then after 10, 15 and so on. `onFrame`
    // runs before the act, so it sees the frame without the new inputs.
    for (int frame = 1; frame <= FrameLimit && battle.facade.CheckIsWin() == BattleResultType::NOT_OVER; ++frame) {
        battle.Step();
        if (onFrame) onFrame();
        if (frame % framesBetweenActs == 0) Act();
    }
    return Outcome::Of(battle.Data());
}

void AutoPlayer::Act() {
    CollectHoney();
    Place();

    const std::vector<BaseEntity*> plants = battle.Units(EntityType::Plant);
    // Without plants there is nothing to pick, and `Below(0)` would divide by zero.
    if (plants.empty()) return;
    const BaseEntity& plant = *plants[Below(plants.size())];
    const bool isRich = battle.facade.GetHoneyNum() > 1000;
    // The chances are nested: a rich player casts in 1/2 of the acts, removes in 1/2 * 1/4 = 1/8
    // and touches in 3/8 * 1/2 = 3/16. Exactly 1000 honey is not yet rich.
    if (OneIn(isRich ? 2 : 40)) {
        battle.facade.PlayBigSkill(plant.X, plant.Y, plant.m_baseId);
    } else if (OneIn(isRich ? 4 : 300)) {
        battle.facade.RemovePlant(plant.X, plant.Y);
    } else if (OneIn(2)) {
        battle.facade.TouchEntity(std::to_string(plant.Guid));
    }
}

void AutoPlayer::CollectHoney() {
    for (const BaseEntity* honey : battle.Units(EntityType::Honey)) {
        if (OneIn(4)) battle.facade.GetHoney(std::to_string(honey->Guid));
    }
}

// It does not watch the cards' cooling, so some placements are refused, as a person's are.
void AutoPlayer::Place() {
    if (cards.empty()) return;
    if (!wanted) wanted = &ChooseCard();
    // The choice is kept from call to call until the honey suffices. It is cleared before the
    // search for a cell, so a card that finds no place is given up and not retried.
    if (battle.facade.GetHoneyNum() < wanted->cost) return;
    const Card& card = *std::exchange(wanted, nullptr);

    const bool makesHoney = card.subType == EntitySubType::Bee;
    const bool standsInFront = card.subType > EntitySubType::Boomerang;
    const int row = makesHoney ? Below(TDCommonDef::GRID_ROW_CNT) : WeakestRow();
    // Front cards start at column 5, 6 or 7 and the others at 1; the first cell to the right that
    // accepts a plant is taken.
    for (int column = standsInFront ? 5 + Below(3) : 1; column < TDCommonDef::GRID_COL_CNT; ++column) {
        if (!battle.Data().Grids->CheckCanPlantForAIPlayer(FixVector2(column, row))) continue;
        battle.Place(card.id, column, row);
        return;
    }
}

const AutoPlayer::Card& AutoPlayer::ChooseCard() {
    constexpr int enoughBees = 4;
    const auto bee = std::ranges::find(cards, EntitySubType::Bee, &Card::subType);
    const auto bees = std::ranges::count(battle.Units(EntityType::Plant), EntitySubType::Bee, &BaseEntity::m_subType);
    // Bees come first while the field has no zombies and fewer than four bees; otherwise any card
    // may be drawn, a bee included.
    if (bee != cards.end() && bees < enoughBees && battle.Units(EntityType::Zombie).empty()) return *bee;
    return cards[Below(cards.size())];
}

// Scores each row by 4 per zombie, less 3 per plant that is not a bee, plus a random 0 or 1. Two
// zombies facing one plant make 5 or 6, so that row beats an empty one at 0 or 1. Between equal
// scores the lowest row wins.
int AutoPlayer::WeakestRow() {
    std::array<int, TDCommonDef::GRID_ROW_CNT> danger{};
    for (int& noise : danger) noise = Below(2);
    for (const BaseEntity* unit : battle.Data().Entities) {
        // Units outside the grid's rows would index past the array.
        if (unit->Y < 0 || unit->Y >= TDCommonDef::GRID_ROW_CNT) continue;
        if (unit->EnitityType == EntityType::Zombie) danger[unit->Y] += 4;
        if (unit->EnitityType == EntityType::Plant && unit->m_subType != EntitySubType::Bee) danger[unit->Y] -= 3;
    }
    return static_cast<int>(std::ranges::max_element(danger) - danger.begin());
}

PlayedBattle AutoPlay(SampleHost& host, int levelId, int seed) {
    const std::vector<Hero> cards = host.CardsOf(levelId);
    TestBattle battle(host, levelId, cards, seed);
    // Set before play begins, since a whole level is played and only the outcome, report and
    // heroes are returned.
    battle.keepsCommands = false;
    const Outcome outcome = AutoPlayer(battle, cards, seed).Play();
    return {outcome, battle.Report(), battle.heroes};
}

}  // namespace zorva::battle::testing
