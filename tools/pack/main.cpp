/*
 * Turns a command line into one packing run: the options fill a PackOptions, the packer is built
 * from it, and then the package and server folders are written under the output folder. Progress
 * goes to stdout and warnings to stderr, through two callbacks handed over with the options. An
 * exception other than a help request leaves RunPacker and reaches the wrapper in main.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "app/boot/GameTypes.h"
#include "base/CommandLine.h"
#include "core/files/File.h"
#include "engine/Engine.h"
#include "tools/pack/Packer.h"

namespace zorva {
namespace {

/// A terminal shows each stage counting up; a log gets one line for it.
void PrintProgress(std::string_view stage, size_t done, size_t total) {
    static const bool isTerminal = isatty(STDOUT_FILENO);
    // In a log only the call with done equal to total prints, so 1/3 and 2/3 are dropped and 3/3
    // gives the line.
    if (done < total && !isTerminal) return;
    fmt::print("{}: {}/{}{}", stage, done, total, done < total ? '\r' : '\n');
    // A count that ends in a carriage return has no newline to flush a terminal's line buffer, so
    // it would show late without this.
    std::fflush(stdout);
}

/// As the client prints its own, so that what counts those counts these.
void PrintWarning(std::string_view warning) {
    // Stdout is buffered and stderr is not, so pending progress goes out first to keep the two in
    // order.
    std::fflush(stdout);
    fmt::print(stderr, "warning: {}\n", warning);
}

int RunPacker(int argc, char** argv) {
    PackOptions options{.onProgress = PrintProgress, .onWarning = PrintWarning};
    std::string out;
    CLI::App app("Packs a content folder for the client and its resource server (see docs/resources.md).",
                 "zorva-pack");
    app.add_option("--content", options.contentFolder, "The content")->type_name("DIR")->required();
    app.add_option("--out", out, "Where package/ is replaced and server/ is added to")->type_name("DIR")->required();
    app.add_option("--version", options.version, "In place of the version in pack.json")->type_name("X.Y.Z");
    app.add_option("--scramble-code", options.scrambleCode, "The code that the client is given")
        ->type_name("0..255")
        ->check(CLI::Range(0, 255).description(""));
    app.add_option("--battle-module", options.battleModule, "Ship this as the updatable battle code")
        ->type_name("FILE");
    app.add_flag("--loose-texts", options.looseTexts,
                 "Also ship the texts and scripts loose, for a script-resource build");
    app.add_flag("--loose-assets", options.looseAssets,
                 "Also ship the whole resource folder loose, for a resource build");
    app.add_flag("--refuse-warnings", options.refuseWarnings,
                 "Refuse the content for what is otherwise a warning, such as a key that one language lacks");
    try {
        // Parsing writes through references into options and out, so both must outlive this call
        // and hold their final values only after it.
        app.parse(argc, argv);
    } catch (const CLI::Success& helpRequest) {
        // Help arrives as an exception too; exit prints it and returns 0, before anything is
        // deleted.
        return app.exit(helpRequest);
    }

    RegisterGameTypes();
    const engine::Engine engine;
    // The options are moved from here on, so the version is later asked of the packer. Building it
    // before the delete keeps the old package if the constructor throws.
    const Packer packer(std::move(options));
    Directory::Delete(out + "/package");
    packer.WritePackage(out + "/package");
    packer.WriteServer(out + "/server");
    fmt::print("Packed version {} into {}\n", packer.GetVersion(), out);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zorva

int main(int argc, char** argv) {
    return zorva::RunReportingErrors("zorva-pack", [&] { return zorva::RunPacker(argc, argv); });
}
