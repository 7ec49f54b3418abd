/*
 * Keeps a light in the render pipeline's list while it is enabled; the list holds plain pointers,
 * so OnDisable must take it out again.
 */
#include "engine/render/Light.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/render/RenderPipeline.h"

namespace zorva::engine {

void Light::OnEnable() {
    Engine::Get<RenderPipeline>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Engine::Get<RenderPipeline>().lights, this);
}

void Light::Describe(TypeBuilder<Light>& type) {
    type.Base<Behaviour>().Field("color", &Light::color).Field("intensity", &Light::intensity);
}

}  // namespace zorva::engine
