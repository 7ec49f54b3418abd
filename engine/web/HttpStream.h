#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "base/OrderedMap.h"
#include "base/Text.h"

namespace zorva::engine {

/// What to fetch, and how long to wait for it.
struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<ByteArray> body;
    OrderedMap<std::string, std::string> headers;
    /// Until the head of the response has arrived.
    std::chrono::milliseconds openTimeout = std::chrono::seconds(100);
    /// For each `Read`; the caller's pauses between reads don't count.
    std::chrono::milliseconds readTimeout = std::chrono::seconds(300);
    bool followsRedirects = true;
    bool isHttp10 = false;
};

/// One blocking HTTP or HTTPS exchange whose response is pulled piece by piece, for a thread other than the main one.
/// Certificates are verified, and no other scheme is spoken, also after a redirect.
///
/// Failures throw IoError. Callers look for these texts: "Unable to resolve host", "Connection time out" (no connection
/// was made in time) and "timed out" (every time-out, that one included).
class HttpStream {
public:
    /// Sends the request and waits for the head of the response. A stop request ends this and any later wait at once.
    explicit HttpStream(HttpRequest request, std::stop_token stop = {});
    ~HttpStream();

    int Status() const;
    /// Throws for a status of 400 or more, with a text such as "HTTP error 404".
    void RequireSuccess() const;
    /// -1 when the server names none.
    int64_t ContentLength() const;
    /// Gives the part of the buffer that was filled, which is empty at the end of the body. A body that ends before
    /// its announced length throws.
    ByteSpan Read(std::span<uint8_t> buffer);

private:
    class Transfer;

    std::unique_ptr<Transfer> transfer;
};

}  // namespace zorva::engine
