/*
 * Lists the trace points of one section that no log call has marked, reading their names and ids
 * from the source text of TraceId.h.
 */
#include "tests/battle/support/TraceCoverage.h"

#include <algorithm>
#include <fstream>

#include "base/Errors.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "tests/support/Folders.h"

namespace zorva::battle::testing {

std::set<std::string> TraceCoverage::Unseen(const std::string& section, const std::vector<std::string>& excuses) const {
    std::ifstream table(zorva::testing::SourcePath("battle/core/TraceId.h"));
    std::string line;
    while (!Contains(line, "-- " + section + " --")) {
        // A misspelt section throws here; an empty result would look like full coverage.
        if (!std::getline(table, line)) Throw<KeyError>("The trace id table has no section {}", section);
    }
    std::set<std::string> unseen;
    while (std::getline(table, line) && !Contains(line, "-- End of")) {
        const std::vector<std::string> entry = Split(Trim(line, " ,"), " = ");
        // `Name = 12,` splits into a name and a number; lines of another form are skipped.
        if (entry.size() != 2 || traced[ParseInt32(entry[1])]) continue;
        const bool isExcused =
            std::ranges::any_of(excuses, [&](const auto& excuse) { return Contains(entry[0], excuse); });
        if (!isExcused) unseen.insert(entry[0]);
    }
    return unseen;
}

}  // namespace zorva::battle::testing
