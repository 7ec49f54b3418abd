/*
 * Wraps one libcurl transfer as a blocking stream. Construction sends the request and waits for
 * the final response head; `Read` then hands out buffered bytes and steps libcurl only when the
 * buffer is empty. The data callbacks run inside `Step`, on the calling thread, so they share the
 * buffer and flags with it without a lock. Timeouts, aborts and failed transfers surface as
 * `IoError`.
 */
#include "engine/web/HttpStream.h"

#include <curl/curl.h>

#include <algorithm>
#include <stop_token>

namespace zorva::engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long MostRedirects = 32;
constexpr char Schemes[] = "http,https";
constexpr char ConnectionTimeOut[] = "Connection time out: the attempt to connect timed out";

// The static makes the global set-up run once, even when several threads open their first stream
// together.
CURLM* NewDriver() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

/// libcurl pushes data; it is stepped only while nothing is left to read, which makes that a stream to pull from.
class HttpStream::Transfer {
public:
    Transfer(HttpRequest sent, std::stop_token stopToken) : request(std::move(sent)), stop(std::move(stopToken)) {}

    // The easy handle has to leave the multi handle before either is cleaned up. The header list
    // goes last because libcurl uses it without copying it.
    ~Transfer() {
        curl_multi_remove_handle(driver, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(driver);
        curl_slist_free_all(headers);
    }

    void Open() {
        if (!driver || !easy) throw IoError("The HTTP client could not start");
        Configure();
        curl_multi_add_handle(driver, easy);
        StepUntil([this] { return hasHead; }, request.openTimeout);
    }

    // An empty result for a non-empty buffer means the body has ended. With 10000 bytes received
    // and a buffer of 4096, calls return 4096, 4096 and 1808 before libcurl is stepped again.
    ByteSpan Read(std::span<uint8_t> buffer) {
        if (taken == received.size()) {
            received.clear();
            taken = 0;
            StepUntil([this] { return !received.empty(); }, request.readTimeout);
        }
        const size_t count = std::min(buffer.size(), received.size() - taken);
        std::copy_n(received.data() + taken, count, buffer.data());
        taken += count;
        return buffer.first(count);
    }

    template <class T>
    T Info(CURLINFO what) const {
        // libcurl writes through an untyped pointer, so `T` must be exactly the type that belongs
        // to `what`, such as long for the response code.
        T value = 0;
        curl_easy_getinfo(easy, what, &value);
        return value;
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        // The option is a variadic argument that is not converted, hence the explicit long and
        // `curl_off_t` values at the calls.
        const CURLcode code = curl_easy_setopt(easy, option, value);
        if (code != CURLE_OK) throw IoError(curl_easy_strerror(code));
    }

    void Configure() {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, Schemes);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Schemes);
        Set(CURLOPT_FOLLOWLOCATION, long{request.followsRedirects});
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        Set(CURLOPT_HTTP_VERSION, long{request.isHttp10 ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1});
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // An abort must not wait for a name look-up.
        // Otherwise a proxy's 200 answer to CONNECT would reach `OnHeaderLine` and pass for the
        // response head.
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        Set(CURLOPT_ERRORBUFFER, errorDetail);
        Set(CURLOPT_HEADERFUNCTION, &OnHeaderLine);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnData);
        Set(CURLOPT_WRITEDATA, this);

        // A name without a value removes the header that libcurl may add to larger bodies, and
        // with it the wait for a 100 response.
        headers = curl_slist_append(headers, "Expect:");
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers);
        if (request.body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            // libcurl keeps this pointer without copying, so the body must live as long as the
            // transfer, which `request` ensures. An empty body still needs a non-null pointer,
            // since null would make libcurl ask a read callback for data.
            Set(CURLOPT_POSTFIELDS, request.body->empty() ? "" : AsText(*request.body).data());
        }
    }

    // A blank line ends each head, but interim 1xx heads and redirects that may be followed do not
    // count. For a 301 and then a 200, the stream opens at the 200, or at the 301 when redirects
    // are not followed.
    static size_t OnHeaderLine(char* line, size_t, size_t length, Transfer* self) {
        if (Trim({line, length}).empty()) {
            const long status = self->Info<long>(CURLINFO_RESPONSE_CODE);
            const bool mayRedirect = self->request.followsRedirects && status / 100 == 3;
            self->hasHead = status >= 200 && !mayRedirect;
        }
        return length;
    }

    static size_t OnData(char* data, size_t, size_t length, Transfer* self) {
        // Covers a 3xx response that was passed over as a possible redirect but turns out to have
        // a body of its own.
        self->hasHead = true;
        self->received.insert(self->received.end(), data, data + length);
        return length;
    }

    /// Also returns when the transfer has ended well. What arrived before a failure is read first.
    template <class Condition>
    void StepUntil(Condition isMet, std::chrono::milliseconds timeout) {
        // One deadline for the whole call: `Read` gets a fresh one each time it has to wait.
        const Clock::time_point deadline = Clock::now() + timeout;
        // Runs on the thread that requests the stop; `curl_multi_wakeup` may be called from there
        // and ends the poll below early.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(driver); });
        while (true) {
            if (stop.stop_requested()) throw IoError("Request aborted");
            // Once there is a result the transfer is not stepped again, so reads after the end
            // return empty at once.
            if (!result) Step();
            if (isMet() || result == CURLE_OK) return;
            if (result) throw IoError(FailureText());

            // Rounded up, so that 0.4 ms left waits 1 ms and does not count as expired.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) throw IoError(IsConnected() ? "The request timed out" : ConnectionTimeOut);
            curl_multi_poll(driver, nullptr, 0, static_cast<int>(std::min<int64_t>(left, 1000)), nullptr);
        }
    }

    void Step() {
        int count = 0;
        const CURLMcode code = curl_multi_perform(driver, &count);
        if (code != CURLM_OK) throw IoError(curl_multi_strerror(code));
        if (const CURLMsg* end = curl_multi_info_read(driver, &count)) result = end->data.result;
    }

    // The connect time stays 0 until a connection is made, which tells the two kinds of time-out
    // apart.
    bool IsConnected() const { return Info<curl_off_t>(CURLINFO_CONNECT_TIME_T) > 0; }

    std::string FailureText() const {
        const char* detail = *errorDetail ? errorDetail : curl_easy_strerror(*result);
        if (result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_RESOLVE_PROXY) {
            return fmt::format("Unable to resolve host ({})", detail);
        }
        return result == CURLE_OPERATION_TIMEDOUT && !IsConnected() ? ConnectionTimeOut : detail;
    }

    const HttpRequest request;
    const std::stop_token stop;
    // Declared before `easy` because members start in this order, and `NewDriver` does the global
    // set-up that `curl_easy_init` relies on.
    CURLM* const driver = NewDriver();
    CURL* const easy = curl_easy_init();
    curl_slist* headers = nullptr;
    char errorDetail[CURL_ERROR_SIZE] = "";

    bool hasHead = false;
    ByteArray received;
    // How much of `received` has been read; the bytes from here on are still unread.
    size_t taken = 0;
    // Empty while the transfer is running.
    std::optional<CURLcode> result;
};

HttpStream::HttpStream(HttpRequest request, std::stop_token stop)
    : transfer(std::make_unique<Transfer>(std::move(request), std::move(stop))) {
    // If this throws, the `transfer` member is already complete, so its destructor releases the
    // handles.
    transfer->Open();
}

HttpStream::~HttpStream() = default;

int HttpStream::Status() const {
    return static_cast<int>(transfer->Info<long>(CURLINFO_RESPONSE_CODE));
}

void HttpStream::RequireSuccess() const {
    if (Status() >= 400) Throw<IoError>("HTTP error {}", Status());
}

int64_t HttpStream::ContentLength() const {
    // libcurl reports -1 when the length is not known.
    return transfer->Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
}

ByteSpan HttpStream::Read(std::span<uint8_t> buffer) {
    return transfer->Read(buffer);
}

}  // namespace zorva::engine
