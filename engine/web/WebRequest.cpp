/*
 * Runs each request on a thread of its own and brings its state to the main thread once per frame.
 * `Send` starts a `Worker` and enters the request in the poller's list; in the loading phase the
 * poller calls `Poll`, which copies the atomic figures. Once `isDone` is seen, `Poll` takes the
 * body and the failure text, and `Finish` drops the worker, lets the handler process the data and
 * completes the operation.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>
#include <thread>

#include "base/TypeBuilder.h"
#include "core/files/File.h"
#include "engine/Engine.h"
#include "engine/web/WebForm.h"

namespace zorva::engine {
namespace {

struct WebRequestTexture {
    static void Describe(TypeBuilder<WebRequestTexture>& type) {
        type.StaticMethod("GetTexture", &WebRequest::GetTexture);
    }
};

std::optional<std::string> LocalPathOf(std::string_view url) {
    constexpr std::string_view scheme = "file://";
    if (url.starts_with(scheme)) return std::string(url.substr(scheme.size()));
    return url.starts_with('/') ? std::optional(std::string(url)) : std::nullopt;
}

}  // namespace

/// The thread of one transfer. `body` and `failure` are its own until `isDone`.
class WebRequest::Worker {
public:
    // The request and path are captured by copy, since the thread outlives the constructor's
    // arguments. An exception that left the thread function would end the process, so it becomes
    // the failure text.
    Worker(const HttpRequest& request, const std::optional<std::string>& path, int64_t maxBytes)
        : maxBytes(maxBytes), thread([this, request, path](const std::stop_token& stop) {
              try {
                  path ? ReadFile(*path, stop) : Download(request, stop);
              } catch (const std::exception& error) {
                  failure = error.what();
              }
              // Set last: a reader that sees true may then use `body` and `failure` without a
              // lock.
              isDone = true;
          }) {}

    std::atomic<int> status = 0;
    std::atomic<int64_t> length = -1;
    std::atomic<int64_t> received = 0;
    std::atomic<bool> isDone = false;
    ByteArray body;
    std::string failure;

private:
    // A type of its own lets `Download` tell the limit from the other errors a read can throw.
    struct TooLarge : IoError {
        using IoError::IoError;
    };

    // With a limit of 100, a size of 100 passes and 101 throws. An unknown length of -1 passes
    // too.
    void RequireWithin(int64_t size) const {
        if (maxBytes > 0 && size > maxBytes) throw TooLarge(TooLargeError(maxBytes));
    }

    void ReadFile(const std::string& path, const std::stop_token& stop) {
        FileStream file(path, FileStream::Mode::Read);
        // Reached only once the file is open; if opening throws, the status stays 0 and the
        // request counts as a network error.
        status = 200;
        length = file.Length();
        RequireWithin(length);
        ReadAll(file, stop);
    }

    void Download(const HttpRequest& request, const std::stop_token& stop) {
        HttpStream response(request, stop);
        status = response.Status();
        length = response.ContentLength();
        try {
            // Checking the declared length first refuses a body that is too large before any of it
            // is read.
            RequireWithin(length);
            ReadAll(response, stop);
        } catch (const TooLarge&) {
            response.RequireSuccess();  // An error page that runs long is still the error that it reports.
            throw;
        }
        // Comes after the body has been read, so that the text of an error page still reaches the
        // handler's data.
        response.RequireSuccess();
    }

    /// The body gathers in one buffer, set aside from the declared length, that never grows past the limit.
    template <class Stream>
    void ReadAll(Stream& stream, const std::stop_token& stop) {
        // Without a limit, a declared 1 GiB sets aside only 64 MiB. A refusal is ignored here,
        // because `Grow` makes room later as bytes arrive.
        if (length > 0) TryReserve(std::min(length.load(), maxBytes > 0 ? maxBytes : UnlimitedReserve));
        ByteArray buffer(FileStream::ChunkSize);
        // A stop is requested only when the worker is being destroyed, so a body left incomplete
        // here is seen by nobody.
        while (!stop.stop_requested()) {
            const ByteSpan piece = stream.Read(buffer);
            if (piece.empty()) return;
            const int64_t size = std::ssize(body) + std::ssize(piece);
            if (maxBytes > 0 && size > maxBytes) body = ByteArray();  // What was cut off at the limit is no body.
            RequireWithin(size);
            // Growing here first keeps `insert` from reallocating by its own rule, which could
            // pass the limit.
            if (size > static_cast<int64_t>(body.capacity())) Grow(size);
            body.insert(body.end(), piece.begin(), piece.end());
            received = size;
        }
    }

    /// Doubles while the body is small. Past that, a step of doubling would copy the bytes and hold them twice for a
    /// moment, so a body that has a limit gets all of it set aside at once: its pages count only once filled.
    void Grow(int64_t needed) {
        // With a limit of 100 MiB and 16 MiB full, doubling gives 32 MiB, so all 100 MiB are
        // tried. With a limit of 10 MiB and 8 MiB full, the 16 MiB are cut to 10. `needed` has
        // already passed the limit check, so the cut always leaves enough room.
        const int64_t doubled = std::max(needed, 2 * static_cast<int64_t>(body.capacity()));
        if (maxBytes > 0 && doubled > MostCopied && TryReserve(maxBytes)) return;
        body.reserve(static_cast<size_t>(maxBytes > 0 ? std::min(doubled, maxBytes) : doubled));
    }

    /// False when the system gives no room for so much.
    bool TryReserve(int64_t capacity) {
        try {
            body.reserve(static_cast<size_t>(capacity));
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    /// How much of a declared length is believed ahead of the bytes without a limit.
    static constexpr int64_t UnlimitedReserve = int64_t{64} << 20;
    static constexpr int64_t MostCopied = int64_t{16} << 20;

    const int64_t maxBytes;
    // Declared last, so that it starts after the other members are ready and is destroyed before
    // them. Its destructor requests the stop and joins.
    std::jthread thread;
};

/// The engine service that shows the running requests' state to the main thread.
class WebRequestPoller {
public:
    WebRequestPoller() {
        Engine::Current().At(FramePhase::Loading).Add([this] { PollAll(); });
    }

    // Stops and joins the threads without completing the requests, so no handler runs. A request
    // that lives on has no worker left.
    ~WebRequestPoller() {
        for (const auto& entry : running) {
            if (const auto request = entry.lock()) request->worker.reset();
        }
    }

    // Weak, so that the list keeps no request alive: when the last owner lets go, the worker goes
    // too.
    std::vector<std::weak_ptr<WebRequest>> running;

private:
    void PollAll() {
        // By index: a completion callback may send another request.
        for (size_t i = 0, count = running.size(); i < count; ++i) {
            // The locked pointer keeps the request alive through `Poll`, even if a callback drops
            // its last owner. Requests added meanwhile lie beyond `count` and wait for the next
            // pass.
            if (const auto request = running[i].lock()) request->Poll();
        }
        std::erase_if(running, [](const auto& entry) { return entry.expired() || entry.lock()->IsDone(); });
    }
};

void WebRequest::Describe(TypeBuilder<WebRequest>& type) {
    type.Base<AsyncOperation>()
        .Constructor<std::string>()
        .StaticMethod("Get", &Get)
        .StaticMethod("Post", &Post)
        .StaticMethod("EscapeURL", &EscapeUrl)
        .Field("downloadHandler", &WebRequest::downloadHandler)
        .Field("timeout", &WebRequest::timeout)
        .Property("url", &WebRequest::GetUrl)
        .Property("responseCode", &WebRequest::GetStatus)
        .Property("downloadedBytes", &WebRequest::GetDownloadedBytes)
        .Property("downloadProgress", &WebRequest::GetProgress)
        .Property("error", [](WebRequest& self) { return self.error.empty() ? Value() : Value(self.error); })
        .Property("isHttpError", &WebRequest::IsHttpError)
        .Property("isNetworkError", &WebRequest::IsNetworkError)
        .Method("SetRequestHeader", &WebRequest::SetRequestHeader)
        .Method("SendWebRequest", &WebRequest::Send)
        .Method("Abort", &WebRequest::Abort)
        .Method("Dispose", &WebRequest::Abort);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    auto post = Get(std::move(url));
    WebForm::Encoded encoded = form.Encode();
    post->request.body = std::move(encoded.body);
    // The content type must come from the same encoding as the body, since for multipart it names
    // the boundary.
    post->SetRequestHeader("Content-Type", std::move(encoded.contentType));
    return post;
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    auto get = Get(std::move(url));
    get->downloadHandler = std::make_shared<DownloadHandlerTexture>();
    return get;
}

std::string WebRequest::TooLargeError(int64_t maxBytes) {
    return fmt::format("{} {} bytes", TooLargeText, maxBytes);
}

WebRequest::WebRequest(std::string url) : request{.url = std::move(url)} {}

// Defined here because the unique pointer can only delete `Worker` where that type is complete.
WebRequest::~WebRequest() = default;

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if ((name + value).find_first_of("\r\n") != std::string::npos) throw ArgumentError("A header has a line break");
    request.headers.Set(std::move(name), std::move(value));
}

std::shared_ptr<WebRequest> WebRequest::Send() {
    // `Finish` clears `worker`, so `IsDone` is needed to catch a request that has already ended.
    if (worker || IsDone()) throw StateError("The request has already been sent");
    if (timeout > 0) request.openTimeout = request.readTimeout = std::chrono::seconds(timeout);

    const std::shared_ptr<WebRequest> self = SharedFrom(this);
    Engine::Get<WebRequestPoller>().running.push_back(self);
    // The worker gets its own copy of the request and the limit, so later changes to either don't
    // affect the transfer. A request with a body never reads a local file.
    worker = std::make_unique<Worker>(request, allowsFiles && !request.body ? LocalPathOf(request.url) : std::nullopt,
                                      maxBytes);
    return self;
}

void WebRequest::Abort() {
    if (!IsDone()) Finish("Request aborted");
}

void WebRequest::Poll() {
    // A callback earlier in the same pass may have aborted this request while it was still in the
    // list.
    if (!worker) return;
    const bool hasEnded = worker->isDone;  // First, so that the figures below are then the final ones.
    status = worker->status;
    downloadedBytes = worker->received;
    // An unknown or zero length leaves the progress as it was and avoids a division by zero.
    if (const int64_t length = worker->length; length > 0) {
        SetProgress(static_cast<float>(static_cast<double>(downloadedBytes) / static_cast<double>(length)));
    }
    if (!hasEnded) return;

    // Done for failed requests too, and before `Finish`, which destroys the worker that owns the
    // body.
    if (downloadHandler) downloadHandler->data = std::move(worker->body);
    Finish(std::move(worker->failure));
}

// Takes the text by value, because the worker that held it is destroyed first. `Complete` comes
// last, so that whoever it notifies finds the final error and data. A handler that refuses the
// data with an `Error` turns a successful transfer into a failed request.
void WebRequest::Finish(std::string failure) {
    worker.reset();
    error = std::move(failure);
    try {
        if (error.empty() && downloadHandler) downloadHandler->OnReceived();
    } catch (const Error& refusal) {
        error = refusal.what();
    }
    Complete();
}

void RegisterWebTypes() {
    Register<WebForm>("Engine.WebForm");
    Register<DownloadHandler>("Engine.DownloadHandler");
    Register<DownloadHandlerTexture>("Engine.DownloadHandlerTexture");
    Register<WebRequest>("Engine.WebRequest");
    Register<WebRequestTexture>("Engine.WebRequestTexture");
}

}  // namespace zorva::engine
