#pragma once

#include <string_view>

#include "base/Value.h"

namespace zorva {

/// An error of a script's own making that reaches native code: it does not compile, or a metamethod raised.
struct ScriptError : Error {
    using Error::Error;
};

/// Where a Lua state gets its scripts from, and where what they say goes. Any thread may report an error.
class ScriptEnvironment {
public:
    virtual ~ScriptEnvironment() = default;

    /// The plain bytes of a script by resource path; null when there is none.
    virtual BytesPtr ReadScript(std::string_view path) = 0;

    /// A failed call with its traceback, a missing script, or the text of `printerror`.
    virtual void ReportError(std::string_view message) = 0;
    /// The text of `warn`.
    virtual void ReportWarning(std::string_view message) = 0;
    /// A script's mistake that the binding reads as it always has, but names: a member of a namespace that does not
    /// exist, or an argument left out that it takes as false. The message begins with the script's file and line.
    virtual void ReportMistake(std::string_view message) = 0;
    /// A required module does not compile; the script that asked for it also gets an error.
    virtual void ReportBadModule(std::string_view name, std::string_view message) = 0;
    /// The text of `print`.
    virtual void Print(std::string_view message) = 0;
};

}  // namespace zorva
