/*
 * Converts between the names of sorting layers and their ids, which are indices into one fixed
 * table. Moving an entry there changes both its id and its drawing rank.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "base/TypeBuilder.h"

namespace zorva::engine {
namespace {

constexpr std::string_view Names[] = {
    "Default",     "Layer_Pool",   "Layer_SCENE",  "Layer_HUD",   "Layer_MENU",    "Layer_UI",
    "Layer_POPUP", "Layer_TOP_UI", "Layer_EFFECT", "Layer_GUIDE", "Layer_LOADING", "Layer_TIPS",
};

}  // namespace

int SortingLayer::NameToID(std::string_view name) {
    const auto* found = std::ranges::find(Names, name);
    // "Default" gives 0 as well, so the result alone doesn't tell whether the name was known.
    return found == std::end(Names) ? 0 : static_cast<int>(found - Names);
}

std::string SortingLayer::IDToName(int id) {
    return std::string(IsValid(id) ? Names[id] : "");
}

bool SortingLayer::IsValid(int id) {
    // With twelve names, 0 to 11 are valid. The signed size keeps the comparison with an int free
    // of conversion.
    return id >= 0 && id < std::ssize(Names);
}

void SortingLayer::Describe(TypeBuilder<SortingLayer>& type) {
    type.StaticMethod("NameToID", &NameToID)
        .StaticMethod("IDToName", &IDToName)
        .StaticMethod("IsValid", &IsValid)
        .StaticMethod("GetLayerValueFromID", &GetLayerValueFromID);
}

}  // namespace zorva::engine
