#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace zorva {

namespace engine {
class WebRequest;
}

class ResVO;

/// The record's URL below the server's base address. The names come from outside, so unsafe bytes are encoded.
std::string ServerUrl(std::string_view base, const ResVO& record);

/// Sends a GET that speaks HTTP and HTTPS only, and fails once the body passes `maxBytes`.
std::shared_ptr<engine::WebRequest> RequestFromServer(std::string url, int64_t maxBytes);
/// For a request that is done: whether it brought a body, without an error. A body that passed its limit is logged.
bool HasBody(const engine::WebRequest& request);

/// The server's address in a URL: its scheme, host and port.
std::string_view ServerOf(std::string_view url);
/// Logs, with the server's address, a transfer that was given up.
void LogGivenUp(std::string_view url, std::string_view why);

/// The most bytes that the record's file may bring: its size, or what LZ4 makes of that when it travels compressed,
/// and the setting for a record that declares none.
int64_t DownloadLimit(const ResVO& record);

/// Tells when a transfer has brought nothing new for too long. It counts bytes, which move even when the length is
/// unknown.
class StallWatch {
public:
    static constexpr float StallSeconds = 10;

    bool HasStalled(const engine::WebRequest& request);

private:
    float _lastUpdateTime = 0;
    int64_t _lastProgress = 0;
};

}  // namespace zorva
