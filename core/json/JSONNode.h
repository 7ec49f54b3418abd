#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zorva {

/// The numbers are the tag bytes of the binary form.
enum class JSONNodeType : uint8_t {
    Array = 1,
    Object = 2,
    String = 3,
    Number = 4,
    NullValue = 5,
    Boolean = 6,
    None = 7,
    Long = 8,
    Custom = 255,
};

enum class JSONTextMode { Compact, Indent };
enum class JSONContainerType { Array, Object };

namespace json {
struct Storage;
enum class Yield { Pair, Key, Value };

/// How many references a node has. A node that lives as long as the process counts none.
struct Counted {
    static constexpr uint32_t Immortal = UINT32_MAX;

    mutable std::atomic<uint32_t> refs{1};
};

/// Takes one more reference.
inline void Retain(const Counted* node) {
    if (node && node->refs.load(std::memory_order_relaxed) != Counted::Immortal) {
        node->refs.fetch_add(1, std::memory_order_relaxed);
    }
}
/// Frees a node that has lost its last reference.
void Free(const Counted* node);

/// Gives up one reference, and frees the node with its last. A reference that is the only one can't be copied
/// meanwhile.
inline void Release(const Counted* node) {
    if (!node) return;
    const uint32_t refs = node->refs.load(std::memory_order_acquire);
    if (refs == Counted::Immortal) return;
    if (refs == 1 || node->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Free(node);
}
template <Yield What>
class Range;
}  // namespace json

/// A shared reference to one node of a JSON tree, or to no node ("absent"). Copies refer to the same node, and `const`
/// applies to the reference only. Using an absent node, other than to test or compare it, is a missing-object error.
///
/// A missing key or position gives a lazy creator: a placeholder that equals `nullptr` and writes a real node into its
/// parent when it is assigned *or read* through an `As...` accessor. `To<T>()` reads without that side effect.
///
///     JSONNode row = JSON::Parse(text)["rows"][0];
///     if (row["hp"] != nullptr) hp = row["hp"].AsInt();
///     for (const auto& [key, value] : row.Linq()) ...
///
///     JSONObject reply;
///     reply.Set("frame", 12);
///
/// A tree belongs to one thread at a time; one that nobody changes (mind the lazy creators) may be read by many.
class JSONNode {
public:
    /// Parsing, writing, cloning and converting fail beyond this nesting depth, which also catches cycles.
    static constexpr int MaxDepth = 512;

    static inline bool forceASCII = false;
    static inline bool longAsString = false;
    static inline bool allowLineComments = true;
    static inline uint8_t Color32DefaultAlpha = 255;
    static inline float ColorDefaultAlpha = 1.0f;
    static inline JSONContainerType VectorContainerType = JSONContainerType::Array;
    static inline JSONContainerType QuaternionContainerType = JSONContainerType::Array;
    static inline JSONContainerType RectContainerType = JSONContainerType::Array;
    static inline JSONContainerType ColorContainerType = JSONContainerType::Array;

    JSONNode() = default;
    JSONNode(std::nullptr_t) {}
    JSONNode(const JSONNode& other) : storage(other.storage) { json::Retain(storage); }
    JSONNode(JSONNode&& other) noexcept : storage(std::exchange(other.storage, nullptr)) {}
    ~JSONNode() { json::Release(storage); }
    // Not for temporaries: `node["key"] = value` would change nothing. Use `Set`.
    JSONNode& operator=(const JSONNode& other) & {
        JSONNode(other).Swap(*this);
        return *this;
    }
    JSONNode& operator=(JSONNode&& other) & noexcept {
        JSONNode(std::move(other)).Swap(*this);
        return *this;
    }

    // Integers of 32 and 64 bits become exact long nodes; narrower ones become doubles.
    JSONNode(bool value);
    JSONNode(int32_t value);
    JSONNode(uint32_t value);
    JSONNode(int64_t value);
    JSONNode(uint64_t value);
    JSONNode(double value);
    template <std::integral T>
    requires(sizeof(T) < sizeof(int32_t) && !std::same_as<T, bool> && !std::same_as<T, char> &&
             !std::same_as<T, char16_t>) JSONNode(T value)
        : JSONNode(static_cast<double>(value)) {}
    JSONNode(std::string text);
    JSONNode(std::string_view text);
    JSONNode(const char* text);
    template <class T>
    JSONNode(const std::optional<T>& value) : JSONNode(value ? JSONNode(*value) : SharedNull()) {}

    /// Forgiving: what it cannot classify becomes text. Every number becomes a double. Throws `FormatError`.
    static JSONNode Parse(std::string_view text);
    static std::string Escape(std::string_view text);
    /// Fails when a walk over a tree has gone deeper than `MaxDepth`.
    static void CheckDepth(int depth);

    bool IsAbsent() const { return storage == nullptr; }
    /// Absent, the null node or a lazy creator: what `== nullptr` tests.
    bool IsNullLike() const;
    JSONNodeType Tag() const;
    bool IsNumber() const { return Tag() == JSONNodeType::Number || Tag() == JSONNodeType::Long; }
    bool IsString() const { return Tag() == JSONNodeType::String; }
    bool IsBoolean() const { return Tag() == JSONNodeType::Boolean; }
    bool IsNull() const { return Tag() == JSONNodeType::NullValue; }
    bool IsArray() const { return Tag() == JSONNodeType::Array; }
    bool IsObject() const { return Tag() == JSONNodeType::Object; }

    // Containers. Other kinds have no children, give no node and ignore writes.
    int Count() const;
    bool HasKey(std::string_view key) const;
    JSONNode GetValueOrDefault(std::string_view key, JSONNode fallback) const;
    JSONNode operator[](int index) const;
    JSONNode operator[](std::string_view key) const;
    /// Out of range, an array appends and an object does nothing.
    void Set(int index, JSONNode item) const;
    void Set(std::string_view key, JSONNode item) const { Add(key, std::move(item)); }
    /// An array ignores the key; an object replaces an existing key's value in place.
    void Add(std::string_view key, JSONNode item) const;
    /// An object stores the item under a fresh GUID.
    void Add(std::nullopt_t noKey, JSONNode item) const;
    /// An object stores the item under the empty key.
    void Add(JSONNode item) const;
    JSONNode Remove(std::string_view key) const;
    JSONNode Remove(int index) const;
    JSONNode RemoveNode(const JSONNode& node) const;
    /// Empties a container; resets a scalar to "", 0 or false.
    void Clear() const;
    JSONNode Clone() const;
    /// An inline container is written compactly even inside indented text.
    bool Inline() const;
    void SetInline(bool isInline) const;

    // Enumeration, in key order; an array's keys are empty. Changing the container meanwhile is an error.
    json::Range<json::Yield::Pair> Linq() const;
    json::Range<json::Yield::Key> Keys() const;
    json::Range<json::Yield::Value> Values() const;
    json::Range<json::Yield::Value> Children() const;

    /// The text form: a double has 15 digits, a bool is "True" or "False", null is "null", the rest is "".
    std::string Value() const;
    /// Keeps the node's kind: text that does not parse as that kind changes nothing.
    void SetValue(std::string_view text) const;

    // Typed readings; what does not parse gives 0. Any number, also 0, reads as true.
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    int32_t AsInt() const;
    int64_t AsLong() const;
    uint64_t AsULong() const;
    bool AsBool() const;
    /// This node when it is of that kind, else no node.
    JSONNode AsArray() const;
    JSONNode AsObject() const;

    void SetDouble(double value) const;
    void SetFloat(float value) const { SetDouble(value); }
    void SetInt(int32_t value) const;
    void SetLong(int64_t value) const;
    void SetULong(uint64_t value) const;
    void SetBool(bool value) const;

    /// The plain value; nothing for a null-like node, which is left untouched.
    template <class T>
    std::optional<T> ToOptional() const;
    template <class T>
    T To() const {
        return ToOptional<T>().value_or(T{});
    }

    std::string ToString() const;
    std::string ToString(int aIndent) const;
    void WriteToStringBuilder(std::string& aSB, int aIndent, int aIndentInc, JSONTextMode aMode) const;

    /// Containers and bools are equal by identity, the rest by value; a long never equals a double.
    bool Equals(const JSONNode& other) const;
    int32_t GetHashCode() const;

    /// `Equals`, except that a node always equals itself and all null-like nodes are equal.
    bool operator==(const JSONNode& other) const;
    bool operator==(std::nullptr_t) const { return IsNullLike(); }
    template <class T>
    requires std::is_arithmetic_v<T> || std::convertible_to<const T&, std::string_view>
    bool operator==(const T& plain) const;

protected:
    /// Takes over one reference to `node`.
    explicit JSONNode(const json::Counted* node) : storage(node) {}
    static JSONNode SharedNull();

private:
    friend struct json::Storage;

    void Swap(JSONNode& other) noexcept { std::swap(storage, other.storage); }

    bool EqualsBool(bool plain) const;
    bool EqualsInteger(int64_t plain) const;
    bool EqualsDouble(double plain) const;
    bool EqualsText(std::string_view plain) const;

    const json::Counted* storage = nullptr;
};

// Each of these makes a new node of its kind. They add no data, so they are passed and stored as `JSONNode`.

class JSONArray : public JSONNode {
public:
    JSONArray();
};

class JSONObject : public JSONNode {
public:
    JSONObject();
};

class JSONString : public JSONNode {
public:
    explicit JSONString(std::string text) : JSONNode(std::move(text)) {}
};

class JSONNumber : public JSONNode {
public:
    explicit JSONNumber(double value) : JSONNode(value) {}
};

class JSONLong : public JSONNode {
public:
    explicit JSONLong(int64_t value);
};

class JSONBool : public JSONNode {
public:
    explicit JSONBool(bool value) : JSONNode(value) {}
};

class JSONNull : public JSONNode {
public:
    static inline bool reuseSameInstance = true;
    static JSONNode CreateOrGet() { return SharedNull(); }

private:
    JSONNull() = default;
};

/// Stands for the child of `parent` under `key` (or for its next element), and can write it there once.
class JSONLazyCreator : public JSONNode {
public:
    explicit JSONLazyCreator(JSONNode parent, std::optional<std::string> key = std::nullopt);
};

/// The parser under the name that callers know.
struct JSON {
    static JSONNode Parse(std::string_view text) { return JSONNode::Parse(text); }
};

namespace json {

/// A position among the children of a node.
class Enumerator {
public:
    explicit Enumerator(JSONNode container);

    bool AtEnd() const { return atEnd; }
    void MoveNext();
    std::string Key() const;
    JSONNode Value() const;

private:
    void SeekChild();
    void CheckUnchanged() const;

    JSONNode container;
    size_t slot = 0;
    uint32_t version = 0;
    bool atEnd = false;
};

/// The children of a node, for a range-based `for`. Keeps the node alive and can be walked again.
template <Yield What>
class Range {
public:
    struct End {};
    struct Iterator {
        auto operator*() const {
            if constexpr (What == Yield::Key) {
                return position.Key();
            } else if constexpr (What == Yield::Value) {
                return position.Value();
            } else {
                return std::pair(position.Key(), position.Value());
            }
        }
        void operator++() { position.MoveNext(); }
        bool operator==(End) const { return position.AtEnd(); }

        Enumerator position;
    };

    explicit Range(JSONNode node) : container(std::move(node)) {}
    Iterator begin() const { return {Enumerator(container)}; }
    End end() const { return {}; }

private:
    JSONNode container;
};

}  // namespace json

inline json::Range<json::Yield::Pair> JSONNode::Linq() const {
    return json::Range<json::Yield::Pair>(*this);
}

inline json::Range<json::Yield::Key> JSONNode::Keys() const {
    return json::Range<json::Yield::Key>(*this);
}

inline json::Range<json::Yield::Value> JSONNode::Values() const {
    return json::Range<json::Yield::Value>(*this);
}

inline json::Range<json::Yield::Value> JSONNode::Children() const {
    return Values();
}

template <class T>
std::optional<T> JSONNode::ToOptional() const {
    if (IsNullLike()) return std::nullopt;
    if constexpr (std::same_as<T, std::string>) {
        return Value();
    } else if constexpr (std::same_as<T, bool>) {
        return AsBool();
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(AsDouble());
    } else if constexpr (std::same_as<T, uint64_t>) {
        return AsULong();
    } else if constexpr (std::same_as<T, int64_t>) {
        return AsLong();
    } else {
        static_assert(std::same_as<T, int32_t> || std::same_as<T, int16_t>, "no conversion from a node to this type");
        return static_cast<T>(AsInt());
    }
}

template <class T>
requires std::is_arithmetic_v<T> || std::convertible_to<const T&, std::string_view>
bool JSONNode::operator==(const T& plain) const {
    if constexpr (std::same_as<T, bool>) {
        return EqualsBool(plain);
    } else if constexpr (std::integral<T>) {
        return std::in_range<int64_t>(+plain) ? EqualsInteger(static_cast<int64_t>(plain))
                                              : EqualsDouble(static_cast<double>(plain));
    } else if constexpr (std::floating_point<T>) {
        return EqualsDouble(plain);
    } else {
        return EqualsText(plain);
    }
}

}  // namespace zorva
