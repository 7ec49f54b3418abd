#pragma once

#include "base/Object.h"
#include "base/Text.h"

namespace zorva {

/// Bytes that are read or written in sequence.
class ByteStream : public Object {
public:
    static void Describe(TypeBuilder<ByteStream>& type);

    /// Gives the part of the buffer that was filled, which is empty at the end.
    virtual ByteSpan Read(std::span<uint8_t> buffer) = 0;
    virtual void Write(ByteSpan bytes) = 0;
    virtual void Flush() {}
};

/// Reads from its start, and writes at its end.
class MemoryStream : public ByteStream {
public:
    static void Describe(TypeBuilder<MemoryStream>& type);

    explicit MemoryStream(ByteArray content = {}) : content(std::move(content)) {}

    ByteSpan Read(std::span<uint8_t> buffer) override;
    void Write(ByteSpan bytes) override { content.insert(content.end(), bytes.begin(), bytes.end()); }
    const ByteArray& ToArray() const { return content; }

private:
    ByteArray content;
    size_t position = 0;
};

}  // namespace zorva
