#pragma once

#include "base/DateTime.h"
#include "battle/verifier/TDServerBattleScene.h"

namespace zorva::battle {

class Statistics;

/// Books one verdict: counts a failure, warns the operator, keeps the inputs of a doubtful battle and queues the
/// summary line. Made on the worker's stack, while the request still has its scene.
class Booking {
public:
    Booking(const ServerSettings& server, Statistics& statistics, TDServerBattleScene& scene,
            const VerifyRequest& request, const Verdict& verdict);

    /// `startTime` is when the body had been read, in UTC.
    void Book(DateTime startTime, const JSONNode& heroMap);

private:
    /// What a kind of level makes of a verdict.
    struct Assessment {
        bool isFailure = false;
        bool checksumsCount = false;
        bool otherFrameIsDoubtful = false;
    };

    Assessment NoScoreType() const;
    Assessment ScoreType() const;

    void ReportFailure();
    void Warn(std::string_view text);
    std::string SummaryLine(int64_t costMs) const;

    const ServerSettings& server;
    Statistics& statistics;
    TDServerBattleScene& scene;
    const Findings& found;
    const VerifyRequest& request;
    const Verdict& verdict;
    const std::string timeText;
    bool writesFiles = false;
};

}  // namespace zorva::battle
