/*
 * Keeps the process-wide host pointer, which falls back to a default and is never null, and logs
 * which script line asked for something.
 */
#include "core/log/LogHost.h"

#include <atomic>

#include "core/log/LogManager.h"

namespace zorva {
namespace {

struct DefaultHost final : LogHost {};

constinit DefaultHost defaultHost;
// Set before any dynamic initialisation, so static constructors that log already find a host.
constinit std::atomic<LogHost*> currentHost = &defaultHost;

}  // namespace

LogHost& LogHost::Current() {
    return *currentHost;
}

void LogHost::Set(LogHost* host) {
    currentHost = host ? host : &defaultHost;
}

void LogAskedFor(std::string_view subject) {
    LogAskedFor(subject, LogHost::Current().CallingScript());
}

void LogAskedFor(std::string_view subject, std::string_view where) {
    if (!where.empty()) LogManager::instance().LogNormal(fmt::format("  {} was asked for at {}", subject, where));
}

}  // namespace zorva
