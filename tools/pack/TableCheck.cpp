/*
 * Reports, as warnings, where the battle would fail to read its config tables or read them
 * differently from what they say. Each table goes through a TableCheck, which checks the text as
 * strict JSON, parses it leniently and lets the battle's own record class read each row, then
 * compares the result with the cells. Rows that name rows of other tables are only collected
 * there, and CheckBattleTables resolves them after the last table is read. The kept records at
 * last give the units of each level, which are looked up among the models when the caller gives
 * some.
 */
#include "tools/pack/TableCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/core/TDDataManager.h"
#include "core/PathData.h"
#include "core/files/File.h"
#include "core/json/JSONNode.h"
#include "fixmath/Fix64.h"
#include "tools/pack/StrictJson.h"

namespace zorva {
namespace {

using battle::ColumnType;
using battle::ConfigTableKind;
using battle::ItemType;

/// The one table that the sample's game server reads, as strict JSON, to know the levels that it may deal.
constexpr std::string_view TableOfTheGameServer = "TDLevelData";

/// The most of a value that a message quotes.
constexpr size_t QuotedLength = 100;

/// The value as it is, or its start and its length when it is long.
std::string Quoted(std::string_view value) {
    if (value.size() <= QuotedLength) return std::string(value);
    // Steps back to the start of a character, so the quote does not end inside one. When a
    // three-byte character takes bytes 98 to 100, the cut moves from 100 to 98.
    size_t end = QuotedLength;
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    return fmt::format("{}… ({} bytes in all)", value.substr(0, end), value.size());
}

std::string QuotedNode(const JSONNode& node) {
    return Quoted(node.ToString());
}

std::string QuotedText(std::string_view text) {
    return QuotedNode(JSONNode(std::string(text)));
}

/// Whether the battle reads the value as it stands: a number column reads a number, or a text that is one, and a text
/// column a text, or a number as its decimal text.
bool IsOfType(const JSONNode& cell, ColumnType type) {
    if (type == ColumnType::Text) return cell.IsString() || cell.IsNumber();
    if (!cell.IsString() && !cell.IsNumber()) return false;
    const std::optional<double> number = cell.IsNumber() ? cell.AsDouble() : TryParseDouble(cell.Value());
    if (!number || !std::isfinite(*number)) return false;
    // An Int column takes 3.0 and the text "12", but not 3.5 or 2147483648, which is one above the
    // range.
    return type == ColumnType::Double ||
           (*number == std::trunc(*number) && *number >= INT32_MIN && *number <= INT32_MAX);
}

bool IsFixed(std::string_view text) {
    Fix64 number;
    return Fix64::TryParse(text, number);
}

/// "a", "a and b", "a, b and c".
template <class Items>
std::string Listed(const Items& items, std::string_view format) {
    std::string listed;
    for (size_t index = 0; index < items.size(); ++index) {
        if (index > 0) listed += index + 1 == items.size() ? " and " : ", ";
        listed += fmt::format(fmt::runtime(format), items[index]);
    }
    return listed;
}

/// A row that names a row of another table, to be looked for once every table is read.
struct Reference {
    // The views are not owned, so what they point at must last until CheckBattleTables has gone
    // through the references.
    std::string where;
    std::string_view table;
    int32_t id;
    std::string_view onMissing;
};

/// The records of a table that the battle keeps, by id.
using Records = std::map<int32_t, std::unique_ptr<battle::BaseLoObject>>;

// Checks one table and is used for one Run, which moves the records out. Warnings and references
// go into the caller's lists, which all the tables share.
class TableCheck {
public:
    TableCheck(const ConfigTableKind& kind, std::string_view path, std::vector<std::string>& warnings,
               std::vector<Reference>& references)
        : kind(kind), path(path), warnings(warnings), references(references) {}

    /// The records that the battle keeps, unless it can't read the table.
    std::optional<Records> Run(std::string_view bytes) {
        // Runs on the bytes as they are, while the lenient parse gets a text without its byte
        // order mark and with valid UTF-8. A mark or a bad byte is therefore found here, even
        // though the battle reads past it.
        const std::optional<JsonFault> fault = FindStrictJsonFault(bytes, JSONNode::MaxDepth);
        // As the client reads the file.
        const std::string text =
            ToValidUtf8(bytes.starts_with(Utf8ByteOrderMark) ? bytes.substr(Utf8ByteOrderMark.size()) : bytes);
        const std::string place =
            fault ? fmt::format("line {}, column {}: {}", fault->line, fault->column, fault->why) : std::string();
        JSONNode rows;
        try {
            rows = JSON::Parse(text);
        } catch (const Error& error) {
            Warn(fmt::format("the battle can't read it, so it has no such table: {}",
                             fault ? place : std::string(error.what())));
            return std::nullopt;
        }
        // Comes before the strict fault is reported, so an empty table gets one warning instead of
        // two.
        if (Trim(text).empty()) {
            Warn("it is empty, so the battle has no such table");
            return std::nullopt;
        }
        // Not the end of the check: the battle still has the rows that the lenient parse took, so
        // they are checked below.
        if (fault) {
            Warn(
                fmt::format("{}: the client's lenient reader takes what it can, but a strict JSON reader refuses the "
                            "file, {}",
                            place,
                            kind.name == TableOfTheGameServer ? "as the game server does, which then fails every battle"
                                                              : "as a server that reads it will"));
        }
        if (!rows.IsArray()) {
            Warn("it is not a JSON array of rows, so the battle can't load it");
            return std::nullopt;
        }
        int number = 0;
        for (const JSONNode& row : rows.Values()) CheckRow(row, ++number);
        // The records are a member and hold unique pointers, so they can't be copied out and must
        // be moved.
        return std::move(records);
    }

private:
    void CheckRow(const JSONNode& row, int number) {
        const std::string position = fmt::format("row {}", number);
        std::unique_ptr<battle::BaseLoObject> record = kind.makeRecord();
        if (!row.IsObject()) {
            try {
                // Tried only to learn whether the battle's own reading throws, which decides
                // between the two warnings. The row is not kept in either case, so it does not
                // satisfy a reference.
                record->Parse(row);
            } catch (const std::exception&) {
                return Warn(fmt::format("{} is {}, not an object of columns, so the battle's reading of it fails: {}",
                                        position, QuotedNode(row), kind.onParseFailure));
            }
            return Warn(
                fmt::format("{} is {}, not an object of columns, so the battle reads it as a row of id 0 with "
                            "empty columns",
                            position, QuotedNode(row)));
        }
        // Taken before the record reads the row, which may add the columns that it lacks.
        std::vector<JSONNode> cells;
        // cells[i] stays the cell of kind.columns[i], on which the loops below rely. The first
        // column has to be "id", since the front cell is taken as the id.
        for (const battle::ConfigColumn& column : kind.columns)
            cells.push_back(row.GetValueOrDefault(column.name, nullptr));
        record->Parse(row);

        // Rows are named by their id only when the cell holds a readable one, and otherwise by
        // their position, as the record's id would then not be found in the file.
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
            Warn(fmt::format("{}: the column \"{}\" holds {}, which is not a {}, so the battle reads it as {}", name,
                             column.name, QuotedNode(cell), battle::ColumnTypeName(column.type),
                             column.type == ColumnType::Text ? QuotedText(read) : read));
        }

        // Only warnings from here on keep OnParseEnd from running. A cell of the wrong type,
        // reported above, does not, because the record already holds the value named in that
        // warning in its place.
        const size_t before = warnings.size();
        for (const battle::ConfigList& list : kind.lists) {
            CheckList(*record, list, name);
            CheckReadWith(*record, list, name);
        }
        for (const battle::ConfigListGroup& group : kind.groups) CheckGroup(*record, group, name);
        for (const battle::ConfigReference& reference : kind.references) {
            const size_t index = ColumnIndex(reference.column);
            if (cells[index].IsAbsent()) {
                Warn(fmt::format("{} has no \"{}\", the id of its {} row, so {}", name, reference.column,
                                 reference.table, reference.onMissing));
            } else {
                // The id is what the record read, so a malformed cell is looked up under the value
                // that the battle uses for it.
                Refer(fmt::format("{}: the column \"{}\"", name, reference.column), reference.table,
                      std::stoi(*record->Item(reference.column)), reference.onMissing);
            }
        }
        // What the lists said already is what makes the derived fields fail.
        if (warnings.size() == before) {
            try {
                // A failure is reported, but the record is kept all the same, so references to its
                // id do not bring further warnings.
                record->OnParseEnd();
            } catch (const std::exception& error) {
                Warn(fmt::format("{}: the battle can't derive its fields from its columns ({}), so {}", name,
                                 error.what(), kind.onParseFailure));
            }
        }

        // emplace leaves an existing entry alone, so the first row of an id wins. If rows 2 and 5
        // both have id 7, row 5 is reported and dropped, after its own cells and lists were
        // checked.
        const auto [first, isNew] = rowsById.emplace(record->id, number);
        if (!isNew) {
            return Warn(fmt::format("{} has the id {} of row {}, so the battle keeps row {} and drops this one",
                                    position, record->id, first->second, first->second));
        }
        const int32_t id = record->id;
        records.emplace(id, std::move(record));
    }

    /// Which items of a list that goes with others the battle reads: none unless the lists are as long as they must
    /// be, and of those only the ones where no list that passes over an empty item has an empty one. All of them, for a
    /// list that goes with none.
    std::optional<std::vector<bool>> ItemsRead(const battle::BaseLoObject& record,
                                               const battle::ConfigList& list) const {
        // There are three kinds of result. No value means that the list is in no group, so each
        // item counts. An empty vector means that the battle reads none of the items. Otherwise
        // there is one flag per position, shared by the lists of the group.
        for (const battle::ConfigListGroup& group : kind.groups) {
            if (std::ranges::find(group.columns, list.column) == group.columns.end()) continue;
            std::vector<std::vector<std::string_view>> items;
            std::vector<std::string> texts;
            // All texts are gathered before any is split, because the views in `items` point into
            // them and a growing vector could move short texts.
            for (const std::string_view column : group.columns) texts.push_back(record.Item(column).value_or(""));
            // The first column leads the group: when it is empty, the others are not read,
            // whatever they hold.
            if (texts.front().empty()) return std::vector<bool>();
            if (!group.onEmpty.empty() && std::ranges::count(texts, "") > 0) return std::vector<bool>();
            for (const std::string& text : texts) items.push_back(SplitViews(text, "_"));
            std::vector<bool> read(items.front().size(), true);
            for (size_t index = 0; index < group.columns.size(); ++index) {
                if (items[index].size() != read.size()) return std::vector<bool>();
                const auto member = std::ranges::find(kind.lists, group.columns[index], &battle::ConfigList::column);
                // A column that is not a list or does not skip empty items takes no flag away.
                // With "1_2_3" and "5__7", where the second skips them, the flags are true, false,
                // true.
                if (member == kind.lists.end() || !member->skipsEmpty) continue;
                for (size_t item = 0; item < read.size(); ++item)
                    read[item] = read[item] && !items[index][item].empty();
            }
            return read;
        }
        return std::nullopt;
    }

    void CheckList(const battle::BaseLoObject& record, const battle::ConfigList& list, const std::string& name) {
        const std::string text = record.Item(list.column).value_or("");
        const std::optional<std::vector<bool>> read = ItemsRead(record, list);
        // The battle splits an empty text that goes with others into one empty item, as any other.
        if (text.empty() && !read) return;
        const std::string column =
            fmt::format("{}: the column \"{}\" holds {}, whose item", name, list.column, QuotedText(text));
        int number = 0;
        for (const std::string_view item : SplitViews(text, std::string_view(&list.separator, 1))) {
            ++number;
            // Faults in items that the battle does not read would be false alarms. With an empty
            // vector this passes over the whole list.
            if (read && (std::cmp_greater(number, read->size()) || !(*read)[number - 1])) continue;
            if (item.empty() && list.skipsEmpty) continue;
            const std::string said = fmt::format("{} {} {}", column, number, QuotedText(item));
            switch (list.items) {
                case ItemType::Int:
                    if (const std::optional<int32_t> id = TryParseInt32(item)) {
                        if (!list.refersTo.empty())
                            Refer(fmt::format("{}: the column \"{}\"", name, list.column), list.refersTo, *id,
                                  list.onMissing);
                    } else {
                        Warn(fmt::format("{} is not a 32-bit whole number, so {}", said, list.onMalformed));
                    }
                    break;
                case ItemType::Fixed:
                    if (!IsFixed(item))
                        Warn(fmt::format("{} is not a fixed-point number, so the battle reads it as 0", said));
                    break;
                case ItemType::Ints:
                    for (const std::string_view each : SplitViews(item, "_")) {
                        if (TryParseInt32(each)) continue;
                        Warn(fmt::format("{} is not whole numbers joined by \"_\", so {}", said, list.onMalformed));
                        break;
                    }
                    break;
                case ItemType::CodeAndFixed: {
                    // "101_0.5" passes. "101" has no value, "x_0.5" has no code and "101_x" has a
                    // value read as 0. Parts after the second are not looked at.
                    const std::vector<std::string_view> parts = SplitViews(item, "_");
                    if (parts.size() < 2) {
                        Warn(fmt::format("{} is not a code and a value joined by \"_\", so the battle leaves it out",
                                         said));
                    } else if (!TryParseInt32(parts[0])) {
                        Warn(
                            fmt::format("{} has no whole-number code before its \"_\", so {}", said, list.onMalformed));
                    } else if (!IsFixed(parts[1])) {
                        Warn(fmt::format("{} has a value that is not a fixed-point number, so the battle reads it as 0",
                                         said));
                    }
                    break;
                }
            }
        }
    }

    /// An item above 0 of `list` for which the list that the battle reads with it has no item.
    void CheckReadWith(const battle::BaseLoObject& record, const battle::ConfigList& list, const std::string& name) {
        const std::string text = record.Item(list.column).value_or("");
        const std::string other = record.Item(list.readsWith).value_or("");
        if (list.readsWith.empty() || text.empty()) return;
        const std::string_view separator(&list.separator, 1);
        const std::vector<std::string_view> items = SplitViews(text, separator);
        // An empty text would split into one empty item, but here it has to count as none.
        const size_t others = other.empty() ? 0 : SplitViews(other, separator).size();
        // Starts at the first item without a partner. For "3|0|5" read with "10|20" that is the
        // third, 5, which is reported. With "3|5|0" nothing is, as items below 1 need no partner.
        // The first such item ends the check.
        for (size_t index = others; index < items.size(); ++index) {
            if (TryParseInt32(items[index]).value_or(0) < 1) continue;
            return Warn(fmt::format("{}: the column \"{}\" holds {} items and \"{}\" {}, none for item {} {}, so {}",
                                    name, list.column, items.size(), list.readsWith, others, index + 1,
                                    QuotedText(items[index]), list.onShort));
        }
    }

    void CheckGroup(const battle::BaseLoObject& record, const battle::ConfigListGroup& group, const std::string& name) {
        // The same rule as in ItemsRead: an empty first column means that the group is not used,
        // even if others hold items.
        if (record.Item(group.columns.front()).value_or("").empty()) return;
        if (!group.onEmpty.empty()) {
            for (const std::string_view column : group.columns) {
                if (!record.Item(column).value_or("").empty()) continue;
                return Warn(fmt::format("{}: the column \"{}\" holds items and \"{}\" is empty, so {}", name,
                                        group.columns.front(), column, group.onEmpty));
            }
        }
        // The battle splits an empty text, too, into one empty item.
        std::vector<size_t> counts;
        for (const std::string_view column : group.columns)
            counts.push_back(SplitViews(record.Item(column).value_or(""), "_").size());
        // Compares each count with the first: 3, 2 and 3 give two matches out of three and so a
        // warning. An empty column counts as 1, so it agrees with a first column of a single item
        // when the group has no rule for empty ones.
        if (std::ranges::count(counts, counts.front()) == std::ssize(counts)) return;
        Warn(fmt::format("{}: the columns {} hold {} items, which must be as many, so {}", name,
                         Listed(group.columns, "\"{}\""), Listed(counts, "{}"), group.onMismatch));
    }

    size_t ColumnIndex(std::string_view column) const {
        for (size_t index = 0; index < kind.columns.size(); ++index) {
            if (kind.columns[index].name == column) return index;
        }
        // A wrong column name is a mistake in the table's description and not in its content, so
        // it throws instead of warning.
        Throw<ArgumentError>("{} has no column {}", kind.name, column);
    }

    void Refer(std::string where, std::string_view table, int32_t id, std::string_view onMissing) {
        // The path goes in now, because the table's own checker is gone by the time the reference
        // is resolved.
        references.push_back({fmt::format("{}: {}", path, where), table, id, onMissing});
    }

    void Warn(std::string_view what) { warnings.push_back(fmt::format("{}: {}", path, what)); }

    const ConfigTableKind& kind;
    std::string_view path;
    std::vector<std::string>& warnings;
    std::vector<Reference>& references;
    /// The row of each id that the battle keeps.
    std::map<int32_t, int> rowsById;
    Records records;
};

/// The integers of a list column's items, leaving out those that are not.
std::vector<int32_t> ItemIds(const battle::BaseLoObject& record, std::string_view column, std::string_view separator) {
    std::vector<int32_t> ids;
    // Held in a local, since the items are views into it.
    const std::string text = record.Item(column).value_or("");
    for (const std::string_view item : SplitViews(text, separator)) {
        if (const std::optional<int32_t> id = TryParseInt32(item)) ids.push_back(*id);
    }
    return ids;
}

/// The hero ids of the units that each level brings: its cards and the monsters of its waves.
std::map<int32_t, std::set<int32_t>> UnitsOfLevels(const std::map<std::string_view, Records>& tables) {
    const auto table = [&](std::string_view name) -> const Records& {
        // Static, so that the reference returned for a table that was not given stays valid.
        static const Records none;
        const auto found = tables.find(name);
        return found == tables.end() ? none : found->second;
    };
    const auto row = [](const Records& records, int32_t id) {
        const auto found = records.find(id);
        return found == records.end() ? nullptr : found->second.get();
    };
    std::map<int32_t, std::set<int32_t>> units;
    for (const auto& [id, level] : table("TDLevelData")) {
        std::set<int32_t>& heroes = units[id];
        // Cards are hero ids themselves, while waves lead to them in two steps. Cards "11|12" and
        // wave 5 with "7_7", where monster 7 has the monsterid 21, give 11, 12 and 21, once each.
        // Ids without a row are passed over.
        for (const int32_t card : ItemIds(*level, "emBattleUnit", "|")) heroes.insert(card);
        for (const int32_t waveId : ItemIds(*level, "zombiesWaves", "_")) {
            const battle::BaseLoObject* wave = row(table("TDWavesUnit"), waveId);
            if (!wave) continue;
            for (const int32_t monsterId : ItemIds(*wave, "armyIds", "_")) {
                const battle::BaseLoObject* monster = row(table("TDMonster"), monsterId);
                if (monster) heroes.insert(std::stoi(*monster->Item("monsterid")));
            }
        }
    }
    return units;
}

const ConfigTableKind& KindNamed(std::string_view name) {
    for (const ConfigTableKind& kind : battle::ConfigTableKinds()) {
        if (kind.name == name) return kind;
    }
    Throw<ArgumentError>("there is no battle table {}", name);
}

}  // namespace

std::vector<std::pair<std::string_view, std::string>> BattleTablePaths() {
    std::vector<std::pair<std::string_view, std::string>> paths;
    for (const ConfigTableKind& kind : battle::ConfigTableKinds()) {
        paths.emplace_back(kind.name, fmt::format("{}/{}", PathData::URL_RESOURCES,
                                                  battle::TDDataManager::TablePath(kind.name, true)));
    }
    return paths;
}

// A null `models` skips the last check. The warnings come table by table, then the missing
// references, then the missing models.
std::vector<std::string> CheckBattleTables(const std::vector<BattleTableText>& tables,
                                           const std::set<std::string>* models, std::string_view scene) {
    std::vector<std::string> warnings;
    std::vector<Reference> references;
    std::map<std::string_view, std::string_view> files;
    std::map<std::string_view, Records> recordsByTable;
    // A table that the battle can't read is told of, and what refers to it is not.
    std::set<std::string_view> unreadable;
    std::string_view levels;
    for (const BattleTableText& table : tables) {
        files[table.name] = Path::GetFileName(table.path);
        if (table.name == "TDLevelData") levels = table.path;
        std::optional<Records> records =
            TableCheck(KindNamed(table.name), table.path, warnings, references).Run(table.bytes);
        // An empty set of records takes the place of an unreadable table, so UnitsOfLevels finds
        // nothing in it. The name set apart keeps references to it quiet.
        if (!records) unreadable.insert(table.name);
        recordsByTable[table.name] = std::move(records).value_or(Records());
    }
    for (const Reference& reference : references) {
        const auto found = recordsByTable.find(reference.table);
        // Passes over references to tables that the caller did not give, since nothing is known of
        // their rows.
        if (found == recordsByTable.end() || unreadable.contains(reference.table) ||
            found->second.contains(reference.id))
            continue;
        warnings.push_back(fmt::format("{} names the {} row {}, which {} has not, so {}", reference.where,
                                       reference.table, reference.id, files.at(reference.table), reference.onMissing));
    }
    if (!models) return warnings;
    for (const auto& [level, heroes] : UnitsOfLevels(recordsByTable)) {
        for (const int32_t hero : heroes) {
            // Models are named by the hero's id in decimal. A hero that several levels bring is
            // reported for each of them.
            if (models->contains(std::to_string(hero))) continue;
            warnings.push_back(
                fmt::format("{}: the row of id {}: the level brings the unit of the TDHero row {}, "
                            "which has no model in {}, so the battle's view shows nothing of it",
                            levels, level, hero, scene));
        }
    }
    return warnings;
}

}  // namespace zorva
