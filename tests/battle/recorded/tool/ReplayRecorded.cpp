// Replays the recorded reports and exits 1 if an outcome differs. It needs no test framework, so that it builds for any
// processor. After an intended change to the battle or to the sample's rows, "--record" records the reports anew.

#include <cstdlib>

#include "tests/battle/support/RecordedReports.h"

using namespace zorva::battle::testing;

int main(int argc, char** argv) {
    SampleHost host;
    if (argc > 1 && std::string_view(argv[1]) == "--record") RecordedReport::RecordAll(host);

    int status = EXIT_SUCCESS;
    for (const RecordedReport& report : RecordedReport::LoadAll()) {
        const std::string outcome = ToText(Verify(host, report.bytes));
        fmt::print("level {}: {}\n", report.level, outcome);
        if (outcome == report.outcome) continue;
        fmt::print("  but it was recorded with {}\n", report.outcome);
        status = EXIT_FAILURE;
    }
    return status;
}
