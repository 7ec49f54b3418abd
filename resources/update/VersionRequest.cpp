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

engine::Routine Fetch(std::string url, TextHandler onText, TextHandler onFailure) {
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
        // The bytes go before the text is read. A byte-order mark stays, and spoils a version text.
        const std::string text = ToValidUtf8(AsText(request->TakeData()));
        onText(text);
    } else {
        onFailure(request->GetError());
    }
}

}  // namespace

void RequestVersionFile(const std::string& url, TextHandler onText, TextHandler onFailure) {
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
