#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/battle/support/RecordedReports.h"

namespace zorva::battle::testing {

/// What a seed makes of a battle: a sample level, the heroes that the player brings, and the battle's own seed.
struct CorpusPlan {
    static CorpusPlan Of(SampleHost& host, int seed);

    int level = 0;
    std::vector<Hero> heroes;
    int battleSeed = 0;
};

/// One battle of a corpus, as the recording build played it.
struct CorpusBattle {
    /// Plays the battle of a seed live, to its end, with a player whose every choice follows from the seed.
    static CorpusBattle Play(SampleHost& host, int seed);

    /// One line: seed, level, outcome fields, score text (or "-") and the report in hexadecimal.
    std::string ToLine() const;
    static CorpusBattle FromLine(std::string_view line);

    int seed = 0;
    int level = 0;
    Outcome outcome;
    /// As the verifier answers it: the level's score type, "#" and a whole number; empty for an unscored level.
    std::string score;
    ByteArray report;
};

/// The ways in which a build replays a recorded battle. Each gives what differs, or nothing.
/// As the verifier does: the report set up as a live battle and checked against the record.
std::optional<std::string> CheckVerified(SampleHost& host, const CorpusBattle& battle);
/// As the client does when it plays the battle again: the same report bytes and outcome, from the seed.
std::optional<std::string> CheckPlayedAgain(SampleHost& host, const CorpusBattle& battle);

/// Each logic frame of the verifier's replay with the trace checksum at its start, to find where two builds part.
std::vector<std::pair<int, int64_t>> FrameChecksums(SampleHost& host, const CorpusBattle& battle);

}  // namespace zorva::battle::testing
