/*
 * Keeps one battle's tables, counters and parse caches, and passes creation, win conditions and
 * timing on to its services. `Init` feeds the level's settings to those services. Units and
 * bullets then enter through the Add methods, straight into the guid tables or, while a frame
 * runs, into waiting lists. Look-ups by guid read only the tables, so a waiting object is not
 * found yet. `Dispose` ends the tasks first, then the objects, then the services.
 */
#include "battle/core/TDBattleData.h"

#include "base/Numbers.h"
#include "battle/core/BattleContext.h"
#include "battle/core/EntityCreator.h"
#include "battle/core/FieldList.h"
#include "battle/core/HeroAttributeManager.h"
#include "battle/core/IdCreator.h"
#include "battle/core/PlantCooling.h"
#include "battle/core/TDBattleInitReport.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDBattleRefere.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/TDTaskMgr.h"
#include "battle/core/Timer.h"
#include "battle/core/XRandomUtil.h"
#include "battle/core/report/VerifyData.h"
#include "battle/skills/bullets/BaseBullet.h"
#include "battle/skills/effects/EffectParamTable.h"
#include "battle/skills/selectors/SelectorParser.h"
#include "battle/units/collectables/CreateHoneyUtils.h"
#include "battle/units/states/FSMData.h"

namespace zorva::battle {
namespace {

/// The texts that a battle has split, by splitter.
struct SplitCache {
    // The splitter is part of the key because one text can be split in two ways: `1_2|3` gives
    // `1_2` and `3` by `|`, but `1` and `2|3` by `_`. The transparent hash and comparison let a
    // `string_view` be looked up without building a string.
    std::unordered_map<char, std::unordered_map<std::string, FieldList, TextHash, std::equal_to<>>> bySplitter;
};

template <class Map, class Key>
const AttributeTable* AttributesOfEntry(const Map& entries, const Key& key) {
    // The result points into the entry itself, so it is of use only as long as that entry lives.
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second->attributeTable;
}

}  // namespace

TDBattleData::TDBattleData()
    : Grids(New<TDGridManager>()),
      Idcreator(New<IdCreator>()),
      Ramdoms(New<XRandomUtil>()),
      TimerMgr(New<TimerManager>()),
      taskMgr(New<TDTaskMgr>()),
      initReport(New<TDBattleInitReport>()),
      HoneyUtils(New<CreateHoneyUtils>()),
      Selector(New<SelectorParser>()),
      FSM(New<FSMData>()),
      m_referee(New<TDBattleRefere>()),
      m_entityCreator(New<EntityCreator>()),
      m_heroAttributeManager(New<HeroAttributeManager>()),
      cooling(New<PlantCooling>()) {}

TDBattleData::~TDBattleData() = default;

// The random generator and the timers are reset by assigning fresh values to them, because their
// pointers are const and may be held elsewhere. This drops any earlier seed, so a caller has to
// seed after `Init`, as `InitReportBytes` does.
void TDBattleData::Init(const TDLevelData& leveldata, bool isRunReport, AIPlayer* aiPlayer, bool isGuidStep) {
    Selector->Init();
    m_heroAttributeManager->Init(*this);
    m_leveldata = &leveldata;
    resultFlag = BattleResultType::NOT_OVER;
    isGuid = isGuidStep;
    m_isRunReport = isRunReport;
    _comAIPlayer = aiPlayer;
    taskMgr->tDBattleData = this;
    *Ramdoms = XRandomUtil();
    *TimerMgr = TimerManager();
    // In a replay `Deserialize` has already made this object and filled it with the recorded
    // operations; a new one here would lose them.
    if (!m_verifyData) m_verifyData = New<VerifyData>();
    m_verifyData->verifyList.levelId = leveldata.id;
    m_verifyData->scoreType = leveldata.scoreType;

    // Must come before the steps below: the pattern, the honey settings and the initial units are
    // all read from what this call fills in.
    initReport->CreateByTDLevelData(leveldata, *this);
    embattledWaitPattern = initReport->m_tdPattern->isBattle;
    Grids->StartInit(leveldata.battleSceneId, *initReport);
    m_entityCreator->Init(*this);
    m_referee->init(leveldata.condition, leveldata.cdtForCompletion, leveldata.time, *this);
    HoneyUtils->Init(initReport->honeycreateinvms, initReport->createHoneyOnce, this, leveldata.guideHoneyTime);
    HoneyNum = initReport->initHoney;
    m_canCreateHoney = initReport->m_tdPattern->createHoney == 1;
    // The entries move here and the report is left with an empty map, so `DisposeObjects` alone
    // disposes of them.
    m_initEntities = std::exchange(initReport->initPlantsOrZombies, {});
    isSetUp = true;
}

// Also replaces the guide flag given to `Init`, so a caller that only wants to switch monsters
// must pass the current mode again.
void TDBattleData::SetCanCreateMonster(bool canCreate, bool guidStep) {
    isGuid = guidStep;
    m_createMonster = canCreate;
}

void TDBattleData::Dispose() {
    isSetUp = false;
    taskMgr->Clear();
    taskMgr->Dispose();
    // Runs while the grid, the referee and the other services are still set up, since an object
    // may turn to them as it goes.
    DisposeObjects();

    m_heroAttributeManager->Dispose();
    m_referee->Dispose();
    m_entityCreator->Dispose();
    initReport->Dispose();
    Grids->Dispose();
    Idcreator->Dispose();
    FSM->Clear();
    TimerMgr->CancelAllTimers();
    if (m_verifyData) m_verifyData->Dispose();
    m_reports.clear();

    CurLogicFrame = frameCount = HoneyNum = ErrorCode = embattledWaitPattern = 0;
    JellyBeans = Fix64::Zero;
    resultFlag = BattleResultType::NOT_OVER;
}

void TDBattleData::DisposeObjects() {
    // The table is walked to its end and cleared only afterwards, so the loop does not depend on
    // entries that vanish under it.
    for (BaseBullet* bullet : Bullets) bullet->Dispose();
    Bullets.Clear();
    BulletsList.clear();
    for (BaseEntity* unit : Entities) unit->Dispose();
    Entities.Clear();
    m_list.clear();
    for (const auto& [key, entry] : m_initEntities) entry->Dispose();
    m_initEntities.clear();
    m_initLoopCreateAttribute.clear();
}

// During a frame the unit waits in `m_list`, because adding to the table would change it while the
// frame walks it. Outside a frame a unit with guid -1, which stands for no guid, is left out
// without a message.
void TDBattleData::AddEntity(BaseEntity* entity) {
    const int32_t guid = Require(entity).Guid;
    if (isUpdate) {
        m_list.push_back(entity);
    } else if (guid != -1) {
        Entities.Add(guid, entity);
    }
}

void TDBattleData::RemoveEntity(BaseEntity* entity) {
    if (!entity) TDBattleLog::Info("RemoveEntity entity is null");
    const int32_t guid = Require(entity).Guid;
    // Guid -1 is only logged. The steps below still run, so a unit that never joined the table
    // leaves the grid all the same.
    if (guid == -1) TDBattleLog::Info("RemoveEntity entity Guid is null, type:{0}", entity->ClassName());
    Entities.Remove(guid);
    m_referee->NoteRemovedUnit(guid);
    Grids->RemoveEntity(entity);
}

BaseEntity* TDBattleData::GetEntity(int32_t id) const {
    BaseEntity* found = nullptr;
    if (id != -1) TryGetEntity(id, found);
    return found;
}

// Units are searched before bullets, so a unit wins if both tables hold the guid. On failure
// `found` is set to null and does not keep the caller's earlier value.
bool TDBattleData::TryGetEntity(int32_t id, BaseEntity*& found) const {
    found = Entities.Find(id);
    if (!found) found = Bullets.Find(id);
    return found != nullptr;
}

void TDBattleData::AddBullet(BaseBullet* bullet) {
    // A bullet already marked for removal is dropped here, so it never enters the table or the
    // waiting list.
    if (!bullet || bullet->RemoveState) return;
    if (isUpdate) {
        BulletsList.push_back(bullet);
    } else {
        Bullets.Add(bullet->Guid, bullet);
    }
}

// Both conditions are needed: the field can be empty between waves while monsters are still to
// come. Zombies waiting in `m_list` are not looked at.
bool TDBattleData::IsClear() const {
    if (initReport->LeftMonsterCount != 0) return false;
    for (BaseEntity* unit : Entities) {
        if (unit->EnitityType == EntityType::Zombie && unit->SubType() != EntitySubType::Obstacles) return false;
    }
    return true;
}

// Obstacles vanish too, although `IsClear` would ignore them. The result is true even when there
// was no zombie.
bool TDBattleData::KillAllMonster() {
    for (BaseEntity* unit : Entities) {
        if (unit->EnitityType == EntityType::Zombie) unit->Vanish();
    }
    return true;
}

BaseEntity* TDBattleData::CreateEntity(int32_t baseId, FixVector2 pos, int32_t teamType, int32_t guid) {
    return m_entityCreator->Create(baseId, pos, teamType, EntityCreator::CreateType::Normal, guid);
}

BaseEntity* TDBattleData::CreateEntityWithTestCaster(int32_t casterGuid, int32_t baseId, FixVector2 pos,
                                                     int32_t teamType, int32_t guid) {
    // The caster only has to exist, as a unit or a bullet; nothing of it is passed on to the new
    // unit.
    return GetEntity(casterGuid) ? CreateEntity(baseId, pos, teamType, guid) : nullptr;
}

BaseEntity* TDBattleData::CreateSystemMonster(int32_t baseId, FixVector2 pos, int32_t teamType) {
    constexpr int32_t timboColumn = 5;
    const TDHeroAttribute* kind = GetTDHeroAttribute(baseId, teamType);
    // Only the column is forced: a position of (8, 2) becomes (5, 2). Without a config row for the
    // id the position stays as given.
    if (kind && kind->subType == EntitySubType::TimboZombie) pos.x = Fix64(timboColumn);
    return CreateEntity(baseId, pos, teamType);
}

BaseEntity* TDBattleData::CreateEntityOnlyNoInit(int32_t baseId) {
    return m_entityCreator->CreateEntity(baseId, TeamType::None);
}

FormicinaeEntity* TDBattleData::CreateFormicinaeEntity(int32_t baseId, FixVector2 pos, int32_t teamType,
                                                       std::optional<std::string_view> normalAnimation) {
    return m_entityCreator->CreateFormicinaeEntity(baseId, pos, teamType, normalAnimation);
}

BaseBullet* TDBattleData::CreateBullet(int32_t baseId, TDSkillHarmVo* vo) {
    return m_entityCreator->CreateBullet(baseId, Require(vo));
}

const TDHeroAttribute* TDBattleData::GetTDHeroAttribute(int32_t baseId, int32_t teamType) {
    return m_entityCreator->GetTDHeroAttribute(baseId, teamType);
}

// The sum wraps around on overflow. The referee counts what was collected, and `MinusHoney` does
// not take that back: adding 50 and spending 50 leaves the honey unchanged but the referee 50
// further.
void TDBattleData::AddHoney(int32_t value) {
    HoneyNum = WrappingAdd(HoneyNum, value);
    m_referee->AddCollectCnt(value);
}

void TDBattleData::MinusHoney(int32_t value) {
    // There is no floor at zero, so 30 minus 50 gives -20; whether the cost can be paid must be
    // checked beforehand.
    HoneyNum = WrappingSubtract(HoneyNum, value);
}

const AttributeTable* TDBattleData::GetInitEntityAttribute(std::string_view key) const {
    return AttributesOfEntry(m_initEntities, key);
}

const AttributeTable* TDBattleData::GetLoopEntityAttribute(int32_t heroId) const {
    return AttributesOfEntry(m_initLoopCreateAttribute, heroId);
}

const AttributeTable* TDBattleData::GetHeroAttribue(int32_t heroId) const {
    return m_embattlePlantInfo ? m_embattlePlantInfo->Find(heroId) : nullptr;
}

// The cache belongs to the current battle's context, which is why a static method can use it. Map
// nodes do not move when the map grows, so references handed out earlier stay valid.
const FieldList& TDBattleData::ParseWithCache(std::string_view strParam, char splitter) {
    auto& cache = BattleContext::Current().Scratch<SplitCache>().bySplitter[splitter];
    if (const auto found = cache.find(strParam); found != cache.end()) return found->second;
    return cache.try_emplace(std::string(strParam), strParam, splitter).first->second;
}

const EffectParamTable* TDBattleData::Parse(int32_t skillEffectId, std::string_view value) {
    // Returns before the map is touched, so an empty text leaves no entry and a later text for the
    // same id is still parsed.
    if (value.empty()) return nullptr;
    const EffectParamTable*& table = SkillEffectParam[skillEffectId];
    if (!table) table = New<EffectParamTable>(value);
    return table;
}

// Reads items split by `|`, each a key and a value split by `_`: `1_0.5|2_3` gives 0.5 for key 1
// and 3 for key 2. Fields after the second are ignored. An empty text is cached as an empty table.
const AttributeTable* TDBattleData::GetAttributes(int32_t id, std::string_view attributeStr) {
    if (const auto found = m_attributes.find(id); found != m_attributes.end()) return &found->second;
    AttributeTable attributes;
    for (std::string_view item : SplitViews(attributeStr, "|")) {
        if (item.empty()) continue;
        const std::vector<std::string_view> fields = SplitViews(item, "_");
        if (fields.size() >= 2) {
            attributes.TryAdd(ParseInt32(fields[0]), Fix64::Parse(fields[1]));
        } else {
            // The message says that zombie attributes are wrong and the config should be checked.
            // It names the level, so the level data must be set by now; the bad item is skipped
            // and the rest still count.
            TDBattleLog::Warn("{0}, 僵尸属性有误, 检查配置", Require(m_leveldata).id);
        }
    }
    // The table is stored only when complete, so an exception during parsing leaves no half-filled
    // entry behind.
    return &m_attributes.emplace(id, std::move(attributes)).first->second;
}

}  // namespace zorva::battle
