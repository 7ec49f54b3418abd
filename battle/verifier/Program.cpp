#include "battle/verifier/Program.h"

#include <malloc.h>

#include <cstdlib>
#include <filesystem>

#include "battle/verifier/Console.h"
#include "battle/verifier/LocalReplay.h"
#include "battle/verifier/ServerProgressManager.h"
#include "core/log/ConsoleLog.h"

namespace zorva::battle {
namespace {

/// Left to itself the allocator adapts to large blocks, and each worker would keep the memory of its largest request.
/// Blocks of a MiB and more are then mapped on their own, so that a long body's pages are taken only as it arrives.
void ReturnLargeBlocksToTheSystem() {
    constexpr int megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, megabyte);
    mallopt(M_TRIM_THRESHOLD, 4 * megabyte);
}

int Serve(ServerHost& host, const HttpLimits& limits) {
    ReturnLargeBlocksToTheSystem();
    Console console;  // First, so that every thread inherits its signal mask.
    ServerProgressManager server(host);
    server.StarHttpListenerAsync([&console] { console.Interrupt(); }, limits);
    const bool wasAskedToQuit = console.WaitForQuit();
    server.Stop();
    return wasAskedToQuit ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int Program::Main() const {
    try {
        Console::PrepareStreams();
        ConsoleLog::Log("Battle.exe Setup !!!!!!!!!!!");
        ConsoleLog::Log("Escape key Quit Application");
        ConsoleLog::Log("Httpserver Init");
        ServerHost host(std::filesystem::read_symlink("/proc/self/exe").parent_path());
        if (!localServer) return Serve(host, limits);
        LocalReplay(host).RunBattle();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        ConsoleLog::LogError(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace zorva::battle
