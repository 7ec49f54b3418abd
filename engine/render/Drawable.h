#pragma once

#include <cstddef>

namespace zorva::engine {

class RenderPipeline;
class RenderQueue;

/// Something that is drawn every frame, between its `StartDrawing` and its `StopDrawing`: a renderer or a canvas.
class Drawable {
public:
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    /// Adds its draws for the queue's camera. It is asked once per camera, and once more, without a camera, for the
    /// overlay. It must not run scripts or change the scene.
    virtual void Submit(RenderQueue& queue) = 0;
    /// Runs once all cameras have been drawn.
    virtual void OnFrameDrawn() {}

protected:
    Drawable() = default;
    ~Drawable() { StopDrawing(); }

    /// Both may be repeated.
    void StartDrawing();
    void StopDrawing();

private:
    friend class RenderPipeline;

    RenderPipeline* pipeline = nullptr;
    size_t slot = 0;
};

}  // namespace zorva::engine
