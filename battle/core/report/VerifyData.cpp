/*
 * Records accepted operations twice, as objects for the binary report and as JSON, and reads a
 * report back into an index by frame. Serializing first copies the battle's data and the running
 * score into `verifyList`, which does the writing. Deserializing fills that list and then builds
 * `byFrame`, whose raw pointers refer to objects the list owns, so the two must be cleared
 * together. Operations added during a battle do not enter the index.
 */
#include "battle/core/report/VerifyData.h"

#include <algorithm>

#include "battle/core/BattleContext.h"
#include "battle/core/BattleEnvironment.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDBattleLog.h"
#include "battle/core/XRandomUtil.h"
#include "battle/units/collectables/HoneyEntity.h"

namespace zorva::battle {
namespace {

void DescribeHoney(const JSONNode& json, BaseEntity* unit) {
    // The subtype is checked before the cast; a missing unit or one of another kind leaves "val"
    // out of the JSON.
    if (!unit || Require(unit->HeroAttributeLo()).subType != EntitySubType::Honey) return;
    json.Set("val", CheckedCast<HoneyEntity>(unit)->HoneyNum());
}

void DescribePlacement(const JSONNode& json, CreatePlant& placement, const ClientToServerReportVo& vo) {
    const auto gridX = static_cast<int32_t>(vo.x);
    const auto gridY = static_cast<int32_t>(vo.y);
    json.Set("gridX", gridX);
    json.Set("gridY", gridY);
    json.Set("baseId", vo.baseId);
    json.Set("teamType", vo.teamType);
    // The record keeps the cell in 16 bits and the JSON in 32, so the two agree for cells from
    // -32768 to 32767.
    placement.gridX = static_cast<int16_t>(gridX);
    placement.gridY = static_cast<int16_t>(gridY);
    placement.baseId = vo.baseId;
    placement.teamType = vo.teamType;
    placement.useCount = vo.useCount;
    placement.hasCount = vo.hasCount;
}

}  // namespace

void VerifyData::AddOperate(const ClientToServerReportVo& vo, int32_t currentFrame, const TDBattleData& battle) {
    std::unique_ptr<BaseVerifyVo> operation = VerifyList::AddOperate(vo.reportType);
    // A type that reports don't hold is dropped before anything is written, so it reaches neither
    // the list nor the JSON.
    if (!operation) return;
    operation->currentFrame = currentFrame;
    operation->guid = vo.guid;

    const JSONObject json;
    if (vo.reportType == ClientReportActionType::GetSum) DescribeHoney(json, battle.GetEntity(vo.guid));
    // The cast succeeds just for `Create`, the one type for which the factory makes a
    // `CreatePlant`.
    if (auto* placement = dynamic_cast<CreatePlant*>(operation.get())) DescribePlacement(json, *placement, vo);
    json.Set("type", static_cast<int16_t>(vo.reportType));
    json.Set("currentFrame", currentFrame);
    json.Set("guid", vo.guid);

    verifyList.list.push_back(std::move(operation));
    AddJson(json);
}

void VerifyData::AddFailInfo(std::string_view zombieId, std::string_view breakY, int32_t totalSun,
                             std::string_view finishType, std::string_view failType, int32_t frameIdx) {
    using Field = std::pair<std::string_view, JSONNode>;
    // These records go to the JSON alone; the binary report gets no operation for them.
    const auto add = [&](ClientReportActionType type, std::initializer_list<Field> fields) {
        const JSONObject json;
        json.Set("type", static_cast<int16_t>(type));
        for (const auto& [key, value] : fields) json.Set(key, value);
        json.Set("currentFrame", frameIdx);
        AddJson(json);
    };
    add(ClientReportActionType::FailLine, {{"zbId", zombieId}, {"y", breakY}});
    add(ClientReportActionType::FinishType, {{"finishT", finishType}});
    add(ClientReportActionType::FailType, {{"failT", failType}});
    add(ClientReportActionType::Sun, {{"sun", totalSun}});
}

void VerifyData::AddJson(JSONNode record) {
    if (!m_jsonList) m_jsonList.emplace();
    m_jsonList->push_back(std::move(record));
}

void VerifyData::Dispose() {
    // Has to be read before the assignment, which resets the optional along with everything else.
    const bool hadJson = m_jsonList.has_value();
    *this = VerifyData();
    if (hadJson) m_jsonList.emplace();
}

void VerifyData::ResetEmbattle() {
    // The list is emptied but not removed, so `GetJsonObject` stays non-null. Score, kill count
    // and checksum are untouched.
    if (m_jsonList) m_jsonList->clear();
    byFrame.clear();
    verifyList.list.clear();
}

ByteArray VerifyData::Serialize(int32_t maxFrame, int64_t battleId, int16_t result, int32_t basedata_id,
                                int32_t dll_version_id, std::string_view game_version, const TDBattleData& battle) {
    // From here on the fields of `verifyList` are overwritten, including any read from a client's
    // report. `levelId` and `checksum` are not set here and go out as they already stand.
    verifyList.attributes = Require(battle.m_embattlePlantInfo);
    verifyList.randomSeek = battle.Ramdoms->CurSeed;
    verifyList.isILRun = BattleContext::Current().Environment().host.UseIL();
    verifyList.maxFrame = maxFrame;
    verifyList.battleId = battleId;
    verifyList.resultType = result;
    verifyList.basedata_id = basedata_id;
    verifyList.dll_version_id = dll_version_id;
    verifyList.game_version = game_version;
    verifyList.scoreType = scoreType;
    verifyList.killCount = killCount;
    verifyList.bossBloodLoss = bossBloodLoss;
    verifyList.persistInTime = persistInTime;
    return verifyList.Serialize();
}

void VerifyData::Deserialize(ByteSpan bytes, TDBattleData& battle) {
    try {
        verifyList.Deserialize(bytes);
    } catch (const EmptyOperationError&) {
        // Other failures pass through without setting the code. In either case `byFrame` is not
        // rebuilt, and its old pointers stay valid because reading only appends to the list.
        battle.ErrorCode = ResultCode::Result_BytesError;
        TDBattleLog::Warn(">>>>>>>>>>>>>>>>解析操作配置读取到操作指令byte长度为0");
        throw;
    }
    byFrame.clear();
    byFrame.reserve(verifyList.list.size());
    for (const auto& operation : verifyList.list) byFrame.push_back(operation.get());
    // A report already in frame order skips the sort. Otherwise it must be stable, so that
    // operations of one frame keep the report's order: frames 5, 3, 5 become 3, 5, 5 with the
    // first 5 still ahead.
    if (!std::ranges::is_sorted(byFrame, {}, &BaseVerifyVo::currentFrame)) {
        std::ranges::stable_sort(byFrame, {}, &BaseVerifyVo::currentFrame);
    }
}

std::span<BaseVerifyVo* const> VerifyData::OperationsOf(int32_t frame) const {
    // A binary search, which relies on the order made in `Deserialize`. With frames 3, 5, 5, 9,
    // frame 5 yields the middle two and frame 4 an empty span.
    return std::ranges::equal_range(byFrame, frame, {}, &BaseVerifyVo::currentFrame);
}

}  // namespace zorva::battle
