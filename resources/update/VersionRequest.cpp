/*
 * Fetches a version file in a routine that polls the request once a frame, gives up when the
 * transfer stalls, and hands the body on as valid UTF-8. A request that finishes or stalls ends in
 * either the text handler or the failure handler. The two helpers at the end word failures for the
 * scripts.
 */
#include "resources/update/VersionRequest.h"

#include "base/DateTime.h"
#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "engine/web/WebRequest.h"
#include "resources/AssetManager.h"
#include "resources/ResourceSettings.h"
#include "resources/download/RequestErorr.h"
#include "resources/download/ServerUrl.h"

namespace zorva {
namespace {

/// Holds the body and the repaired text together only while it repairs, so at most twice the limit.
void Read(engine::WebRequest& request, const TextHandler& onText, const FailureHandler& onFailure) {
    ByteArray bytes = request.TakeData();
    if (IsValidUtf8(AsText(bytes))) return onText(AsText(bytes));
    // A limit of zero or less means no limit.
    const size_t limit = request.maxBytes > 0 ? static_cast<size_t>(request.maxBytes) : SIZE_MAX;
    // Repair can lengthen a text, so a body within the limit may still fail here. The length is
    // counted before the repaired copy is built.
    if (ValidUtf8Length(AsText(bytes), limit) > limit) {
        const std::string error = engine::WebRequest::TooLargeError(request.maxBytes);
        LogGivenUp(request.GetUrl(), error);
        return onFailure(error);
    }
    const std::string text = ToValidUtf8(AsText(bytes));
    bytes = {};
    onText(text);
}

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references would dangle.
engine::Routine Fetch(std::string url, TextHandler onText, FailureHandler onFailure) {
    const auto request = RequestFromServer(std::move(url), ResourceSettings::maxUndeclaredDownloadBytes);
    StallWatch stall;
    while (!request->IsDone()) {
        if (stall.HasStalled(*request)) {
            LogGivenUp(request->GetUrl(), StallText);
            request->Abort();
            co_return onFailure(StallText);
        }
        co_await engine::Wait::NextFrame();
    }
    if (HasBody(*request)) {
        Read(*request, onText, onFailure);  // A byte-order mark stays, and spoils a version text.
    } else {
        onFailure(request->GetError());
    }
}

}  // namespace

void RequestVersionFile(const std::string& url, TextHandler onText, FailureHandler onFailure) {
    // The tick count makes the address differ from one request to the next, so no stored answer
    // matches it.
    AssetManager::gameStartMono->StartRoutine(
        Fetch(fmt::format("{}?version={}", url, DateTime::Now().Ticks()), std::move(onText), std::move(onFailure)));
}

std::string LabelError(std::string_view label, const std::string& error) {
    return error.empty() ? "" : std::string(label) + error;
}

void SendUpdateError(const std::string& code) {
    EventManager::instance().SendEvent(GameEventType::GAME_UPDATE_ERROR, {}, MakeList({code}));
}

}  // namespace zorva
