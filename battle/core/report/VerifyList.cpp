#include "battle/core/report/VerifyList.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/core/BattleConstants.h"
#include "battle/core/report/AttributeWriteCmd.h"
#include "battle/core/report/Bytes.h"

namespace zorva::battle {
namespace {

/// The score marker that a score text follows.
constexpr int16_t HasScore = 3;

/// The fewest bytes that an operation that can be read takes: its length, then a type, a frame and a text's length,
/// which with the record's zero padding leave room for the one digit of a guid.
constexpr int32_t SmallestOperation = 4 + 6;

}  // namespace

ByteArray VerifyList::Serialize() const {
    Bytes writer;
    writer.WriteLong(battleId);
    writer.WriteShort(resultType);
    WriteScore(writer);
    writer.WriteInt(randomSeek);
    writer.WriteBoolean(isILRun);
    writer.PutBlock(AttributeWriteCmd::Write(attributes));
    writer.WriteInt(basedata_id);
    writer.WriteInt(dll_version_id);
    writer.PutString(game_version);
    writer.WriteInt(levelId);
    writer.WriteInt(maxFrame);
    writer.WriteLong(checksum);

    writer.WriteInt(static_cast<int32_t>(std::ranges::count(list, false, &BaseVerifyVo::hasRun)));
    for (const auto& operation : list) {
        if (operation->hasRun) continue;
        Bytes record;
        operation->Serialize(record);
        writer.PutBlock(record.Written());
    }
    return writer.Written();
}

void VerifyList::WriteScore(Bytes& writer) const {
    int32_t score = 0;
    switch (scoreType) {
        case CopyZonesScoreType::KILL_MONSTER: score = killCount; break;
        case CopyZonesScoreType::BOSS_BLOOD_LOSS: score = static_cast<int32_t>(bossBloodLoss); break;
        case CopyZonesScoreType::PERSIST_IN_TIME: score = static_cast<int32_t>(persistInTime); break;
        default: writer.WriteShort(0); return;
    }
    writer.WriteShort(HasScore);
    writer.PutString(fmt::format("{}#{}", scoreType, score));
}

void VerifyList::Deserialize(ByteSpan bytes) {
    Bytes reader = Bytes::ReaderOf(bytes);
    battleId = reader.ReadLong();
    resultType = reader.ReadShort();
    if (reader.ReadShort() == HasScore) ReadScore(reader);
    randomSeek = reader.ReadInt();
    isILRun = reader.ReadBoolean();
    attributes = AttributeWriteCmd::Deserialize(reader.ReadBlock(reader.ReadInt()));
    basedata_id = reader.ReadInt();
    dll_version_id = reader.ReadInt();
    game_version = reader.ReadString(reader.ReadInt());
    levelId = reader.ReadInt();
    maxFrame = reader.ReadInt();
    checksum = reader.ReadLong();
    const int32_t count = reader.ReadInt();
    // As many as are declared, and as the bytes left can hold: a list grown by doubling could take twice its size.
    const int64_t room = std::max<int64_t>(0, std::ssize(bytes) - reader.position) / SmallestOperation + 1;
    list.reserve(list.size() + static_cast<size_t>(std::clamp<int64_t>(count, 0, room)));
    for (int32_t left = count; left > 0; --left) ReadOperation(reader);
}

void VerifyList::ReadScore(Bytes& reader) {
    // Not split as a whole: a forged text of nothing but separators would take many times its size.
    const std::string_view text = AsText(reader.ReadBlock(reader.ReadInt()));
    const size_t separator = text.find('#');
    scoreType = ParseInt32(text.substr(0, separator));
    const auto value = [&] {
        if (separator == text.npos) throw FormatError("The report's score has no value");
        const std::string_view rest = text.substr(separator + 1);
        return rest.substr(0, rest.find('#'));
    };
    switch (scoreType) {
        case CopyZonesScoreType::KILL_MONSTER: killCount = ParseInt32(value()); break;
        case CopyZonesScoreType::BOSS_BLOOD_LOSS: bossBloodLoss = Fix64::Parse(value()); break;
        case CopyZonesScoreType::PERSIST_IN_TIME: persistInTime = Fix64::Parse(value()); break;
    }
}

void VerifyList::ReadOperation(Bytes& reader) {
    const int32_t length = reader.ReadInt();
    if (length == 0) throw EmptyOperationError("The report holds an operation of length 0");
    Bytes record = Bytes::ReaderOf(reader.ReadBlock(length));
    const int16_t type = record.ReadShort();
    std::unique_ptr<BaseVerifyVo> operation = AddOperate(ClientReportActionType{type});
    if (!operation) Throw<FormatError>("The report holds an operation of the unknown type {}", type);
    operation->Deserialize(record);
    list.push_back(std::move(operation));
}

std::unique_ptr<BaseVerifyVo> VerifyList::AddOperate(ClientReportActionType type) {
    using enum ClientReportActionType;
    if (type != GetSum && type != PlayBigSkill && type != Create && type != Remove && type != Touch) return nullptr;
    std::unique_ptr<BaseVerifyVo> operation =
        type == Create ? std::make_unique<CreatePlant>() : std::make_unique<BaseVerifyVo>();
    operation->type = type;
    return operation;
}

}  // namespace zorva::battle
