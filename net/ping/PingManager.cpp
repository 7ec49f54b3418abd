/*
 * Measures the round trip to a server with one echo in flight at a time, in steps that Update
 * spaces out. No echo is sent until StartGetIp has found an IPv4 address. Each later step looks at
 * the request in flight, records its answer or timeout, and then sends the next request or closes
 * the series. Result objects come from cacheList and return there when their series ends.
 */
#include "net/ping/PingManager.h"

#include "base/DateTime.h"
#include "base/TypeBuilder.h"
#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "engine/scene/Time.h"
#include "net/socket/Socket.h"
#include "platform/telemetry/BigDataManager.h"

namespace zorva::net {
namespace {

// At the default updateTime, a step every 3 s, a series takes at least 91 * 3 = 273 s.
constexpr size_t seriesLength = 91;
constexpr char FENGE[] = "|";

}  // namespace

void PingVO::Describe(TypeBuilder<PingVO>& type) {
    type.Field("ip", &PingVO::ip)
        .Field("time", &PingVO::time)
        .Method("ToUploadString", &PingVO::ToUploadString)
        .Method("isPingOut", &PingVO::isPingOut);
}

void PingManager::Describe(TypeBuilder<PingManager>& type) {
    type.Base<Behaviour>()
        .StaticProperty("instance", [] { return instance; })
        .StaticField("TIMEOUT", &TIMEOUT)
        .Field("updateTime", &PingManager::updateTime)
        .Property("ipAllString", [](const PingManager& self) { return self._ipAllString; })
        .Property("pingTravelTime", &PingManager::pingTravelTime)
        .Method("StartGetIp", &PingManager::StartGetIp)
        .Method("GetPingVO", &PingManager::GetPingVO)
        .Method("DestroyPingList", &PingManager::DestroyPingList);
    type.Field("cacheList", &PingManager::cacheList).Transient();
    type.Field("allPing", &PingManager::allPing).Transient();
}

void PingManager::StartGetIp(const std::string& serverIp) {
    // Comes before the early return, so a repeated call still hastens the next step though the
    // address stays.
    preTime.reset();
    if (!_ip.empty()) return;
    _ipAllString.clear();
    std::vector<std::string> _ipList;
    for (const IpAddress& address : IpAddress::Resolve(serverIp)) {
        _ipList.push_back(address.ToString());
        if (_ip.empty() && !address.IsV6()) _ip = _ipList.back();
    }
    _ipAllString = Join(_ipList, FENGE);
}

std::shared_ptr<PingVO> PingManager::GetPingVO() {
    // Drops null entries first, so that the front one can be handed out.
    std::erase(cacheList, nullptr);
    if (cacheList.empty()) return std::make_shared<PingVO>();
    std::shared_ptr<PingVO> first = cacheList.front();
    cacheList.erase(cacheList.begin());
    return first;
}

void PingManager::DestroyPingList(PingList& list) {
    for (const auto& result : std::exchange(list, {})) {
        // Whoever still holds this result sees it cleared too, since the object itself is reused.
        Require(result) = PingVO();
        cacheList.push_back(result);
    }
}

void PingManager::Update() {
    const double now = engine::Time::GetRealtimeAsDouble() * TimeSpan::TicksPerSecond;
    if (preTime && now - *preTime < updateTime) return;
    preTime = now;

    if (!_ping) {
        if (_ip.empty()) return;
        _ping.emplace();
        ReCreate(now);
    } else if (UpdatePing(now)) {
        _ping->list.size() < seriesLength ? ReCreate(now) : FinishSeries();
    }
}

void PingManager::ReCreate(double now) {
    _ping->ping = sendEcho(_ip);
    _ping->_startTime = now;
}

bool PingManager::UpdatePing(double now) {
    const std::optional<int> roundTrip = _ping->ping->RoundTrip();
    // Checked only once a step: with steps of 3 s and a TIMEOUT of 5 s, a lost echo is given up at
    // 6 s. An answer found by then counts, however late.
    if (!roundTrip && now - _ping->_startTime < TIMEOUT) return false;

    const std::shared_ptr<PingVO> result = _ping->list.emplace_back(GetPingVO());
    result->ip = _ip;
    result->time = roundTrip.value_or(PingVO::timedOut);
    EventManager::instance().SendEvent(GameEventType::PING_UPDATE_EVENT, {}, MakeList({result->time}));
    return true;
}

void PingManager::FinishSeries() {
    // Empties _ping, so the next step starts a new series.
    PingList results = std::exchange(_ping, std::nullopt)->list;
    std::vector<std::string> times;
    bool wasAnswered = false;
    for (const auto& result : results) {
        times.push_back(result->ToUploadString());
        wasAnswered |= !result->isPingOut();
    }
    // Times of 42, -1 and 57 give "42|-1|57". A series without answers is kept here too, but not
    // sent.
    allPing = Join(times, FENGE);
    if (wasAnswered) {
        EventManager::instance().SendEvent(GameEventType::UPLOAD_INFO, {},
                                           MakeList({BigDataType::PING_TIME, allPing, _ipAllString, _ip}));
    }
    // Comes last, because it resets the times read above.
    DestroyPingList(results);
}

}  // namespace zorva::net
