/*
 * Runs the verifier's server inside the bench process and posts reports to it with curl. A Rig
 * lays out a temporary folder, starts the server on it and offers two routes for the same report:
 * straight through a battle scene, or over one or more connections. Both routes check the verdict,
 * so a wrong answer ends the measurement instead of passing for a fast one. The memory figures are
 * those of the whole process, clients included.
 */
#include <curl/curl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "battle/core/report/Bytes.h"
#include "battle/verifier/ServerProgressManager.h"
#include "battle/verifier/TDServerBattleScene.h"
#include "bench/support/Ratio.h"
#include "core/files/File.h"
#include "core/log/ConsoleLog.h"
#include "tests/support/Folders.h"

namespace zorva::battle {
namespace {

/// A copy of the laid-out folder, with a free port and frequent ticks.
std::string LayOut(const zorva::testing::TempFolder& folder) {
    ConsoleLog::SetSink([](ConsoleLog::Level, std::string_view) {});
    std::filesystem::copy(zorva::testing::BuildPath("verifier/GameData"), folder.Path("GameData"),
                          std::filesystem::copy_options::recursive);
    // Port 0 lets the system pick a free one, which the clients learn from the running server.
    folder.Write("Config.txt", R"({"ip": "127.0.0.1", "port": 0})");
    folder.Write("ServerConfig.txt", R"({"statistictimer": 0.01, "reportcosttime": 5000, "writelogcount": 1000000})");
    return folder.Path();
}

ByteArray RecordedReport() {
    return File::ReadAllBytes(zorva::testing::SourcePath("tests/battle/recorded/reports/level-1.report"));
}

/// The recorded report with as many touches as the body limit leaves room for. They name no unit, so the replay takes
/// each of them and the verdict stays.
ByteArray LargestReport() {
    const ByteArray recorded = RecordedReport();
    Bytes reader = Bytes::ReaderOf(recorded);
    // The fields ahead of the operation count are read only to move the position past them. The
    // comma operator keeps the reads in order.
    reader.ReadLong(), reader.ReadShort();
    const auto skipBlock = [&] { reader.ReadBlock(reader.ReadInt()); };
    // One more block follows only when this number is 3.
    if (reader.ReadShort() == 3) skipBlock();
    reader.ReadInt(), reader.ReadBoolean(), skipBlock();
    reader.ReadInt(), reader.ReadInt(), skipBlock();
    reader.ReadInt(), reader.ReadInt(), reader.ReadLong();
    const int32_t countAt = reader.position;
    const int32_t count = reader.ReadInt();

    Bytes touch;
    touch.WriteShort(static_cast<int16_t>(ClientReportActionType::Touch)), touch.WriteInt(1), touch.PutString("-1");
    const ByteArray one = touch.Written();
    // An added operation takes 4 bytes for its length and then its own bytes. The division rounds
    // down, so the touches never overrun the room that is left.
    const int32_t added = static_cast<int32_t>((HttpLimits().bodyBytes - recorded.size()) / (4 + one.size()));
    Bytes writer;
    writer.WriteString(AsText(ByteSpan(recorded).first(countAt)));
    writer.WriteInt(count + added);
    for (int32_t i = 0; i < added; ++i) writer.PutBlock(one);
    // The recorded operations and all that follows them, from 4 bytes past where the count began,
    // since the new count has taken the old one's place.
    writer.WriteString(AsText(ByteSpan(recorded).subspan(countAt + 4)));
    return writer.Written();
}

/// A running server, and clients that send it a report of level 1.
class Rig {
public:
    explicit Rig(ByteArray report = RecordedReport()) : report(std::move(report)) {
        server.StarHttpListenerAsync([] {});
    }

    void ReplayInProcess(int count) {
        for (; count > 0; --count) {
            Check(host.scenes.GetBattleScene()->Init({.report = report, .levelId = 1}, host.settings).ToString());
        }
    }

    void Post(int connections, int countEach) {
        std::vector<std::future<void>> clients;
        for (int i = 0; i < connections; ++i) {
            clients.push_back(std::async(std::launch::async, &Rig::PostOnOneConnection, this, countEach));
        }
        // What a client threw on its own thread, such as a wrong reply, is thrown again here.
        for (std::future<void>& client : clients) client.get();
    }

private:
    static void Check(const std::string& reply) {
        if (reply != "1_1_1_0") Throw<StateError>("The reply was \"{}\"", reply);
    }

    // Curl's second argument is always 1, so the third is the number of bytes. A reply may come in
    // several pieces, and returning any other number than was given would abort the transfer.
    static size_t Receive(char* data, size_t, size_t size, std::string* reply) {
        reply->append(data, size);
        return size;
    }

    void PostOnOneConnection(int count) const {
        const std::unique_ptr<CURL, void (*)(CURL*)> client(curl_easy_init(), curl_easy_cleanup);
        char ext[] = R"(Ext: {"playerId": 1, "battleLevelId": 1, "heroAttrMap": "report"})";
        // A list of one header, kept on the stack. Curl holds only its address, so it has to
        // outlive the requests below.
        curl_slist headers{ext, nullptr};
        std::string reply;
        curl_easy_setopt(client.get(), CURLOPT_URL, fmt::format("http://127.0.0.1:{}/", server.Port()).c_str());
        curl_easy_setopt(client.get(), CURLOPT_NOPROXY, "*");
        curl_easy_setopt(client.get(), CURLOPT_HTTPHEADER, &headers);
        curl_easy_setopt(client.get(), CURLOPT_POSTFIELDS, report.data());
        // The report is binary, so its length has to be given, or curl would take the first zero
        // byte for the end. The body is not copied either: it is sent from the member.
        curl_easy_setopt(client.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(report.size()));
        curl_easy_setopt(client.get(), CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(client.get(), CURLOPT_WRITEDATA, &reply);
        // One handle serves the whole loop, which lets curl keep its connection open from one
        // request to the next.
        for (; count > 0; --count) {
            curl_easy_perform(client.get());
            // The exchange empties the reply for the next request. A request that got no answer
            // leaves it empty, and the check throws.
            Check(std::exchange(reply, {}));
        }
    }

    // The order matters: the host is built from the folder and the server from the host, and they
    // are destroyed the other way round.
    const zorva::testing::TempFolder folder;
    ServerHost host{LayOut(folder)};
    ServerProgressManager server{host};
    const ByteArray report;
};

double ResidentPages() {
    double size = 0;
    double resident = 0;
    // The first two numbers of statm are the total and the resident size, both in pages.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident;
}

/// The process's peak resident size since the last `ClearPeak`, or since it began.
double PeakBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The value is in kB after some blanks, which stod skips; it stops at the unit.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) * 1024;
    }
    Throw<StateError>("There is no VmHWM in /proc/self/status");
}

void ClearPeak() {
    // Writing 5 sets the peak back to the present resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

constexpr int Round = 30;

const bench::Ratio oneConnection("verifier: one connection against replays in the process", bench::AtLeast(0.9), [] {
    Rig rig;
    // Time in the process over time through the server: at 0.9, HTTP may make a replay take at
    // most 1 / 0.9 = 1.11 times as long.
    return bench::WallSeconds([&] { rig.ReplayInProcess(Round); }) / bench::WallSeconds([&] { rig.Post(1, Round); });
});

const bench::Ratio sixConnections("verifier: six connections against one", bench::AtLeast(4.8), [] {
    Rig rig;
    // Six connections send six times the requests, hence the factor. If they need 1.25 times as
    // long as one, the ratio is 6 / 1.25 = 4.8.
    return 6 * bench::WallSeconds([&] { rig.Post(1, Round); }) / bench::WallSeconds([&] { rig.Post(6, Round); });
});

const bench::Ratio memory("verifier: memory after 20,000 requests against after 2,000", bench::AtMost(1.1), [] {
    Rig rig;
    rig.Post(5, 400);
    const double warm = ResidentPages();
    // 5 * 400 = 2,000 requests have warmed the server up; these 18,000 bring the total to 20,000.
    rig.Post(5, 3600);
    return ResidentPages() / warm;
});

// Before the parsed report stopped copying its bytes and growing its lists by doubling, 5.6.
const bench::Ratio peakMemory("verifier: peak memory replaying a 16 MiB report against its body", bench::AtMost(4.5),
                              [] {  // The first replay, which also takes the pools and the tables that it uses.
                                  Rig rig(LargestReport());
                                  const double before = ResidentPages() * getpagesize();
                                  // Building the large report has raised the peak already, so it
                                  // is reset before the request that is measured.
                                  ClearPeak();
                                  rig.Post(1, 1);
                                  return (PeakBytes() - before) / static_cast<double>(HttpLimits().bodyBytes);
                              });

}  // namespace
}  // namespace zorva::battle
