#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorva {

/// The content paths of the battle's tables, as the client and the verifier read them, by table name.
std::vector<std::pair<std::string_view, std::string>> BattleTablePaths();

/// What the battle reads otherwise than its writer wrote in the text of one of its tables, read with the battle's own
/// record of the table `name`: a value that is not of its column's type, a row without an id, and a row whose id an
/// earlier row has. The battle reads such a value as 0 or as a text that was not meant, and keeps the first of two
/// rows with one id, all without a word. One message for each, which begins with `path`.
std::vector<std::string> CheckBattleTable(std::string_view name, std::string_view path, std::string_view text);

}  // namespace zorva
