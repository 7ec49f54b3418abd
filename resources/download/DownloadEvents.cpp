#include "resources/download/DownloadEvents.h"

#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "engine/device/Console.h"
#include "resources/update/AsynProgressVO.h"
#include "resources/update/ResManager.h"

namespace zorva::download_events {
namespace {

void Send(std::string_view kind, const std::string& path, const Value& second, const Value& third) {
    const std::string name = fmt::format("{}_{}", kind, path);
    engine::RunGuarded(name, [&] {
        EventManager::instance().SendEvent(name, &ResManager::instance(), MakeList({path, second, third}));
    });
}

}  // namespace

void SendProgress(const std::string& path, float progress, int totalSize) {
    Send(GameEventType::DYNAMIC_RES_DOWN_LOAD_PROGRESS, path, progress, totalSize);
}

void SendComplete(const std::string& path, const ResVOPtr& record, bool wasPresent) {
    Send(GameEventType::DYNAMIC_RES_DOWN_LOAD_COMPLETE, path, record, wasPresent);
}

void SendError(const std::string& path, const ResVOPtr& record, const std::string& message) {
    Send(GameEventType::DYNAMIC_RES_DOWN_LOAD_ERROR, path, record, std::make_shared<AsynErrorVO>(message));
}

}  // namespace zorva::download_events
