#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zorva {

/// The candidate that `name` most likely misspells, for a message that names a name that does not exist: the one
/// fewest edits away (a character added, removed, replaced, or two swapped; a change of case costs less), if it is
/// close enough to be meant. None when `name` is itself a candidate.
std::optional<std::string> NearestName(std::string_view name, std::span<const std::string> candidates);

/// ", the nearest is \"<name>\"" when there is one, for the end of a message; else nothing.
std::string NearestNameHint(std::string_view name, std::span<const std::string> candidates);

}  // namespace zorva
