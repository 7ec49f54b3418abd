#pragma once

#include <any>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace zorva::il {

/// The place of a slot in its stack.
using Address = int32_t;

enum class SlotKind : int32_t {
    Empty = 0,
    Int = 1,  ///< Also a bool.
    Long = 2,
    Float = 3,
    Double = 4,
    SlotReference = 5,       ///< `value` is the address of another slot.
    ValueTypeReference = 7,  ///< `value` is the address of a block's descriptor.
    Descriptor = 8,          ///< `value` is the number of fields, which lie below it, the first one nearest.
    // For these three, `value` is an index into the object list.
    Object = 9,
    FieldReference = 10,
    ArrayReference = 11,
};

/// One place on the evaluation stack: its kind and up to two words.
struct Slot {
    /// Both words, the low half first.
    int64_t Wide() const { return std::bit_cast<int64_t>(std::array{value, secondValue}); }
    void SetWide(int64_t wide) {
        value = static_cast<int32_t>(wide);
        secondValue = static_cast<int32_t>(wide >> 32);
    }

    SlotKind kind = SlotKind::Empty;
    int32_t value = 0;
    int32_t secondValue = 0;
};

/// The slots on which the domain's methods take their arguments and leave their results, the blocks in which value
/// types live, and the objects that slots refer to. Owned by its domain. A bad address throws.
class EvaluationStack {
public:
    /// Addresses below this are for arguments and locals; blocks lie above.
    static constexpr Address depth = 256;

    Slot& operator[](Address address);
    /// The slot that a reference leads to, or else this one.
    Slot& Resolve(Address address);

    /// Makes the slot a reference to a new zeroed block: a Fix64 for 0 components, else a vector, each of whose
    /// components is a reference to a Fix64 block. Gives the descriptor's address.
    Address AllocValueType(Address address, int components);
    /// Frees a value type's block, or drops an object if it is the last of the list. Other kinds need nothing.
    void Release(Slot& slot);
    int LiveBlocks() const { return liveBlocks; }

    /// Makes the slot refer to a new last entry of the object list.
    void PutObject(Address address, std::any object);
    /// Throws CastError unless the slot refers to an object.
    const std::any& ToObject(const Slot& slot) const;

    /// The first free slot.
    Address top = 0;
    std::vector<std::any> objects;

private:
    static constexpr int mostFields = 4;

    Address AllocBlock(int fields);

    std::vector<Slot> slots = std::vector<Slot>(depth);
    /// Descriptors of blocks that are free to use again. Every block has room for the most fields.
    std::vector<Address> freeBlocks;
    int liveBlocks = 0;
};

}  // namespace zorva::il
