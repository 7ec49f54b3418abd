/*
 * Manages the memory behind JSON nodes: block chunks, node lifetimes, texts and element lists.
 * When a node's last reference goes, FreeNode first releases what the node holds, children
 * included, and then deletes a heap node or counts a block node on the Tally. A flush takes that
 * count off the document's live nodes and deletes its blocks once none are left. Text and Elements
 * may start out pointing into blocks and move to the heap when a change needs room, so each
 * records whether it owns its memory.
 */
#include "core/json/JSONStorage.h"

#include <algorithm>
#include <limits>

#include "base/Errors.h"

namespace zorva::json {
namespace {

constexpr size_t LargestBlock = Blocks::LargestBlock;

constexpr int CachedBlocks = Blocks::CachedChunks;
thread_local void* cachedBlocks[CachedBlocks];
thread_local int cachedCount = 0;
// Has no destructor, so FreeBlock can still read it when a node is freed after CacheCloser has run
// at the thread's end.
thread_local bool cacheClosed = false;

struct CacheCloser {
    ~CacheCloser() {
        cacheClosed = true;
        while (cachedCount > 0) ::operator delete(cachedBlocks[--cachedCount]);
    }
};
thread_local CacheCloser cacheCloser;

void* NewBlock(size_t size) {
    // Cached blocks all have exactly this size, so whichever one comes off the stack fits.
    if (size == LargestBlock && cachedCount > 0) return cachedBlocks[--cachedCount];
    return ::operator new(size);
}

void FreeBlock(void* block, size_t size) {
    if (size == LargestBlock && cachedCount < CachedBlocks && !cacheClosed) {
        (void)&cacheCloser;  // So that the thread frees what it keeps.
        cachedBlocks[cachedCount++] = block;
    } else {
        ::operator delete(block);
    }
}

/// Frees a node whose last reference is gone, with what it holds.
void FreeNode(Storage* node, Tally& tally) {
    switch (node->tag) {
        case JSONNodeType::Array: static_cast<ArrayStorage*>(node)->m_List.Clear(tally); break;
        case JSONNodeType::Object: static_cast<ObjectStorage*>(node)->m_Dict.Clear(tally); break;
        case JSONNodeType::String: static_cast<StringStorage*>(node)->m_Data.Free(); break;
        // A lazy creator never lies in blocks, and its destructor lets go of the parent and the
        // key, so nothing below applies to it.
        case JSONNodeType::None: delete static_cast<LazyStorage*>(node); return;
        default: break;
    }
    // What a node in blocks held on the heap is freed by now, and its own memory goes with the blocks.
    if (Blocks* blocks = node->BlocksOf()) return tally.Count(blocks);
    switch (node->tag) {
        case JSONNodeType::Array: delete static_cast<ArrayStorage*>(node); break;
        case JSONNodeType::Object: delete static_cast<ObjectStorage*>(node); break;
        case JSONNodeType::String: delete static_cast<StringStorage*>(node); break;
        case JSONNodeType::Number: delete static_cast<NumberStorage*>(node); break;
        case JSONNodeType::Long: delete static_cast<LongStorage*>(node); break;
        case JSONNodeType::Boolean: delete static_cast<BoolStorage*>(node); break;
        default: delete node;
    }
}

}  // namespace

void Free(const Counted* node) {
    Tally tally;
    FreeNode(static_cast<Storage*>(const_cast<Counted*>(node)), tally);
}

void Drop(Storage* node, Tally& tally) {
    if (!node) return;
    const uint32_t refs = node->refs.load(std::memory_order_acquire);
    if (refs == Counted::Immortal) return;
    // With a count of 1 the caller holds the only reference and no other thread can add one, so
    // the atomic subtraction is skipped. The acquire load above makes the writes of threads that
    // let go earlier visible before the node is freed.
    if (refs == 1 || node->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) FreeNode(node, tally);
}

Blocks::Blocks(size_t bytes) : nextSize(std::clamp<size_t>(bytes, 256, LargestBlock)) {}

Blocks::~Blocks() {
    while (last) {
        // The chunk's header lies in the memory about to be freed, so the link to the previous
        // chunk is read first.
        Chunk* chunk = std::exchange(last, last->previous);
        FreeBlock(chunk, chunk->size);
    }
}

void* Blocks::Grow(size_t bytes) {
    const bool isOwn = bytes > LargestShared;
    // A request of 5000 bytes gets a chunk of just that size plus the header; one of 104 bytes,
    // with `nextSize` at 1024, gets 1024. A shared chunk stays within `LargestBlock`, so its
    // places in steps of eight end at 65535 and fit sixteen bits.
    const size_t size = isOwn ? bytes + sizeof(Chunk) : std::max(nextSize, bytes + sizeof(Chunk));
    auto* chunk = static_cast<Chunk*>(NewBlock(size));
    *chunk = {last, size, this};
    last = chunk;
    char* room = reinterpret_cast<char*>(chunk) + sizeof(Chunk);
    // Leaves `current` and `cursor` alone, so that later nodes go on filling the shared chunk.
    if (isOwn) return room;  // One large list or text.
    nextSize = std::min(nextSize * 2, LargestBlock);
    current = chunk;
    cursor = room + bytes;
    end = reinterpret_cast<char*>(chunk) + size;
    return room;
}

void Tally::Flush() {
    // The counts match only when these were the last live nodes and the parser has given up its
    // hold.
    if (current && current->live.fetch_sub(count, std::memory_order_acq_rel) == count) delete current;
    current = nullptr;
    count = 0;
}

uint32_t Text::Narrow(size_t length) {
    if (length > std::numeric_limits<uint32_t>::max()) throw FormatError("JSON: a text or a container is too large");
    return static_cast<uint32_t>(length);
}

void Text::Assign(std::string_view text) {
    const uint32_t length = Narrow(text.size());
    // A text in blocks has capacity 0 and is never written over. The new text may be part of the
    // old one, hence memmove.
    if (capacity > 0 && capacity >= length) {
        if (length > 0) std::memmove(data, text.data(), length);
        size = length;
        return;
    }
    // Copied before the old text is freed, since `text` may point into it. At least one byte is
    // taken, so that even an empty text has a capacity that marks it as owned.
    char* copy = new char[std::max<uint32_t>(length, 1)];
    if (length > 0) std::memcpy(copy, text.data(), length);
    Free();
    data = copy;
    size = length;
    capacity = std::max<uint32_t>(length, 1);
}

void Text::Free() {
    if (capacity > 0) delete[] data;
    data = nullptr;
    size = capacity = 0;
}

void Elements::Push(Storage* node) {
    if (count == capacity) {
        // Capacity goes from 0 to 4, then 8; a parsed list of 3 grows to 6. Doubling in size_t
        // lets Narrow throw where 32 bits would wrap round.
        const uint32_t larger = std::max<uint32_t>(4, Text::Narrow(size_t{capacity} * 2));
        auto* moved = new Storage*[larger];
        if (count > 0) std::memcpy(moved, items, count * sizeof(Storage*));
        // Deletes only a heap list; one in blocks stays until the blocks go. The pointers moved
        // with their references, so no count changes.
        FreeList();
        items = moved;
        capacity = larger;
        owned = true;
    }
    items[count++] = node;
}

Storage* Elements::Erase(size_t index) {
    Storage* node = items[index];
    // `index` must be below `count`. Erasing index 1 of 5 moves three pointers down.
    std::memmove(items + index, items + index + 1, (count - index - 1) * sizeof(Storage*));
    --count;
    return node;
}

void Elements::Replace(size_t index, Storage* node, Tally& tally) {
    Drop(std::exchange(items[index], node), tally);
}

void Elements::Clear(Tally& tally) {
    for (uint32_t index = 0; index < count; ++index) Drop(items[index], tally);
    FreeList();
    items = nullptr;
    count = capacity = 0;
}

void Elements::FreeList() {
    // Leaves `items` and the counts for the caller to reset. Clearing `owned` makes a second call,
    // such as the destructor's after Clear, do nothing.
    if (owned) delete[] items;
    owned = false;
}

}  // namespace zorva::json
