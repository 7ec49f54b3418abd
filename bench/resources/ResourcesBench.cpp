/*
 * Measures the time and memory that unpacking, downloading and looking up resources take. The two
 * unpack rows share one package on disk, built by whichever row asks for it first, and each unpack
 * starts a new client on an empty storage folder. The memory rows reset the kernel's peak for this
 * process, do the work and then read the peak, so whatever is allocated in between counts. The
 * last row times the same look-ups on two sizes of record list and divides the two.
 */
#include <lzma.h>
#include <malloc.h>

#include <algorithm>
#include <random>
#include <thread>

#include "bench/support/Ratio.h"
#include "core/files/File.h"
#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/web/WebRequest.h"
#include "resources/TypeAB.h"
#include "resources/update/ResUpdate.h"
#include "resources/version/GameVersion.h"
#include "tests/engine/support/HttpServer.h"
#include "tests/resources/support/ResourceClient.h"
#include "tests/support/Folders.h"
#include "tools/pack/Packer.h"

namespace zorva {
namespace {

using testing::TempFolder;

// The library decodes the pieces numbered 0 to 3. A package split into more would leave it less
// work than the unpack does.
constexpr int Pieces = 4;
// 100 bundles of 1,000,000 bytes make the 100 MB in the row's name.
constexpr int Bundles = 100;
constexpr size_t BundleSize = 1'000'000;

/// Packs to about half its size, as images and meshes do.
std::string Noise(std::mt19937& random) {
    std::string bytes(BundleSize, '\0');
    // Sixteen equally likely values carry 4 bits in each byte of 8, so 1,000,000 bytes can't pack
    // much below 500,000.
    for (char& byte : bytes) byte = static_cast<char>(random() % 16);
    return bytes;
}

const TempFolder& LargePackage() {
    static const TempFolder package;
    // The Resources entry marks a package that is already written, so later calls return here
    // without packing.
    if (package.Has("Resources")) return package;
    const engine::Engine engine;
    const TempFolder content;
    // A fixed seed gives the same bytes, and so the same work, in each run.
    std::mt19937 random(1);
    for (int index = 0; index < Bundles; ++index)
        content.Write(TypeAB::AddRoot(fmt::format("{}.bin", index)), Noise(random));
    Packer({.contentFolder = content.Path()}).WritePackage(package.Path());
    return package;
}

/// A first start, with the copy, the writing and the syncing.
void Unpack() {
    // A new folder for each call: with the files of an earlier call in it, this would no longer be
    // a first start.
    const TempFolder storage;
    // On its first call LargePackage makes an engine of its own, which is gone again before the
    // one below is made.
    engine::Application::SetFolders(LargePackage().Path(), storage.Path());
    engine::Engine engine;
    testing::ResourceClient client;
    client.Start();
    engine.Step(0.3);  // Skips the pause before the first copy.
    // An unpack that stops halfway must not pass for a fast one.
    if (!client.RunUntil([&] { return client.IsStarted(); })) throw StateError("The unpack did not finish");
}

void DecodeWithLibrary(const ByteArray& piece) {
    ByteArray output(FileStream::ChunkSize);
    lzma_stream stream = LZMA_STREAM_INIT;
    // UINT64_MAX sets no memory limit. If this fails, the loop is skipped and the check at the end
    // throws.
    lzma_ret result = lzma_alone_decoder(&stream, UINT64_MAX);
    stream.next_in = piece.data();
    stream.avail_in = piece.size();
    while (result == LZMA_OK) {
        // Each round overwrites the last one's output, so only the decoding is timed, without any
        // writing of files.
        stream.next_out = output.data();
        stream.avail_out = output.size();
        // LZMA_FINISH, as the whole piece is there from the start. Input that is cut short ends
        // the loop with an error instead of LZMA_STREAM_END.
        result = lzma_code(&stream, LZMA_FINISH);
    }
    lzma_end(&stream);
    if (result != LZMA_STREAM_END) throw FormatError("liblzma does not read the piece");
}

const bench::Ratio unpackTime("resources: unpack of 100 MB against liblzma on one thread", bench::AtMost(0.6), [] {
    // Read before the clock starts, so the library's side is spared the disk.
    std::vector<ByteArray> pieces;
    for (int index = 0; index < Pieces; ++index) {
        pieces.push_back(
            File::ReadAllBytes(LargePackage().Path(fmt::format("StreamingAssets/ABAsset.pkglzma_{}", index))));
    }
    // Wall time, as the processor time of the calling thread would miss what other threads do for
    // the unpack.
    return bench::WallSeconds(Unpack) / bench::WallSeconds([&] { std::ranges::for_each(pieces, DecodeWithLibrary); });
});

const bench::Ratio unpackMemory("resources: peak memory of that unpack against 150 MB", bench::AtMost(1), [] {
    // Packs now if no other row has: inside Unpack, the packing would count towards the peak.
    LargePackage();
    // Hands freed heap pages back to the kernel, as they would otherwise still count as resident.
    malloc_trim(0);
    File::WriteAllBytes("/proc/self/clear_refs", AsBytes("5"));  // Forgets the packer's peak.
    Unpack();
    // The kernel reports KiB: a peak of 120,000 gives 0.8. What the process held before the unpack
    // is part of it.
    return std::stod(engine::ReadKernelValue("/proc/self/status", "VmHWM")) / 150'000;
});

double ResidentKib(std::string_view field) {
    return std::stod(engine::ReadKernelValue("/proc/self/status", field));
}

// A server that names no length makes the body grow as it comes, which is where a buffer can overshoot.
const bench::Ratio downloadMemory(
    "resources: peak memory of a 256 MiB download against 256 MiB", bench::AtMost(1.25), [] {
        constexpr int64_t Limit = int64_t{256} << 20;
        testing::HttpServer server;
        // The body has no end, so the loop below relies on maxBytes to finish the request.
        server.Serve("/list", {.body = std::string(1 << 20, 'x'), .hasContentLength = false, .isEndless = true});
        engine::Engine engine;
        malloc_trim(0);
        File::WriteAllBytes("/proc/self/clear_refs", AsBytes("5"));
        // Taken after the reset and subtracted below, so that only the growth during the download
        // counts.
        const double start = ResidentKib("VmRSS");
        const auto request = engine::WebRequest::Get(server.Url("/list"));
        request->maxBytes = Limit;
        request->Send();
        while (!request->IsDone()) {
            engine.Step(0.001);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // From KiB to bytes, then to a share of the limit: growth of 327,680 KiB, or 320 MiB,
        // gives 1.25.
        return (ResidentKib("VmHWM") - start) * 1024 / Limit;
    });

/// Every record is packaged, and every tenth has changed on the server.
class RecordLists {
public:
    explicit RecordLists(int count) {
        for (int index = 0; index < count; ++index) {
            GameVersionABVO entry{TypeAB::AddRoot(fmt::format("{}.png", index)),
                                  fmt::format("{:032}.assetbundles", index), "1"};
            package.Write("StreamingAssets/ABAsset/" + entry.guidName, "");
            // Added before the hash changes: the installed list keeps "1" where the server's has
            // "2", which makes 500 of 5,000 records differ.
            installed.abList.emplace_back(entry);
            if (index % 10 == 0) entry.abHash = "2";
            server.abList.emplace_back(entry);
        }
        const TempFolder noContent;
        const engine::Engine engine;
        Packer({.contentFolder = noContent.Path()}).WritePackage(package.Path());
    }

    /// Starts a client on the lists, and times looking up every record and comparing the lists.
    double LookUpAndCompare() {
        const TempFolder storage;
        engine::Application::SetFolders(package.Path(), storage.Path());
        const engine::Engine engine;
        testing::ResourceClient client;
        client.Start();

        GameVersion& lists = GameVersion::instance();
        lists.InitCurVersionVO(installed.ToJson());
        // The list is passed by pointer, so this object has to outlive its use.
        lists.SetServerList(&server);
        // Only the look-ups and the comparison are timed. Starting the client costs far more and
        // would hide them.
        return bench::CpuSeconds([&] {
            for (const auto& [name, record] : lists.ServerBundles()) {
                benchmark::DoNotOptimize(lists.GetResVOByResourcePath(name));
                benchmark::DoNotOptimize(lists.GetGameResVOByGuid(record->guidName));
                benchmark::DoNotOptimize(lists.GetGameResVOBywwwPath(record->wwwPath()));
            }
            ResUpdate::instance().CheckHotUpdateRes();
        });
    }

private:
    TempFolder package;
    Serialization installed;
    Serialization server;
};

// The two sizes take turns, as the engine holds the lists of one at a time.
const bench::Ratio records("resources: looking up and comparing 5,000 records against 500", bench::AtMost(12), [] {
    RecordLists large(5000);
    RecordLists small(500);
    return bench::RatioOfTurns([&] { return large.LookUpAndCompare(); }, [&] { return small.LookUpAndCompare(); });
});

}  // namespace
}  // namespace zorva
