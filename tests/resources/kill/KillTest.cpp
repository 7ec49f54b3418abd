/*
 * Kills a client process at each of its changes to the disk in turn and checks that the next run
 * repairs whatever was left. The wrappers around write, rename, unlink and fsync count down a
 * shared budget and end the process when it is used up. Each run is forked, so the budget set in
 * the child never touches the test process, while the storage folder carries the state from the
 * killed run to the next. The outcome is compared with the tree of a run that was not interrupted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>

#include "core/codecs/MD5Util.h"
#include "core/files/File.h"
#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "resources/ResourceTypes.h"
#include "resources/TypeAB.h"
#include "resources/update/ResManager.h"
#include "resources/version/VersionList.h"
#include "tests/resources/support/ResourceClient.h"
#include "tests/resources/support/ResourceServer.h"
#include "tools/pack/Packer.h"

namespace {

/// The changes to the disk that the process may still make. Negative for no limit.
std::atomic<int> changesLeft = -1;

// With a budget of 2, two calls return false and the third returns true. A negative budget ends
// the test before the decrement, so it stays unlimited.
bool IsFatal() {
    return changesLeft >= 0 && changesLeft-- == 0;
}

void DieIfFatal() {
    // SIGKILL cannot be caught, so no destructor runs and no buffer is flushed, as when a system
    // ends an app.
    if (IsFatal()) kill(getpid(), SIGKILL);
}

}  // namespace

extern "C" {

// With the linker's --wrap option, calls to write reach __wrap_write, and __real_write names the
// library's function. C linkage is needed for these names to match.
ssize_t __real_write(int descriptor, const void* bytes, size_t count);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* path);

/// Dies half-way through.
ssize_t __wrap_write(int descriptor, const void* bytes, size_t count) {
    struct stat status {};
    // IsFatal comes last because it uses up budget: writes to pipes, sockets or /dev/null must not
    // count.
    const bool isFatal = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && IsFatal();
    // A fatal write of 10 bytes leaves 5 in the file, and one of a single byte leaves none.
    const ssize_t written = __real_write(descriptor, bytes, isFatal ? count / 2 : count);
    if (isFatal) kill(getpid(), SIGKILL);
    return written;
}

int __wrap_rename(const char* from, const char* to) {
    DieIfFatal();
    return __real_rename(from, to);
}

int __wrap_unlink(const char* path) {
    // Removing a path that does not exist changes nothing, so it passes through uncounted.
    if (access(path, F_OK) != 0) return __real_unlink(path);
    DieIfFatal();
    const int result = __real_unlink(path);
    // Counted a second time, so that a kill is also tried right after the file has gone.
    DieIfFatal();
    return result;
}

/// The disk outlives a killed process, so there is nothing to wait for.
int __wrap_fsync(int /*descriptor*/) {
    DieIfFatal();
    return 0;
}
}

namespace zorva::testing {
namespace {

/// Version 1.0.0 is packaged, and 1.0.1 is on the server. Every run of the client is a process of its own.
class Kill : public ::testing::Test {
protected:
    Kill() {
        RegisterResourceTypes();
        const engine::Engine engine;
        const TempFolder content;
        content.Write("pack.json", R"({"pieces": 3, "dynamic": ["Later"]})");
        for (const char* name : {"Changed.txt", "Dropped.txt", "Later.txt", "Same.txt"}) {
            content.Write(TypeAB::AddRoot(name), "1");
        }
        Packer({.contentFolder = content.Path()}).WritePackage(package.Path());

        // Between the versions one file is dropped, two change, one is new and Same.txt stays as
        // it was, so an update meets each of these cases.
        File::Delete(content.Path(TypeAB::AddRoot("Dropped.txt")));
        for (const char* name : {"Changed.txt", "Later.txt", "New.txt"}) content.Write(TypeAB::AddRoot(name), "2");
        content.Write("CustomDatas/a.bnk", "2");
        server.Publish(content.Path(), "1.0.1");
    }

    /// Tells whether the client came to its end, as against being killed.
    bool RunClient(const TempFolder& storage, bool updates, int changes = -1) const {
        const pid_t child = fork();
        if (child == 0) {
            changesLeft = changes;
            // _exit skips the destructors of the fixture copied by fork, which would otherwise
            // delete the temporary folders the parent still uses.
            _exit(std::freopen("/dev/null", "w", stdout) && Play(storage, updates) ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        // Anything but the intended kill or a clean exit, such as a crash or Play returning false,
        // fails the test.
        EXPECT_TRUE(wasKilled || status == 0) << "status " << status;
        return !wasKilled;
    }

    bool Play(const TempFolder& storage, bool updates) const {
        engine::Application::SetFolders(package.Path(), storage.Path());
        engine::Engine engine;
        ResourceClient client;
        client.Start();
        for (int frame = 0; frame < 2; ++frame) engine.Step(0.3);  // Skips the pause before an unpack.
        if (!client.RunUntil([&] { return client.IsStarted() || client.alert; }) || client.alert) return false;
        if (!updates) return client.calls.empty();

        const std::string url = server.http.Url();
        ResManager& manager = ResManager::instance();
        manager.HasServerResfresh(url, [&] { manager.StartVersionResfresh(url, {}, {}, {}); });
        // The version time serves as the sign that the update is complete.
        const auto isUpdated = [&] { return storage.Read("ABAsset/VersionTime.txt").ends_with("1.0.1"); };
        return client.RunUntil([&] { return isUpdated() || client.alert; }) && !client.alert && client.calls.empty();
    }

    /// While the set passes for complete, its list parses and each file is a whole one of either version.
    void ExpectNothingTorn(const TempFolder& storage) const {
        // Without this file the set does not pass for complete, so leftovers of any kind are
        // allowed.
        if (!storage.Has("ABAsset/VersionTime.txt")) return;
        // Both lists are joined into one text, and a file counts as whole if its digest occurs
        // anywhere in it.
        const std::string digests = package.Read("Resources/Version.txt") + server.folder.Read("Version_100000001.txt");
        EXPECT_NO_THROW(Serialization::Parse(File::ReadAllText(storage.Path("ABAsset/Version.txt"))));
        for (const auto& [path, bytes] : ReadTree(storage.Path())) {
            if (path.ends_with(".txt") || path.ends_with(File::UnfinishedSuffix)) continue;
            EXPECT_TRUE(Contains(digests, MD5Util::GetMD5(bytes))) << path;
        }
    }

    /// Kills a run from that state at each of its changes in turn, and lets the next run finish.
    void ExpectRecoveryFromEveryKill(const TempFolder& start, bool updates, const FileTree& expected) const {
        int changes = 0;
        // Budget 0 dies at the first change. A run with 40 changes is killed for budgets 0 to 39
        // and finishes with 40, which ends the loop with changes at 41.
        for (bool hasFinished = false; !hasFinished && !HasFailure(); ++changes) {
            SCOPED_TRACE(fmt::format("killed at change {}", changes));
            const TempFolder storage;
            std::filesystem::copy(start.Path(), storage.Path(), std::filesystem::copy_options::recursive);
            hasFinished = RunClient(storage, updates, changes);
            ExpectNothingTorn(storage);
            RunClient(storage, updates);
            // The whole tree is compared, so a stray unfinished file fails as much as a missing
            // one.
            EXPECT_EQ(ReadTree(storage.Path()), expected);
        }
        // If the wrappers were not linked in, the first run would finish and leave changes at 1,
        // and the test would prove nothing.
        EXPECT_GT(changes, 30);
    }

    FileTree TreeAfter(bool updates) const {
        const TempFolder storage;
        RunClient(storage, updates);
        return ReadTree(storage.Path());
    }

    TempFolder package;
    ResourceServer server;
    TempFolder start;
};

TEST_F(Kill, DuringTheUnpack) {
    ExpectRecoveryFromEveryKill(start, false, TreeAfter(false));
}

TEST_F(Kill, DuringAnUpdate) {
    RunClient(start, false);
    // The expected tree comes from unpacking and updating in one run, so it must not matter that
    // the start was unpacked by an earlier process.
    ExpectRecoveryFromEveryKill(start, true, TreeAfter(true));
}

TEST_F(Kill, DuringARepair) {
    RunClient(start, true);
    start.Write("FixGame.txt", "fixgame");
    // The start is already updated, yet the expected tree is that of a first unpack: the repair
    // has to return to the packaged version.
    ExpectRecoveryFromEveryKill(start, false, TreeAfter(false));
}

}  // namespace
}  // namespace zorva::testing
