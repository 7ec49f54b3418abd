/*
 * Turns the command line into the settings of a Program and hands over to its Main, whose result
 * becomes the exit code. A refused option ends the process before that, with a message on stderr.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/CommandLine.h"
#include "battle/verifier/Program.h"

int main(int argc, char** argv) {
    zorva::battle::Program program{.localServer = false};
    CLI::App app("Verifies battle reports over HTTP (see docs/verifier.md).", "zorva-verifier");
    // The help text shows the default, read here before any parsing. A given 64 becomes 64 << 20 =
    // 67,108,864 bytes.
    app.add_option_function<int64_t>(
           "--memory-budget-mib", [&](int64_t mib) { program.limits.memoryBytes = static_cast<uint64_t>(mib) << 20; },
           fmt::format("The memory that the requests in hand may take together ({})", program.limits.memoryBytes >> 20))
        ->type_name("MiB")
        ->transform(zorva::WholeNumberIn(64, 65536, "MiB"));
    app.allow_extras();  // Other arguments have always been ignored, and a launcher may pass some.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpRequest) {
        // Success derives from ParseError, so its handler has to come first, or asking for help
        // would end as a failure.
        return app.exit(helpRequest);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "zorva-verifier: {}\n", error.what());
        return EXIT_FAILURE;
    }
    for (const std::string& extra : app.remaining()) fmt::print(stderr, "zorva-verifier: ignoring \"{}\"\n", extra);
    return program.Main();
}
