#include "resources/download/ServerUrl.h"

#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "resources/version/ResVO.h"

namespace zorva {

std::string ServerUrl(std::string_view base, const ResVO& record) {
    return std::string(base) + ReplaceAll(engine::EscapeUrl(record.ServerPath()), "%2F", "/");
}

std::shared_ptr<engine::WebRequest> RequestFromServer(std::string url) {
    const auto request = engine::WebRequest::Get(std::move(url));
    request->allowsFiles = false;
    return request->Send();
}

bool HasBody(const engine::WebRequest& request) {
    return request.GetError().empty() && !request.downloadHandler->data.empty();
}

}  // namespace zorva
