/*
 * Enters a drawable in the render pipeline and takes it out; a set `pipeline` marks one that is
 * in.
 */
#include "engine/render/Drawable.h"

#include "engine/Engine.h"
#include "engine/render/RenderPipeline.h"

namespace zorva::engine {

void Drawable::StartDrawing() {
    if (!pipeline) Engine::Get<RenderPipeline>().Add(*this);
}

void Drawable::StopDrawing() {
    if (pipeline) pipeline->Remove(*this);
}

}  // namespace zorva::engine
