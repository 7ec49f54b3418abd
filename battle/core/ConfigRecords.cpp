/*
 * Fills config records from JSON rows and describes their tables to whoever checks the config. One
 * column list for each record drives three things: Parse, which stores the cells, Item, which
 * gives a field back as text, and KindOf, which lists the columns with their types. After Parse,
 * OnParseEnd turns the raw texts of some records into lists, flags and keys. AddReadings states
 * how such texts are split and what a bad one leads to, so it has to change together with the code
 * that reads them.
 */
#include "battle/core/ConfigRecords.h"

#include <variant>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/core/ScriptNumbers.h"
#include "battle/skills/selectors/AttackPosType.h"
#include "battle/units/base/ModelAttributes.h"
#include "core/json/JSONNode.h"

namespace zorva::battle {
namespace {

// Ties a column's name to the field that holds it.
template <class Row>
struct Column {
    std::string_view name;
    // The member pointer's own type tells which kind of column it is, so the lists need no
    // separate type. A field of a fourth type needs an alternative here and its own Read, TextOf
    // and TypeOf.
    std::variant<int32_t Row::*, std::string Row::*, double Row::*> field;
};

/// The columns of a record, besides "id".
template <class Row>
struct ColumnsOf;

// The template above has no body, so a record without such a list doesn't compile. Parse uses each
// name as the key in the row and Item matches it exactly, so the spelling must stay that of the
// config, however odd.
template <>
struct ColumnsOf<TDHero> {
    using Row = TDHero;
    static constexpr Column<Row> list[] = {
        {"bornEffectIDList", &Row::bornEffectIDList},
        {"conditionSkill", &Row::conditionSkill},
        {"cooling", &Row::cooling},
        {"createskill", &Row::createskill},
        {"deadskill", &Row::deadskill},
        {"level", &Row::level},
        {"normalskill", &Row::normalskill},
        {"powSkillRate", &Row::powSkillRate},
        {"powskill", &Row::powskill},
        {"tdHeroAttributeId", &Row::tdHeroAttributeId},
        {"useCount", &Row::useCount},
        {"useSunLower", &Row::useSunLower},
    };
};

// Holds raw columns only. What OnParseEnd derives from posType and heroEntity has no entry, so
// Item can't return it.
template <>
struct ColumnsOf<TDHeroAttribute> {
    using Row = TDHeroAttribute;
    static constexpr Column<Row> list[] = {
        {"attribute", &Row::attribute},
        {"bulletOffset", &Row::bulletOffset},
        {"bulletXIdx", &Row::bulletXIdx},
        {"cardstyle", &Row::cardstyle},
        {"colliderCenter", &Row::colliderCenter},
        {"color", &Row::color},
        {"comTypeList", &Row::comTypeList},
        {"cooling", &Row::cooling},
        {"deadEffectID", &Row::deadEffectID},
        {"entityViewLua", &Row::entityViewLua},
        {"firstMs", &Row::firstMs},
        {"gridSizeX", &Row::gridSizeX},
        {"gridSizeY", &Row::gridSizeY},
        {"group", &Row::group},
        {"heroEntity", &Row::heroEntity},
        {"heroType", &Row::heroType},
        {"hitEffectID", &Row::hitEffectID},
        {"hitHeadPos", &Row::hitHeadPos},
        {"hitphase", &Row::hitphase},
        {"injuredValue", &Row::injuredValue},
        {"lifeTime", &Row::lifeTime},
        {"modelScale", &Row::modelScale},
        {"modelSize", &Row::modelSize},
        {"modstyle", &Row::modstyle},
        {"monsterType", &Row::monsterType},
        {"posType", &Row::posType},
        {"setUseSun", &Row::setUseSun},
        {"setwaitms", &Row::setwaitms},
        {"subType", &Row::subType},
        {"targetEntityId", &Row::targetEntityId},
        {"targetEntityIdExtra", &Row::targetEntityIdExtra},
        {"thorns", &Row::thorns},
        {"unitType", &Row::unitType},
    };
};

template <>
struct ColumnsOf<TDMonster> {
    using Row = TDMonster;
    static constexpr Column<Row> list[] = {
        {"attribute", &Row::attribute},
        {"dropEntityID", &Row::dropEntityID},
        {"dropProbability", &Row::dropProbability},
        {"monsterid", &Row::monsterid},
    };
};

// posStr and skillEntity are stored here as text and become posTypes and SkillPoolTypeKey in
// OnParseEnd.
template <>
struct ColumnsOf<TDSkill> {
    using Row = TDSkill;
    static constexpr Column<Row> list[] = {
        {"actionEndTime", &Row::actionEndTime},
        {"actionParam", &Row::actionParam},
        {"actionStartTime", &Row::actionStartTime},
        {"aniCnt", &Row::aniCnt},
        {"castCountLimit", &Row::castCountLimit},
        {"cdms", &Row::cdms},
        {"cdmsInit", &Row::cdmsInit},
        {"checkSide", &Row::checkSide},
        {"effectIDS", &Row::effectIDS},
        {"energy", &Row::energy},
        {"hitSelector", &Row::hitSelector},
        {"idling", &Row::idling},
        {"posStr", &Row::posStr},
        {"skillEntity", &Row::skillEntity},
        {"skillid", &Row::skillid},
        {"targetNum", &Row::targetNum},
        {"targetParam", &Row::targetParam},
        {"targetParamAttack", &Row::targetParamAttack},
        {"targetType", &Row::targetType},
        {"xdis", &Row::xdis},
        {"ydis", &Row::ydis},
    };
};

// The texts effectparam, derivate, stateId, buffRate and effectHeroType are split later, in
// OnParseEnd.
template <>
struct ColumnsOf<TDSkillEffect> {
    using Row = TDSkillEffect;
    static constexpr Column<Row> list[] = {
        {"actionEffectID", &Row::actionEffectID},
        {"attrType", &Row::attrType},
        {"audioId", &Row::audioId},
        {"buffRate", &Row::buffRate},
        {"critRate", &Row::critRate},
        {"critValue", &Row::critValue},
        {"derivate", &Row::derivate},
        {"effectHeroType", &Row::effectHeroType},
        {"effectType", &Row::effectType},
        {"effectUrl", &Row::effectUrl},
        {"effectparam", &Row::effectparam},
        {"hitCount", &Row::hitCount},
        {"hitEffectUrl", &Row::hitEffectUrl},
        {"hitPostision", &Row::hitPostision},
        {"isBigSkill", &Row::isBigSkill},
        {"patternAddValue", &Row::patternAddValue},
        {"patternType", &Row::patternType},
        {"skillAnimationName", &Row::skillAnimationName},
        {"skillCount", &Row::skillCount},
        {"skillParam", &Row::skillParam},
        {"skillValue", &Row::skillValue},
        {"stateId", &Row::stateId},
    };
};

template <>
struct ColumnsOf<TDSummon> {
    using Row = TDSummon;
    static constexpr Column<Row> list[] = {
        {"delayTime", &Row::delayTime},       {"mode", &Row::mode},   {"pool", &Row::pool},
        {"probablility", &Row::probablility}, {"range", &Row::range}, {"rangeParam", &Row::rangeParam},
    };
};

template <>
struct ColumnsOf<TDBuff> {
    using Row = TDBuff;
    static constexpr Column<Row> list[] = {
        {"attrType", &Row::attrType},
        {"buffType", &Row::buffType},
        {"clearIds", &Row::clearIds},
        {"clearStatus", &Row::clearStatus},
        {"conditionValue", &Row::conditionValue},
        {"coverLevel", &Row::coverLevel},
        {"effectValueExpr", &Row::effectValueExpr},
        {"effectValuePctExpr", &Row::effectValuePctExpr},
        {"needCalBuff", &Row::needCalBuff},
        {"param", &Row::param},
        {"resistStates", &Row::resistStates},
        {"stateEffectUrl", &Row::stateEffectUrl},
        {"stateType", &Row::stateType},
        {"statetimes", &Row::statetimes},
        {"targetSide", &Row::targetSide},
        {"updateTime", &Row::updateTime},
    };
};

template <>
struct ColumnsOf<TDBuffMutex> {
    using Row = TDBuffMutex;
    static constexpr Column<Row> list[] = {
        {"attrType", &Row::attrType},
        {"clear", &Row::clear},
        {"mutex", &Row::mutex},
        {"stateType", &Row::stateType},
    };
};

template <>
struct ColumnsOf<TDInjuredEvent> {
    using Row = TDInjuredEvent;
    static constexpr Column<Row> list[] = {
        {"eventArg", &Row::eventArg},
        {"eventType", &Row::eventType},
    };
};

template <>
struct ColumnsOf<TDAnimationTimeScale> {
    using Row = TDAnimationTimeScale;
    static constexpr Column<Row> list[] = {
        {"attack", &Row::attack},   {"die", &Row::die},       {"heroId", &Row::heroId},
        {"injured", &Row::injured}, {"res", &Row::res},       {"skill", &Row::skill},
        {"stand", &Row::stand},     {"stand2", &Row::stand2}, {"walk", &Row::walk},
    };
};

// The waves and their time spans stay unsplit text in the record; AddReadings describes their
// form.
template <>
struct ColumnsOf<TDLevelData> {
    using Row = TDLevelData;
    static constexpr Column<Row> list[] = {
        {"FireflyPrompt", &Row::FireflyPrompt},
        {"battleSceneId", &Row::battleSceneId},
        {"battleZombies", &Row::battleZombies},
        {"bossIcom", &Row::bossIcom},
        {"cdtForCompletion", &Row::cdtForCompletion},
        {"condDesc", &Row::condDesc},
        {"condition", &Row::condition},
        {"createHoneyCount", &Row::createHoneyCount},
        {"emBattleUnit", &Row::emBattleUnit},
        {"fogGrid", &Row::fogGrid},
        {"guideHoneyTime", &Row::guideHoneyTime},
        {"hasguard", &Row::hasguard},
        {"highestMultiple", &Row::highestMultiple},
        {"honeyTimeSpan", &Row::honeyTimeSpan},
        {"initHoneyCount", &Row::initHoneyCount},
        {"initJellyBeans", &Row::initJellyBeans},
        {"initPlantsOrZombies", &Row::initPlantsOrZombies},
        {"isCountdown", &Row::isCountdown},
        {"maxTime", &Row::maxTime},
        {"minTime", &Row::minTime},
        {"preLevelId", &Row::preLevelId},
        {"prompt", &Row::prompt},
        {"scoreType", &Row::scoreType},
        {"time", &Row::time},
        {"type", &Row::type},
        {"validate", &Row::validate},
        {"whetherFirstMs", &Row::whetherFirstMs},
        {"zombiesWaves", &Row::zombiesWaves},
        {"zombiesWavesTimeSpan", &Row::zombiesWavesTimeSpan},
    };
};

template <>
struct ColumnsOf<TDPattern> {
    using Row = TDPattern;
    static constexpr Column<Row> list[] = {
        {"createHoney", &Row::createHoney}, {"emBattle", &Row::emBattle},       {"gridXMax", &Row::gridXMax},
        {"gridXMin", &Row::gridXMin},       {"gridYMax", &Row::gridYMax},       {"gridYMin", &Row::gridYMin},
        {"isBattle", &Row::isBattle},       {"isChallenge", &Row::isChallenge}, {"isFog", &Row::isFog},
        {"isNightMode", &Row::isNightMode}, {"isRandom", &Row::isRandom},       {"isRecord", &Row::isRecord},
    };
};

template <>
struct ColumnsOf<TDWavesUnit> {
    using Row = TDWavesUnit;
    static constexpr Column<Row> list[] = {
        {"armyIds", &Row::armyIds},
        {"zombiesBornRow", &Row::zombiesBornRow},
        {"zombiesTimeSpan", &Row::zombiesTimeSpan},
    };
};

template <>
struct ColumnsOf<TDGridConfig> {
    using Row = TDGridConfig;
    static constexpr Column<Row> list[] = {
        {"cellSize", &Row::cellSize},
        {"origin", &Row::origin},
        {"parentOffsetY", &Row::parentOffsetY},
    };
};

template <>
struct ColumnsOf<TDPlannumber> {
    using Row = TDPlannumber;
    static constexpr Column<Row> list[] = {
        {"group", &Row::group},
        {"maxCount", &Row::maxCount},
        {"plantCount", &Row::plantCount},
        {"rise", &Row::rise},
    };
};

// BattleSpeed uses the id of such a row as the index of the speed and narrows both numbers to
// float.
template <>
struct ColumnsOf<TDMultiple> {
    using Row = TDMultiple;
    static constexpr Column<Row> list[] = {
        {"actualMultiple", &Row::actualMultiple},
        {"displayMultiple", &Row::displayMultiple},
    };
};

// The type of the field selects the overload when Parse visits the column. Text is stored whole,
// including its separators.
void Read(const JSONNode& cell, std::string& field) {
    field = cell.Value();
}

// A null cell gives 0, so the record can't tell it from a written 0.
void Read(const JSONNode& cell, double& field) {
    field = cell == nullptr ? 0 : cell.AsDouble();
}

// The number is read as a double and then cut, so a cell of 2.9 is stored as 2.
void Read(const JSONNode& cell, int32_t& field) {
    field = cell == nullptr ? 0 : TruncateToInt32(cell.AsDouble());
}

// All three overloads return std::string, because std::visit in Item needs one result type for
// every alternative.
std::string TextOf(const std::string& field) {
    return field;
}

std::string TextOf(double field) {
    return DoubleToString(field);
}

// Gives the stored number and not the cell's text: a cell of 2.9 comes back as "2".
std::string TextOf(int32_t field) {
    return std::to_string(field);
}

/// The pieces of a list column; an empty column has none.
std::vector<std::string_view> ListItems(std::string_view column) {
    // The pieces are views into the column's text, so they must not outlive the field or a change
    // to it.
    return column.empty() ? std::vector<std::string_view>() : SplitViews(column, "|");
}

// Only the type of the member pointer counts; no record is needed and no field is read.
template <class Row>
constexpr ColumnType TypeOf(int32_t Row::*) {
    return ColumnType::Int;
}

template <class Row>
constexpr ColumnType TypeOf(std::string Row::*) {
    return ColumnType::Text;
}

template <class Row>
constexpr ColumnType TypeOf(double Row::*) {
    return ColumnType::Double;
}

// The outcome for texts that are converted while the table loads, as in OnParseEnd.
constexpr std::string_view StopsLoad =
    "the battle that loads the table stops with an error, and the table keeps only the rows before this one";
// The outcome for the lists of levels and waves, where a bad item shows at the set-up of a level
// and not at the load.
constexpr std::string_view StopsSetUp = "the battle stops with an error as it sets up the level";

/// What the battle reads in the texts of a record's columns, as its code reads them; none by default.
template <class Row>
void AddReadings(ConfigTableKind&) {}

// Each specialization must stand before KindOf, which calls it; one declared after that use would
// be ill-formed.
template <>
void AddReadings<TDHero>(ConfigTableKind& kind) {
    kind.references = {{"tdHeroAttributeId", "TDHeroAttribute", "the battle can't make a unit of this kind"}};
}

template <>
void AddReadings<TDHeroAttribute>(ConfigTableKind& kind) {
    kind.lists = {{"attribute",
                   '|',
                   ItemType::CodeAndFixed,
                   true,
                   {},
                   "the battle stops with an error as it makes a unit of this kind"}};
}

template <>
void AddReadings<TDMonster>(ConfigTableKind& kind) {
    // The two columns fail differently: a bad attribute stops the battle, while an unknown
    // monsterid only costs that unit.
    kind.lists = {
        {"attribute", '|', ItemType::CodeAndFixed, true, {}, "the battle stops with an error as the monster comes"}};
    kind.references = {{"monsterid", "TDHero", "the battle makes no unit of this monster and plays on without it"}};
}

template <>
void AddReadings<TDSkill>(ConfigTableKind& kind) {
    // Matches _parsePosTypes, which converts the pieces during the load.
    kind.lists = {{"posStr", '|', ItemType::Int, false, {}, StopsLoad}};
}

template <>
void AddReadings<TDSkillEffect>(ConfigTableKind& kind) {
    // These entries mirror ParseBuff and ParseDerivate. An item of effectHeroType is itself a
    // list, as in "1_2|3". stateId names buffRate as its partner because ids and rates belong
    // together by position: "11|12" with the rate "0.5" leaves the second buff without one.
    kind.lists = {
        {"buffRate", '|', ItemType::Fixed},
        {"derivate", '|', ItemType::Int, false, {}, StopsLoad},
        {"effectHeroType", '|', ItemType::Ints, false, {}, StopsLoad},
        {"stateId",
         '|',
         ItemType::Int,
         false,
         {},
         StopsLoad,
         {},
         "buffRate",
         "the battle stops with an error when the effect hits and rolls for that buff"},
    };
}

template <>
void AddReadings<TDLevelData>(ConfigTableKind& kind) {
    // Starts a chain of references: zombiesWaves names rows of TDWavesUnit, armyIds there names
    // TDMonster, monsterid names TDHero, and tdHeroAttributeId names TDHeroAttribute. These lists
    // are split at underscores, unlike the bars in the hero and skill tables.
    kind.lists = {
        {"zombiesWaves", '_', ItemType::Int, true, "TDWavesUnit", StopsSetUp, "the battle leaves that wave out"},
        {"zombiesWavesTimeSpan", '_', ItemType::Int, true, {}, StopsSetUp},
    };
    kind.groups = {{{"zombiesWaves", "zombiesWavesTimeSpan"},
                    "the battle brings no wave of this level",
                    "the battle brings no wave of this level"}};
}

template <>
void AddReadings<TDWavesUnit>(ConfigTableKind& kind) {
    // Only armyIds refers to another table; rows and time spans are plain numbers. An unknown
    // monster costs one unit, but an item that isn't a number stops the set-up.
    kind.lists = {
        {"armyIds", '_', ItemType::Int, true, "TDMonster", StopsSetUp, "the battle plays the wave without that unit"},
        {"zombiesBornRow", '_', ItemType::Int, false, {}, StopsSetUp},
        {"zombiesTimeSpan", '_', ItemType::Int, false, {}, StopsSetUp},
    };
    kind.groups = {{{"armyIds", "zombiesBornRow", "zombiesTimeSpan"}, "the battle brings no unit of this wave"}};
}

// Builds the description of one table from its column list, so a column added there appears here
// without further work.
template <class Row>
ConfigTableKind KindOf() {
    // The factory makes an empty record of the right type behind the base pointer, so the user of
    // the description needn't know the type.
    ConfigTableKind kind{Row::TableName, []() -> std::unique_ptr<BaseLoObject> { return std::make_unique<Row>(); }, {}};
    // The id is left out of the column lists and has to be added by hand, as Parse and Item also
    // do.
    kind.columns.push_back({"id", ColumnType::Int});
    for (const Column<Row>& column : ColumnsOf<Row>::list) {
        // The visit only finds out which of the three pointer types the column holds.
        kind.columns.push_back({column.name, std::visit([](auto field) { return TypeOf(field); }, column.field)});
    }
    // Set before AddReadings, so that a specialization could still replace it. A record without a
    // specialization gets the empty one and keeps just its columns and this text.
    kind.onParseFailure = StopsLoad;
    AddReadings<Row>(kind);
    return kind;
}

// The argument only carries the list of record types. The descriptions come out in the order of
// that list.
template <class... Rows>
std::vector<ConfigTableKind> KindsOf(RecordKinds<Rows...>) {
    return {KindOf<Rows>()...};
}

// Keeps order and duplicates, which matters where lists belong together by position. No pieces
// give an empty list.
std::vector<int32_t> ParseAll(const std::vector<std::string_view>& pieces) {
    std::vector<int32_t> numbers;
    for (std::string_view piece : pieces) numbers.push_back(ParseInt32(piece));
    return numbers;
}

}  // namespace

// The casts to Row hold because each record derives from the ConfigRecord of its own type. This
// stores raw cells only, so OnParseEnd has to run afterwards for the derived fields.
template <class Row>
void ConfigRecord<Row>::Parse(const JSONNode& row) {
    Read(row["id"], id);
    for (const Column<Row>& column : ColumnsOf<Row>::list) {
        // The visit yields the typed member pointer, and with it the matching Read.
        std::visit([&](auto field) { Read(row[column.name], static_cast<Row&>(*this).*field); }, column.field);
    }
}

// Searches the same list that Parse fills from. An unknown name gives no value, which differs from
// the empty text of an empty column.
template <class Row>
std::optional<std::string> ConfigRecord<Row>::Item(std::string_view name) const {
    if (name == "id") return TextOf(id);
    for (const Column<Row>& column : ColumnsOf<Row>::list) {
        if (column.name != name) continue;
        return std::visit([&](auto field) { return TextOf(static_cast<const Row&>(*this).*field); }, column.field);
    }
    return std::nullopt;
}

// Built on the first call and then shared, so the returned reference stays good for later calls.
const std::vector<ConfigTableKind>& ConfigTableKinds() {
    static const std::vector<ConfigTableKind> kinds = KindsOf(ConfigRecordKinds());
    return kinds;
}

// The bodies of Parse and Item are in this file, so other files can link to them only through
// these instantiations. A new record needs a line here as well as its column list.
template struct ConfigRecord<TDHero>;
template struct ConfigRecord<TDHeroAttribute>;
template struct ConfigRecord<TDMonster>;
template struct ConfigRecord<TDSkill>;
template struct ConfigRecord<TDSkillEffect>;
template struct ConfigRecord<TDSummon>;
template struct ConfigRecord<TDBuff>;
template struct ConfigRecord<TDBuffMutex>;
template struct ConfigRecord<TDInjuredEvent>;
template struct ConfigRecord<TDAnimationTimeScale>;
template struct ConfigRecord<TDLevelData>;
template struct ConfigRecord<TDPattern>;
template struct ConfigRecord<TDWavesUnit>;
template struct ConfigRecord<TDGridConfig>;
template struct ConfigRecord<TDPlannumber>;
template struct ConfigRecord<TDMultiple>;

// The attributes are parsed last and get the whole record, with the position type and the pool key
// already set.
void TDHeroAttribute::OnParseEnd() {
    posTypeT = AttackPosType::PosTrans(posType);
    // Turns the class name from the config into the number that serves as the pool key.
    HeroPoolTypeKey = PoolClassName::StringToInt(heroEntity);
    ParseModelAttributes(*this);
}

void TDSkill::OnParseEnd() {
    _parsePosTypes();
    SkillPoolTypeKey = PoolClassName::StringToInt(skillEntity);
}

// Combines the codes as bit flags, except that 105 stands alone: "101|105|103" drops what 101
// added, keeps the flags of 105 and doesn't read 103. An empty column leaves posTypes as it was.
// The flags are added to those already there, so this expects a fresh record.
void TDSkill::_parsePosTypes() {
    constexpr int32_t exclusiveCode = 105;
    for (std::string_view piece : ListItems(posStr)) {
        const int32_t code = ParseInt32(piece);
        if (code == exclusiveCode) {
            // An assignment and not an |=, which is what discards the flags of earlier pieces.
            posTypes = AttackPosType::PosTrans(code);
            return;
        }
        posTypes |= AttackPosType::PosTrans(code);
    }
}

// The three steps read and write separate fields, so their order is free. They must run once for a
// record, since ParseBuff appends its rates to the list.
void TDSkillEffect::OnParseEnd() {
    ParseEffectParam();
    ParseDerivate();
    ParseBuff();
}

// Each item is a code and a value joined by an underscore: "108_2.5|107_1" sets
// HoneyAutoCollectTime to 2.5 and isSkipLastInjuredCheck to true. Other codes have no effect here,
// and parts after the second are ignored.
void TDSkillEffect::ParseEffectParam() {
    constexpr int32_t skipLastInjuredCheck = 107;
    constexpr int32_t honeyAutoCollectTime = 108;
    for (std::string_view item : ListItems(effectparam)) {
        std::vector<std::string_view> parts = SplitViews(item, "_");
        // Drops the empty parts that doubled underscores leave, so "108__2.5" reads like
        // "108_2.5".
        std::erase(parts, "");
        // Comes before the code is converted, so an item without a value is passed over even if it
        // isn't a number.
        if (parts.size() < 2) continue;
        const int32_t code = ParseInt32(parts[0]);
        // If the code appears twice, the later item wins.
        if (code == honeyAutoCollectTime) HoneyAutoCollectTime = Fix64::Parse(parts[1]);
        // The flag is only ever set here, so "107_1|107_0" leaves it true. The lenient parse lets
        // a value that isn't a number count as not 1.
        if (code == skipLastInjuredCheck && TryParseInt32(parts[1]) == 1) isSkipLastInjuredCheck = true;
    }
}

void TDSkillEffect::ParseDerivate() {
    derivates = ParseAll(ListItems(derivate));
}

// Fills three lists that belong together by position, one place for each buff.
void TDSkillEffect::ParseBuff() {
    buffIdList = ParseAll(ListItems(stateId));
    // The number of rates isn't compared with the number of ids here.
    for (std::string_view rate : ListItems(buffRate)) buffRateList.push_back(Fix64::Parse(rate));
    // Gives each buff a place first, so one without its own hero types ends up with an empty list.
    buffEffectHeroTypes.resize(buffIdList.size());
    int32_t buff = 0;
    for (std::string_view kinds : ListItems(effectHeroType)) {
        // With stateId "11|12" and effectHeroType "1_2", buff 11 gets 1 and 2 and buff 12 gets
        // none. A piece beyond the last buff fails in At.
        At(buffEffectHeroTypes, buff++) = ParseAll(SplitViews(kinds, "_"));
    }
}

// The names are literals, so the returned view stays valid.
std::string_view ColumnTypeName(ColumnType type) {
    switch (type) {
        case ColumnType::Int: return "32-bit whole number";
        case ColumnType::Double: return "number";
        case ColumnType::Text: return "text";
    }
    // Reached only by a value outside the enumeration. With no default case, the compiler can warn
    // when a new type lacks a name.
    return {};
}

}  // namespace zorva::battle
