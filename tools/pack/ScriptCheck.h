#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {

/// The `require`s of a script that name, in a literal text, a script that is not among `scripts` (the names by which
/// the client asks for those that the bundles hold), each with its line and the nearest name there is. The client
/// would fail there when it runs the line.
std::vector<std::string> CheckRequires(std::string_view source, const std::set<std::string>& scripts);

/// The screens of the lobby's list that share an `order` with one before them, each with its line: the lobby sorts its
/// buttons by it, and leaves those of one order in no fixed place.
std::vector<std::string> CheckScreenOrders(std::string_view source);

/// The name among `names` that is fewest edits from `name`; empty when there is none.
std::string NearestName(std::string_view name, const std::set<std::string>& names);

}  // namespace zorva
