#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorva {

/// Where a strict JSON reader stops reading a text, and why. Lines and columns count from 1, columns in bytes.
struct JsonFault {
    size_t line = 1;
    size_t column = 1;
    std::string why;
};

/// The first place at which a reader of standard JSON (one UTF-8 text holding one value, nothing else but blanks)
/// refuses `text`, or none when it takes all of it. Nested containers deeper than `maxDepth` are refused too.
std::optional<JsonFault> FindStrictJsonFault(std::string_view text, int maxDepth);

}  // namespace zorva
