/*
 * Copies JSON nodes, native tables, lists and object fields into Lua tables by mutual recursion,
 * and copies Lua tables back into native ones. The copies into Lua log a missing origin, then
 * start at depth 0; each nested level passes one more, so endless nesting ends in an exception
 * instead of a stack overflow. New tables come from LuaManager, and are null without a main table.
 * A list is first filled into a plain table with keys from 1, which the scripts' own array object
 * then takes as its content.
 */
#include "scripting/components/LuaSamePropertyObjectUtil.h"

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/log/LogManager.h"
#include "scripting/host/LuaManager.h"
#include "scripting/host/ScriptData.h"

namespace zorva {
namespace {

/// Logs the line for a missing origin, and says whether it is one.
bool IsMissing(bool isMissing, std::string_view operation, std::string_view parameter = "origin") {
    if (isMissing)
        LogManager::instance().LogError(
            fmt::format("LuaSamePropertyObjectUtil.{}()中{}没有实例化", operation, parameter));
    return isMissing;
}

/// A new table that `fill` has filled; null without a main table.
template <class Fill>
LuaTablePtr NewTable(int depth, Fill fill) {
    // Comes before the table is made, so data that contains itself stops here and not in the
    // recursion.
    JSONNode::CheckDepth(depth);
    LuaTablePtr table = LuaManager::CreatLuaTable();
    // Without a table `fill` never runs, so nested data is not walked either.
    if (table) fill(*table);
    return table;
}

LuaTablePtr ArrayOf(const LuaTablePtr& content) {
    // The content is null when no table could be made; the array is then null too, not an error.
    if (!content) return nullptr;
    LuaTablePtr array = LuaManager::CreatLuaArray();
    const LuaFunctionPtr setContent = array ? array->GetFunction("SetContent") : nullptr;
    // A maker that gives no table and a table without "SetContent" end in the same exception.
    if (!setContent) throw NullError("\"CreatLuaArray\" must give a table with a function \"SetContent\"");
    // The array goes first, as the function's self: `array:SetContent(content)`.
    setContent->call(array, content);
    return array;
}

// Objects and arrays recurse, and a JSON null becomes an absent value. The array [5, 6] fills keys
// 1 and 2, since Lua sequences start at 1, and is then wrapped by ArrayOf.
Value FromJson(const JSONNode& node, int depth) {
    if (node == nullptr) return {};
    if (node.IsObject()) {
        return NewTable(depth, [&](LuaTable& table) {
            for (const auto& [key, child] : node.Linq()) table.Set(key, FromJson(child, depth + 1));
        });
    }
    if (node.IsArray()) {
        return ArrayOf(NewTable(depth, [&](LuaTable& table) {
            for (int index = 0; index < node.Count(); ++index) table.Set(index + 1, FromJson(node[index], depth + 1));
        }));
    }
    // Must come before the fallback below, which would hand a boolean over as text.
    if (node.IsBoolean()) return node.AsBool();
    // 42 stays a number, while 3000000000 is above the int32 maximum of 2147483647 and becomes
    // text, as does 2.5.
    const std::optional<int32_t> number = node.IsNumber() ? TryParseInt32(node.Value()) : std::nullopt;
    return number ? Value(*number) : Value(node.Value());
}

LuaTablePtr FromTable(const Table& origin, int depth);
LuaTablePtr FromList(const List& origin, int depth);
LuaTablePtr FromFields(const Value& origin, int depth);

// Converts a value held in a native table. An int64 becomes text whatever its size, so 5 arrives
// as "5": a double holds whole numbers exactly only up to 2^53. Other plain values and objects go
// on as they are.
Value FromEntry(const Value& value, int depth) {
    if (value.IsTable()) return FromTable(*value.AsTable(), depth);
    if (value.IsList()) return FromList(*value.AsList(), depth);
    return value.GetKind() == Value::Kind::Int64 ? Value(value.ToString()) : value;
}

// Converts a list item or a field. Unlike FromEntry it copies an object field by field, except a
// Box, which is left to FromEntry. Bytes also go to FromFields, where a value that is no Object
// gives an empty table.
Value FromElement(const Value& value, int depth) {
    const bool isInstance = value.TryAs<Object>() && !value.TryAs<Box>();
    return isInstance || value.IsBytes() ? Value(FromFields(value, depth)) : FromEntry(value, depth);
}

// These two walk copies, since the scripts that make the arrays may change the originals.

LuaTablePtr FromTable(const Table& origin, int depth) {
    return NewTable(depth, [&](LuaTable& table) {
        // Keys with the same text share one entry, in which the last one visited stays.
        for (const auto& [key, value] : Table(origin)) table.Set(key.ToString(), FromEntry(value, depth + 1));
    });
}

LuaTablePtr FromList(const List& origin, int depth) {
    return ArrayOf(NewTable(depth, [&](LuaTable& table) {
        int key = 0;
        // The key is raised before use, so the first item lands at 1.
        for (const Value& item : List(origin)) table.Set(++key, FromElement(item, depth + 1));
    }));
}

LuaTablePtr FromFields(const Value& origin, int depth) {
    return NewTable(depth, [&](LuaTable& table) {
        const Object* object = origin.TryAs<Object>();
        // Leaves the new table empty; the result is not null.
        if (!object) return;
        for (const PropertyInfo* field : object->GetType().Properties()) {
            // Computed and hidden properties are left out. Field values go through FromElement, so
            // objects nested in fields are copied too, and two that refer to each other run into
            // the depth check.
            if (field->isField && !field->isHidden) table.Set(field->name, FromElement(field->Get(origin), depth + 1));
        }
    });
}

Value ParseLuaValue(const Value& srcValue, int depth);

// The entries arrive by value, so replacing the values in place leaves the source unchanged. Keys
// are not converted.
TablePtr ParseLuaHashtableValue(Table entries, int depth) {
    for (auto& [key, value] : entries) value = ParseLuaValue(value, depth + 1);
    return std::make_shared<Table>(std::move(entries));
}

ListPtr ParseLuaArrayListValue(List items, int depth) {
    for (Value& item : items) item = ParseLuaValue(item, depth + 1);
    return std::make_shared<List>(std::move(items));
}

// Turns Lua values into native ones at any depth. The Lua sequence {10, 2.5} becomes a native
// table with the keys 1.0 and 2.0, holding the int64 10 and the double 2.5.
Value ParseLuaValue(const Value& srcValue, int depth) {
    JSONNode::CheckDepth(depth);
    if (const auto* table = srcValue.TryAs<LuaTable>()) return ParseLuaHashtableValue(table->Entries(), depth);
    switch (srcValue.GetKind()) {
        case Value::Kind::Double: return ScriptData::NarrowNumber(srcValue.AsDouble());
        case Value::Kind::List: return ParseLuaArrayListValue(*srcValue.AsList(), depth);
        case Value::Kind::Table: return ParseLuaHashtableValue(*srcValue.AsTable(), depth);
        default: return srcValue;
    }
}

}  // namespace

void LuaSamePropertyObjectUtil::Describe(TypeBuilder<LuaSamePropertyObjectUtil>& type) {
    // Scripts may pass no JSON origin at all; a default node then takes its place.
    type.Constructor<>()
        .StaticMethod("CopyJsonToLuaTable",
                      [](std::optional<JSONNode> origin) { return CopyJsonToLuaTable(origin.value_or(JSONNode())); })
        .StaticMethod("CopyObjToLuaTable", &CopyObjToLuaTable)
        .StaticMethod("CopyHashtableToLuaTable", &CopyHashtableToLuaTable)
        .StaticMethod("CopyArrayListToLuaTable", &CopyArrayListToLuaTable)
        .StaticMethod("CopyClassToLuaTable", &CopyClassToLuaTable)
        .StaticMethod("CopyLuaTableToObj", &CopyLuaTableToObj);
}

// Gives a Value and not a table, because the root may be a plain value: a node of 42 gives the
// number 42.
Value LuaSamePropertyObjectUtil::CopyJsonToLuaTable(const JSONNode& origin) {
    return IsMissing(origin == nullptr, "CopyJsonToLuaTable") ? Value() : FromJson(origin, 0);
}

LuaTablePtr LuaSamePropertyObjectUtil::CopyJsonClasToLuaTable(const JSONNode& originClas) {
    return IsMissing(originClas == nullptr, "CopyJsonClasToLuaTable", "originClas")
               ? nullptr
               : AsLuaTable(FromJson(originClas, 0));
}

LuaTablePtr LuaSamePropertyObjectUtil::CopyJsonAryToLuaTable(const JSONNode& originAry) {
    return IsMissing(originAry == nullptr, "CopyJsonAryToLuaTable", "originAry") ? nullptr
                                                                                 : AsLuaTable(FromJson(originAry, 0));
}

// An object at the root is copied by its fields, as in a list, and not kept as a reference as in a
// table.
LuaTablePtr LuaSamePropertyObjectUtil::CopyObjToLuaTable(const Value& origin) {
    if (IsMissing(origin.IsAbsent(), "CopyObjToLuaTable")) return nullptr;
    if (origin.IsTable()) return FromTable(*origin.AsTable(), 0);
    return origin.IsList() ? FromList(*origin.AsList(), 0) : FromFields(origin, 0);
}

LuaTablePtr LuaSamePropertyObjectUtil::CopyHashtableToLuaTable(const TablePtr& origin) {
    return IsMissing(!origin, "CopyHashtableToLuaTable") ? nullptr : FromTable(*origin, 0);
}

LuaTablePtr LuaSamePropertyObjectUtil::CopyArrayListToLuaTable(const ListPtr& origin) {
    return IsMissing(!origin, "CopyArrayListToLuaTable") ? nullptr : FromList(*origin, 0);
}

LuaTablePtr LuaSamePropertyObjectUtil::CopyClassToLuaTable(const Value& origin) {
    return IsMissing(origin.IsAbsent(), "CopyClassToLuaTable") ? nullptr : FromFields(origin, 0);
}

// Unlike the copies into Lua, this gives null for a missing origin without logging it.
TablePtr LuaSamePropertyObjectUtil::CopyLuaTableToObj(const LuaTable* origin) {
    return origin ? ParseLuaHashtableValue(origin->Entries(), 0) : nullptr;
}

}  // namespace zorva
