#pragma once

#include <vector>

#include "base/Handle.h"
#include "engine/math/Vector3.h"

namespace zorva {

namespace engine {
class Material;
}

/// The frame rate as a number and as a scrolling graph, which the root shows while the scripts set `isShowFPS`.
class FrameRateMeter {
public:
    static constexpr int positionCount = 1600;

    /// Starts the first sample.
    void Reset();
    void CountFrame();
    float GetFps() const { return fps; }

    /// For the GUI pass.
    void DrawLabel() const;
    /// For the render pass. It draws nothing before the first counted frame.
    void DrawGraph();

private:
    static engine::Material& LineMaterial();

    int _frameUpdate = 0;
    float _lastUpdateShowTime = 0;
    float fps = 0;
    /// The rate at each of the last frames, oldest first.
    std::vector<float> V3List;
    /// The ends of the graph's segments, kept for their memory.
    std::vector<engine::Vector3> segments;
    static inline Handle<engine::Material> lineMaterial;
};

}  // namespace zorva
