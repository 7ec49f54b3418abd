#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zorva {

/// The content paths of the battle's tables, as the client and the verifier read them, by table name.
std::vector<std::pair<std::string_view, std::string>> BattleTablePaths();

/// The bytes of one battle table's file, with its table name and the path that messages begin with.
struct BattleTableText {
    std::string_view name;
    std::string path;
    std::string bytes;
};

/// What the battle reads otherwise than its writer wrote in the text of its tables, read with the battle's own records
/// of them: a table that can't be read, or that a strict JSON reader refuses; a row that is no object, has no id or
/// the id of an earlier row; a value that is not of its column's type; an item of a list column that the battle
/// can't read; lists that must be of one length and are not; and a row that names a row of another table that has
/// no such row (only among the tables given). The battle reads such a value as 0 or as a text that was not meant,
/// leaves a unit out or fails, mostly without a word. With `models`, the names of the models of the battle's view in
/// `scene`, also each unit that a level brings, as a card or in a wave, and that has no model there, so that it
/// fights unseen. One message for each, which begins with the table's path and quotes a long value in part.
std::vector<std::string> CheckBattleTables(const std::vector<BattleTableText>& tables,
                                           const std::set<std::string>* models = nullptr, std::string_view scene = {});

}  // namespace zorva
