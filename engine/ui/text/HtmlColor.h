#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace zorva::engine {

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic HTML colour name such as "red", in any letter case.
std::optional<Color32> ParseHtmlColor(std::string_view text);

}  // namespace zorva::engine
