/*
 * Keeps played sample battles as files: one binary report per level and a results.txt that pairs
 * each level with its outcome text. RecordAll writes what LoadAll reads, so both must agree on the
 * paths and the line format.
 */
#include "tests/battle/support/RecordedReports.h"

#include <fstream>
#include <sstream>

#include "base/Numbers.h"
#include "tests/support/Folders.h"

namespace zorva::battle::testing {

namespace {

std::string PathOf(std::string_view name) {
    return zorva::testing::SourcePath(fmt::format("tests/battle/recorded/reports/{}", name));
}

std::string ReportPath(int level) {
    return PathOf(fmt::format("level-{}.report", level));
}

}  // namespace

std::vector<RecordedReport> RecordedReport::LoadAll() {
    std::vector<RecordedReport> reports;
    std::ifstream results(PathOf("results.txt"));
    for (std::string line; std::getline(results, line);) {
        // A line `7: result 0, 900 frames, ...` gives `7` and the rest. The outcome text itself
        // holds no ": "; one would cut it short here.
        const std::vector<std::string> parts = Split(line, ": ");
        const int level = ParseInt32(parts[0]);
        std::ifstream file(ReportPath(level), std::ios::binary);
        reports.push_back({level, ByteArray(std::istreambuf_iterator<char>(file), {}), At(parts, 1)});
    }
    // A results.txt that cannot be opened yields no lines and ends here too.
    if (reports.empty()) throw IoError("There are no recorded reports");
    return reports;
}

void RecordedReport::RecordAll(SampleHost& host) {
    std::ofstream results(PathOf("results.txt"));
    for (const int level : host.LevelIds()) {
        if (level == SampleHost::HeavyLevel) continue;
        const PlayedBattle played = AutoPlay(host, level, level);
        std::ofstream(ReportPath(level), std::ios::binary) << AsText(played.report);
        results << level << ": " << played.outcome << "\n";
    }
}

std::string ToText(const Outcome& outcome) {
    return (std::ostringstream() << outcome).str();
}

}  // namespace zorva::battle::testing
