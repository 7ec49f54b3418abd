#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorva {

/// A 128-bit identifier, its bytes in the order of its text.
struct Guid {
    /// A random one (version 4).
    static Guid NewGuid();
    /// Reads 32 hexadecimal digits, bare or in groups of 8-4-4-4-12; the grouped form may stand in brackets.
    static std::optional<Guid> TryParse(std::string_view text);

    /// Lower-case digits in groups of 8-4-4-4-12.
    std::string ToString() const;
    bool operator==(const Guid&) const = default;

    std::array<uint8_t, 16> bytes{};
};

}  // namespace zorva
