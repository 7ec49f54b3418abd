#include "tools/pack/TableCheck.h"

#include <cmath>
#include <map>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "battle/core/TDDataManager.h"
#include "core/PathData.h"
#include "core/json/JSONNode.h"

namespace zorva {
namespace {

using battle::ColumnType;
using battle::ConfigTableKind;

std::string_view TypeName(ColumnType type) {
    switch (type) {
        case ColumnType::Int: return "a 32-bit whole number";
        case ColumnType::Double: return "a number";
        case ColumnType::Text: return "a text";
    }
    return {};
}

/// Whether the battle reads the value as it stands: a number column reads a number, or a text that is one, and a text
/// column a text, or a number as its decimal text.
bool IsOfType(const JSONNode& cell, ColumnType type) {
    if (type == ColumnType::Text) return cell.IsString() || cell.IsNumber();
    if (!cell.IsString() && !cell.IsNumber()) return false;
    const std::optional<double> number = cell.IsNumber() ? cell.AsDouble() : TryParseDouble(cell.Value());
    if (!number || !std::isfinite(*number)) return false;
    return type == ColumnType::Double ||
           (*number == std::trunc(*number) && *number >= INT32_MIN && *number <= INT32_MAX);
}

class Check {
public:
    Check(const ConfigTableKind& kind, std::string_view path) : kind(kind), path(path) {}

    std::vector<std::string> Run(std::string_view text) {
        JSONNode rows;
        try {
            rows = JSON::Parse(text);
        } catch (const Error& error) {
            Warn(fmt::format("its rows can't be read, so the battle has no such table: {}", error.what()));
        }
        if (!rows.IsAbsent() && !rows.IsArray()) Warn("it is not a JSON array of rows, so the battle can't load it");
        if (!rows.IsArray()) return std::move(warnings);
        int number = 0;
        for (const JSONNode& row : rows.Values()) CheckRow(row, ++number);
        return std::move(warnings);
    }

private:
    void CheckRow(const JSONNode& row, int number) {
        const std::string position = fmt::format("row {}", number);
        if (!row.IsObject()) {
            return Warn(
                fmt::format("{} is {}, not an object of columns, so the battle reads it as a row of id 0 with "
                            "empty columns",
                            position, row.ToString()));
        }
        // Taken before the record reads the row, which may add the columns that it lacks.
        std::vector<JSONNode> cells;
        for (const battle::ConfigColumn& column : kind.columns)
            cells.push_back(row.GetValueOrDefault(column.name, nullptr));
        const std::unique_ptr<battle::BaseLoObject> record = kind.makeRecord();
        record->Parse(row);

        const bool hasId = !cells.front().IsAbsent() && IsOfType(cells.front(), ColumnType::Int);
        const std::string name = hasId ? fmt::format("the row of id {}", record->id) : position;
        if (cells.front().IsAbsent()) Warn(fmt::format("{} has no \"id\", so the battle reads its id as 0", position));
        for (size_t index = 0; index < kind.columns.size(); ++index) {
            const JSONNode& cell = cells[index];
            const battle::ConfigColumn& column = kind.columns[index];
            // An empty cell, as a sheet leaves one, is read as the battle reads an absent one.
            const bool isEmpty = cell.IsAbsent() || (cell.IsString() && cell.Value().empty());
            if (isEmpty || IsOfType(cell, column.type)) continue;
            const std::string read = record->Item(column.name).value_or("");
            Warn(fmt::format("{}: the column \"{}\" holds {}, which is not {}, so the battle reads it as {}", name,
                             column.name, cell.ToString(), TypeName(column.type),
                             column.type == ColumnType::Text ? JSONNode(read).ToString() : read));
        }
        const auto [first, isNew] = rowsById.emplace(record->id, number);
        if (!isNew) {
            Warn(fmt::format("{} has the id {} of row {}, so the battle keeps row {} and drops this one", position,
                             record->id, first->second, first->second));
        }
    }

    void Warn(std::string_view what) { warnings.push_back(fmt::format("{}: {}", path, what)); }

    const ConfigTableKind& kind;
    std::string_view path;
    /// The row of each id that the battle keeps.
    std::map<int32_t, int> rowsById;
    std::vector<std::string> warnings;
};

}  // namespace

std::vector<std::pair<std::string_view, std::string>> BattleTablePaths() {
    std::vector<std::pair<std::string_view, std::string>> paths;
    for (const ConfigTableKind& kind : battle::ConfigTableKinds()) {
        paths.emplace_back(kind.name, fmt::format("{}/{}", PathData::URL_RESOURCES,
                                                  battle::TDDataManager::TablePath(kind.name, true)));
    }
    return paths;
}

std::vector<std::string> CheckBattleTable(std::string_view name, std::string_view path, std::string_view text) {
    for (const ConfigTableKind& kind : battle::ConfigTableKinds()) {
        if (kind.name == name) return Check(kind, path).Run(text);
    }
    Throw<ArgumentError>("there is no battle table {}", name);
}

}  // namespace zorva
