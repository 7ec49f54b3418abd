#include "base/CommandLine.h"

#include <fmt/format.h>

#include "base/Numbers.h"

namespace zorva {

CLI::Validator WholeNumberIn(int64_t least, int64_t most, const std::string& unit) {
    return CLI::Validator(
        [=](const std::string& text) {
            const std::optional<int64_t> number = TryParseInt64(text);
            if (!number) return fmt::format("\"{}\" is not a whole number of {}", text, unit);
            if (*number < least || *number > most)
                return fmt::format("Value {} not in range {} to {}", text, least, most);
            return std::string();
        },
        "");
}

}  // namespace zorva
