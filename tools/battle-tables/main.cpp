#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "base/CommandLine.h"
#include "core/files/File.h"
#include "tools/battle-tables/TablesReference.h"

namespace zorva {
namespace {

int Run(int argc, char** argv) {
    CLI::App app("Writes the reference of the battle's tables, as Markdown, to the standard output.",
                 "zorva-battle-tables");
    std::string written, checked;
    app.add_option("--write", written, "Write it to this file instead")->type_name("FILE.md");
    app.add_option("--check", checked, "Compare it with this file, and fail when they differ")->type_name("FILE.md");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }

    const std::string reference = WriteTablesReference();
    if (!checked.empty()) {
        const std::string committed = File::Exists(checked) ? File::ReadAllText(checked) : std::string();
        if (committed == reference) return EXIT_SUCCESS;
        const auto [inCommitted, inMade] = std::ranges::mismatch(committed, reference);
        fmt::print(stderr,
                   "{} differs from the battle's records, from its line {} on.\n"
                   "Write it anew with `cmake --build build/release --target battle-tables` and commit it.\n",
                   checked, std::count(committed.begin(), inCommitted, '\n') + 1);
        return EXIT_FAILURE;
    }
    if (written.empty()) {
        fmt::print("{}", reference);
    } else {
        File::WriteAtomically(written, AsBytes(reference));
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zorva

int main(int argc, char** argv) {
    return zorva::RunReportingErrors("zorva-battle-tables", [&] { return zorva::Run(argc, argv); });
}
