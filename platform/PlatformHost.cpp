#include "platform/PlatformHost.h"

namespace zorva {
namespace {

struct EmptyHost final : PlatformHost {};

EmptyHost emptyHost;
PlatformHost* currentHost = &emptyHost;

}  // namespace

PlatformHost& PlatformHost::Current() {
    return *currentHost;
}

void PlatformHost::Set(PlatformHost* host) {
    currentHost = host ? host : &emptyHost;
}

}  // namespace zorva
