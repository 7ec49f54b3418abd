/*
 * Turns three forms of hero data into one attribute table per hero. Script rows and hero bytes end
 * in AddHero, which files the table in the battle and then makes the cooling record; JSON heroes
 * go straight into the table the caller passes. All three send their values through
 * AddAttributeToDictionary, which converts them from their outside form. AddHero and
 * CreatePlantCoolVo use the battle given to Init, so they need Init first and cannot run after
 * Dispose.
 */
#include "battle/core/HeroAttributeManager.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Value.h"
#include "battle/core/PlantCooling.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/Trace.h"
#include "battle/core/report/AttributeWriteCmd.h"
#include "battle/core/report/Bytes.h"
#include "battle/units/base/EntityTypes.h"
#include "core/json/JSONNode.h"

namespace zorva::battle {
namespace {

using AttributeWriteCmd::CarriedTypes;

/// The guide level that shows the big skill grants a second use of it.
constexpr int32_t BigSkillGuideLevel = 4;

Fix64 ReadScriptValue(const Table& hero, int32_t type) {
    const Value& value = hero.Get(std::to_string(type));
    // USE_SUN_LOWER alone may be missing from a script's hero; the absent value then still goes
    // through ToString and Parse.
    if (value.IsAbsent() && type != AttributeType::USE_SUN_LOWER) Throw<KeyError>("A hero lacks attribute {}", type);
    return Fix64::Parse(value.ToString());
}

}  // namespace

std::vector<ScriptHero> HeroAttributeManager::ReadScriptTable(const Table& emBattleHero) {
    std::vector<ScriptHero> heroes;
    for (const auto& [key, value] : emBattleHero) {
        ScriptHero& hero = heroes.emplace_back(ParseInt32(key.ToString()));
        const TablePtr attributes = value.AsTable();
        for (size_t i = 0; i < CarriedTypes.size(); ++i) {
            hero.values[i] = ReadScriptValue(Require(attributes), CarriedTypes[i]);
        }
    }
    // AddHero keeps the first entry it meets and adds cooling records in this order, so the order
    // has to be the same for the same heroes.
    std::ranges::stable_sort(heroes, {}, &ScriptHero::id);
    return heroes;
}

void HeroAttributeManager::Init(TDBattleData& data) {
    Trace(TraceId::HeroAttributeManager_Init);
    m_tDBattleData = &data;
}

void HeroAttributeManager::Dispose() {
    Trace(TraceId::HeroAttributeManager_Dispose);
    m_tDBattleData = nullptr;
}

void HeroAttributeManager::ParseByHashtable(std::span<const ScriptHero> heroes) {
    Trace(TraceId::HeroAttributeManager_ParseByHashtable);
    for (const ScriptHero& hero : heroes) {
        AttributeTable attributes;
        for (size_t i = 0; i < CarriedTypes.size(); ++i) {
            AddAttributeToDictionary(attributes, CarriedTypes[i], hero.values[i]);
        }
        AddHero(hero.id, std::move(attributes));
    }
}

// The bytes hold a hero count, then for each hero its id and CarriedTypes.size() pairs of type and
// whole value. The type is read from the bytes, so the pairs may come in any order. A count of
// zero or less adds no hero.
void HeroAttributeManager::GetHeroAttributeByBytes(ByteSpan emBattleHero) {
    Trace(TraceId::HeroAttributeManager_GetHeroAttributeByBytes);
    Bytes reader = Bytes::ReaderOf(emBattleHero);
    for (int32_t left = reader.ReadInt(); left > 0; --left) {
        const int32_t heroId = reader.ReadInt();
        AttributeTable attributes;
        for (size_t i = 0; i < CarriedTypes.size(); ++i) {
            const int32_t type = reader.ReadInt();
            AddAttributeToDictionary(attributes, type, Fix64(reader.ReadInt()));
        }
        AddHero(heroId, std::move(attributes));
    }
}

// Takes whatever attributes the JSON names and does not look for missing ones. A throw part way
// leaves the heroes before it in attributeData.
void HeroAttributeManager::ParseByJson(const JSONNode& json, HeroAttributeTable& attributeData) {
    Trace(TraceId::HeroAttributeManager_ParseByJson);
    if (!json.IsObject()) throw CastError("The heroes are not a JSON object");
    for (const auto& [key, hero] : json.Linq()) {
        const int32_t heroId = ParseInt32(key);
        if (!hero.IsObject()) Throw<CastError>("The hero {} is not a JSON object", heroId);
        AttributeTable attributes;
        for (const auto& [type, value] : hero.Linq()) {
            AddAttributeToDictionary(attributes, ParseInt32(type), Fix64::Parse(value.Value()));
        }
        attributeData.TryAdd(heroId, std::move(attributes));
    }
}

void HeroAttributeManager::AddAttributeToDictionary(AttributeTable& keyValues, int32_t attributeType, Fix64 value) {
    Trace(TraceId::HeroAttributeManager_AddAttributeToDictionary, attributeType, value);
    keyValues.TryAdd(attributeType, AttributeWriteCmd::FromOutside(attributeType, value));
}

void HeroAttributeManager::AddHero(int32_t heroId, AttributeTable attributes) {
    Require(Require(m_tDBattleData).m_embattlePlantInfo).TryAdd(heroId, std::move(attributes));
    // Runs for a repeated hero too; its first record stays, but the cooling countdown may restart.
    CreatePlantCoolVo(heroId);
}

void HeroAttributeManager::CreatePlantCoolVo(int32_t heroId) {
    Trace(TraceId::HeroAttributeManager_CreatePlantCoolVo, heroId);
    const TDHero* hero = Tables().getBaseDataLO<TDHero>(heroId);
    // A hero unknown to the base data keeps its attributes but gets no cooling record.
    if (!hero) return;
    const TDHeroAttribute& kind = Require(Tables().getBaseDataLO<TDHeroAttribute>(hero->tdHeroAttributeId));
    TDBattleData& battle = Require(m_tDBattleData);
    const TDLevelData* level = battle.m_leveldata;

    PlantCoolVo record{.heroId = heroId};
    // The test relies on the order of the EntitySubType values. Kinds from FrostTrap to Strawberry
    // take cooling and use count from the hero row; the others take cooling from the attribute row
    // and enter plantAttack and plantdefends with 0.
    if (kind.subType >= EntitySubType::FrostTrap && kind.subType <= EntitySubType::Strawberry) {
        record.coolTime = Fix64(hero->cooling);
        record.count = hero->useCount;
    } else {
        record.coolTime = Fix64(kind.cooling);
        battle.plantAttack.TryAdd(heroId, 0);
        battle.plantdefends.TryAdd(heroId, 0);
    }
    if (kind.subType == EntitySubType::Strawberry) {
        // At the guide level a count of 1 becomes 2, while 3 stays 3. The count is already set
        // here, because Strawberry is the upper end of the range above.
        if (battle.isGuid && Require(level).id == BigSkillGuideLevel && record.count == 1) record.count = 2;
        battle.StrawberryHeroId = heroId;
    }
    if (level && level->whetherFirstMs == 1) record.currentCoolTime = Fix64(kind.firstMs);
    battle.cooling->Add(record);
}

}  // namespace zorva::battle
