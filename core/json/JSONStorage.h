#pragma once

#include <cstring>
#include <span>

#include "core/json/JSONMembers.h"
#include "core/json/JSONNode.h"

// What a `JSONNode` refers to. Private to this folder.
//
// A node made by code lies on the heap. A parsed document's nodes, keys, texts and child lists lie in blocks that the
// document owns, and the blocks are freed with the last of its nodes, so that a node that outlives its document, or is
// moved into another tree, keeps them. What a change to a parsed node needs later comes from the heap, and the node
// frees it.
namespace zorva::json {

struct Storage;

/// The memory of one parsed document. Only the parser allocates from it, and only while it runs.
class Blocks {
public:
    /// Nodes come from chunks of at most this size, so that a node finds its chunk from a place of sixteen bits.
    static constexpr size_t LargestBlock = size_t{1} << 19;
    /// A list or a text larger than this takes a chunk of its own: the room that it leaves in a chunk, which is never
    /// used, stays below it, under 1 % of the chunk.
    static constexpr size_t LargestShared = 4096;
    /// A thread that parses large texts over and over would take fresh pages from the system for each. It keeps this
    /// many of the largest chunks of the documents it has freed instead.
    static constexpr int CachedChunks = 8;

    /// Room for about `bytes` at first.
    explicit Blocks(size_t bytes);
    Blocks(const Blocks&) = delete;
    Blocks& operator=(const Blocks&) = delete;
    ~Blocks();

    /// Eight-byte aligned.
    void* Allocate(size_t bytes) {
        bytes = (bytes + 7) & ~size_t{7};
        if (static_cast<size_t>(end - cursor) < bytes) return Grow(bytes);
        return std::exchange(cursor, cursor + bytes);
    }
    char* Copy(std::string_view text) {
        char* copy = static_cast<char*>(Allocate(text.size()));
        if (!text.empty()) std::memcpy(copy, text.data(), text.size());
        return copy;
    }

    /// Where a node that was allocated last lies in its block (so a node is made right after its allocation), in steps
    /// of eight bytes; never 0, which is the heap's.
    uint16_t PlaceOf(const void* node) const {
        return static_cast<uint16_t>((static_cast<const char*>(node) - reinterpret_cast<const char*>(current)) / 8);
    }
    /// The blocks that hold a node, from its place.
    static Blocks* At(const void* node, uint16_t place) {
        return reinterpret_cast<const Chunk*>(static_cast<const char*>(node) - size_t{place} * 8)->blocks;
    }

    /// The nodes that have not been freed, and a hold of the parser's while it runs.
    std::atomic<size_t> live{0};
    /// The document's root and the length of its text, which tells how much room writing the root will take.
    const Storage* root = nullptr;
    size_t textSize = 0;

private:
    struct Chunk {
        Chunk* previous;
        size_t size;
        Blocks* blocks;
    };

    void* Grow(size_t bytes);

    Chunk* last = nullptr;     ///< The newest of all chunks.
    Chunk* current = nullptr;  ///< The chunk that nodes come from; a chunk for one large list or text is never it.
    char* cursor = nullptr;
    char* end = nullptr;
    size_t nextSize;
};

/// Counts the nodes freed from a document's blocks, so that freeing a tree changes each document's count once.
class Tally {
public:
    Tally() = default;
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    ~Tally() { Flush(); }

    void Count(Blocks* blocks) {
        if (blocks != current) {
            Flush();
            current = blocks;
        }
        ++count;
    }
    void Flush();

private:
    Blocks* current = nullptr;
    size_t count = 0;
};

/// Gives up one reference, counting what it frees.
void Drop(Storage* node, Tally& tally);

/// A text of a node: in its document's blocks, or on the heap when `capacity` is not 0.
struct Text {
    Text() = default;
    Text(const char* bytes, size_t length) : data(const_cast<char*>(bytes)), size(Narrow(length)) {}
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { Free(); }

    std::string_view View() const { return {data, size}; }
    operator std::string_view() const { return View(); }
    void Assign(std::string_view text);
    void Free();

    static uint32_t Narrow(size_t length);

    char* data = nullptr;
    uint32_t size = 0;
    uint32_t capacity = 0;
};

/// What every kind of node holds: its kind, which never changes, and where it lies.
struct Storage : Counted {
    explicit Storage(JSONNodeType kind, Blocks* in = nullptr) : tag(kind), place(in ? in->PlaceOf(this) : 0) {}

    /// Fails for an absent node.
    static Storage& Of(const JSONNode& node) {
        if (!node.storage) ThrowAbsent();
        return *Get(node);
    }
    static Storage* Get(const JSONNode& node) { return static_cast<Storage*>(const_cast<Counted*>(node.storage)); }
    /// A handle that takes over a reference.
    static JSONNode Adopt(Storage* node) { return JSONNode(node); }
    /// A handle with a reference of its own.
    static JSONNode Share(Storage* node) {
        Retain(node);
        return JSONNode(node);
    }
    /// Takes over the handle's reference.
    static Storage* Take(JSONNode&& node) {
        return static_cast<Storage*>(const_cast<Counted*>(std::exchange(node.storage, nullptr)));
    }
    [[noreturn]] static void ThrowAbsent();

    /// None on the heap.
    Blocks* BlocksOf() const { return place ? Blocks::At(this, place) : nullptr; }

    const JSONNodeType tag;
    bool isInline = false;  ///< Containers only.
    const uint16_t place;   ///< Where it lies in a block of its document, for `BlocksOf`.
};

/// A string, number, long or bool node: one value of its own.
template <JSONNodeType Tag, class T>
struct Scalar : Storage {
    static constexpr JSONNodeType Kind = Tag;
    explicit Scalar(T value, Blocks* in = nullptr) : Storage(Kind, in), m_Data(value) {}

    T m_Data;
};

using NumberStorage = Scalar<JSONNodeType::Number, double>;
using LongStorage = Scalar<JSONNodeType::Long, int64_t>;
using BoolStorage = Scalar<JSONNodeType::Boolean, bool>;

struct StringStorage : Storage {
    static constexpr JSONNodeType Kind = JSONNodeType::String;
    /// Owns a copy of the text.
    explicit StringStorage(std::string_view text) : Storage(Kind) { m_Data.Assign(text); }
    /// Refers to a text in the same blocks.
    StringStorage(const char* text, size_t length, Blocks* in) : Storage(Kind, in), m_Data(text, length) {}

    Text m_Data;
};

/// What arrays and objects share.
struct ContainerStorage : Storage {
    using Storage::Storage;

    uint32_t version = 0;  ///< Counts changes, so that an enumerator notices them.
};

/// An array's elements, each holding a reference.
class Elements {
public:
    Elements() = default;
    Elements(const Elements&) = delete;
    Elements& operator=(const Elements&) = delete;
    ~Elements() { FreeList(); }

    size_t size() const { return count; }
    Storage* operator[](size_t index) const { return items[index]; }
    std::span<Storage* const> All() const { return {items, count}; }

    /// Takes over the references of `nodes`, which lie in the same blocks as this list.
    void Adopt(Storage** nodes, size_t length) {
        items = nodes;
        count = capacity = Text::Narrow(length);
    }
    void Push(Storage* node);
    /// Gives the element's reference to the caller.
    Storage* Erase(size_t index);
    void Replace(size_t index, Storage* node, Tally& tally);
    void Clear(Tally& tally);
    void FreeList();

private:
    Storage** items = nullptr;
    uint32_t count = 0;
    uint32_t capacity = 0;
    bool owned = false;
};

/// An array node's elements.
struct ArrayStorage : ContainerStorage {
    static constexpr JSONNodeType Kind = JSONNodeType::Array;
    explicit ArrayStorage(Blocks* in = nullptr) : ContainerStorage(Kind, in) {}

    bool Has(int index) const { return index >= 0 && static_cast<size_t>(index) < m_List.size(); }

    Elements m_List;
};

/// An object node's members.
struct ObjectStorage : ContainerStorage {
    static constexpr JSONNodeType Kind = JSONNodeType::Object;
    explicit ObjectStorage(Blocks* in = nullptr) : ContainerStorage(Kind, in) {}

    Members m_Dict;
};

/// A lazy creator's place: its parent and, for an object, its key. Always on the heap.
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

}  // namespace zorva::json
