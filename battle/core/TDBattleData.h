#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/core/AttributeTable.h"
#include "battle/core/BattleConstants.h"
#include "battle/core/ClientToServerReportVo.h"
#include "battle/core/GuidTable.h"
#include "battle/core/InitLoopCreateVo.h"
#include "fixmath/FixVector2.h"

namespace zorva {
class Value;
}

namespace zorva::battle {

class AIPlayer;
class BaseBullet;
class BaseEntity;
class CreateHoneyUtils;
class EffectParamTable;
class EntityCreator;
class FieldList;
class FormicinaeEntity;
class FSMData;
class HeroAttributeManager;
class IdCreator;
class PlantCooling;
class SelectorParser;
class TDBattleInitReport;
class TDBattleRefere;
class TDGridManager;
class TDSkillHarmVo;
class TDTaskMgr;
class TimerManager;
class VerifyData;
class XRandomUtil;
struct ScriptHero;
struct TDHeroAttribute;
struct TDLevelData;

/// The whole state of one battle, which every unit and skill points at. It is made with `New` inside its battle's
/// scope, set up once, stepped frame by frame and disposed once. The services it links to exist from construction on,
/// unless a comment says otherwise.
class TDBattleData {
public:
    /// One logic frame in seconds and in milliseconds: the only time steps of a battle.
    static constexpr Fix64 OneLogicFrameTs = Fix64::FromRaw(0x8888890LL * 2);
    static constexpr Fix64 OneLogicFrameTmsec = Fix64::FromRaw(0x8888890LL * 2000);
    /// The level type whose attack statistics count only harm to bosses.
    static constexpr int32_t level1_4 = 4;

    TDBattleData();
    TDBattleData(const TDBattleData&) = delete;
    TDBattleData& operator=(const TDBattleData&) = delete;
    virtual ~TDBattleData();

    // Set-up and tear-down.
    void Init(const TDLevelData& leveldata, bool isRunReport, AIPlayer* aiPlayer, bool isGuidStep);
    void SetCanCreateMonster(bool canCreate, bool guidStep);
    void Dispose();

    // Units and bullets. Those added during a frame join their table at its end.
    void AddEntity(BaseEntity* entity);
    void RemoveEntity(BaseEntity* entity);
    /// The unit, or else the bullet, with this guid.
    BaseEntity* GetEntity(int32_t id) const;
    bool TryGetEntity(int32_t id, BaseEntity*& found) const;
    const std::vector<BaseEntity*>& GetEntitiesToBeAdded() const { return m_list; }
    void AddBullet(BaseBullet* bullet);
    void RemoveBullet(int32_t guid) { Bullets.Remove(guid); }
    BaseBullet* GetBullet(int32_t guid) const { return guid == -1 ? nullptr : Bullets.Find(guid); }
    /// No zombie is left to start, and none but obstacles is on the field.
    bool IsClear() const;
    bool KillAllMonster();

    // Creation; null for an id without config rows.
    BaseEntity* CreateEntity(int32_t baseId, FixVector2 pos, int32_t teamType, int32_t guid = -1);
    BaseEntity* CreateEntityWithTestCaster(int32_t casterGuid, int32_t baseId, FixVector2 pos, int32_t teamType,
                                           int32_t guid = -1);
    BaseEntity* CreateSystemMonster(int32_t baseId, FixVector2 pos, int32_t teamType);
    BaseEntity* CreateEntityOnlyNoInit(int32_t baseId);
    FormicinaeEntity* CreateFormicinaeEntity(int32_t baseId, FixVector2 pos, int32_t teamType,
                                             std::optional<std::string_view> normalAnimation);
    BaseBullet* CreateBullet(int32_t baseId, TDSkillHarmVo* vo);
    const TDHeroAttribute* GetTDHeroAttribute(int32_t baseId, int32_t teamType);

    // Counters.
    void AddHoney(int32_t value);
    void MinusHoney(int32_t value);
    void AddStrawberry(Fix64 value) { JellyBeans = JellyBeans + value; }
    int32_t GetPlantCount(int32_t heroId) const;
    void SetPlantCount(int32_t heroId, int32_t count) { plantCreateCounts[heroId] = count; }

    // The cells that the guide has reserved for queued placements.
    void SetNoInitPlantInfo(int32_t x, int32_t y) { m_plantButNoInit.emplace(x, y); }
    void RemoveNoInitPlantInfo(int32_t x, int32_t y) { m_plantButNoInit.erase({x, y}); }
    bool CheckHasNoInitPlant(int32_t x, int32_t y) const { return m_plantButNoInit.contains({x, y}); }

    // Attribute look-ups; null when there is no such table.
    const AttributeTable* GetInitEntityAttribute(std::string_view key) const;
    const AttributeTable* GetLoopEntityAttribute(int32_t heroId) const;
    const AttributeTable* GetHeroAttribue(int32_t heroId) const;

    // Parse caches. What they hand out stays valid until the battle ends.
    static const FieldList& ParseWithCache(std::string_view strParam, char splitter);
    /// Null for an empty text. Cached by id: a later text is not looked at.
    const EffectParamTable* Parse(int32_t skillEffectId, std::string_view value);
    /// Never null. Cached by id alone, although monster rows and attribute rows both come here.
    const AttributeTable* GetAttributes(int32_t id, std::string_view attributeStr);

    // The logic frame.
    void Update();
    /// A `BattleResultType`. Asks the referee until the result is final, which stores the checksum and ends the trace.
    int32_t CheckIsWin();

    // Inputs and reports.
    void AddReport(const ClientToServerReportVo& vo);
    bool HasReport(ClientReportActionType type) const;
    /// Runs the recorded operations of the current frame.
    void RunReports();
    std::optional<std::vector<uint8_t>> Serialize(int64_t battleId, int16_t result, int32_t basedata_id,
                                                  int32_t dll_version_id, std::string_view game_version);
    /// Throws for bytes that cannot be read.
    VerifyData* Deserialize(std::span<const uint8_t> bytes);
    /// Sets the battle up to replay a report; -1 stands for the report's own seed.
    void InitReportBytes(std::span<const uint8_t> bytes, const Value& emBattleHero, int32_t randomSeed);
    /// Reads the heroes from hero bytes or from a script's table.
    void GetHeroData(const Value& emBattleHero);

    // Heroes and the embattle phase.
    void SetEmbattleData(const Value& emBattleHero, int32_t randomseed);
    void SetEmbattleHeroData(HeroAttributeTable data, int32_t randomseek);
    void SetIsUiBattle(bool isUi);
    void RunEmbattleReport();
    void UpdateEmbattleEntitiesData(bool isReset);
    void ResetEmbattle();
    /// Replays the operations recorded before the first frame.
    void RunReportEmbattle();

    // Planting.
    void EmbattlCoolTimeReset();
    bool GetPlantCoolVoCountEnough(int32_t heroId) const;
    void MinusPlantCoolVoCount(int32_t heroId);
    bool CheckCanPlant(int32_t heroId) const { return GetHeroAttribue(heroId) != nullptr; }
    /// A `ResultCode`. On 0 the cost, stored in `useCount`, has been charged and the hero cools.
    int32_t CheckPlayerCmdCanPlant(int32_t x, int32_t y, int32_t heroID, int32_t& useCount);

    // Statistics.
    void AddAttack(Fix64 value, int32_t baseId, int32_t targetSubType);
    void AddDefends(Fix64 value, int32_t baseId);
    void AddBossHp(BaseEntity* entity, Fix64 changeValue);
    /// A list of three tables: attack by hero, defence by hero, and the heroes by their order.
    Value GetAttackAndDefendsValues() const;

    /// The frame about to run.
    int32_t CurLogicFrame = 0;
    int32_t frameCount = 0;
    /// Zombies run their full update only every this many frames.
    int32_t NormalZombieUpdateFrame = 0;
    GuidTable<BaseEntity> Entities;
    GuidTable<BaseBullet> Bullets;

    int32_t HoneyNum = 0;
    Fix64 JellyBeans = Fix64(100);
    /// The hero whose uses are the shared big-skill count.
    int32_t StrawberryHeroId = 0;
    /// The zombie that broke through first.
    int32_t winZombieGuid = -1;
    std::optional<std::string> winZombieBaseId;
    std::optional<std::string> winZombieY;
    int32_t resultFlag = BattleResultType::NOT_OVER;
    /// The `ResultCode` of the last failure found while replaying; 0 for none.
    int32_t ErrorCode = 0;

    /// 1 when the level has an embattle phase.
    int32_t embattledWaitPattern = 0;
    /// Guide (tutorial) mode.
    bool isGuid = false;
    bool isUiBattle = false;
    bool m_isRunReport = false;

    /// Null before `Init`.
    const TDLevelData* m_leveldata = nullptr;
    /// Absent until heroes are set.
    std::optional<HeroAttributeTable> m_embattlePlantInfo;
    LoopCreatorMap m_initLoopCreateAttribute;
    /// Harm dealt and absorbed by hero id; for display only.
    OrderedMap<int32_t, float> plantAttack;
    OrderedMap<int32_t, float> plantdefends;

    TDGridManager* const Grids;
    IdCreator* const Idcreator;
    XRandomUtil* const Ramdoms;
    TimerManager* const TimerMgr;
    TDTaskMgr* const taskMgr;
    TDBattleInitReport* const initReport;
    CreateHoneyUtils* const HoneyUtils;
    SelectorParser* const Selector;
    FSMData* const FSM;
    TDBattleRefere* const m_referee;
    EntityCreator* const m_entityCreator;
    HeroAttributeManager* const m_heroAttributeManager;
    PlantCooling* const cooling;
    /// Null before `Init` or `Deserialize`.
    VerifyData* m_verifyData = nullptr;
    /// Null without a computer opponent.
    AIPlayer* _comAIPlayer = nullptr;

protected:
    /// Runs this frame's inputs: the queued ones, or in a replay the recorded ones.
    virtual void UpdateRunReport();

private:
    void DoUpdate();
    void UpdateUnits();
    void UpdateBullets();
    void LateUpdate();
    void RunClientReport(ClientToServerReportVo vo);
    void EmbattleHeroes(int32_t randomseed);
    void CreateInitialUnits();
    void ClearHeroes();
    void DisposeObjects();

    bool isSetUp = false;
    bool isUpdate = false;
    bool m_createMonster = true;
    bool m_canCreateHoney = false;
    std::vector<BaseEntity*> m_list;
    std::vector<BaseBullet*> BulletsList;
    std::vector<BaseEntity*> m_dieEntitys;
    std::vector<ClientToServerReportVo> m_reports;
    InitEntityMap m_initEntities;
    /// The heroes as the scripts gave them, kept for a restart of the embattle phase.
    std::vector<ScriptHero> m_emBattleHero;
    std::set<std::pair<int32_t, int32_t>> m_plantButNoInit;
    std::unordered_map<int32_t, int32_t> plantCreateCounts;
    std::unordered_map<int32_t, const EffectParamTable*> SkillEffectParam;
    std::unordered_map<int32_t, AttributeTable> m_attributes;
};

}  // namespace zorva::battle
