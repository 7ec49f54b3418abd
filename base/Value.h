#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "base/OrderedMap.h"
#include "base/Text.h"

namespace zorva {

class Callable;
class Value;
struct List;
struct Table;

using BytesPtr = std::shared_ptr<ByteArray>;
using ListPtr = std::shared_ptr<List>;
using TablePtr = std::shared_ptr<Table>;

/// "Any object": what scripts, events, stored data and calls by name pass around. The kinds stay distinct, so int32 1,
/// int64 1 and 1.0 are three values. Bytes, lists, tables and objects are shared by reference. ToValue (Convert.h)
/// also makes values of structs and containers.
class Value {
public:
    enum class Kind : uint8_t { Absent, Bool, Int32, Int64, Float, Double, Text, Bytes, List, Table, Callback, Object };

    Value() {}
    Value(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Value(Bool value) : kind(Kind::Bool), integer(value) {}
    /// Int32 when every number of the C++ type fits one, else Int64.
    template <std::integral Int>
    requires(!std::same_as<Int, bool>) Value(Int value)
        : kind(std::numeric_limits<Int>::digits <= 31 ? Kind::Int32 : Kind::Int64),
          integer(static_cast<int64_t>(value)) {}
    template <class Enum>
    requires std::is_enum_v<Enum> Value(Enum value) : Value(static_cast<int32_t>(value)) {}
    Value(float value) : kind(Kind::Float), real(value) {}
    Value(double value) : kind(Kind::Double), real(value) {}
    Value(std::string value) : kind(Kind::Text), text(std::move(value)) {}
    Value(std::string_view value) : Value(std::string(value)) {}
    Value(const char* value) : Value(std::string(value)) {}

    // A null pointer of any sort is absent.
    Value(BytesPtr bytes);
    Value(ListPtr list);
    Value(TablePtr table);
    Value(const Object* object);
    Value(const HandleBase& handle) : Value(handle.GetObject()) {}
    template <std::derived_from<Object> T>
    Value(const std::shared_ptr<T>& object) : Value(static_cast<const Object*>(object.get())) {}

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value() {
        if (kind >= Kind::Text) Destroy();
    }

    Kind GetKind() const { return kind; }
    /// The kind, or the object's class, for messages.
    std::string KindName() const;

    /// A destroyed object is not absent: it stays an Object whose AsObject is null.
    bool IsAbsent() const { return kind == Kind::Absent; }
    bool IsBool() const { return kind == Kind::Bool; }
    bool IsInteger() const { return kind == Kind::Int32 || kind == Kind::Int64; }
    bool IsNumber() const { return kind >= Kind::Int32 && kind <= Kind::Double; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsBytes() const { return kind == Kind::Bytes; }
    bool IsList() const { return kind == Kind::List; }
    bool IsTable() const { return kind == Kind::Table; }
    bool IsCallback() const { return kind == Kind::Callback; }
    bool IsObject() const { return kind == Kind::Object; }

    // Exact reads: another kind throws CastError.
    bool AsBool() const;
    int32_t AsInt32() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;

    // References: absent gives null, another kind throws CastError.
    BytesPtr AsBytes() const;
    ListPtr AsList() const;
    TablePtr AsTable() const;
    /// Also null for a destroyed object. A callback is an object too.
    Object* AsObject() const { return isHandle ? handle.GetObject() : AsSharedObject(); }
    template <class T>
    T* As() const {
        return CheckedCast<T>(AsObject());
    }
    /// The object if this is a live T, else null.
    template <class T>
    T* TryAs() const {
        return kind >= Kind::Callback ? dynamic_cast<T*>(AsObject()) : nullptr;
    }

    // The general conversions between bools, numbers and text. Absent is false, 0 and ""; reals round to integers with
    // ties to even. What does not convert throws CastError, FormatError or OverflowError.
    bool ToBool() const;
    int32_t ToInt32() const;
    int64_t ToInt64() const;
    float ToFloat() const;
    double ToDouble() const;
    std::string ToString() const;

    /// The address that tells a reference from all others, also once its object is gone; null for the other kinds.
    const void* Identity() const;
    /// The same kind, and the same content or identity.
    bool operator==(const Value& other) const;
    size_t Hash() const;

private:
    Object* AsSharedObject() const;
    void Share(Kind sharedKind, std::shared_ptr<void> pointer);
    void Expect(Kind wanted) const;
    void TakeFrom(Value&& other) noexcept;
    void Destroy() noexcept;
    template <class T>
    std::shared_ptr<T> Reference(Kind wanted) const;

    Kind kind = Kind::Absent;
    bool isHandle = false;
    union {
        int64_t integer = 0;
        double real;
        std::string text;
        std::shared_ptr<void> shared;
        HandleBase handle;
    };
};

/// Lets a Value be the key of an unordered container.
struct ValueHash {
    size_t operator()(const Value& value) const { return value.Hash(); }
};

/// A list of values of any kind; also an argument array.
struct List : std::vector<Value> {
    using std::vector<Value>::vector;
};

/// Values by keys of any kind, in insertion order.
struct Table : OrderedMap<Value, Value, ValueHash> {
    using OrderedMap::OrderedMap;

    /// The key's value; absent when there is none.
    const Value& Get(const Value& key) const;
};

BytesPtr MakeBytes(ByteArray bytes = {});
ListPtr MakeList(std::initializer_list<Value> items = {});
TablePtr MakeTable(std::initializer_list<Table::value_type> entries = {});

}  // namespace zorva
