/*
 * Looks up a packaged text asset by name and gives its text, or nullopt when there is none.
 */
#include "resources/files/PackagedText.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"

namespace zorva {

std::optional<std::string> PackagedText::Load(std::string_view name) {
    const auto* asset = engine::Resources::Load<engine::TextAsset>(name);
    return asset ? std::optional(asset->GetText()) : std::nullopt;
}

}  // namespace zorva
