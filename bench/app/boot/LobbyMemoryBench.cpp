#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "base/Errors.h"
#include "bench/support/Ratio.h"
#include "tests/app/boot/support/SampleTest.h"
#include "tests/support/Folders.h"

extern char** environ;

namespace zorva {
namespace {

using namespace std::chrono_literals;

// Both runs draw to the same off-screen display, at the player's default size, and stay two seconds where they are
// measured: a step "0 screenshot there.png" says that they are there.
constexpr const char* Size = "1334x750";
constexpr const char* ThereAndStay = "0.5 screenshot there.png\n3 quit\n";

double ResidentMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;  // It has ended.
}

/// Runs the client headless on those steps, and gives its largest resident size in the two seconds after it is there.
double ResidentWhenThere(const std::string& package, const std::string& storage, const std::string& steps) {
    const testing::TempFolder folder;
    const std::string input = folder.Write("steps.input", steps);
    const std::string client = testing::BuildPath("bin/zorva-client");
    const std::string log = folder.Path("client.log");
    std::vector<std::string> arguments{client,   "--package", package,   "--storage", storage,
                                       "--size", Size,        "--input", input,       "--headless"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addchdir_np(&files, folder.Path().c_str());
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const int failure = posix_spawn(&process, client.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure) throw IoError(fmt::format("{} did not start", client));

    const auto deadline = std::chrono::steady_clock::now() + 300s;
    while (!folder.Has("there.png") && std::chrono::steady_clock::now() < deadline &&
           !waitpid(process, nullptr, WNOHANG)) {
        std::this_thread::sleep_for(20ms);
    }
    double largest = 0;
    for (int look = 0; look < 20 && folder.Has("there.png"); ++look) {
        largest = std::max(largest, ResidentMegabytes(process));
        std::this_thread::sleep_for(100ms);
    }
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    if (largest == 0) throw StateError(fmt::format("The client never got there; see {}", log));
    return largest;
}

/// The sample packed and served. The first start unpacks the package into the storage; the lobby is measured at the
/// second, as most starts are (the first takes some 5 MB more).
class Lobby : public testing::SampleTest {
public:
    double BeyondAnEmptyWindow() {
        const std::string inTheLobby =
            "0 wait Layer_MENU/LobbyWindow/Player\n0.3 wait-gone Layer_LOADING/WaitingPanel\n"
            "0 wait-gone Layer_TIPS/FlyWord\n";
        ResidentWhenThere(package.Path(), storage.Path(), inTheLobby + ThereAndStay);
        const double lobby = ResidentWhenThere(package.Path(), storage.Path(), inTheLobby + ThereAndStay);

        const testing::TempFolder empty, emptyStorage;
        empty.Write("Resources/Start.scene",
                    R"({"objects": [{"name": "Camera", "components": [{"type": "Engine.Camera"}]}]})");
        return lobby - ResidentWhenThere(empty.Path(), emptyStorage.Path(), ThereAndStay);
    }

private:
    void TestBody() override {}
};

const bench::Ratio lobbyMemory("memory: MB that the client takes in the lobby beyond an empty window",
                               bench::AtMost(150), [] { return Lobby().BeyondAnEmptyWindow(); });

}  // namespace
}  // namespace zorva
