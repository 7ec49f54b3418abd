/*
 * Carries out the operations of a node reference on the storage behind it. A call first asks for
 * the storage of the kind it needs; when the node is of another kind it gives a neutral result or,
 * for some writes, lets a lazy creator become a real container. Structural changes to a container
 * raise its version, and an enumerator compares that number with the one it started from. Children
 * pass in and out as counted references, so a removed child lives on in the node that is returned.
 */
#include "core/json/JSONNode.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "base/Errors.h"
#include "core/json/Guid.h"
#include "core/json/JSONStorage.h"

namespace zorva {

using namespace json;

namespace {

// Keeps absent nodes and lazy creators out of containers. Object slots rely on this, because a
// null value there marks a free slot.
JSONNode Storable(JSONNode item) {
    return item.IsNullLike() ? JSONNull::CreateOrGet() : std::move(item);
}

/// The container's storage, marked as changed; null for any other kind.
template <class Container>
Container* Change(const JSONNode& node) {
    auto* container = As<Container>(node);
    // Raised before the caller makes its edit, and even if the edit turns out to change nothing.
    if (container) ++container->version;
    return container;
}

// The container's reference passes to the result without a change of the count. A key that was not
// found leaves the version alone, so a running enumeration can go on.
JSONNode TakeMember(ObjectStorage& object, int32_t slot) {
    if (slot == Members::NoSlot) return nullptr;
    ++object.version;
    return Storage::Adopt(object.m_Dict.Take(slot));
}

JSONNode CloneAtDepth(const JSONNode& node, int depth) {
    switch (node.Tag()) {
        case JSONNodeType::Array:
        case JSONNodeType::Object: {
            // Children are cloned one level deeper, so a container that holds itself ends in this
            // error instead of endless recursion.
            JSONNode::CheckDepth(depth);
            JSONNode copy = node.IsArray() ? JSONNode(JSONArray()) : JSONObject();
            // An array yields empty keys here, and its `Add` ignores them.
            for (const auto& [key, child] : node.Linq()) copy.Add(key, CloneAtDepth(child, depth + 1));
            return copy;
        }
        case JSONNodeType::String: return JSONString(node.Value());
        case JSONNodeType::Number: return JSONNumber(node.AsDouble());
        // Built as a long directly, since the plain 64-bit constructor may turn the value into
        // text.
        case JSONNodeType::Long: return JSONLong(node.AsLong());
        case JSONNodeType::Boolean: return JSONBool(node.AsBool());
        case JSONNodeType::NullValue: return JSONNull::CreateOrGet();
        default: return nullptr;
    }
}

// Both halves count, so small non-negative values keep their own number, while -1 folds to 0.
int32_t FoldHalves(uint64_t bits) {
    return static_cast<int32_t>(bits ^ (bits >> 32));
}

}  // namespace

void Storage::ThrowAbsent() {
    throw NullError("There is no JSON node");
}

JSONNode LazyStorage::Write(JSONNode node) {
    // Giving up the parent first makes this a single write and ends the creator's hold on the
    // tree. If the parent is itself a lazy creator, the `Add` below makes it real first, so a
    // whole missing path is built from the inside out.
    const JSONNode parent = std::exchange(m_Node, nullptr);
    if (m_Key) {
        parent.Add(*m_Key, node);
    } else {
        parent.Add(node);
    }
    return node;
}

JSONNode::JSONNode(bool value) : storage(new BoolStorage(value)) {}
JSONNode::JSONNode(int32_t value) : JSONNode(JSONLong(value)) {}
JSONNode::JSONNode(uint32_t value) : JSONNode(JSONLong(value)) {}
// Only the 64-bit constructors heed `longAsString`; 32-bit integers go straight to a long node.
JSONNode::JSONNode(int64_t value) : JSONNode(longAsString ? JSONNode(std::to_string(value)) : JSONLong(value)) {}
JSONNode::JSONNode(uint64_t value)
    : JSONNode(longAsString ? JSONNode(std::to_string(value)) : JSONLong(static_cast<int64_t>(value))) {}
JSONNode::JSONNode(double value) : storage(new NumberStorage(value)) {}
JSONNode::JSONNode(std::string text) : JSONNode(std::string_view(text)) {}
JSONNode::JSONNode(std::string_view text) : storage(new StringStorage(text)) {}
JSONNode::JSONNode(const char* text) : JSONNode(text ? JSONNode(std::string(text)) : SharedNull()) {}

JSONArray::JSONArray() : JSONNode(new ArrayStorage()) {}
JSONObject::JSONObject() : JSONNode(new ObjectStorage()) {}
JSONLong::JSONLong(int64_t value) : JSONNode(new LongStorage(value)) {}
JSONLazyCreator::JSONLazyCreator(JSONNode parent, std::optional<std::string> key)
    : JSONNode(new LazyStorage(std::move(parent), std::move(key))) {}

JSONNode JSONNode::SharedNull() {
    // With sharing off, each null is a counted node of its own. Such nodes still compare equal,
    // because nulls are compared by kind.
    if (!JSONNull::reuseSameInstance) return JSONNode(new Storage(JSONNodeType::NullValue));
    // Counts no references, so that threads do not contend for a count.
    static Storage* const m_StaticInstance = [] {
        static Storage instance(JSONNodeType::NullValue);
        instance.refs = Counted::Immortal;
        return &instance;
    }();
    return JSONNode(m_StaticInstance);
}

void JSONNode::CheckDepth(int depth) {
    // Level 512 still passes, level 513 fails.
    if (depth > MaxDepth) throw FormatError("JSON: nested deeper than " + std::to_string(MaxDepth) + " levels");
}

bool JSONNode::IsNullLike() const {
    const Storage* node = Storage::Get(*this);
    return !node || node->tag == JSONNodeType::NullValue || node->tag == JSONNodeType::None;
}

JSONNodeType JSONNode::Tag() const {
    return Storage::Of(*this).tag;
}

int JSONNode::Count() const {
    if (auto* array = As<ArrayStorage>(*this)) return static_cast<int>(array->m_List.size());
    if (auto* object = As<ObjectStorage>(*this)) return object->m_Dict.Count();
    return 0;
}

bool JSONNode::HasKey(std::string_view key) const {
    auto* object = As<ObjectStorage>(*this);
    return object && object->m_Dict.SlotOf(key) != Members::NoSlot;
}

JSONNode JSONNode::GetValueOrDefault(std::string_view key, JSONNode fallback) const {
    auto* object = As<ObjectStorage>(*this);
    const int32_t slot = object ? object->m_Dict.SlotOf(key) : Members::NoSlot;
    // A member that holds JSON null is found and returned; the fallback is only for a missing key.
    return slot == Members::NoSlot ? fallback : Storage::Share(object->m_Dict.ValueIn(slot));
}

JSONNode JSONNode::operator[](int index) const {
    if (auto* array = As<ArrayStorage>(*this)) {
        // A position outside the array, also a negative one, gives a creator without a key, which
        // appends when it is written.
        return array->Has(index) ? Storage::Share(array->m_List[index]) : JSONLazyCreator(*this);
    }
    if (auto* object = As<ObjectStorage>(*this)) {
        const int32_t slot = object->m_Dict.SlotAt(index);
        // A missing position in an object has no key to write under, so it gives an absent node
        // and no creator.
        return slot == Members::NoSlot ? JSONNode() : Storage::Share(object->m_Dict.ValueIn(slot));
    }
    return Tag() == JSONNodeType::None ? JSONLazyCreator(*this) : JSONNode();
}

JSONNode JSONNode::operator[](std::string_view key) const {
    // An array has no keys, so any key gives a creator that appends.
    if (IsArray()) return JSONLazyCreator(*this);
    if (!IsObject() && Tag() != JSONNodeType::None) return nullptr;
    JSONNode member = GetValueOrDefault(key, nullptr);
    // A stored null is returned as it is; only a missing member, or any member of a lazy creator,
    // gets a new creator.
    return member.IsAbsent() ? JSONLazyCreator(*this, std::string(key)) : std::move(member);
}

void JSONNode::Set(int index, JSONNode item) const {
    if (auto* object = As<ObjectStorage>(*this)) {
        const int32_t slot = object->m_Dict.SlotAt(index);
        // Leaves before the version is raised, as nothing changes.
        if (slot == Members::NoSlot) return;
        ++object->version;
        Tally tally;
        object->m_Dict.Replace(slot, Storage::Take(Storable(std::move(item))), tally);
    } else if (auto* array = Change<ArrayStorage>(*this); array && array->Has(index)) {
        Tally tally;
        array->m_List.Replace(index, Storage::Take(Storable(std::move(item))), tally);
    } else {
        // Reached by an array whose index is out of range, by lazy creators, which become arrays,
        // and by scalars, which ignore the item.
        Add(std::move(item));
    }
}

void JSONNode::Add(std::string_view key, JSONNode item) const {
    if (auto* object = Change<ObjectStorage>(*this)) {
        Tally tally;
        object->m_Dict.Set(key, Storage::Take(Storable(std::move(item))), tally);
    } else if (auto* array = Change<ArrayStorage>(*this)) {
        array->m_List.Push(Storage::Take(Storable(std::move(item))));
    } else if (Tag() == JSONNodeType::None) {
        // `AsObject` makes the lazy creator write a real object into its parent, and the item goes
        // into that object.
        AsObject().Add(key, std::move(item));
    }
}

void JSONNode::Add(std::nullopt_t, JSONNode item) const {
    Add(Guid::NewGuid().ToString(), std::move(item));
}

void JSONNode::Add(JSONNode item) const {
    // Must come before the keyed `Add`, which would turn a lazy creator into an object instead of
    // an array.
    if (Tag() == JSONNodeType::None) return AsArray().Add(std::move(item));
    Add("", std::move(item));
}

JSONNode JSONNode::Remove(std::string_view key) const {
    auto* object = As<ObjectStorage>(*this);
    return object ? TakeMember(*object, object->m_Dict.SlotOf(key)) : nullptr;
}

JSONNode JSONNode::Remove(int index) const {
    if (auto* object = As<ObjectStorage>(*this)) return TakeMember(*object, object->m_Dict.SlotAt(index));
    auto* array = As<ArrayStorage>(*this);
    if (!array || !array->Has(index)) return nullptr;
    ++array->version;
    return JSONNode(array->m_List.Erase(index));
}

// Removes the first match only. `position` counts living children, as `Remove` does, so free slots
// in an object do not shift it.
JSONNode JSONNode::RemoveNode(const JSONNode& node) const {
    int position = 0;
    for (const JSONNode& child : Children()) {
        // In an array equal values match, but a bool does not match even itself. In an object
        // identity is enough, and an absent `node` matches a stored null.
        if (IsArray() ? child.Equals(node) : child == node) {
            // The removal changes the version, so the loop must end here; another step would
            // throw.
            Remove(position);
            return node;
        }
        ++position;
    }
    // Without a match an object reports an absent node, while an array still hands back the
    // argument.
    return IsObject() ? nullptr : node;
}

void JSONNode::Clear() const {
    Tally tally;
    switch (Tag()) {
        case JSONNodeType::Array: Change<ArrayStorage>(*this)->m_List.Clear(tally); break;
        case JSONNodeType::Object: Change<ObjectStorage>(*this)->m_Dict.Clear(tally); break;
        case JSONNodeType::String: SetValue(""); break;
        case JSONNodeType::Number:
        case JSONNodeType::Long: SetLong(0); break;
        case JSONNodeType::Boolean: SetBool(false); break;
        default: break;
    }
}

JSONNode JSONNode::Clone() const {
    return CloneAtDepth(*this, 1);
}

bool JSONNode::Inline() const {
    const auto* container = AsContainer(*this);
    return container && container->isInline;
}

void JSONNode::SetInline(bool isInline) const {
    if (auto* container = AsContainer(*this)) container->isInline = isInline;
}

bool JSONNode::Equals(const JSONNode& other) const {
    if (IsBoolean()) return false;  // A bool equals plain bools only.
    // Comes after the bool test, so a bool does not equal even itself here; `operator==` tests
    // identity first.
    if (storage == other.storage) return true;
    if (other.IsAbsent()) return Tag() == JSONNodeType::None;
    if (Tag() != other.Tag()) return false;
    switch (Tag()) {
        case JSONNodeType::String: return other.EqualsText(As<StringStorage>(*this)->m_Data.View());
        case JSONNodeType::Number: return AsDouble() == other.AsDouble();
        case JSONNodeType::Long: return AsLong() == other.AsLong();
        // Containers that get here are different nodes and so unequal, while two separate null
        // nodes are equal.
        default: return IsNull();
    }
}

int32_t JSONNode::GetHashCode() const {
    switch (Tag()) {
        case JSONNodeType::Array:
        case JSONNodeType::Object: return FoldHalves(reinterpret_cast<uintptr_t>(storage));
        case JSONNodeType::String: return FoldHalves(std::hash<std::string>{}(Value()));
        // 0.0 and -0.0 are equal but differ in their bits, so both must give the same hash.
        case JSONNodeType::Number: return AsDouble() == 0 ? 0 : FoldHalves(std::bit_cast<uint64_t>(AsDouble()));
        case JSONNodeType::Long: return FoldHalves(AsULong());
        case JSONNodeType::Boolean: return AsBool() ? 1 : 0;
        default: return 0;
    }
}

bool JSONNode::operator==(const JSONNode& other) const {
    if (storage == other.storage) return true;
    return IsNullLike() ? other.IsNullLike() : Equals(other);
}

bool JSONNode::EqualsBool(bool plain) const {
    return !IsAbsent() && IsBoolean() && AsBool() == plain;
}

bool JSONNode::EqualsInteger(int64_t plain) const {
    // Compared as integers, because a double cannot tell 2^53 from 2^53 + 1.
    if (!IsAbsent() && Tag() == JSONNodeType::Long) return AsLong() == plain;
    return EqualsDouble(static_cast<double>(plain));
}

bool JSONNode::EqualsDouble(double plain) const {
    if (IsAbsent()) return false;
    if (Tag() == JSONNodeType::Number) return AsDouble() == plain;
    // A long is compared with the rounded number: in the default rounding mode, 2 equals 2.5 and 3
    // equals 2.6. The range test comes before the cast, which is undefined outside 64 bits; it
    // also turns away NaN. The upper bound is excluded because 2^63 itself does not fit.
    const double whole = std::nearbyint(plain);
    return Tag() == JSONNodeType::Long && whole >= -0x1p63 && whole < 0x1p63 && AsLong() == static_cast<int64_t>(whole);
}

bool JSONNode::EqualsText(std::string_view plain) const {
    // Absence is tested first, since asking an absent node for its kind is an error.
    return !IsAbsent() && IsString() && As<StringStorage>(*this)->m_Data.View() == plain;
}

Enumerator::Enumerator(JSONNode node) : container(std::move(node)) {
    // Scalars have no version; they count no children and are at the end at once.
    if (const auto* storage = AsContainer(container)) version = storage->version;
    SeekChild();
}

void Enumerator::MoveNext() {
    if (atEnd) return;
    CheckUnchanged();
    ++slot;
    SeekChild();
}

std::string Enumerator::Key() const {
    if (atEnd || container.IsArray()) return {};
    // The check comes before the slot is used, because a change may have moved or freed the slots.
    CheckUnchanged();
    return std::string(As<ObjectStorage>(container)->m_Dict.Slots()[slot].Key());
}

JSONNode Enumerator::Value() const {
    if (atEnd) return nullptr;
    CheckUnchanged();
    if (auto* array = As<ArrayStorage>(container)) return Storage::Share(array->m_List[slot]);
    return Storage::Share(As<ObjectStorage>(container)->m_Dict.Slots()[slot].value);
}

void Enumerator::SeekChild() {
    if (auto* object = As<ObjectStorage>(container)) {
        // For an object `slot` is a raw slot number, so free slots are skipped; for an array it is
        // the index.
        const auto& slots = object->m_Dict.Slots();
        while (slot < slots.size() && slots[slot].IsFree()) ++slot;
        atEnd = slot >= slots.size();
    } else {
        atEnd = slot >= static_cast<size_t>(container.Count());
    }
}

void Enumerator::CheckUnchanged() const {
    // Callers return early at the end, so the container is an array or object here. Replacing a
    // value counts as a change too, but `SetInline` does not.
    if (AsContainer(container)->version != version) {
        throw StateError("A JSON container was changed during its enumeration");
    }
}

}  // namespace zorva
