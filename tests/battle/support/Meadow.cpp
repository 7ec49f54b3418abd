/*
 * Fills a TestHost with hand-written table rows for a handful of plants, zombies, skills and
 * waves, so battle tests need no data folder. The constructor adds the shared rows; a test then
 * adds its levels with Level or BusyLevel, before the first battle asks for the tables.
 * PlayBusyLevel plays a busy level to its end, with inputs from QueueBusyInputs, which looks only
 * at the logic frame and the honey on the field.
 */
#include "tests/battle/support/Meadow.h"

#include "battle/units/base/BaseEntity.h"

namespace zorva::battle::testing {
namespace {

// A unit is two rows joined by one id, which is why the hero row repeats it as tdHeroAttributeId.
// Both texts are pasted after a comma, so neither may be empty.
void AddUnit(TestHost& host, int id, std::string_view kind, std::string_view hero = R"("level": 1)") {
    host.Add("TDHero", fmt::format(R"({{"id": {0}, "tdHeroAttributeId": {0}, {1}}})", id, hero));
    host.Add("TDHeroAttribute", fmt::format(R"({{"id": {}, "modelScale": "1", "modelSize": "60|60", {}}})", id, kind));
}

void AddPlant(TestHost& host, int id, std::string_view kind, std::string_view hero = R"("level": 1)") {
    AddUnit(host, id, fmt::format(R"("heroEntity": "BasePlant", "unitType": 1, {})", kind), hero);
}

void AddZombie(TestHost& host, int id, int subType) {
    AddUnit(host, id, fmt::format(R"("heroEntity": "ZombieEntity", "unitType": 2, "subType": {})", subType),
            R"("normalskill": "3")");
}

}  // namespace

Meadow::Meadow() {
    Add("TDGridConfig", R"({"id": 1, "cellSize": "1|1", "origin": "0.5|0.5", "parentOffsetY": "0"})");
    Add("TDMultiple", R"({"id": 1, "actualMultiple": 1, "displayMultiple": 1},
                         {"id": 2, "actualMultiple": 2, "displayMultiple": 2})");
    Add("TDPattern", R"({"id": 1, "gridXMin": 1, "gridXMax": 8, "gridYMax": 4},
                        {"id": 2, "gridXMin": 1, "gridXMax": 8, "gridYMax": 4, "isBattle": 1},
                        {"id": 3, "gridXMin": -9, "gridXMax": 99, "gridYMax": 99},
                        {"id": 4, "gridXMin": 1, "gridXMax": 8, "gridYMax": 4},
                        {"id": 5, "gridXMin": 1, "gridXMax": 8, "gridYMax": 4, "createHoney": 1})");
    Add("TDWavesUnit", R"(
        {"id": 1, "armyIds": "9001", "zombiesBornRow": "2", "zombiesTimeSpan": "0"},
        {"id": 2, "armyIds": "9001_9001", "zombiesBornRow": "0_1", "zombiesTimeSpan": "0_500"},
        {"id": 3, "armyIds": "9001_9001_9001_9001_9001", "zombiesBornRow": "0_1_2_3_4", "zombiesTimeSpan": "0_0_0_0_0"})");

    Add("TDSkillEffect", R"({"id": 1, "effectType": 2, "skillValue": "1", "critRate": "0.3", "critValue": "0.5"})");
    Add("TDSkill", R"(
        {"id": 1, "skillid": 1, "skillEntity": "BaseSkill", "effectIDS": "1", "posStr": "100", "targetType": 2,
         "xdis": 9, "targetNum": 1, "cdms": 1000, "actionStartTime": 100, "actionEndTime": 200},
        {"id": 2, "skillid": 2, "skillEntity": "BaseSkill", "effectIDS": "1", "posStr": "100", "targetType": 9,
         "idling": 1, "actionStartTime": 100, "actionEndTime": 1000},
        {"id": 3, "skillid": 3, "skillEntity": "BaseSkill", "effectIDS": "1", "posStr": "100", "targetType": 3,
         "xdis": 1, "targetNum": 1, "cdms": 1000, "actionStartTime": 100, "actionEndTime": 200})");

    AddPlant(*this, Stinger, R"("subType": 2, "setUseSun": 50, "cooling": 5000, "group": 1)",
             R"("normalskill": "1", "powskill": "2")");
    AddPlant(*this, Wall, R"("subType": 3, "setUseSun": 33, "cooling": 3000, "firstMs": 2000)");
    AddPlant(*this, Trap, R"("subType": 201)", R"("useCount": 1)");
    AddPlant(*this, Berry, R"("subType": 203)", R"("useCount": 1)");
    AddPlant(*this, Weed, R"("subType": 4)");
    AddUnit(*this, 1001, R"("heroEntity": "HoneyEntity", "unitType": 4, "subType": 0, "attribute": "5_2")");
    AddUnit(*this, Rock, R"("heroEntity": "ObstacleEntity", "unitType": 2, "subType": 20000)");
    AddZombie(*this, 201, EntitySubType::Zombie);
    AddZombie(*this, 213, EntitySubType::Small_boss);
    AddZombie(*this, 214, EntitySubType::BigBoss);
    // Waves name the row id, such as 9001, and monsterid leads on to the hero row, 201. Attribute
    // 3 is hit points and 5 move speed: the bosses have ten times the walker's life and a fifth of
    // its pace.
    Add("TDMonster", R"({"id": 9001, "monsterid": 201, "attribute": "1_10|3_100|4_1|5_0.5"},
                        {"id": 203, "monsterid": 213, "attribute": "1_10|3_1000|4_1|5_0.1"},
                        {"id": 204, "monsterid": 214, "attribute": "1_10|3_1000|4_1|5_0.1"})");
}

// The caller's columns are pasted behind the defaults, so a replaced column stands twice in the
// row and the later one has to win: BusyLevel gives type 1, then 5. The comma is added only when
// something follows it.
Meadow& Meadow::Level(int id, std::string_view columns) {
    Add("TDLevelData", fmt::format(R"({{"id": {}, "type": 1, "battleSceneId": 1, "initHoneyCount": 1000,
        "zombiesWaves": "1", "zombiesWavesTimeSpan": "3600000"{}{}}})",
                                   id, columns.empty() ? "" : ", ", columns));
    return *this;
}

Meadow& Meadow::BusyLevel(int id) {
    // Waves and time spans pair up by position, so both lists need four entries. The waves bring 2
    // + 5 + 1 + 5 = 13 walkers.
    return Level(id, R"("type": 5, "scoreType": 1, "condition": "1", "honeyTimeSpan": 3000, "createHoneyCount": 25,
        "zombiesWaves": "2_3_1_3", "zombiesWavesTimeSpan": "1000_6000_4000_9000", "initPlantsOrZombies":
        "1_1_0_101_30_0_300_1_0_0_0|1_1_1_101_30_0_300_1_0_0_0|1_1_4_101_30_0_300_1_0_0_0|1_0_2_105_0_0_20_1_0_4000_1")");
}

std::vector<Hero> Meadow::AllHeroes() {
    return {{.id = Stinger}, {.id = Wall}, {.id = Trap}, {.id = Berry}, {.id = Weed}};
}

void QueueBusyInputs(TestBattle& battle) {
    const int frame = battle.Data().CurLogicFrame;
    if (frame == 1) battle.Place(Meadow::Stinger, 1, 2);
    if (frame == 10) battle.Place(Meadow::Wall, 7, 3);
    if (frame == 30) battle.facade.TouchEntity("0");
    if (frame == 40) battle.facade.RemovePlant(7, 3);
    if (frame == 50) battle.facade.PlayBigSkill(1, 2, Meadow::Berry);
    // This is 89 frames after the first Stinger. As 2.5 s take 38 frames, that is about 5.9 s,
    // past its cooling of 5 s.
    if (frame == 90) battle.Place(Meadow::Stinger, 8, 3);
    if (frame % 50 != 49) return;
    // Runs at frames 49, 99, 149 and so on. The loop walks the list that Units built, so changes
    // to the battle's own list do not disturb the walk.
    for (const BaseEntity* honey : battle.Units(EntityType::Honey)) battle.facade.GetHoney(std::to_string(honey->Guid));
}

Outcome PlayBusyLevel(TestBattle& battle) {
    battle.Start();
    // Inputs go in before each single-frame step, so no frame's inputs are queued twice. At the
    // frame limit the outcome is that of an unfinished battle, with checksum 0.
    while (battle.facade.CheckIsWin() == BattleResultType::NOT_OVER && battle.Data().CurLogicFrame < FrameLimit) {
        QueueBusyInputs(battle);
        battle.Step();
    }
    return Outcome::Of(battle.Data());
}

}  // namespace zorva::battle::testing
