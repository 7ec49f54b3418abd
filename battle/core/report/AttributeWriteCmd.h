#pragma once

#include <array>

#include "base/Text.h"
#include "battle/core/AttributeTable.h"
#include "battle/units/attributes/AttributeType.h"

namespace zorva {
class JSONNode;
}

namespace zorva::battle {

/// The two binary forms of the heroes' attributes: the embattle block inside a report, and the hero bytes that travel
/// beside one. Outside the battle, values are in hundredths, except for the honey discount.
namespace AttributeWriteCmd {

/// The attributes that a player's hero carries, in the order of the hero bytes.
inline constexpr std::array<int32_t, 6> CarriedTypes = {AttributeType::Attack,    AttributeType::Defend,
                                                        AttributeType::HP,        AttributeType::Attack_Interval,
                                                        AttributeType::MoveSpeed, AttributeType::USE_SUN_LOWER};

/// The value that the battle holds for an outside one.
Fix64 FromOutside(int32_t attributeType, Fix64 value);

/// The embattle block. It rounds down, so many values come back one hundredth short.
ByteArray Write(const HeroAttributeTable& attributes);
HeroAttributeTable Deserialize(ByteSpan bytes);
/// The hero bytes of a JSON object of hero id -> attribute type -> value; none for an absent or null node.
ByteArray WriteReportData(const JSONNode& heroMap);

}  // namespace AttributeWriteCmd

}  // namespace zorva::battle
