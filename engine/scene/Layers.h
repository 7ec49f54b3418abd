#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The 32 object layers, by which cameras and ray casts choose what they see.
namespace zorva::engine::layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr int UI = 5;

/// Only "Default" and "UI" have a name until the game gives others one.
void Define(int layer, std::string name);
/// -1 for an unknown name.
int NameToLayer(std::string_view name);
/// "" for a layer without a name.
std::string LayerToName(int layer);

/// The mask of one layer; empty for a layer out of range.
constexpr int Mask(int layer) {
    return layer >= 0 && layer < Count ? static_cast<int>(uint32_t{1} << layer) : 0;
}
constexpr bool IsInMask(int layer, int mask) {
    return (Mask(layer) & mask) != 0;
}

}  // namespace zorva::engine::layers
