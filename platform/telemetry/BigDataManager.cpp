#include "platform/telemetry/BigDataManager.h"

#include "base/TypeBuilder.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/web/HttpStream.h"
#include "platform/PlatformHost.h"
#include "platform/PlatformManager.h"

namespace zorva {
namespace {

constexpr int LastAttempt = 3;
constexpr std::chrono::milliseconds PauseBetweenRecords(100);
constexpr char MilestoneType[] = "16";

}  // namespace

void BigDataManager::Describe(TypeBuilder<BigDataManager>& type) {
    type.StaticProperty("instance", [] { return &instance(); })
        .Constant("GAME_ID", GAME_ID)
        .Method("Send", &BigDataManager::Send)
        .Method("SendSetupRegisterData", &BigDataManager::SendSetupRegisterData)
        .Method("SendDownSpeedReport", [](BigDataManager&, std::string_view /*report*/) {})
        .Method("StopThread", &BigDataManager::StopThread);
}

BigDataManager& BigDataManager::instance() {
    return engine::Engine::Get<BigDataManager>();
}

void BigDataManager::SendSetupRegisterData(int progress, std::string_view name) {
    Send({{"progress", std::to_string(progress)}, {"name", name}, {"type", MilestoneType}});
}

void BigDataManager::Send(const Table& map) {
    if (_isEnd || PlatformSettings::statisticsUrl.empty()) return;
    if (!RefreshHeader()) {
        engine::Console::Log("BigDataManager.send deviceId  get null. give up send");
        return;
    }
    try {
        Record record = MakeRecord(map);
        const std::lock_guard guard(lock);
        _sendQueue.push_back(std::move(record));
    } catch (const Error&) {
        return;  // A malformed record is lost, as one that fails on the way is.
    }
    recordQueued.notify_one();
    if (_thread.joinable()) return;
    _thread = std::jthread(
        [this, url = PlatformSettings::statisticsUrl](const std::stop_token& stop) { SendLoop(stop, url); });
}

void BigDataManager::StopThread() {
    _isEnd = true;
    _thread = {};
}

BigDataManager::Record BigDataManager::MakeRecord(Table map) {
    Record record;
    if (map.Get("type").IsText()) record.dataType = map.Get("type").AsText();
    if (map.Contains(Value("count"))) record.attempt = int64_t{FromValue<int32_t>(map.Get("count"))} + 1;
    map.Remove(Value("type"));
    map.Remove(Value("count"));
    record.info = ObjectToJsonString(std::make_shared<Table>(std::move(map)));
    return record;
}

bool BigDataManager::RefreshHeader() {
    PlatformManager& platform = PlatformManager::instance();
    if (!_gameVersionCode.empty() && !_adId.empty() && !_deviceId.empty()) return true;
    if (_gameVersionCode.empty()) _gameVersionCode = PlatformHost::Current().curVersionTime();
    if (_adId.empty()) _adId = platform.GetAdId();
    _deviceId = platform.getHardWareUniqueCode();
    if (_deviceId.empty()) return false;

    const std::string header = ObjectToJsonString(MakeTable({{"deviceId", _deviceId},
                                                             {"appVersion", platform.GetAppPackageVersion()},
                                                             {"gameVersion", _gameVersionCode},
                                                             {"packageName", platform.GetAppPackageName()},
                                                             {"adId", _adId},
                                                             {"gameId", GAME_ID}}));
    const std::lock_guard guard(lock);
    _headInfo = "headInfo=" + header + "&";
    return true;
}

void BigDataManager::SendLoop(const std::stop_token& stop, const std::string& url) {
    std::unique_lock guard(lock);
    while (recordQueued.wait(guard, stop, [this] { return !_sendQueue.empty(); }) && !stop.stop_requested()) {
        const Record record = std::move(_sendQueue.front());
        _sendQueue.pop_front();
        // The endpoint takes the JSON texts as they are, not URL-encoded.
        const std::string body = fmt::format("{}dataType={}&info={}", _headInfo, record.dataType, record.info);
        guard.unlock();
        Post(url, body, record.attempt, stop);
        guard.lock();
        recordQueued.wait_for(guard, stop, PauseBetweenRecords, [] { return false; });
    }
}

void BigDataManager::Post(const std::string& url, std::string_view body, int64_t attempt, const std::stop_token& stop) {
    const engine::HttpRequest request{.url = url,
                                      .body = ToBytes(body),
                                      .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                      .followsRedirects = false,
                                      .isHttp10 = true};
    try {
        for (;; ++attempt) {
            const engine::HttpStream response(request, stop);
            response.RequireSuccess();
            if (response.Status() == 200 || attempt >= LastAttempt) return;
        }
    } catch (const std::exception&) {
        // An error status or a transport failure is not worth another attempt.
    }
}

}  // namespace zorva
