/*
 * Writes recorded operations to a report and reads them back, with the base fields first and those
 * of a placement after them. Both directions must keep the same order and widths, as the fields
 * carry no names.
 */
#include "battle/core/report/BaseVerifyVo.h"

#include "base/Numbers.h"
#include "battle/core/report/Bytes.h"

namespace zorva::battle {

void BaseVerifyVo::Serialize(Bytes& writer) const {
    // Deserialize doesn't read this back, so the caller must have consumed the type first.
    writer.WriteShort(static_cast<int16_t>(type));
    writer.WriteInt(currentFrame);
    writer.PutString(std::to_string(guid));
}

void BaseVerifyVo::Deserialize(Bytes& reader) {
    currentFrame = reader.ReadInt();
    // The guid is stored as text: the inner read takes its length, the outer one its characters.
    guid = ParseInt32(reader.ReadString(reader.ReadInt()));
}

void CreatePlant::Serialize(Bytes& writer) const {
    BaseVerifyVo::Serialize(writer);
    writer.WriteShort(gridX);
    writer.WriteShort(gridY);
    writer.WriteInt(baseId);
    writer.WriteShort(teamType);
    writer.WriteInt(useCount);
    writer.WriteInt(hasCount);
}

void CreatePlant::Deserialize(Bytes& reader) {
    BaseVerifyVo::Deserialize(reader);
    gridX = reader.ReadShort();
    gridY = reader.ReadShort();
    baseId = reader.ReadInt();
    teamType = reader.ReadShort();
    useCount = reader.ReadInt();
    hasCount = reader.ReadInt();
}

}  // namespace zorva::battle
