/*
 * Describes the native containers and callbacks to the type registry, so that scripts can build,
 * index and change them. RegisterLuaTypes is the way in: it registers the base types, then pairs a
 * script-facing name with each C++ type and the function that describes it. The describers fill a
 * TypeBuilder with factories, properties, indexers and methods, which are small functions over the
 * container itself. The helpers between them hold the checks and searches that several members
 * share.
 */
#include <algorithm>

#include "base/TypeBuilder.h"
#include "scripting/lua/LuaState.h"

// Bytes, lists and tables as scripts see them. Their indices count from 0, as native code's do.
namespace zorva {
namespace {

template <class Container>
int CountOf(const Container& container) {
    return static_cast<int>(container.size());
}

// Both ends of the range are valid: 0 gives an empty array and 1 << 28 (268435456) is the longest.
// The check precedes the allocation, where a negative length would otherwise be converted to a
// huge size.
BytesPtr NewBytes(int length) {
    constexpr int longest = 1 << 28;
    if (length < 0 || length > longest) Throw<IndexError>("{} is not a length of bytes", length);
    return MakeBytes(ByteArray(length));
}

void DescribeBytes(TypeBuilder<ByteArray>& type) {
    type.Factory(NewBytes)
        .Factory([](std::string_view text) { return MakeBytes(ToBytes(text)); })
        .Property("Count", CountOf<ByteArray>)
        .Property("Length", CountOf<ByteArray>)
        .Indexer([](const ByteArray& bytes, int index) { return At(bytes, index); },
                 [](ByteArray& bytes, int index, uint8_t byte) { At(bytes, index) = byte; })
        .Method("ToString", [](const ByteArray& bytes) { return AsText(bytes); });
}

// Finds the first match by Value's equality, or -1: for 7 in [5, 7, 7] it gives 1. Remove
// therefore takes out one duplicate at a time and leaves the list alone when nothing matches.
int IndexOf(const List& list, const Value& item) {
    const auto found = std::ranges::find(list, item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void RemoveAt(List& list, int index) {
    const Value removed = std::move(At(list, index));  // Released last: its destructor may read the list.
    list.erase(list.begin() + index);
}

// AddRange takes its items by value, so the range it inserts from is never the list that is
// growing. Clear swaps the items into a temporary, so a destructor that reads the list meanwhile
// finds it already empty.
void DescribeList(TypeBuilder<List>& type) {
    type.Factory([](List items) { return std::make_shared<List>(std::move(items)); })
        .Property("Count", CountOf<List>)
        .Property("Length", CountOf<List>)
        .Indexer([](const List& list, int index) { return At(list, index); },
                 [](List& list, int index, Value item) { At(list, index) = std::move(item); })
        .Method("Add", [](List& list, Value item) { list.push_back(std::move(item)); })
        .Method("AddRange", [](List& list, List items) { list.insert(list.end(), items.begin(), items.end()); })
        .Method("Insert",
                [](List& list, int index, Value item) {
                    // The bound is one more than the size because the end is a valid place to
                    // insert: with 3 items, index 3 appends.
                    list.insert(list.begin() + CheckIndex(index, list.size() + 1), std::move(item));
                })
        .Method("Remove",
                [](List& list, const Value& item) {
                    if (const int index = IndexOf(list, item); index >= 0) RemoveAt(list, index);
                })
        .Method("RemoveAt", RemoveAt)
        .Method("Clear", [](List& list) { List().swap(list); })
        .Method("IndexOf", IndexOf)
        .Method("Contains", [](const List& list, const Value& item) { return IndexOf(list, item) >= 0; })
        .Method("Reverse", [](List& list) { std::ranges::reverse(list); });
}

// Guards the two writes, the indexer's and Add's, before the table is touched. Lookups and Remove
// pass their key on unchecked.
const Value& CheckKey(const Value& key) {
    if (key.IsAbsent()) throw ArgumentError("the key is nil");
    return key;
}

// The template argument picks the half of each entry, `first` for Keys and `second` for Values.
// The result is a new list, so a script can change the table while it walks the keys. While the
// table is unchanged, both lists line up index by index.
template <Value Table::value_type::*part>
List Column(const Table& table) {
    List column;
    for (const auto& entry : table) column.push_back(entry.*part);
    return column;
}

void DescribeTable(TypeBuilder<Table>& type) {
    type.Factory([](Table entries) { return std::make_shared<Table>(std::move(entries)); })
        .Property("Count", CountOf<Table>)
        .Property("Keys", Column<&Table::value_type::first>)
        .Property("Values", Column<&Table::value_type::second>)
        .Indexer([](const Table& table, const Value& key) { return table.Get(key); },
                 [](Table& table, const Value& key, Value value) { table.Set(CheckKey(key), std::move(value)); })
        .Method("Add", [](Table& table, const Value& key, Value value) { table.Add(CheckKey(key), std::move(value)); })
        .Method("Remove", [](Table& table, const Value& key) { table.Remove(key); })
        .Method("Clear", [](Table& table) { table.Clear(); })
        .Method("Contains", [](const Table& table, const Value& key) { return table.Contains(key); })
        .Method("ContainsKey", [](const Table& table, const Value& key) { return table.Contains(key); });
}

void DescribeCallable(TypeBuilder<Callable>& type) {
    type.Operator("()", [](const Callback& callback, const Rest& arguments) { return callback.Apply(arguments); });
}

}  // namespace

void RegisterLuaTypes() {
    RegisterBaseTypes();
    Register<ByteArray>("ByteArray", DescribeBytes);
    Register<List>("ArrayList", DescribeList);
    Register<Table>("Hashtable", DescribeTable);
    Register<Callable>("Callback", DescribeCallable);
    Register<LuaTable>("LuaTable", [](TypeBuilder<LuaTable>&) {});
    // Callable as the base is what relates a Lua function to the "()" operator described for
    // Callback.
    Register<LuaFunction>("LuaFunction", [](TypeBuilder<LuaFunction>& type) { type.Base<Callable>(); });
}

}  // namespace zorva
