#include "resources/download/DownRequest.h"

#include "core/codecs/MD5Util.h"
#include "engine/device/Console.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "resources/AssetManager.h"
#include "resources/version/GameVersion.h"

namespace zorva {
namespace {

constexpr int MaxRestarts = 2;

}  // namespace

void DownRequest::StartLoad() {
    const auto self = SharedFrom(this);
    routine = AssetManager::gameStartMono->StartRoutine(Run());
}

void DownRequest::Stop() {
    if (const auto running = routine.lock()) running->Stop();
}

engine::Routine DownRequest::Run() {
    const auto self = SharedFrom(this);
    auto request = Attempt();
    do {
        while (stall.HasStalled(*request)) {
            if (_restartTimeCount++ == MaxRestarts) {
                LogGivenUp(request->GetUrl(), StallText);
                co_return errorFunction(*this, {.otherErorr = StallText, .isOverTime = true});
            }
            request = Attempt();
        }
        engine::RunGuarded("A download's progress", [&] { processFunction(*this, request->GetProgress(), 1); });
        co_await engine::Wait::NextFrame();
    } while (!request->IsDone());
    Finish(*request);
}

// A plain file's name does not change with its content, so the query keeps caches from answering.
std::shared_ptr<engine::WebRequest> DownRequest::Attempt() const {
    if (!resVO->isCustomAsset) return RequestFromServer(requestURL, DownloadLimit(*resVO));
    return RequestFromServer(
        requestURL + "?version=" + engine::EscapeUrl(Trim(GameVersion::instance().serverVersionTime)),
        DownloadLimit(*resVO));
}

void DownRequest::Finish(engine::WebRequest& request) {
    if (!HasBody(request)) {
        return errorFunction(*this, {.wwwError = request.GetError().empty() ? "ErrorNull" : request.GetError()});
    }
    _model = request.TakeData();
    if (resVO->isCustomAsset && MD5Util::GetMD5(AsText(_model)) != resVO->md5) {
        return errorFunction(*this, {.otherErorr = WrongMd5Text});
    }
    completeFunction(*this);
}

}  // namespace zorva
