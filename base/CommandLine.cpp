/*
 * Shared parts of the command-line programs: a validator for whole numbers, a wrapper that turns
 * exceptions into a message and an exit code, and the whole run of a tool that prints, writes or
 * checks a generated reference.
 */
#include "base/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace zorva {

// For use with transform, since it rewrites the text: " 64 " becomes "64". An empty result means
// accepted, any other is the error message. Both bounds are allowed values.
CLI::Validator WholeNumberIn(int64_t least, int64_t most, const std::string& unit) {
    return CLI::Validator(
        [=](std::string& text) {
            const std::string bare(Trim(text, " \t\n\v\f\r"));
            const auto outOfRange = [&] { return fmt::format("Value {} not in range {} to {}", bare, least, most); };
            int64_t number = 0;
            try {
                number = ParseInt64(bare);
            } catch (const OverflowError&) {
                // A number too large for 64 bits is still a number, so it is reported as out of
                // range and not as malformed.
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

// Catches what derives from std::exception; anything else passes through.
int RunReportingErrors(std::string_view program, const std::function<int()>& run) {
    try {
        return run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return EXIT_FAILURE;
    }
}

int RunReferenceWriter(int argc, char** argv, std::string_view program, const std::string& description,
                       std::string_view source, std::string_view target, const std::function<std::string()>& make) {
    return RunReportingErrors(program, [&] {
        CLI::App app(description, std::string(program));
        std::string written, checked;
        app.add_option("--write", written, "Write it to this file instead")->type_name("FILE.md");
        app.add_option("--check", checked, "Compare it with this file, and fail when they differ")
            ->type_name("FILE.md");
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // Covers help too, for which exit prints the text and returns 0.
            return app.exit(error);
        }

        // Made only after parsing, so help or a wrong option costs no work.
        const std::string reference = make();
        // Checking goes before writing: with both options given, nothing is written.
        if (!checked.empty()) {
            std::ostringstream committed;
            committed << std::ifstream(checked, std::ios::binary).rdbuf();
            const std::string text = committed.str();
            if (text == reference) return EXIT_SUCCESS;
            const auto differs = std::ranges::mismatch(text, reference).in1;
            fmt::print(stderr,
                       "{} differs from {}, from its line {} on.\n"
                       "Write it anew with `cmake --build build/release --target {}` and commit it.\n",
                       checked, source, std::count(text.begin(), differs, '\n') + 1, target);
            return EXIT_FAILURE;
        }
        if (!written.empty()) {
            // Binary, as in the check, so that the bytes compare equal on each platform.
            std::ofstream(written, std::ios::binary) << reference;
            return EXIT_SUCCESS;
        }
        fmt::print("{}", reference);
        return EXIT_SUCCESS;
    });
}

}  // namespace zorva
