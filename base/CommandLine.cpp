#include "base/CommandLine.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace zorva {

CLI::Validator WholeNumberIn(int64_t least, int64_t most, const std::string& unit) {
    return CLI::Validator(
        [=](std::string& text) {
            const std::string bare(Trim(text, " \t\n\v\f\r"));
            const auto outOfRange = [&] { return fmt::format("Value {} not in range {} to {}", bare, least, most); };
            int64_t number = 0;
            try {
                number = ParseInt64(bare);
            } catch (const OverflowError&) {
                return outOfRange();
            } catch (const FormatError&) {
                return fmt::format("\"{}\" is not a whole number of {}", text, unit);
            }
            if (number < least || number > most) return outOfRange();
            text = std::to_string(number);
            return std::string();
        },
        "");
}

int RunReportingErrors(std::string_view program, const std::function<int()>& run) {
    try {
        return run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace zorva
