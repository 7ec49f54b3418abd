#pragma once

#include "engine/scene/Behaviour.h"
#include "net/ping/Echo.h"

namespace zorva::net {

/// One result.
struct PingVO : Object {
    static void Describe(TypeBuilder<PingVO>& type);

    static constexpr int timedOut = -1;

    std::string ToUploadString() const { return std::to_string(time); }
    bool isPingOut() const { return time == timedOut; }

    std::string ip;
    /// The round trip in milliseconds.
    int time = 0;
};

using PingList = std::vector<std::shared_ptr<PingVO>>;

/// Pings the game server in series of 91, apart from the connection. Each result is sent as "PING_UPDATE_EVENT", and
/// each series in which any was answered as "UPLOAD_INFO". Its times are in ticks of 100 ns.
class PingManager : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<PingManager>& type);

    static inline Handle<PingManager> instance;
    static inline double TIMEOUT = 50'000'000;

    /// Makes the next step come at once. The first host that has an IPv4 address stays for good. Blocks for the lookup.
    void StartGetIp(const std::string& serverIp);
    /// Of the request in flight; -1 until it is answered. Throws while no series runs.
    int pingTravelTime() { return Require(_ping).ping->RoundTrip().value_or(PingVO::timedOut); }

    std::shared_ptr<PingVO> GetPingVO();
    /// Moves the results into the pool.
    void DestroyPingList(PingList& list);

    double updateTime = 30'000'000;
    PingList cacheList;
    /// The times of the last series, as they were reported.
    std::string allPing;
    std::function<std::unique_ptr<Echo>(const std::string& ip)> sendEcho = Echo::SendIcmp;

private:
    /// One series.
    struct CustomPing {
        std::unique_ptr<Echo> ping;
        double _startTime = 0;
        PingList list;
    };

    void Awake() override { instance = this; }
    void Update() override;

    void ReCreate(double now);
    bool UpdatePing(double now);
    void FinishSeries();

    std::string _ip;
    std::string _ipAllString;
    std::optional<CustomPing> _ping;
    std::optional<double> preTime;
};

}  // namespace zorva::net
