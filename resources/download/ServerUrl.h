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

/// Sends a GET that speaks HTTP and HTTPS only.
std::shared_ptr<engine::WebRequest> RequestFromServer(std::string url);
/// For a request that is done: whether it brought a body, without an error.
bool HasBody(const engine::WebRequest& request);

}  // namespace zorva
