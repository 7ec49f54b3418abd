/*
 * Answers POST requests with a verdict and keeps the counters on disk. The listener passes a
 * request to `HandleRequest`, which counts it and calls `Verify`; that borrows a scene, lets it
 * judge the report, books the result and returns the verdict. Meanwhile a timer thread writes the
 * statistics.
 */
#include "battle/verifier/ServerProgressManager.h"

#include <malloc.h>

#include <algorithm>

#include "base/Numbers.h"
#include "base/Sleep.h"
#include "battle/verifier/Booking.h"
#include "battle/verifier/LogText.h"
#include "battle/verifier/ReportCost.h"
#include "core/log/ConsoleLog.h"

namespace zorva::battle {

ServerProgressManager::ServerProgressManager(ServerHost& host) : statistics(host.settings), host(host) {}

void ServerProgressManager::StarHttpListenerAsync(std::function<void()> onFailure, HttpLimits limits) {
    ConsoleLog::Log("StarHttpListener");
    const auto answer = [this](const HttpRequest& request) { return HandleRequest(request); };
    const auto fail = [onFailure = std::move(onFailure)](const std::exception& error) {
        ConsoleLog::LogWarning("Httpserver Exception!!!");
        ConsoleLog::LogWarning(error.what());
        onFailure();
    };
    // Binding may throw. The listener is then still empty and no timer runs, so `Stop` does
    // nothing.
    listener.emplace(host.settings.ip, host.settings.port, answer, fail, limits, BodyCost{.of = ReportCost::Of});
    CreateReportFileTimer();
    ConsoleLog::Log(fmt::format("Listening on http://{}:{}/", host.settings.ip, Port()));
}

void ServerProgressManager::CreateReportFileTimer() {
    // Minutes become milliseconds: 0.5 gives 30000. The lower bound of 1 keeps a tiny setting from
    // rounding to 0 and making the timer spin.
    const std::chrono::milliseconds interval(
        std::max(1, SaturatingCast<int32_t>(host.settings.statistictimer * 60 * 1000)));
    timer = std::jthread([this, interval](std::stop_token stop) {
        while (SleepUnlessStopped(stop, interval)) {
            // An exception that left the thread would end the whole program.
            try {
                statistics.Write(host.settings.writelogcount);
            } catch (const std::exception& error) {
                ConsoleLog::LogWarning(error.what());
            }
            malloc_trim(0);  // Gives back what a burst of clients left free, which the allocator would keep.
        }
    });
}

void ServerProgressManager::Stop() {
    if (!listener) return;  // A server that never served must not overwrite the counters of one that does.
    // The order matters: the verifications finish first and queue their last lines, then the timer
    // thread is stopped and joined, so that the final write has the statistics to itself.
    listener.reset();
    timer = {};
    statistics.Write(INT64_MAX);
}

std::optional<std::string> ServerProgressManager::HandleRequest(const HttpRequest& request) {
    // Replies "0_0_1_0", the verdict as it is made, and counts nothing.
    if (!request.isPost) return Verdict().ToString();
    ++statistics.reportNum;
    if (!request.ext || request.ext->empty()) {
        ConsoleLog::Log(request.ext ? "------------heroAtts[0]为空------------"
                                    : "------------heroAtts为空------------");
        return std::nullopt;
    }

    Progress progress;
    try {
        return Verify(request, progress).ToString();
    } catch (const std::exception& error) {
        ConsoleLog::LogWarning(fmt::format("{} playerId:{} exception:{}>>>>>>>{}", TimeText(), progress.playerId,
                                           progress.step, error.what()));
        return std::nullopt;
    }
}

Verdict ServerProgressManager::Verify(const HttpRequest& http, Progress& progress) {
    progress.step = 1;
    const JSONNode ext = JSON::Parse(*http.ext);
    progress.step = 2;
    // Checked after "Ext" is parsed, so a request that is bad in both ways fails at step 1, not 2.
    if (http.bodyError) throw IoError(*http.bodyError);

    progress.step = 3;
    const DateTime startTime = DateTime::UtcNow();
    VerifyRequest request{.report = http.body};
    // Also kept in `progress`, so that a later failure is logged with the player's id instead of
    // 0.
    request.playerId = progress.playerId = ext["playerId"].AsLong();
    request.randomSeed = ext["random"].AsInt();
    request.levelId = ext["battleLevelId"].AsInt();

    progress.step = 4;
    // On loan until this method returns or throws. The booking needs the scene's findings, which
    // giving it back clears.
    const ServerPool::Loan scene = host.scenes.GetBattleScene();

    progress.step = 5;
    const JSONNode heroMap = ext["heroAttrMap"].AsObject();  // A missing member reads as an empty object.
    if (!heroMap.IsAbsent()) request.heroes = heroMap;
    const Verdict verdict = scene->Init(request, host.settings);
    Booking(host.settings, statistics, *scene, request, verdict).Book(startTime, heroMap);
    return verdict;
}

}  // namespace zorva::battle
