/*
 * Keeps a plain pointer to a host it doesn't own, so the owner must call `Set(nullptr)` before the
 * host dies; looking up the calling script works without a host and then gives nothing.
 */
#include "resources/ResourceHost.h"

#include "core/log/LogManager.h"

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

void ResourceHost::LogCallingScript(const std::string& path) {
    const std::string where = CurrentCallingScript();
    if (!where.empty()) LogManager::instance().LogNormal(fmt::format("  {} was asked for at {}", path, where));
}

std::string ResourceHost::CurrentCallingScript() {
    return current ? current->CallingScript() : "";
}

}  // namespace zorva
