#pragma once

#include <functional>
#include <string>

namespace zorva {

using TextHandler = std::function<void(const std::string&)>;

/// Fetches a version file past every cache, on the root component. `onFailure` gets the transport's error text, which
/// is empty when the answer merely had no body.
void RequestVersionFile(const std::string& url, TextHandler onText, TextHandler onFailure);

/// What the scripts are told of a failure: the label and the error, or nothing when there is no error text.
std::string LabelError(std::string_view label, const std::string& error);
/// Sends "GAME_UPDATE_ERROR".
void SendUpdateError(const std::string& code);

}  // namespace zorva
