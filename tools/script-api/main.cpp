#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <sstream>

#include "base/CommandLine.h"
#include "base/Type.h"
#include "tools/script-api/ScriptReference.h"

namespace zorva {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The first line at which the two texts differ, from 1.
size_t FirstDifference(std::string_view expected, std::string_view found) {
    const auto mismatch = std::ranges::mismatch(expected, found);
    return static_cast<size_t>(std::count(expected.begin(), mismatch.in1, '\n')) + 1;
}

int Run(int argc, char** argv) {
    CLI::App app("Writes the reference of the script API, as Markdown, to the standard output.", "zorva-script-api");
    std::string written, checked;
    app.add_option("--write", written, "Write it to this file instead")->type_name("FILE.md");
    app.add_option("--check", checked, "Compare it with this file, and fail when they differ")->type_name("FILE.md");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }

    RegisterScriptTypes();
    const std::string reference = WriteScriptReference(Type::All(), ScriptGlobals());
    if (!checked.empty()) {
        const std::string committed = ReadFile(checked);
        if (committed == reference) return EXIT_SUCCESS;
        fmt::print(stderr,
                   "{} differs from what scripts can call, from its line {} on.\n"
                   "Write it anew with `cmake --build build/release --target script-api` and commit it.\n",
                   checked, FirstDifference(committed, reference));
        return EXIT_FAILURE;
    }
    if (!written.empty()) {
        std::ofstream(written, std::ios::binary) << reference;
        return EXIT_SUCCESS;
    }
    fmt::print("{}", reference);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zorva

int main(int argc, char** argv) {
    return zorva::RunReportingErrors("zorva-script-api", [&] { return zorva::Run(argc, argv); });
}
