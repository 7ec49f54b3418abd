/*
 * Translates script calls into battle calls: doubles and texts become integers, and results become
 * values that scripts can hold. Inputs and control go on to `m_battleMgr`, which opens the scope
 * itself, while most queries read the battle data directly. Calls from here that hand work
 * straight to the battle's parts or to the log open a `BattleScope` first. Named callbacks live
 * beside the battle in `actionDict`, so ending a battle does not remove them.
 */
#include "battle/core/BattleRefMainManager.h"

#include "base/Callback.h"
#include "base/Numbers.h"
#include "battle/core/BattleEnvironment.h"
#include "battle/core/ScriptNumbers.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/TDBattleRefere.h"
#include "battle/core/TDTaskMgr.h"
#include "battle/core/report/AttributeWriteCmd.h"
#include "battle/core/report/VerifyData.h"

namespace zorva::battle {
namespace {

// Rounds first and checks the range afterwards, so 32768 throws `OverflowError` instead of
// wrapping to -32768 in the cast.
int16_t RoundToInt16(double number) {
    const int32_t rounded = RoundToInt32(number);
    if (!std::in_range<int16_t>(rounded)) Throw<OverflowError>("{} does not fit 16 bits", rounded);
    return static_cast<int16_t>(rounded);
}

}  // namespace

bool BattleRefMainManager::InitLevelData(double levelId, bool isReport, bool isAI, bool isGuid) {
    return m_battleMgr.InitData(TruncateToInt32(levelId), isReport, isAI, isGuid);
}

// The constant true here, as in `SetEmbattleData`, `GetHoney` and `Pause`, says only that the call
// was made, not that a battle took it.
bool BattleRefMainManager::SetCanCreateMonster(bool canCreate, bool isGuid) {
    m_battleMgr.SetCanCreateMonster(canCreate, isGuid);
    return true;
}

bool BattleRefMainManager::SetEmbattleData(const Value& emBattleHero, double randomseed) {
    m_battleMgr.SetEmbattleData(emBattleHero, TruncateToInt32(randomseed));
    return true;
}

bool BattleRefMainManager::RunReport(const Value& bytes, const Value& emBattleHero, double, double, const Value&,
                                     bool isFast, double randomSeed) {
    if (!isFast) m_battleMgr.InitReportData(Require(bytes.AsBytes()), emBattleHero, TruncateToInt32(randomSeed));
    return true;
}

ListPtr BattleRefMainManager::GetUpdateData() {
    // This goes to `taskMgr` directly and not through a method of the manager, so the scope has to
    // be opened here.
    const BattleScope scope(m_battleMgr.Context());
    return Battle() ? Battle()->taskMgr->GetLuaQueue() : nullptr;
}

void BattleRefMainManager::ClearTask() {
    const BattleScope scope(m_battleMgr.Context());
    if (Battle()) Battle()->taskMgr->Clear();
}

// Reads "3|2" as x 3 and y 2. A text without a separator throws, and parts after the second are
// ignored. The 0 returned is constant and does not tell whether the placement was queued.
int32_t BattleRefMainManager::CreatePlant(double heroId, std::string_view gridIndex) {
    const std::vector<std::string_view> cell = SplitViews(gridIndex, "|");
    if (cell.size() < 2) Throw<FormatError>("\"{}\" is not a cell", gridIndex);
    m_battleMgr.CreatePlant(ParseInt32(cell[0]), ParseInt32(cell[1]), TruncateToInt32(heroId));
    return 0;
}

void BattleRefMainManager::RemovePlant(double x, double y) {
    m_battleMgr.RemovePlant(TruncateToInt32(x), TruncateToInt32(y));
}

bool BattleRefMainManager::PlayBigSkill(double x, double y, double heroId) {
    return m_battleMgr.PlayBigSkill(TruncateToInt32(x), TruncateToInt32(y), TruncateToInt32(heroId));
}

bool BattleRefMainManager::GuidPlayBigSkill(double x, double y) {
    return m_battleMgr.GuidPlayBigSkill(TruncateToInt32(x), TruncateToInt32(y));
}

bool BattleRefMainManager::GetHoney(std::string_view guid) {
    m_battleMgr.GetHoney(ParseInt32(guid));
    return true;
}

void BattleRefMainManager::TouchEntity(std::string_view guid) {
    m_battleMgr.TouchEntity(ParseInt32(guid));
}

bool BattleRefMainManager::GuideAddHoney(double num) {
    m_battleMgr.GuildAddHoney(TruncateToInt32(num));
    return true;
}

bool BattleRefMainManager::CheckHasCreateCmd(double x, double y) const {
    return Battle() && Battle()->CheckHasNoInitPlant(TruncateToInt32(x), TruncateToInt32(y));
}

bool BattleRefMainManager::HasReport(double value) const {
    // The action code is rounded, so 2.6 means action 3. Without a battle the answer is false
    // before any conversion, so a number beyond 16 bits throws only while a battle exists.
    return Battle() && Battle()->HasReport(ClientReportActionType{RoundToInt16(value)});
}

bool BattleRefMainManager::Pause() {
    m_battleMgr.Pause();
    return true;
}

bool BattleRefMainManager::Resume() {
    m_battleMgr.Resume();
    return true;
}

bool BattleRefMainManager::SwitchSpeed(double speedIndex) {
    m_battleMgr.SwitchSpeed(TruncateToInt32(speedIndex));
    return true;
}

int32_t BattleRefMainManager::GetKingTowerKilledCnt() const {
    return Battle() ? Battle()->m_referee->KilledCnt() : 0;
}

int32_t BattleRefMainManager::GetKingTowerCollectedCnt() const {
    return Battle() ? Battle()->m_referee->CollectedCnt() : 0;
}

std::string BattleRefMainManager::GetWinZombieGuid() const {
    // A stored guid of -1 stands for no zombie and becomes an empty text; 42 becomes "42".
    return Battle() && Battle()->winZombieGuid != -1 ? std::to_string(Battle()->winZombieGuid) : "";
}

std::optional<std::string> BattleRefMainManager::GetWinZombieBaseId() const {
    return Battle() ? Battle()->winZombieBaseId : std::nullopt;
}

std::optional<std::string> BattleRefMainManager::GetWinZombieY() const {
    return Battle() ? Battle()->winZombieY : std::nullopt;
}

Value BattleRefMainManager::GetAttackAndDefendsValues() const {
    return Battle() ? Battle()->GetAttackAndDefendsValues() : Value();
}

int32_t BattleRefMainManager::GetTDLevelId() const {
    // There is no neutral answer here: the outer `Require` also covers a battle whose level row is
    // null.
    return Require(Require(Battle()).m_leveldata).id;
}

ListPtr BattleRefMainManager::GetEmbattlePlantIds() const {
    // Null means no battle or no embattle information; information without any plants gives an
    // empty list instead.
    if (!Battle() || !Battle()->m_embattlePlantInfo) return nullptr;
    const std::vector<int32_t> heroIds = Battle()->m_embattlePlantInfo->Keys();
    return std::make_shared<List>(heroIds.begin(), heroIds.end());
}

ListPtr BattleRefMainManager::GetJSONObject() const {
    const std::vector<JSONNode>* records = Battle() ? Battle()->m_verifyData->GetJsonObject() : nullptr;
    // Null is passed on when there are no records to read, which differs from an empty list of
    // records.
    if (!records) return nullptr;
    ListPtr list = MakeList();
    for (const JSONNode& record : *records) list->push_back(ToValue(record));
    return list;
}

bool BattleRefMainManager::IsUseIL() {
    return m_battleMgr.Context().Environment().host.UseIL();
}

BytesPtr BattleRefMainManager::Serialize(double battleId, double result, double basedata_id, double dll_version_id,
                                         std::string_view game_version) {
    if (!Battle()) return nullptr;
    const BattleScope scope(m_battleMgr.Context());
    // `battleId` and `result` are rounded but the two versions are truncated, so 7.8 becomes 8 as
    // a battle id and 7 as `basedata_id`. Null can also mean that the battle gave no report.
    std::optional<ByteArray> report =
        Battle()->Serialize(RoundToInt64(battleId), RoundToInt16(result), TruncateToInt32(basedata_id),
                            TruncateToInt32(dll_version_id), game_version);
    return report ? MakeBytes(std::move(*report)) : nullptr;
}

BytesPtr BattleRefMainManager::JsonToByte(const JSONNode& heroMap) const {
    return MakeBytes(AttributeWriteCmd::WriteReportData(heroMap));
}

void BattleRefMainManager::RegisterActon(const List& paramData) {
    if (paramData.size() < 2) {
        const BattleScope scope(m_battleMgr.Context());
        TDBattleLog::Error("RegisterActon param not match ,len :{}", paramData.size());
        return;
    }
    // Registering a name again replaces its earlier callback, and entries after the second are
    // ignored.
    actionDict[paramData[0].AsText()] = Callback(paramData[1]);
}

void BattleRefMainManager::SendAction(std::string_view key, const Value& data) {
    if (const auto action = actionDict.find(key); action != actionDict.end()) {
        // Works on a copy, because the callback may register the same key again or destroy this
        // object, and either would release the stored one while it runs. For the same reason
        // nothing after the call touches a member.
        const Callback callback(action->second);
        callback(Value(key), data);
        return;
    }
    // Opened only on this path. Around the callback, the scope's destructor would write the trace
    // back into a context that the callback may have destroyed.
    const BattleScope scope(m_battleMgr.Context());
    TDBattleLog::Log("回调的key不存在 请检查:{}", key);
}

void BattleRefMainManager::ImpoertGenericTypes() {
    const BattleScope scope(m_battleMgr.Context());
    TDBattleLog::Log("测试");
}

}  // namespace zorva::battle
