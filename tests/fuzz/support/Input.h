#pragma once

#include <cstdint>
#include <string_view>

#include "base/Errors.h"
#include "base/Text.h"

namespace zorva::fuzz {

/// Takes the input apart: numbers from its front, the rest as bytes.
class Input {
public:
    Input(const uint8_t* data, size_t size) : rest(data, size) {}

    uint8_t Byte() {
        if (rest.empty()) return 0;
        const uint8_t first = rest.front();
        rest = rest.subspan(1);
        return first;
    }
    /// The bytes up to the first such separator, which is dropped, or all that is left.
    ByteSpan Until(uint8_t separator) {
        size_t at = 0;
        while (at < rest.size() && rest[at] != separator) ++at;
        const ByteSpan piece = rest.first(at);
        rest = rest.subspan(std::min(at + 1, rest.size()));
        return piece;
    }
    ByteSpan Take(size_t count) {
        const ByteSpan piece = rest.first(std::min(count, rest.size()));
        rest = rest.subspan(piece.size());
        return piece;
    }
    ByteSpan Rest() const { return rest; }
    std::string_view RestText() const { return AsText(rest); }
    bool empty() const { return rest.empty(); }

private:
    ByteSpan rest;
};

/// Runs the code under test, for which a thrown error of ours is an answer and not a finding.
template <class Body>
void Expecting(Body&& body) {
    try {
        body();
    } catch (const Error&) {
    }
}

}  // namespace zorva::fuzz
