/*
 * Keeps track of the one current device and passes dropped GPU objects back to it.
 * `GpuResource::Reset` queues an id under a lock, and `CollectGarbage` later deletes what is
 * queued. A serial number ties each resource to the device it was made under.
 */
#include "engine/render/gfx/GraphicsDevice.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "base/Errors.h"

namespace zorva::engine {
namespace {

GraphicsDevice* current = nullptr;

/// Grows whenever a device comes or goes, which makes every older `GpuResource` empty.
std::atomic<uint32_t> currentSerial = 0;

struct Garbage {
    std::mutex mutex;
    std::vector<std::pair<GpuKind, GpuId>> objects;
};

Garbage& TheGarbage() {
    static auto& garbage = *new Garbage;  // Never destroyed: static textures are dropped at exit, in any order.
    return garbage;
}

// Queued ids belong to the device that is going, and a new one could reuse their numbers, so the
// queue is emptied.
void MakeCurrent(GraphicsDevice* device) {
    const std::scoped_lock lock(TheGarbage().mutex);
    current = device;
    ++currentSerial;
    TheGarbage().objects.clear();
}

}  // namespace

GraphicsDevice* GraphicsDevice::Current() {
    return current;
}

GraphicsDevice::GraphicsDevice() {
    if (current) throw StateError("There is a graphics device already");
    MakeCurrent(this);
}

GraphicsDevice::~GraphicsDevice() {
    MakeCurrent(nullptr);
}

void GraphicsDevice::CollectGarbage() {
    Garbage& garbage = TheGarbage();
    const std::scoped_lock lock(garbage.mutex);
    // The lock is held throughout, so `Delete` must not drop a `GpuResource`: that would lock the
    // same mutex again.
    for (const auto& [kind, id] : garbage.objects) Delete(kind, id);
    garbage.objects.clear();
}

GpuResource::GpuResource(GpuKind kind, GpuId id) : kind(kind), id(id), deviceSerial(currentSerial) {}

GpuResource::GpuResource(GpuResource&& other) noexcept
    : kind(other.kind), id(std::exchange(other.id, 0)), deviceSerial(other.deviceSerial) {}

// Swapping leaves the old object to `other`, whose destructor queues it.
GpuResource& GpuResource::operator=(GpuResource&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(id, other.id);
    std::swap(deviceSerial, other.deviceSerial);
    return *this;
}

GpuResource::operator bool() const {
    return id != 0 && deviceSerial == currentSerial;
}

void GpuResource::Reset() {
    if (id == 0) return;
    const std::scoped_lock lock(TheGarbage().mutex);
    // Tested under the lock, so the device can't change between the test and the queueing.
    if (*this) TheGarbage().objects.emplace_back(kind, id);
    id = 0;
}

}  // namespace zorva::engine
