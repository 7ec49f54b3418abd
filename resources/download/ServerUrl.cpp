/*
 * Makes download URLs, sends requests for them and judges how they go. DownloadLimit works out a
 * byte limit from a record, RequestFromServer puts such a limit on a request, and HasBody tells at
 * the end whether there is data to use. While a transfer runs, a StallWatch can be asked again and
 * again whether bytes still arrive.
 */
#include "resources/download/ServerUrl.h"

#include "core/codecs/LZCompresser.h"
#include "core/log/LogManager.h"
#include "engine/scene/Time.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "resources/ResourceSettings.h"
#include "resources/version/ResVO.h"

namespace zorva {

std::string ServerUrl(std::string_view base, const ResVO& record) {
    // EscapeUrl turns the slashes into %2F too, so they are put back to keep the path's folders.
    return std::string(base) + ReplaceAll(engine::EscapeUrl(record.ServerPath()), "%2F", "/");
}

std::shared_ptr<engine::WebRequest> RequestFromServer(std::string url, int64_t maxBytes) {
    const auto request = engine::WebRequest::Get(std::move(url));
    request->allowsFiles = false;
    request->maxBytes = maxBytes;
    return request->Send();
}

bool HasBody(const engine::WebRequest& request) {
    if (request.GetError().starts_with(engine::WebRequest::TooLargeText))
        LogGivenUp(request.GetUrl(), request.GetError());
    return request.GetError().empty() && !request.downloadHandler->data.empty();
}

std::string_view ServerOf(std::string_view url) {
    const size_t host = url.find("://");
    const size_t start = host == std::string_view::npos ? 0 : host + 3;
    return url.substr(0, url.find_first_of("/?#", start));
}

bool StallWatch::HasStalled(const engine::WebRequest& request) {
    const float now = engine::Time::GetUnscaledTime();
    // A _lastUpdateTime of 0 means that there was no call yet, so the first call starts the clock.
    if (request.GetDownloadedBytes() != _lastProgress || _lastUpdateTime <= 0) _lastUpdateTime = now;
    _lastProgress = request.GetDownloadedBytes();
    return now - _lastUpdateTime > StallSeconds;
}

void LogGivenUp(std::string_view url, std::string_view why) {
    LogManager::instance().LogError(fmt::format("A download from {} was given up: {}, {}", ServerOf(url), why, url));
}

int64_t DownloadLimit(const ResVO& record) {
    if (record.size <= 0) return ResourceSettings::maxUndeclaredDownloadBytes;
    return record.TravelsCompressed() ? LZCompresser::CompressBound(record.size) : record.size;
}

}  // namespace zorva
