#include "resources/ResourceHost.h"

#include "base/Errors.h"

namespace zorva {
namespace {

ResourceHost* current = nullptr;

}  // namespace

ResourceHost& ResourceHost::Current() {
    return Require(current);
}

void ResourceHost::Set(ResourceHost* host) {
    current = host;
}

}  // namespace zorva
