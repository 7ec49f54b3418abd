/*
 * Turns what a Frame holds into enumerators, bytes, lists, tables and the rest of the arguments,
 * and gives typed lists the operations that need no knowledge of their element type. The container
 * readers first take the forms that they convert, then reject what is neither the wanted kind nor
 * absent. The typed list operations rest on the virtual Count, Get, Insert and RemoveAt, so a live
 * list's own checks apply to them too.
 */
#include "base/Convert.h"

#include "base/TypeBuilder.h"

namespace zorva {

int32_t ReadEnumerator(Frame& frame, size_t index, const TypeRef& wanted) {
    const Type* enumeration = wanted.GetType();
    if (enumeration && frame.ShapeOf(index).kind == Value::Kind::Text) {
        // Names are looked up only for a registered enumeration. Reject must not return, because
        // the null pointer would be read next.
        const int32_t* number = enumeration->Enumerators().Find(frame.ReadText(index));
        if (!number) frame.Reject(index, wanted);
        return *number;
    }
    const int64_t number = frame.ReadInteger(index, wanted);
    const auto narrow = static_cast<int32_t>(number);
    // Flags may be combined, so 3 passes as 1 and 2 together without a name of its own. A number
    // that int32_t cannot hold is refused for both sorts: 4294967297 would narrow to 1.
    const bool isClosed = enumeration && !enumeration->IsFlags();
    if (narrow != number || (isClosed && enumeration->EnumeratorName(narrow).empty())) frame.Reject(index, wanted);
    return narrow;
}

BytesPtr Convert<BytesPtr>::Read(Frame& frame, size_t index) {
    const Value value = frame.ReadValue(index, type);
    if (value.IsText()) return MakeBytes(ToBytes(value.AsText()));
    if (!value.IsBytes() && !value.IsAbsent()) frame.Reject(index, type);
    return value.AsBytes();
}

ListPtr Convert<ListPtr>::Read(Frame& frame, size_t index) {
    const Value value = frame.ReadValue(index, type);
    // The copy breaks the link: changes to the list returned do not reach the vector behind the
    // typed one.
    if (const auto* typed = value.TryAs<TypedList>()) return typed->ToList();
    if (!value.IsList() && !value.IsAbsent()) frame.Reject(index, type);
    return value.AsList();
}

TablePtr Convert<TablePtr>::Read(Frame& frame, size_t index) {
    const Value value = frame.ReadValue(index, type);
    if (!value.IsTable() && !value.IsAbsent()) frame.Reject(index, type);
    return value.AsTable();
}

Rest Convert<Rest>::Read(Frame& frame, size_t index) {
    Rest values;
    for (; index < frame.Count(); ++index) values.push_back(Convert<Value>::Read(frame, index));
    return values;
}

void Convert<Rest>::Push(Frame& frame, const Rest& values) {
    for (const Value& value : values) frame.PushValue(value);
}

void TypedList::Describe(TypeBuilder<TypedList>& type) {
    const auto count = [](const TypedList& list) { return static_cast<int>(list.Count()); };
    type.Property("Count", count)
        .Property("Length", count)
        .Indexer(&TypedList::Get, &TypedList::Set)
        .Method("Add", &TypedList::Add)
        .Method("Insert", &TypedList::Insert)
        .Method("Remove", &TypedList::Remove)
        .Method("RemoveAt", &TypedList::RemoveAt)
        .Method("Clear", &TypedList::Clear)
        .Method("IndexOf", &TypedList::IndexOf)
        .Method("Contains", [](const TypedList& list, const Value& item) { return list.IndexOf(item) >= 0; })
        .Method("ToArray", &TypedList::ToList);
}

void TypedList::Add(const Value& item) {
    // The index one past the end is valid for Insert, though not for Get or Set.
    Insert(static_cast<int64_t>(Count()), item);
}

int TypedList::IndexOf(const Value& item) const {
    for (int index = 0; index < static_cast<int>(Count()); ++index) {
        const Value other = Get(index);
        // The integer 1 thus finds 1.0, while NaN finds nothing, not even itself.
        if (other.IsNumber() && item.IsNumber() ? other.ToDouble() == item.ToDouble() : other == item) return index;
    }
    return -1;
}

bool TypedList::Remove(const Value& item) {
    const int index = IndexOf(item);
    // Only the first match goes; later duplicates stay.
    if (index >= 0) RemoveAt(index);
    return index >= 0;
}

ListPtr TypedList::ToList() const {
    const ListPtr list = MakeList();
    list->reserve(Count());
    for (size_t index = 0; index < Count(); ++index) list->push_back(Get(static_cast<int64_t>(index)));
    return list;
}

}  // namespace zorva
