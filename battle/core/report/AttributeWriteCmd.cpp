/*
 * Converts hero attributes between the battle's tables and two byte layouts. Write and Deserialize
 * are a pair and must keep the same order and field widths. WriteReportData produces the other
 * layout straight from JSON, with values that are already in outside units and so are not scaled.
 */
#include "battle/core/report/AttributeWriteCmd.h"

#include "base/Numbers.h"
#include "battle/core/report/Bytes.h"
#include "core/json/JSONNode.h"

namespace zorva::battle {

// An outside 250 becomes 2.5, while a honey discount of 25 stays 25.
Fix64 AttributeWriteCmd::FromOutside(int32_t attributeType, Fix64 value) {
    return attributeType == AttributeType::USE_SUN_LOWER ? value : value / 100;
}

ByteArray AttributeWriteCmd::Write(const HeroAttributeTable& attributes) {
    Bytes writer;
    writer.WriteShort(static_cast<int16_t>(attributes.size()));
    for (const auto& [heroId, values] : attributes) {
        writer.WriteInt(heroId);
        writer.WriteShort(static_cast<int16_t>(values.size()));
        for (const auto& [type, value] : values) {
            writer.WriteShort(static_cast<int16_t>(type));
            writer.WriteInt(static_cast<int32_t>(type == AttributeType::USE_SUN_LOWER ? value : value * 100));
        }
    }
    return writer.Written();
}

HeroAttributeTable AttributeWriteCmd::Deserialize(ByteSpan bytes) {
    Bytes reader = Bytes::GrownReaderOf(bytes);  // Its zero padding is that of a grown buffer.

    HeroAttributeTable heroes;
    // A count of zero or less reads no heroes.
    for (int32_t heroesLeft = reader.ReadShort(); heroesLeft > 0; --heroesLeft) {
        const int32_t heroId = reader.ReadInt();
        AttributeTable values;
        for (int32_t valuesLeft = reader.ReadShort(); valuesLeft > 0; --valuesLeft) {
            const int32_t type = reader.ReadShort();
            // For a repeated type the first value stays. The later one is still read, so the
            // reader keeps its place.
            values.TryAdd(type, FromOutside(type, Fix64(reader.ReadInt())));
        }
        heroes.TryAdd(heroId, std::move(values));
    }
    return heroes;
}

ByteArray AttributeWriteCmd::WriteReportData(const JSONNode& heroMap) {
    if (heroMap == nullptr) return {};
    Bytes writer;
    // The count and the types are ints here but shorts in Write, so Deserialize can't read these
    // bytes.
    writer.WriteInt(heroMap.Count());
    for (const auto& [heroId, hero] : heroMap.Linq()) {
        writer.WriteInt(ParseInt32(heroId));
        if (!hero.IsObject()) Throw<CastError>("The hero {} is not a JSON object", heroId);
        // A hero always takes 13 ints: the id and six pairs of type and value.
        for (const int32_t type : CarriedTypes) {
            const JSONNode value = hero[std::to_string(type)];
            // A missing value is written as 1, which is 0.01 inside the battle, or as 0 for the
            // discount.
            const int32_t fallback = type == AttributeType::USE_SUN_LOWER ? 0 : 1;
            writer.WriteInt(type);
            writer.WriteInt(value == nullptr ? fallback : ParseInt32(value.Value()));
        }
    }
    return writer.Written();
}

}  // namespace zorva::battle
