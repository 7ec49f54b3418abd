#pragma once

#include <bit>

#include "core/json/JSONRecords.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/ui/layout/LayoutGroup.h"

// The engine's values as the records of JSONRecords.h, whose components come in the order of their members:
//
//     json::WriteVector3(node, json::ToRecord(position));
//     const auto tint = json::FromRecord<engine::Color>(json::ReadColor(node));
namespace zorva::json {

template <class T, class... Allowed>
concept OneOf = (std::same_as<T, Allowed> || ...);

template <class T>
concept EngineRecord = OneOf<T, engine::Vector2, engine::Vector3, engine::Vector4, engine::Quaternion, engine::Color,
                             engine::Color32, engine::Rect, engine::RectOffset, engine::Matrix4x4>;

template <EngineRecord T>
using RecordOf = std::conditional_t<
    std::same_as<T, engine::Color32>, ColorBytes,
    std::conditional_t<std::same_as<T, engine::RectOffset>, Offsets, Floats<sizeof(T) / sizeof(float)>>>;

template <EngineRecord T>
RecordOf<T> ToRecord(const T& value) {
    return std::bit_cast<RecordOf<T>>(value);
}

template <EngineRecord T>
T FromRecord(const RecordOf<T>& record) {
    return std::bit_cast<T>(record);
}

}  // namespace zorva::json
