#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zorva {

/// Gets a text that lives only as long as the call.
using TextHandler = std::function<void(std::string_view)>;
using FailureHandler = std::function<void(const std::string&)>;

/// Fetches a version file past every cache, on the root component, and reads it as UTF-8: where its bytes lie when they
/// are that already, or repaired, in which case the text may be no larger than the body could be. `onFailure` gets the
/// transport's error text, which is empty when the answer merely had no body.
void RequestVersionFile(const std::string& url, TextHandler onText, FailureHandler onFailure);

/// What the scripts are told of a failure: the label and the error, or nothing when there is no error text.
std::string LabelError(std::string_view label, const std::string& error);
/// Sends "GAME_UPDATE_ERROR".
void SendUpdateError(const std::string& code);

}  // namespace zorva
