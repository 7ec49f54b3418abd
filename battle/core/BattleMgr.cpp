/*
 * Carries one battle from set-up through stepping to disposal, and turns player actions into
 * queued reports. The set-up calls go through `SetUp`, which makes the battle data; `Start` then
 * lets `Update` drive the lockstep clock, and `OnPoolReset` closes the trace and frees everything.
 * Player actions pass through `Queue` into the battle data instead of changing units at once. Work
 * that needs the thread's current battle runs inside a `BattleScope`.
 */
#include "battle/core/BattleMgr.h"

#include <algorithm>
#include <ranges>

#include "base/DateTime.h"
#include "battle/core/AIPlayer.h"
#include "battle/core/BattleEnvironment.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDGridManager.h"
#include "battle/core/TDTaskMgr.h"
#include "battle/units/plants/BasePlant.h"

namespace zorva::battle {
namespace {

/// Why a unit cannot use its big skill now; empty when it can.
std::string_view BigSkillRefusal(BaseEntity* unit) {
    const auto* plant = dynamic_cast<BasePlant*>(unit);
    // A null unit and one of another class both cast to null, so `IsAlive` has to come before the
    // first dereference.
    if (!IsAlive(plant) || plant->EnitityType != EntityType::Plant) return ">>>>>>>>>>>>>>> entity.IsDie";
    if (plant->m_usePowSkill) return ">>>>>>>>>>>>>>> plant.UsePowSkill == true";
    if (plant->IsUsingPowSkill()) return ">>>>>>>>>>>>>>> plant.IsUsingPowSkill() == true";
    if (!plant->PowerSkill()) return ">>>>>>>>>>>>>>> plant.PowerSkill == null ";
    return {};
}

}  // namespace

// Runs one set-up step so that it either completes or leaves nothing: the clock starts afresh, and
// if the step throws, the whole battle is dropped before the exception passes on.
template <class Step>
void BattleMgr::SetUp(Step step) {
    const BattleScope scope(context);
    try {
        // Made once and then kept, so a further set-up works on the same object until
        // `DropBattle`.
        if (!tDBattleData) tDBattleData = New<TDBattleData>();
        lockstep = LockStep();
        step(*tDBattleData);
    } catch (...) {
        DropBattle();
        throw;
    }
}

bool BattleMgr::InitData(int32_t levelID, bool isRunReport, bool isAI, bool isGuid) {
    const BattleScope scope(context);
    context.Environment().speed.ParseSpeed(Tables());
    levelId = std::max(levelID, 1);
    const TDLevelData* level = Tables().getBaseDataLONoLog<TDLevelData>(levelId);
    if (!level) {
        TDBattleLog::Error("BattleMgr 启动失败 levelId = {} 找不到对应的关卡数据 ", levelId);
        return false;
    }
    Init(*level, isRunReport, isAI, isGuid);
    return true;
}

void BattleMgr::Init(const TDLevelData& levelData, bool isRunReport, bool isAI, bool isGuid) {
    SetUp([&](TDBattleData& battle) {
        // Made inside the step because `New` needs a current battle. The seed is the clock's tick
        // count cut to 32 bits, so it changes from one battle to the next.
        AIPlayer* opponent = isAI ? New<AIPlayer>(static_cast<int32_t>(DateTime::Now().Ticks())) : nullptr;
        battle.Init(levelData, isRunReport, opponent, isGuid);
    });
    // Reached only when the step succeeded; after a throw, `DropBattle` has already cleared both
    // flags.
    isPause = isStart = false;
}

void BattleMgr::InitReportData(ByteSpan bytes, const Value& emBattleHero, int32_t randomSeed) {
    SetUp([&](TDBattleData& battle) { battle.InitReportBytes(bytes, emBattleHero, randomSeed); });
}

void BattleMgr::SetEmbattleData(const Value& emBattleHero, int32_t randomseed) {
    const BattleScope scope(context);
    if (tDBattleData) tDBattleData->SetEmbattleData(emBattleHero, randomseed);
}

bool BattleMgr::SetIsUiBattle(bool isUi) {
    if (!tDBattleData) return false;
    const BattleScope scope(context);
    context.Environment().speed.SetNormalSpeed();
    tDBattleData->SetIsUiBattle(isUi);
    return true;
}

void BattleMgr::SetCanCreateMonster(bool canCreate, bool isGuid) {
    if (tDBattleData) tDBattleData->SetCanCreateMonster(canCreate, isGuid);
}

void BattleMgr::ResetEmbattle() {
    const BattleScope scope(context);
    if (tDBattleData && !isStart) tDBattleData->ResetEmbattle();
}

bool BattleMgr::Start() {
    if (!tDBattleData) return false;
    const BattleScope scope(context);
    Tables().getBaseDataMap<TDMonster>();  // Now rather than in the middle of a frame.
    tDBattleData->taskMgr->isStart = true;
    tDBattleData->EmbattlCoolTimeReset();
    isStart = true;
    // The scope has put this battle's trace into `ms_log`, so tracking begins on its own log,
    // which is parked again when the scope closes.
    FSPDebuger::BeginTrack();
    return true;
}

// A started battle steps the clock unless paused, and a paused one does nothing at all. Before
// `Start`, and again after `Stop`, only the embattle reports run, and those only while
// `embattledWaitPattern` is 1.
void BattleMgr::Update(float deltaTime) {
    if (!tDBattleData) return;
    const BattleScope scope(context);
    if (isStart) {
        if (!isPause) lockstep.Update(*tDBattleData, context.Environment().speed.TimeScale, deltaTime);
    } else if (tDBattleData->embattledWaitPattern == 1) {
        tDBattleData->RunEmbattleReport();
    }
}

// `EndTrack` and `Dispose` still work on the battle's state, so both come before `DropBattle`
// frees it. If either throws, the battle is dropped all the same and the exception passes on.
void BattleMgr::OnPoolReset() {
    const BattleScope scope(context);
    context.Environment().speed.SetNormalSpeed();
    try {
        FSPDebuger::EndTrack();
        if (tDBattleData) tDBattleData->Dispose();
    } catch (...) {
        DropBattle();
        throw;
    }
    DropBattle();
}

void BattleMgr::DropBattle() {
    isPause = isStart = false;
    levelId = 0;
    // Only the pointer is cleared, as the context's arena owns the object and frees it in `Reset`.
    // Callers keep their scope open across this, so the live trace is cleared too.
    tDBattleData = nullptr;
    context.Reset();
}

float BattleMgr::SwitchSpeed(int32_t speedIndex) {
    if (!isStart) return 1.0f;
    // The speed belongs to the environment, not to this battle, so a change reaches the other
    // battles that share it.
    BattleSpeed& speed = context.Environment().speed;
    speed.SwitchSpeed(speedIndex);
    return speed.TimeScale;
}

void BattleMgr::Queue(const ClientToServerReportVo& input) {
    if (tDBattleData) tDBattleData->AddReport(input);
}

void BattleMgr::CreatePlant(int32_t x, int32_t y, int32_t heroID) {
    // Only a guided battle notes the cell at once; the placement itself waits in the queue.
    if (tDBattleData && tDBattleData->isGuid) tDBattleData->SetNoInitPlantInfo(x, y);
    Queue({.reportType = ClientReportActionType::Create,
           .baseId = heroID,
           .x = Fix64(x),
           .y = Fix64(y),
           .teamType = TeamType::Left});
}

bool BattleMgr::RemovePlant(int32_t x, int32_t y) {
    const int32_t guid = GetGuidByGrid(x, y);
    if (guid == -1) return false;
    RemovePlant(guid);
    return true;
}

bool BattleMgr::RemovePlant(int32_t guid) {
    const BaseEntity* unit = tDBattleData ? tDBattleData->GetEntity(guid) : nullptr;
    // The hero row is required because its id goes into the report as `baseId`.
    if (!unit || !unit->HeroLo() || unit->m_isClientRemove) return false;
    Queue({.reportType = ClientReportActionType::Remove,
           .guid = unit->Guid,
           .baseId = unit->HeroLo()->id,
           .x = unit->GridIndex.x,
           .y = unit->GridIndex.y,
           .teamType = TeamType::Left});
    return true;
}

bool BattleMgr::PlayBigSkill(int32_t x, int32_t y, int32_t heroID) {
    const int32_t guid = GetGuidByGrid(x, y);
    // A missing battle also gives -1, so `tDBattleData` is not null past this point.
    if (guid == -1) return false;
    // The value of `heroID` only switches this check on; the count looked up is that of
    // `StrawberryHeroId`. `GuidPlayBigSkill` passes 0 and so skips it.
    if (heroID > 0 && !tDBattleData->GetPlantCoolVoCountEnough(tDBattleData->StrawberryHeroId)) return false;
    return PlayBigSkill(guid);
}

bool BattleMgr::PlayBigSkill(int32_t guid) {
    if (!tDBattleData) return false;
    const BattleScope scope(context);
    if (const std::string_view refusal = BigSkillRefusal(tDBattleData->GetEntity(guid)); !refusal.empty()) {
        TDBattleLog::Log("{}", refusal);
        return false;
    }
    Queue({.reportType = ClientReportActionType::PlayBigSkill, .guid = guid});
    return true;
}

void BattleMgr::GetHoney(int32_t guid) {
    Queue({.reportType = ClientReportActionType::GetSum, .guid = guid});
}

void BattleMgr::TouchEntity(int32_t guid) {
    Queue({.reportType = ClientReportActionType::Touch, .guid = guid});
}

void BattleMgr::GuildAddHoney(int32_t num) {
    const BattleScope scope(context);
    if (tDBattleData) tDBattleData->AddHoney(num);
}

bool BattleMgr::KillAllMonster() {
    return tDBattleData && tDBattleData->KillAllMonster();
}

int32_t BattleMgr::CheckIsWin() const {
    return tDBattleData ? tDBattleData->resultFlag : BattleResultType::NOT_OVER;
}

int32_t BattleMgr::HoneyNum() const {
    return tDBattleData ? tDBattleData->HoneyNum : 0;
}

int32_t BattleMgr::GetGuidByGrid(int32_t x, int32_t y) const {
    const TDGrid* cell = tDBattleData ? tDBattleData->Grids->GetGridByXYForBattleMgr(x, y) : nullptr;
    if (!cell) return -1;
    // Walks from the last plant added to the list's front. With A, B and a shield in that order,
    // all alive, the shield is passed over and B's guid is returned; a cell with only shields or
    // dead plants gives -1.
    for (BaseEntity* unit : cell->Plants | std::views::reverse) {
        auto* plant = dynamic_cast<BasePlant*>(unit);
        if (IsAlive(plant) && !EntitySubType::IsShield(plant->SubType())) return plant->Guid;
    }
    return -1;
}

}  // namespace zorva::battle
