#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/Text.h"
#include "battle/core/AttributeTable.h"

namespace zorva {
class JSONNode;
struct Table;
}  // namespace zorva

namespace zorva::battle {

class TDBattleData;

/// A hero as the scripts give it: its outside values, in the order of `AttributeWriteCmd::CarriedTypes`.
struct ScriptHero {
    int32_t id = 0;
    std::array<Fix64, 6> values;
};

/// Brings the player's heroes into a battle, from a script's table, from hero bytes or from JSON. The first entry for a
/// hero, or for an attribute, wins. One per battle state.
class HeroAttributeManager {
public:
    /// Reads hero id -> { "1" to "5", maybe "99" } in ascending hero id, since a script's table has no order.
    static std::vector<ScriptHero> ReadScriptTable(const Table& emBattleHero);

    void Init(TDBattleData& data);
    void Dispose();

    // These two fill the battle's hero table and make the cooling records.
    void ParseByHashtable(std::span<const ScriptHero> heroes);
    void GetHeroAttributeByBytes(ByteSpan emBattleHero);
    /// Makes no cooling records.
    static void ParseByJson(const JSONNode& json, HeroAttributeTable& attributeData);
    /// Also enters the hero into the statistics, unless it is one of the counted kinds.
    void CreatePlantCoolVo(int32_t heroId);

private:
    static void AddAttributeToDictionary(AttributeTable& keyValues, int32_t attributeType, Fix64 value);
    void AddHero(int32_t heroId, AttributeTable attributes);

    TDBattleData* m_tDBattleData = nullptr;
};

}  // namespace zorva::battle
