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

protected:
    ~LogHost() = default;
};

}  // namespace zorva
