#pragma once

#include <cstdint>

namespace zorva::engine {

/// Names an object of the graphics device; 0 is none.
using GpuId = uint32_t;

enum class GpuKind : uint8_t { Geometry, Texture, Target, Program };

/// Owns one object of the current graphics device. It reads as empty once that device is gone, so that its holder
/// uploads again, and it may be dropped on any thread: the device deletes the object at the end of its frame.
class GpuResource {
public:
    GpuResource() = default;
    GpuResource(GpuKind kind, GpuId id);
    GpuResource(GpuResource&& other) noexcept;
    GpuResource& operator=(GpuResource&& other) noexcept;
    ~GpuResource() { Reset(); }

    explicit operator bool() const;
    GpuId Id() const { return id; }
    void Reset();

private:
    GpuKind kind = GpuKind::Texture;
    GpuId id = 0;
    uint32_t deviceSerial = 0;
};

}  // namespace zorva::engine
