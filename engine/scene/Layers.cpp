/*
 * Holds the layer names in one table kept by the engine, where a name's position is its layer
 * number.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>

#include "base/Errors.h"
#include "engine/Engine.h"

namespace zorva::engine::layers {
namespace {

struct LayerNames {
    LayerNames() {
        names[Default] = "Default";
        names[UI] = "UI";
    }

    std::array<std::string, Count> names;
};

}  // namespace

void Define(int layer, std::string name) {
    At(Engine::Get<LayerNames>().names, layer) = std::move(name);
}

int NameToLayer(std::string_view name) {
    const auto& names = Engine::Get<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise match layer 1.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string LayerToName(int layer) {
    // Layers such as -1 or 32 have mask 0 and never reach the array.
    return Mask(layer) != 0 ? Engine::Get<LayerNames>().names[layer] : "";
}

}  // namespace zorva::engine::layers
