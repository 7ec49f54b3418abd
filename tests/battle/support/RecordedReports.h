#pragma once

#include <string>
#include <vector>

#include "tests/battle/support/AutoPlayer.h"

namespace zorva::battle::testing {

/// A report of a sample level that is kept in tests/battle/recorded/reports, with the outcome it once had. When that
/// outcome changes, the reports that players have stored no longer verify.
struct RecordedReport {
    /// In the order of results.txt.
    static std::vector<RecordedReport> LoadAll();
    /// Plays every sample level but the heavy one, and replaces the kept reports and results.
    static void RecordAll(SampleHost& host);

    int level = 0;
    ByteArray bytes;
    std::string outcome;  ///< As ToText gives it.
};

std::string ToText(const Outcome& outcome);

}  // namespace zorva::battle::testing
