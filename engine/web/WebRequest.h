#pragma once

#include "engine/scene/AsyncOperation.h"
#include "engine/web/DownloadHandler.h"
#include "engine/web/HttpStream.h"

namespace zorva::engine {

class WebForm;

/// A GET or POST that runs in the background. Its state changes only early in a frame: poll `IsDone`, or
/// `co_await WaitFor(request->Send())`. It is shared, and letting go of it aborts it.
class WebRequest final : public AsyncOperation {
public:
    static void Describe(TypeBuilder<WebRequest>& type);

    // These make a request that is not sent yet.
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    /// Its handler is a DownloadHandlerTexture.
    static std::shared_ptr<WebRequest> GetTexture(std::string url);

    explicit WebRequest(std::string url);
    ~WebRequest() override;

    const std::string& GetUrl() const { return request.url; }
    /// Throws for a line break in either text.
    void SetRequestHeader(std::string name, std::string value);

    /// Starts the transfer and gives this request. Throws the second time.
    std::shared_ptr<WebRequest> Send();
    /// Unless it is done, the request fails at once with "Request aborted".
    void Abort();

    /// 0 until the head of a response has arrived; 200 for a file that was found.
    int GetStatus() const { return status; }
    int64_t GetDownloadedBytes() const { return downloadedBytes; }
    /// Empty unless the request has failed or the status is 400 or more. HttpStream lists the texts.
    const std::string& GetError() const { return error; }
    bool IsHttpError() const { return status >= 400; }
    bool IsNetworkError() const { return !error.empty() && !IsHttpError(); }

    std::string GetText() const { return Require(downloadHandler).GetText(); }
    /// Moves the body out.
    ByteArray TakeData() { return std::exchange(Require(downloadHandler).data, {}); }

    std::shared_ptr<DownloadHandler> downloadHandler = std::make_shared<DownloadHandler>();
    /// Whether a GET may name a local file, by "file://" or an absolute path. Clear it for a URL from outside.
    bool allowsFiles = true;
    /// The most bytes of body that are taken, 0 for no limit. A larger body is never held whole: it is dropped, and
    /// fails the request with a text that starts with `TooLargeText`, or, in an answer of an HTTP error, with the text
    /// of that error. The body's one buffer is set aside from the declared length and never grows past the limit.
    int64_t maxBytes = 0;
    static constexpr std::string_view TooLargeText = "The body is larger than";
    static std::string TooLargeError(int64_t maxBytes);
    /// Seconds that the server may stay silent, before or during the response; 0 for the defaults of HttpRequest.
    int timeout = 0;

private:
    friend class WebRequestPoller;
    class Worker;

    void Poll();
    void Finish(std::string failure);

    HttpRequest request;
    std::unique_ptr<Worker> worker;
    int status = 0;
    int64_t downloadedBytes = 0;
    std::string error;
};

void RegisterWebTypes();

}  // namespace zorva::engine
