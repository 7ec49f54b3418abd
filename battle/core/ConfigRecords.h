#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/PoolKey.h"
#include "fixmath/Fix64.h"
#include "fixmath/FixVector2.h"
#include "fixmath/FixVector4.h"

namespace zorva {
class JSONNode;
}

namespace zorva::battle {

/// One row of a config table. The table store owns the records and shares them, read-only, among all battles. A field
/// has the name of its column.
struct BaseLoObject {
    virtual ~BaseLoObject() = default;

    /// Reads the columns; an absent or malformed one gives 0 or the empty text.
    virtual void Parse(const JSONNode& row) = 0;
    /// Derives further fields from the columns; throws for a malformed one.
    virtual void OnParseEnd() {}
    /// The text of a column, or none when the record has no such column.
    virtual std::optional<std::string> Item(std::string_view name) const = 0;

    int32_t id = 0;
};

/// Implements `Parse` and `Item` from the column list of `Row`.
template <class Row>
struct ConfigRecord : BaseLoObject {
    void Parse(const JSONNode& row) override;
    std::optional<std::string> Item(std::string_view name) const override;
};

/// Where a unit's head is, by the decimal text of a hit position; "0" is the default.
using HitHeadPositions = std::map<std::string, FixVector2, std::less<>>;

/// One kind of plant, zombie, bullet or summoned unit, and its skills.
struct TDHero final : ConfigRecord<TDHero> {
    static constexpr std::string_view TableName = "TDHero";

    std::string bornEffectIDList;
    std::string conditionSkill;
    int32_t cooling = 0;
    std::string createskill;
    std::string deadskill;
    int32_t level = 0;
    std::string normalskill;
    std::string powSkillRate;
    std::string powskill;
    int32_t tdHeroAttributeId = 0;
    int32_t useCount = 0;
    std::string useSunLower;
};

/// The body, hit box, class and base attributes of a unit kind.
struct TDHeroAttribute final : ConfigRecord<TDHeroAttribute> {
    static constexpr std::string_view TableName = "TDHeroAttribute";

    std::string attribute;
    std::string bulletOffset;
    int32_t bulletXIdx = 0;
    std::string cardstyle;
    std::string colliderCenter;
    int32_t color = 0;
    std::string comTypeList;
    int32_t cooling = 0;
    int32_t deadEffectID = 0;
    std::string entityViewLua;
    int32_t firstMs = 0;
    int32_t gridSizeX = 0;
    int32_t gridSizeY = 0;
    int32_t group = 0;
    std::string heroEntity;
    int32_t heroType = 0;
    int32_t hitEffectID = 0;
    std::string hitHeadPos;
    int32_t hitphase = 0;
    std::string injuredValue;
    int32_t lifeTime = 0;
    std::string modelScale;
    std::string modelSize;
    std::string modstyle;
    int32_t monsterType = 0;
    int32_t posType = 0;
    int32_t setUseSun = 0;
    int32_t setwaitms = 0;
    int32_t subType = 0;
    std::string targetEntityId;
    std::string targetEntityIdExtra;
    int32_t thorns = 0;
    int32_t unitType = 0;

    // Derived from the columns.
    int32_t posTypeT = 0;
    PoolKey HeroPoolTypeKey = PoolKey::Unknown;
    Fix64 ModelScaleX{};
    Fix64 ModelScaleY{};
    FixVector2 ColliderCenter{};
    FixVector2 BulletOffset{};
    FixVector4 ColliderRect{};
    HitHeadPositions HitHeadPositionDict;

    void OnParseEnd() override;
};

/// A zombie as a level places it; `monsterid` names its `TDHero` row.
struct TDMonster final : ConfigRecord<TDMonster> {
    static constexpr std::string_view TableName = "TDMonster";

    std::string attribute;
    int32_t dropEntityID = 0;
    std::string dropProbability;
    int32_t monsterid = 0;
};

/// One skill.
struct TDSkill final : ConfigRecord<TDSkill> {
    static constexpr std::string_view TableName = "TDSkill";

    int32_t actionEndTime = 0;
    std::string actionParam;
    int32_t actionStartTime = 0;
    int32_t aniCnt = 0;
    int32_t castCountLimit = 0;
    int32_t cdms = 0;
    int32_t cdmsInit = 0;
    int32_t checkSide = 0;
    std::string effectIDS;
    int32_t energy = 0;
    int32_t hitSelector = 0;
    int32_t idling = 0;
    std::string posStr;
    std::string skillEntity;
    int32_t skillid = 0;
    int32_t targetNum = 0;
    std::string targetParam;
    std::string targetParamAttack;
    int32_t targetType = 0;
    int32_t xdis = 0;
    int32_t ydis = 0;

    // Derived from the columns.
    int32_t posTypes = 0;
    PoolKey SkillPoolTypeKey = PoolKey::Unknown;

    void OnParseEnd() override;

private:
    void _parsePosTypes();
};

/// One effect of a skill.
struct TDSkillEffect final : ConfigRecord<TDSkillEffect> {
    static constexpr std::string_view TableName = "TDSkillEffect";

    std::string actionEffectID;
    int32_t attrType = 0;
    int32_t audioId = 0;
    std::string buffRate;
    std::string critRate;
    std::string critValue;
    std::string derivate;
    std::string effectHeroType;
    int32_t effectType = 0;
    std::string effectUrl;
    std::string effectparam;
    int32_t hitCount = 0;
    std::string hitEffectUrl;
    int32_t hitPostision = 0;
    int32_t isBigSkill = 0;
    std::string patternAddValue;
    std::string patternType;
    std::string skillAnimationName;
    int32_t skillCount = 0;
    std::string skillParam;
    std::string skillValue;
    std::string stateId;

    // Derived from the columns.
    Fix64 HoneyAutoCollectTime = Fix64(-1);
    bool isSkipLastInjuredCheck = false;
    /// Empty exactly when the "derivate" column is.
    std::vector<int32_t> derivates;
    std::vector<int32_t> buffIdList;
    std::vector<Fix64> buffRateList;
    std::vector<std::vector<int32_t>> buffEffectHeroTypes;

    void OnParseEnd() override;

private:
    void ParseEffectParam();
    void ParseDerivate();
    void ParseBuff();
};

/// A summon pattern.
struct TDSummon final : ConfigRecord<TDSummon> {
    static constexpr std::string_view TableName = "TDSummon";

    std::string delayTime;
    int32_t mode = 0;
    std::string pool;
    std::string probablility;
    int32_t range = 0;
    std::string rangeParam;
};

/// One buff.
struct TDBuff final : ConfigRecord<TDBuff> {
    static constexpr std::string_view TableName = "TDBuff";

    int32_t attrType = 0;
    int32_t buffType = 0;
    std::string clearIds;
    int32_t clearStatus = 0;
    std::string conditionValue;
    int32_t coverLevel = 0;
    std::string effectValueExpr;
    std::string effectValuePctExpr;
    int32_t needCalBuff = 0;
    std::string param;
    std::string resistStates;
    std::string stateEffectUrl;
    int32_t stateType = 0;
    int32_t statetimes = 0;
    int32_t targetSide = 0;
    int32_t updateTime = 0;
};

/// The buffs that a kind of buff clears, and those that refuse it.
struct TDBuffMutex final : ConfigRecord<TDBuffMutex> {
    static constexpr std::string_view TableName = "TDBuffMutex";

    int32_t attrType = 0;
    std::string clear;
    std::string mutex;
    int32_t stateType = 0;
};

/// What happens when a unit enters an injury stage.
struct TDInjuredEvent final : ConfigRecord<TDInjuredEvent> {
    static constexpr std::string_view TableName = "TDInjuredEvent";

    std::string eventArg;
    int32_t eventType = 0;
};

/// Animation speeds, for the view only.
struct TDAnimationTimeScale final : ConfigRecord<TDAnimationTimeScale> {
    static constexpr std::string_view TableName = "TDAnimationTimeScale";

    int32_t attack = 0;
    int32_t die = 0;
    int32_t heroId = 0;
    int32_t injured = 0;
    std::string res;
    int32_t skill = 0;
    int32_t stand = 0;
    int32_t stand2 = 0;
    int32_t walk = 0;
};

/// One level.
struct TDLevelData final : ConfigRecord<TDLevelData> {
    static constexpr std::string_view TableName = "TDLevelData";

    std::string FireflyPrompt;
    int32_t battleSceneId = 0;
    std::string battleZombies;
    std::string bossIcom;
    std::string cdtForCompletion;
    std::string condDesc;
    std::string condition;
    int32_t createHoneyCount = 0;
    std::string emBattleUnit;
    std::string fogGrid;
    std::string guideHoneyTime;
    int32_t hasguard = 0;
    int32_t highestMultiple = 0;
    int32_t honeyTimeSpan = 0;
    int32_t initHoneyCount = 0;
    int32_t initJellyBeans = 0;
    std::string initPlantsOrZombies;
    int32_t isCountdown = 0;
    int32_t maxTime = 0;
    int32_t minTime = 0;
    int32_t preLevelId = 0;
    std::string prompt;
    int32_t scoreType = 0;
    int32_t time = 0;
    int32_t type = 0;
    int32_t validate = 0;
    int32_t whetherFirstMs = 0;
    std::string zombiesWaves;
    std::string zombiesWavesTimeSpan;
};

/// The mode of a level and its planting area.
struct TDPattern final : ConfigRecord<TDPattern> {
    static constexpr std::string_view TableName = "TDPattern";

    int32_t createHoney = 0;
    int32_t emBattle = 0;
    int32_t gridXMax = 0;
    int32_t gridXMin = 0;
    int32_t gridYMax = 0;
    int32_t gridYMin = 0;
    int32_t isBattle = 0;
    int32_t isChallenge = 0;
    int32_t isFog = 0;
    int32_t isNightMode = 0;
    int32_t isRandom = 0;
    int32_t isRecord = 0;

    /// Whether the cell lies in the planting area.
    bool Contains(int32_t column, int32_t row) const {
        return column >= gridXMin && column <= gridXMax && row >= gridYMin && row <= gridYMax;
    }
};

/// One wave: three lists of equal length.
struct TDWavesUnit final : ConfigRecord<TDWavesUnit> {
    static constexpr std::string_view TableName = "TDWavesUnit";

    std::string armyIds;
    std::string zombiesBornRow;
    std::string zombiesTimeSpan;
};

/// Where the grid of a battle scene lies in the world.
struct TDGridConfig final : ConfigRecord<TDGridConfig> {
    static constexpr std::string_view TableName = "TDGridConfig";

    std::string cellSize;
    std::string origin;
    std::string parentOffsetY;
};

/// How a plant's cost rises with the number planted.
struct TDPlannumber final : ConfigRecord<TDPlannumber> {
    static constexpr std::string_view TableName = "TDPlannumber";

    int32_t group = 0;
    int32_t maxCount = 0;
    int32_t plantCount = 0;
    int32_t rise = 0;
};

/// One battle speed; the id is its index.
struct TDMultiple final : ConfigRecord<TDMultiple> {
    static constexpr std::string_view TableName = "TDMultiple";

    double actualMultiple = 0;
    int32_t displayMultiple = 0;
};

/// The record kinds, in the order of the store's table names.
template <class... Rows>
struct RecordKinds {};
using ConfigRecordKinds = RecordKinds<TDHero, TDSkill, TDBuff, TDLevelData, TDPattern, TDSkillEffect, TDWavesUnit,
                                      TDAnimationTimeScale, TDGridConfig, TDMonster, TDHeroAttribute, TDSummon,
                                      TDBuffMutex, TDInjuredEvent, TDPlannumber, TDMultiple>;

/// How a record reads a column: as a whole number, a text or a number.
enum class ColumnType { Int, Text, Double };

/// The type as a writer of the tables is told it: "32-bit whole number", "number" or "text".
std::string_view ColumnTypeName(ColumnType type);

struct ConfigColumn {
    std::string_view name;
    ColumnType type;
};

/// How the battle reads each item of a list column.
enum class ItemType {
    /// A 32-bit whole number; a malformed one fails the reading.
    Int,
    /// A fixed-point number; a malformed one reads as 0.
    Fixed,
    /// A whole-number code and a fixed-point value joined by "_".
    CodeAndFixed,
    /// Whole numbers joined by "_".
    Ints,
};

/// A text column that the battle splits into items, as it does: at `separator`, keeping empty items.
struct ConfigList {
    std::string_view column;
    char separator;
    ItemType items;
    /// Whether the battle passes over an empty item rather than reading it.
    bool skipsEmpty = false;
    /// The table of which the items are ids, if any.
    std::string_view refersTo = {};
    /// What the battle does with an item that it can't read as a whole number.
    std::string_view onMalformed = {};
    /// What the battle does with an item that names no row of `refersTo`.
    std::string_view onMissing = {};
    /// The list of which the battle reads the item in the same place with each item of this one that is above 0, if
    /// any, and what it does when that list has no such item.
    std::string_view readsWith = {};
    std::string_view onShort = {};
};

/// A whole-number column that names a row of another table.
struct ConfigReference {
    std::string_view column;
    std::string_view table;
    /// What the battle does when no row of `table` has the id.
    std::string_view onMissing;
};

/// List columns whose items go together one by one, so that their lists must be of one length.
struct ConfigListGroup {
    std::vector<std::string_view> columns;
    /// What the battle does when they are not.
    std::string_view onMismatch;
    /// What the battle does when the first holds items and another is empty; none when it reads an empty text as one
    /// empty item, as it reads any other.
    std::string_view onEmpty = {};
};

/// What tools need to read a table as the battle reads it: its name, a new empty record of its kind, the columns
/// that `Parse` reads, "id" first, and what the battle reads in the texts of its columns. The battle itself reads
/// its columns with its own code; these say the same of them.
struct ConfigTableKind {
    std::string_view name;
    std::unique_ptr<BaseLoObject> (*makeRecord)();
    std::vector<ConfigColumn> columns;
    std::vector<ConfigList> lists;
    std::vector<ConfigListGroup> groups;
    std::vector<ConfigReference> references;
    /// What a bad row costs: a failure of `OnParseEnd` stops the table's load at the row.
    std::string_view onParseFailure;
};

/// Each of `ConfigRecordKinds`, in its order.
const std::vector<ConfigTableKind>& ConfigTableKinds();

}  // namespace zorva::battle
