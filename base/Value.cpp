/*
 * Keeps one value in a tagged union whose order of kinds decides which member is live: integer up
 * to Int64, real up to Double, then text, and beyond that shared, or handle when isHandle is set.
 * TakeFrom moves contents between values, and Destroy ends the live member and returns to absent.
 * The As methods demand an exact kind, while the To methods convert. Equality and Hash must agree,
 * since values serve as the keys of a Table.
 */
#include "base/Value.h"

#include <array>
#include <cmath>

#include "base/Callback.h"
#include "base/Numbers.h"
#include "base/Type.h"

namespace zorva {
namespace {

// Indexed by the kind's number, so the names must stand in the order of Value::Kind: Text is 6 and
// gives "text".
std::string_view NameOf(Value::Kind kind) {
    constexpr std::array names = {"nothing", "bool",  "int32", "int64", "float",    "double",
                                  "text",    "bytes", "list",  "table", "callback", "object"};
    return names[static_cast<size_t>(kind)];
}

}  // namespace

Value::Value(BytesPtr bytes) {
    Share(Kind::Bytes, std::move(bytes));
}

Value::Value(ListPtr list) {
    Share(Kind::List, std::move(list));
}

Value::Value(TablePtr table) {
    Share(Kind::Table, std::move(table));
}

// An object owned by a shared_ptr is kept alive by this value. One without such an owner is held
// by handle and gets kind Object, even if it is a Callable.
Value::Value(const Object* object) {
    if (!object) return;
    if (auto owner = const_cast<Object*>(object)->weak_from_this().lock()) {
        Share(dynamic_cast<const Callable*>(object) ? Kind::Callback : Kind::Object, std::move(owner));
        return;
    }
    std::construct_at(&handle, object);
    kind = Kind::Object;
    isHandle = true;
}

Value::Value(const Value& other) : kind(other.kind), isHandle(other.isHandle) {
    if (kind <= Kind::Int64) {
        integer = other.integer;
    } else if (kind <= Kind::Double) {
        real = other.real;
    } else if (kind == Kind::Text) {
        std::construct_at(&text, other.text);
    } else if (isHandle) {
        std::construct_at(&handle, other.handle);
    } else {
        std::construct_at(&shared, other.shared);
    }
}

Value::Value(Value&& other) noexcept {
    TakeFrom(std::move(other));
}

// The parameter is already a separate copy, so a value can be assigned to itself or from an item
// of its own list. Moving the old contents out leaves this absent, as TakeFrom requires.
Value& Value::operator=(Value other) noexcept {
    const Value old(std::move(*this));  // Released last: its destructor may read this value.
    TakeFrom(std::move(other));
    return *this;
}

// For constructors: it builds over the union without destroying a member. A null pointer leaves
// the value absent.
void Value::Share(Kind sharedKind, std::shared_ptr<void> pointer) {
    if (!pointer) return;
    std::construct_at(&shared, std::move(pointer));
    kind = sharedKind;
}

// This value must hold no live text, pointer or handle, because the union is overwritten. The
// source is destroyed at the end, since a moved-from string still needs its destructor, and
// becomes absent.
void Value::TakeFrom(Value&& other) noexcept {
    kind = other.kind;
    isHandle = other.isHandle;
    if (kind <= Kind::Int64) {
        integer = other.integer;
    } else if (kind <= Kind::Double) {
        real = other.real;
    } else if (kind == Kind::Text) {
        std::construct_at(&text, std::move(other.text));
    } else if (isHandle) {
        std::construct_at(&handle, std::move(other.handle));
    } else {
        std::construct_at(&shared, std::move(other.shared));
    }
    other.Destroy();
}

// isHandle is tested before the range of kinds, because a handle has kind Object too. The reset
// lets an absent value convert as 0.
void Value::Destroy() noexcept {
    if (kind == Kind::Text) {
        std::destroy_at(&text);
    } else if (isHandle) {
        std::destroy_at(&handle);
    } else if (kind > Kind::Text) {
        std::destroy_at(&shared);
    }
    kind = Kind::Absent;
    isHandle = false;
    integer = 0;
}

std::string Value::KindName() const {
    if (kind != Kind::Object) return std::string(NameOf(kind));
    const Object* object = AsObject();
    return object ? object->GetType().Name() : "a destroyed object";
}

void Value::Expect(Kind wanted) const {
    if (kind != wanted) Throw<CastError>("Expected {}, got {}", NameOf(wanted), KindName());
}

bool Value::AsBool() const {
    Expect(Kind::Bool);
    return integer != 0;
}

int32_t Value::AsInt32() const {
    Expect(Kind::Int32);
    return static_cast<int32_t>(integer);
}

int64_t Value::AsInt64() const {
    Expect(Kind::Int64);
    return integer;
}

float Value::AsFloat() const {
    Expect(Kind::Float);
    return static_cast<float>(real);
}

double Value::AsDouble() const {
    Expect(Kind::Double);
    return real;
}

const std::string& Value::AsText() const {
    Expect(Kind::Text);
    return text;
}

// The cast from void is valid because Share stored a pointer of the type that belongs to the
// wanted kind.
template <class T>
std::shared_ptr<T> Value::Reference(Kind wanted) const {
    if (IsAbsent()) return nullptr;
    Expect(wanted);
    return std::static_pointer_cast<T>(shared);
}

BytesPtr Value::AsBytes() const {
    return Reference<ByteArray>(Kind::Bytes);
}

ListPtr Value::AsList() const {
    return Reference<List>(Kind::List);
}

TablePtr Value::AsTable() const {
    return Reference<Table>(Kind::Table);
}

Object* Value::AsSharedObject() const {
    if (IsAbsent()) return nullptr;
    if (!IsCallback()) Expect(Kind::Object);
    auto* object = static_cast<Object*>(shared.get());
    // A retired object reads as null although this value still keeps its memory.
    return object->IsRetired() ? nullptr : object;
}

bool Value::ToBool() const {
    return IsText() ? ParseBool(text) : ToDouble() != 0;
}

int32_t Value::ToInt32() const {
    if (IsText()) return ParseInt32(text);
    // An Int64 goes through RoundToInt32 rather than a cast, which would turn 4294967296 into 0.
    return kind <= Kind::Int32 ? static_cast<int32_t>(integer) : RoundToInt32(ToDouble());
}

int64_t Value::ToInt64() const {
    if (IsText()) return ParseInt64(text);
    return kind <= Kind::Int64 ? integer : RoundToInt64(ToDouble());
}

float Value::ToFloat() const {
    if (IsText()) return ParseFloat(text);
    // Integers convert straight to float, because going through double could round twice: 2^60 +
    // 2^36 + 1 would lose its 1 and then fall to 2^60 instead of rising to 2^60 + 2^37.
    return kind <= Kind::Int64 ? static_cast<float>(integer) : static_cast<float>(ToDouble());
}

double Value::ToDouble() const {
    if (kind <= Kind::Int64) return static_cast<double>(integer);
    if (kind <= Kind::Double) return real;
    if (!IsText()) Throw<CastError>("Expected a number, got {}", KindName());
    return ParseDouble(text);
}

std::string Value::ToString() const {
    switch (kind) {
        case Kind::Absent: return "";
        case Kind::Bool: return std::string(BoolToString(integer != 0));
        case Kind::Int32:
        case Kind::Int64: return std::to_string(integer);
        case Kind::Float: return FloatToString(static_cast<float>(real));
        case Kind::Double: return DoubleToString(real);
        case Kind::Text: return text;
        case Kind::Object: return AsObject() ? AsObject()->ToString() : "null";
        default: return KindName();
    }
}

const void* Value::Identity() const {
    if (kind <= Kind::Text) return nullptr;
    if (isHandle) return handle.Id();
    return kind >= Kind::Callback ? static_cast<const Object*>(shared.get())->Identity() : shared.get();
}

bool Value::operator==(const Value& other) const {
    if (kind != other.kind) return false;
    if (kind <= Kind::Int64) return integer == other.integer;
    // NaN equals NaN here, so that a NaN key can be found again.
    if (kind <= Kind::Double) return real == other.real || (std::isnan(real) && std::isnan(other.real));
    if (kind == Kind::Callback) return Callback(*this) == Callback(other);
    return IsText() ? text == other.text : Identity() == other.Identity();
}

size_t Value::Hash() const {
    if (kind <= Kind::Int64) return static_cast<size_t>(integer);
    // NaNs with different bits compare equal, so they need one hash.
    if (kind <= Kind::Double) return std::isnan(real) ? 0 : std::hash<double>()(real);
    return IsText() ? TextHash()(text) : std::hash<const void*>()(Identity());
}

// Inserts nothing. A missing key yields one static value shared by all tables, so it looks the
// same as a key stored with an absent value.
const Value& Table::Get(const Value& key) const {
    static const Value absent;
    const Value* value = Find(key);
    return value ? *value : absent;
}

BytesPtr MakeBytes(ByteArray bytes) {
    return std::make_shared<ByteArray>(std::move(bytes));
}

ListPtr MakeList(std::initializer_list<Value> items) {
    return std::make_shared<List>(items);
}

TablePtr MakeTable(std::initializer_list<Table::value_type> entries) {
    return std::make_shared<Table>(entries);
}

}  // namespace zorva
