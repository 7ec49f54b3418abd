#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/Value.h"

namespace zorva {

/// What a statistics record holds under "type".
struct BigDataType {
    static constexpr char DEVICE_INFO[] = "1";
    static constexpr char DECOMPRESS_START[] = "10";
    static constexpr char DECOMPRESS_END[] = "11";
    static constexpr char SCENE_CHANGE_TIME[] = "12";
    static constexpr char DECOMPRESS_INFO[] = "17";
    static constexpr char DYNAMIC_DOWN_ERROR[] = "18";
    static constexpr char PING_TIME[] = "81";
};

/// Posts statistics records to `PlatformSettings::statisticsUrl`, one at a time, from a thread of its own. Nobody
/// learns of a failure. Owned by the engine, and called on the main thread.
class BigDataManager : public Object {
public:
    static void Describe(TypeBuilder<BigDataManager>& type);

    static constexpr char GAME_ID[] = "MirelKeep";

    static BigDataManager& instance();

    /// Queues the record as it is now, and returns at once.
    void Send(const Table& map);
    /// A milestone of the start-up.
    void SendSetupRegisterData(int progress, std::string_view name);
    /// Aborts the post under way and ends the thread, for good.
    void StopThread();

private:
    struct Record {
        std::string dataType;
        std::string info;
        int64_t attempt = 0;
    };

    static Record MakeRecord(Table map);
    /// False when there is no device id yet.
    bool RefreshHeader();
    void SendLoop(const std::stop_token& stop, const std::string& url);
    static void Post(const std::string& url, std::string_view body, int64_t attempt, const std::stop_token& stop);

    bool _isEnd = false;
    std::string _deviceId;
    std::string _gameVersionCode;
    std::string _adId;

    std::mutex lock;  ///< Of the header and the queue.
    std::condition_variable_any recordQueued;
    std::string _headInfo;
    std::deque<Record> _sendQueue;
    std::jthread _thread;  ///< Last, so that it ends before what it uses.
};

}  // namespace zorva
