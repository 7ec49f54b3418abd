#include "core/log/LogHost.h"

#include <atomic>

namespace zorva {
namespace {

struct DefaultHost final : LogHost {};

constinit DefaultHost defaultHost;
constinit std::atomic<LogHost*> currentHost = &defaultHost;

}  // namespace

LogHost& LogHost::Current() {
    return *currentHost;
}

void LogHost::Set(LogHost* host) {
    currentHost = host ? host : &defaultHost;
}

}  // namespace zorva
