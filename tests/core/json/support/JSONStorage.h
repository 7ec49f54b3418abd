#pragma once

#include <vector>

#include "tests/core/json/support/JSONMembers.h"
#include "tests/core/json/support/JSONNode.h"

// What a `JSONNode` refers to. Private to this folder.
namespace zorva::reference::json {

/// What every kind of node holds: its kind, which never changes.
struct Storage {
    explicit Storage(JSONNodeType kind) : tag(kind) {}

    /// Fails for an absent node.
    static Storage& Of(const JSONNode& node) {
        if (!node.storage) ThrowAbsent();
        return *node.storage;
    }
    [[noreturn]] static void ThrowAbsent();

    const JSONNodeType tag;
};

/// A string, number, long or bool node: one value of its own.
template <JSONNodeType Tag, class T>
struct Scalar : Storage {
    static constexpr JSONNodeType Kind = Tag;
    explicit Scalar(T value) : Storage(Kind), m_Data(std::move(value)) {}

    T m_Data;
};

using StringStorage = Scalar<JSONNodeType::String, std::string>;
using NumberStorage = Scalar<JSONNodeType::Number, double>;
using LongStorage = Scalar<JSONNodeType::Long, int64_t>;
using BoolStorage = Scalar<JSONNodeType::Boolean, bool>;

/// What arrays and objects share.
struct ContainerStorage : Storage {
    using Storage::Storage;

    bool isInline = false;
    uint32_t version = 0;  ///< Counts changes, so that an enumerator notices them.
};

/// An array node's elements.
struct ArrayStorage : ContainerStorage {
    static constexpr JSONNodeType Kind = JSONNodeType::Array;
    ArrayStorage() : ContainerStorage(Kind) {}

    bool Has(int index) const { return index >= 0 && static_cast<size_t>(index) < m_List.size(); }

    std::vector<JSONNode> m_List;
};

/// An object node's members.
struct ObjectStorage : ContainerStorage {
    static constexpr JSONNodeType Kind = JSONNodeType::Object;
    ObjectStorage() : ContainerStorage(Kind) {}

    Members m_Dict;
};

/// A lazy creator's place: its parent and, for an object, its key.
struct LazyStorage : Storage {
    static constexpr JSONNodeType Kind = JSONNodeType::None;
    LazyStorage(JSONNode parent, std::optional<std::string> key)
        : Storage(Kind), m_Node(std::move(parent)), m_Key(std::move(key)) {}

    /// Puts `node` where this creator stands and lets go of the parent, so a second write fails.
    JSONNode Write(JSONNode node);

    JSONNode m_Node;
    std::optional<std::string> m_Key;
};

/// The node's storage when it is of that kind, else null.
template <class T>
T* As(const JSONNode& node) {
    Storage& storage = Storage::Of(node);
    return storage.tag == T::Kind ? static_cast<T*>(&storage) : nullptr;
}

inline ContainerStorage* AsContainer(const JSONNode& node) {
    if (auto* array = As<ArrayStorage>(node)) return array;
    return As<ObjectStorage>(node);
}

}  // namespace zorva::reference::json
