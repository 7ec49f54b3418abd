/*
 * Starts the game's client from the command line. The two Add functions bind options to the
 * player's options and to static settings, so parsing writes straight into them. RunClient then
 * derives what depends on those settings, registers the types, runs the player and turns the
 * outcome into an exit code. main wraps this in error reporting and restarts the program if that
 * was requested.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/boot/GameTypes.h"
#include "base/CommandLine.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/events/EventManager.h"
#include "core/log/ConsoleLog.h"
#include "engine/device/QuitSignals.h"
#include "engine/player/Player.h"
#include "engine/ui/mesh/MeshBuilder.h"
#include "engine/ui/text/TextBounds.h"
#include "net/NetSettings.h"
#include "platform/PlatformHost.h"
#include "platform/desktop/DesktopDevice.h"
#include "resources/ResourceSettings.h"
#include "scripting/host/ScriptData.h"
#include "scripting/lua/ScriptWatchdog.h"

namespace zorva {
namespace {

constexpr const char* StartScene = "Start";

// Reads "1280x720" as 1280 by 720. A wrong number of parts, a side that is no number and a side
// out of range all end in the same error: "1280" has one part, so its sides count as 0 and are
// refused.
void ParseSize(const std::string& text, engine::WindowOptions& window) {
    const std::vector<std::string_view> sides = SplitViews(text, "x");
    const auto side = [&](size_t index) {
        const int pixels = sides.size() == 2 ? TryParseInt32(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > engine::Screen::MaxSide) {
            // A CLI11 parse error, so it leaves app.parse in the same way as the library's own.
            throw CLI::ValidationError(
                "--size", fmt::format("\"{}\" is not WxH with sides of 1 to {}", text, engine::Screen::MaxSide));
        }
        return pixels;
    };
    window.width = side(0);
    window.height = side(1);
}

// Only binds the options; they are filled when the app parses. The options must therefore outlive
// the app's parsing, as those in RunClient do.
void AddPlayerOptions(CLI::App& app, engine::PlayerOptions& options) {
    app.add_option("--package", options.packageFolder, "What ships with the app, as zorva-pack writes it")
        ->type_name("DIR")
        ->required();
    app.add_option("--storage", options.storageFolder, "Where the app keeps its own files")
        ->type_name("DIR")
        ->required();
    // The callback runs during parsing, after this function has returned, and reaches the window
    // through the caller's options. The size in the help text is the default, since it is
    // formatted before parsing.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ParseSize(text, options.window); },
           fmt::format("The screen in pixels ({}x{})", options.window.width, options.window.height))
        ->type_name("WxH");
    app.add_flag("--headless", options.window.headless, "Draw off screen, without a display");
    app.add_flag("--fixed-step", options.fixedStep,
                 "Advance the clock by exactly one frame per frame, without sleeping");
    // The empty description keeps the check but leaves its text out of the help; the scramble
    // code's range below does the same.
    app.add_option("--frames", options.frames, "Quit after this many frames")
        ->type_name("N")
        ->check(CLI::PositiveNumber.description(""));
    app.add_option("--input", options.inputFile, "Replay timed input (see docs/player.md)")->type_name("FILE");
    app.add_option("--screenshot", options.screenshotFile, "Save the last frame")->type_name("FILE.png");
}

// Binds to static settings rather than to an object, so each must be set before the code that
// reads it runs. An option that is not given leaves its default.
void AddDeploymentOptions(CLI::App& app) {
    // So that a limit in bytes fits, rather than wrapping round to none at all.
    const CLI::Validator MostMebibytes = WholeNumberIn(1, int64_t{1} << 30, "MiB");
    app.add_option("--statistics-url", PlatformSettings::statisticsUrl, "Where statistics go; by default nowhere")
        ->type_name("URL");
    app.add_option("--crash-report-id", PlatformSettings::crashReportId, "The crash reporter's app id")
        ->type_name("ID");
    app.add_option("--sdk-crash-report-id", PlatformSettings::sdkCrashReportId,
                   "The crash reporter's app id once the publisher's SDK is ready")
        ->type_name("ID");
    app.add_option("--scramble-code", ResourceSettings::LUA_CODE, "The code that the packer was given")
        ->type_name("0..255")
        ->check(CLI::Range(0, 255).description(""));
    // The shift by 20 turns MiB into bytes: 64 becomes 67,108,864. The largest value allowed, 2^30
    // MiB, gives 2^50 bytes, which fits in 64 bits.
    app.add_option_function<int64_t>(
           "--max-inflated-mib",
           [](int64_t mib) { net::NetSettings::maxInflatedBytes = static_cast<size_t>(mib) << 20; },
           fmt::format("The most that a compressed answer or text may inflate to ({})",
                       net::NetSettings::DefaultMaxInflatedBytes >> 20))
        ->type_name("MiB")
        ->transform(MostMebibytes);
    // Has a lower ceiling than the other sizes: 1024 MiB, or 2^30 bytes, which still fits in a
    // signed 32-bit number.
    app.add_option_function<int64_t>(
           "--max-frame-mib", [](int64_t mib) { net::NetSettings::maxFrameBytes = static_cast<size_t>(mib) << 20; },
           fmt::format("The longest frame that the game server may send ({})",
                       net::NetSettings::DefaultMaxFrameBytes >> 20))
        ->type_name("MiB")
        ->transform(WholeNumberIn(1, int64_t{1} << 10, "MiB"));
    app.add_option_function<int64_t>(
           "--max-queued-mib", [](int64_t mib) { net::NetSettings::maxQueuedBytes = static_cast<size_t>(mib) << 20; },
           fmt::format("The most that the game server's answers waiting to be handed out, and what those handed out "
                       "built until it is freed, may hold ({})",
                       net::NetSettings::DefaultMaxQueuedBytes >> 20))
        ->type_name("MiB")
        ->transform(MostMebibytes);
    // This limit is a signed number, so unlike those above it needs no cast.
    app.add_option_function<int64_t>(
           "--max-download-mib", [](int64_t mib) { ResourceSettings::maxUndeclaredDownloadBytes = mib << 20; },
           fmt::format("The most that a download of no declared size may bring ({})",
                       ResourceSettings::DefaultMaxUndeclaredDownloadBytes >> 20))
        ->type_name("MiB")
        ->transform(MostMebibytes);
    // A plain count, bound directly without a callback because nothing is converted. The validator
    // is a transform, so the option receives the cleaned number and not the text as typed; the
    // ceiling is 16,777,216.
    app.add_option(
           "--max-text-glyphs", engine::TextBounds::maxGlyphs,
           fmt::format("The most characters of one text that are laid out ({})", engine::TextBounds::DefaultMaxGlyphs))
        ->type_name("N")
        ->transform(WholeNumberIn(1, int64_t{1} << 24, "characters"));
    app.add_option("--max-mesh-vertices", engine::MeshBounds::maxVertices,
                   fmt::format("The most vertices of one graphic's mesh, its effects included ({})",
                               engine::MeshBounds::DefaultMaxVertices))
        ->type_name("N")
        ->transform(WholeNumberIn(6, int64_t{1} << 24, "vertices"));
}

// Parses first, since all later steps read what the options set. Returns the exit code and leaves
// errors to the caller.
int RunClient(int argc, char** argv) {
    engine::PlayerOptions options;
    options.window.title = "Zorva";
    CLI::App app("The game's client.", "zorva-client");
    AddPlayerOptions(app, options);
    AddDeploymentOptions(app);
    try {
        // Only a request for help or the like is caught here. Any other parse error goes on to
        // RunReportingErrors in main, which prints it and returns EXIT_FAILURE.
        app.parse(argc, argv);
    } catch (const CLI::Success& helpRequest) {
        return app.exit(helpRequest);
    }
    // Scripts must be able to hold the largest text that either limit lets in: with 64 MiB
    // inflated and 16 MiB per frame, this is 64 MiB. It must follow the parsing, which may change
    // both.
    ScriptData::maxTextBytes = std::max(net::NetSettings::maxInflatedBytes, net::NetSettings::maxFrameBytes);
    RegisterGameTypes();
    // Lets the watchdog learn of a quit signal while a script is running.
    ScriptWatchdog::SetQuitCheck([] { return engine::QuitSignals::Received() != 0; });
    // Read before the options are moved into the player, after which the file name can no longer
    // be relied on.
    const bool isTour = !options.inputFile.empty();
    // Must be set before the run, as the check after it needs the uses collected on the way.
    EventManager::instance().isKeepingUses = isTour;
    const int exitCode = engine::Player(std::move(options)).Run(StartScene);
    // An event that a script misspelt is never heard; a tour that has been everywhere can tell.
    if (isTour) {
        for (const std::string& note : EventManager::instance().UnmatchedScriptEvents()) ConsoleLog::Log(note);
    }
    // Quit in good order, and yet tell the caller how it came about, as the shell does for a signal.
    const int signal = engine::QuitSignals::Received();
    // SIGINT, number 2, gives 130 and SIGTERM, number 15, gives 143; without a signal the player's
    // own code stands.
    return signal ? 128 + signal : exitCode;
}

}  // namespace
}  // namespace zorva

int main(int argc, char** argv) {
    return zorva::RunReportingErrors("zorva-client", [&] {
        const int exitCode = zorva::RunClient(argc, argv);
        // Comes after RunClient has returned, so the player is already destroyed. An exception
        // from RunClient skips it.
        zorva::DesktopDevice::RestartIfRequested(argv);
        return exitCode;
    });
}
