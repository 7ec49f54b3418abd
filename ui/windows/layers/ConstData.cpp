/*
 * Converts between layers and names by position in `LayerNames`, so the order of that table must
 * match the values of `eUILayer`.
 */
#include "ui/windows/layers/ConstData.h"

#include <algorithm>

namespace zorva::ui {

std::optional<std::string_view> ConstData::GetLayerName(eUILayer layer) {
    // A negative value turns into a huge index and so gives no name too.
    const auto index = static_cast<size_t>(layer);
    return index < LayerNames.size() ? std::optional(LayerNames[index]) : std::nullopt;
}

eUILayer ConstData::NameToLayer(std::string_view name) {
    const auto found = std::ranges::find(LayerNames, name);
    return found == LayerNames.end() ? eUILayer::Layer_UI : static_cast<eUILayer>(found - LayerNames.begin());
}

}  // namespace zorva::ui
