#pragma once

#include <string>

#include "base/DateTime.h"

namespace zorva {

struct Table;

/// What the logs need from higher layers. The start-up code installs its own; this one knows no version and drops
/// analytics events.
class LogHost {
public:
    static LogHost& Current();
    /// `host` must last until it is replaced. Null restores the default.
    static void Set(LogHost* host);

    /// The version text of the resources in use. Asked on the main thread.
    virtual std::string CurrentVersion() const { return ""; }
    /// Throws when the analytics service refuses the event.
    virtual void SendAnalyticsEvent(std::string_view /*name*/, const Table& /*values*/) {}
    /// The local time. Asked on any thread.
    virtual DateTime Now() const { return DateTime::Now(); }
    /// The script's file and line of the call into native code under way, as "path:line"; empty when there is none.
    /// `outward` names a line further out instead: 1 the one that called the function that calls native code.
    virtual std::string CallingScript(int /*outward*/ = 0) const { return ""; }

protected:
    ~LogHost() = default;
};

/// Follows a warning about `subject` with the script's file and line that asked for it, as
/// "  <subject> was asked for at <where>": the call under way's, or `where`, which a deferred answer kept. Nothing when
/// no script asked.
void LogAskedFor(std::string_view subject);
void LogAskedFor(std::string_view subject, std::string_view where);

}  // namespace zorva
