/*
 * Builds the Markdown reference of the battle's tables from the records that describe them.
 * WriteTablesReference fills the introduction, adds the attribute codes as rows of the table that
 * the introduction leaves open, and lets WriteTable append a section for each kind of table. The
 * wording of what happens on bad input comes largely from the records, so those texts must read as
 * parts of a sentence. Everything is appended to one string in order, and the line breaks between
 * the parts decide where Markdown ends a table.
 */
#include "tools/battle-tables/TablesReference.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/core/ConfigRecords.h"
#include "battle/core/TDDataManager.h"
#include "battle/units/attributes/AttributeType.h"

namespace zorva {
namespace {

using battle::ColumnType;
using battle::ConfigList;
using battle::ConfigTableKind;
using battle::ItemType;

// A format template: {path} and {parseFailure} are filled in by name, and any other brace would
// have to be doubled. It ends right after a table's header, so the first row must follow without
// an empty line.
constexpr std::string_view Introduction = R"(# The battle's tables

Every column of the battle's sixteen tables, as the battle reads it, generated from the battle's own records. Do not
edit it by hand: after changing a record, run

    cmake --build build/release --target battle-tables

and commit the result. The test `BattleTablesReference` fails while this file and the records differ. `zorva-pack`
reads each table as this says and warns of each value that the battle would read otherwise than it was written
([resources.md](resources.md#packing)); adding a unit is in [the sample's README](../sample/README.md#adding-a-battle-unit).

A table is a JSON array of rows in `Assets/ResourcesData/{path}`, each an object
whose keys are the columns; `id`, a whole number, is the row's key. The client's reader is lenient, but the servers
read the tables as strict JSON, so write standard JSON: no comments, trailing commas or byte order mark. How the
battle reads a value:

| Type | Is | A value that it can't read |
|---|---|---|
| 32-bit whole number | an integer, as a number or a text | is read as 0; a fraction is cut toward 0 |
| number | a number, as a number or a text | is read as 0 |
| text | a text, or a number as its decimal text | `null` is read as "null", a list or an object as "" |

An absent column reads as 0 or "". A row that is not an object, or whose fields the battle derives and can't (an
unknown position code, say), stops the table's load there: {parseFailure}. Of two rows with one id the battle keeps
the first. A list column is a text that the battle splits at its separator, keeping empty items unless the table below
says otherwise.

The codes of the `attribute` lists of `TDHeroAttribute` and `TDMonster`; a row may use any other whole number too:

| Code | Attribute |
|---|---|
)";

// For whole numbers with the separator "," that skip empty items this gives "whole numbers, joined
// by `,`; empty ones are passed over".
std::string ItemsOf(const ConfigList& list) {
    std::string items;
    switch (list.items) {
        case ItemType::Int: items = "whole numbers"; break;
        case ItemType::Fixed: items = "fixed-point numbers"; break;
        case ItemType::CodeAndFixed: items = "`code_value`: a whole number and a fixed-point number"; break;
        case ItemType::Ints: items = "whole numbers joined by `_`"; break;
    }
    return fmt::format("{}, joined by `{}`{}", items, list.separator,
                       list.skipsEmpty ? "; empty ones are passed over" : "");
}

// Gives a clause that WriteTable puts after "an item that is not so: ". A fixed-point item doesn't
// use onMalformed, because it is read as 0; a pair uses it only for a bad code.
std::string UnreadableItem(const ConfigList& list) {
    switch (list.items) {
        case ItemType::Int:
        case ItemType::Ints: return fmt::format("{}", list.onMalformed);
        case ItemType::Fixed: return "it is read as 0";
        case ItemType::CodeAndFixed:
            return fmt::format("without a `_` it is left out; with a bad code {}; a bad value is read as 0",
                               list.onMalformed);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

/// Pipes would end a cell.
std::string Cell(std::string_view text) {
    // Turns "a|b" into "a\|b". This matters for lists whose separator is itself a pipe.
    std::string cell;
    for (const char c : text) cell += c == '|' ? std::string("\\|") : std::string(1, c);
    return cell;
}

void WriteTable(std::string& out, const ConfigTableKind& kind) {
    out += fmt::format("\n## {}\n\n`Assets/ResourcesData/{}`\n\n", kind.name,
                       battle::TDDataManager::TablePath(kind.name, true));
    out += "| Column | Type | Items | Refers to | What the battle does with what it can't read or find |\n";
    out += "|---|---|---|---|---|\n";
    for (const battle::ConfigColumn& column : kind.columns) {
        // A column is matched to its list and its reference by name; either may be missing, and
        // then its cells stay empty or get the plain text for numbers below.
        const auto list = std::ranges::find(kind.lists, column.name, &ConfigList::column);
        const auto reference = std::ranges::find(kind.references, column.name, &battle::ConfigReference::column);
        std::string items, refersTo, otherwise;
        if (list != kind.lists.end()) {
            items = ItemsOf(*list);
            otherwise = "an item that is not so: " + UnreadableItem(*list);
            // onMissing has a meaning only for a list that refers to another table, and onShort
            // only for one that is read beside another list.
            if (!list->refersTo.empty()) {
                refersTo = fmt::format("ids of `{}`", list->refersTo);
                otherwise += fmt::format("; an id that `{}` has not: {}", list->refersTo, list->onMissing);
            }
            if (!list->readsWith.empty()) {
                otherwise += fmt::format("; an item above 0 for which `{}` has no item in its place: {}",
                                         list->readsWith, list->onShort);
            }
        }
        // A text column without a list gets no remark here, since the introduction tells how texts
        // are read.
        if (list == kind.lists.end() && column.type != ColumnType::Text) otherwise = "it is read as 0";
        // For a number that refers to a row, what happens on a missing row replaces "it is read as
        // 0": a bad value becomes an id like any other.
        if (reference != kind.references.end()) {
            refersTo = fmt::format("an id of `{}`", reference->table);
            otherwise = fmt::format("absent, or an id that `{}` has not: {}", reference->table, reference->onMissing);
        }
        // Items and remarks go through Cell because they can hold a separator or a record's text;
        // the other cells are written as they are.
        out += fmt::format("| `{}` | {} | {} | {} | {} |\n", column.name, battle::ColumnTypeName(column.type),
                           Cell(items), refersTo, Cell(otherwise));
    }
    for (const battle::ConfigListGroup& group : kind.groups) {
        std::string columns;
        for (size_t index = 0; index < group.columns.size(); ++index) {
            // Three columns are joined as "a, b and c": index 1 puts a comma before its name, and
            // index 2, the last, puts "and".
            if (index > 0) columns += index + 1 == group.columns.size() ? " and " : ", ";
            columns += fmt::format("`{}`", group.columns[index]);
        }
        // The leading line break makes the empty line that ends the table or the paragraph before;
        // without it Markdown would take the text as one more row.
        out += fmt::format("\nThe items of {} go together one by one, so their lists must be as long: otherwise {}.",
                           columns, group.onMismatch);
        out +=
            " The battle reads the items in one place only where no list that passes over empty items has an empty "
            "one.";
        // The record's text tells what happens when the first column holds items and another is
        // empty. Without such a text an empty list counts as one empty item, so it can still match
        // a list of length one.
        if (!group.onEmpty.empty()) {
            out +=
                fmt::format(" When `{}` holds items and another is empty, {}.", group.columns.front(), group.onEmpty);
        } else {
            out += " An empty list is one empty item.";
        }
        out += "\n";
    }
}

}  // namespace

std::string WriteTablesReference() {
    // fmt::runtime leaves the check of the template to this call, where a wrong brace or name
    // throws. The first kind's parse failure text stands for all tables, so there must be at least
    // one kind.
    std::string out =
        fmt::format(fmt::runtime(Introduction), fmt::arg("path", battle::TDDataManager::TablePath("<name>", true)),
                    fmt::arg("parseFailure", battle::ConfigTableKinds().front().onParseFailure));
    // These rows continue the table at the end of the introduction, so nothing may be written
    // between the two.
    for (const auto& [code, name] : battle::AttributeType::Named) out += fmt::format("| {} | `{}` |\n", code, name);
    for (const ConfigTableKind& kind : battle::ConfigTableKinds()) WriteTable(out, kind);
    return out;
}

}  // namespace zorva
