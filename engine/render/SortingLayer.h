#pragma once

#include <string>
#include <string_view>

namespace zorva {
template <class T>
class TypeBuilder;
}

namespace zorva::engine {

/// The named layers in which renderers and canvases are drawn: "Default", then the eleven of the UI from "Layer_Pool"
/// to "Layer_TIPS". A layer's id is its place in that order.
class SortingLayer {
public:
    static void Describe(TypeBuilder<SortingLayer>& type);

    /// 0, the default layer, for an unknown name.
    static int NameToID(std::string_view name);
    /// Empty for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    /// The layer's rank in the drawing order; that of the default layer for an unknown id.
    static int GetLayerValueFromID(int id) { return IsValid(id) ? id : 0; }
};

}  // namespace zorva::engine
