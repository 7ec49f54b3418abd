#include "engine/render/Light.h"

#include "engine/Engine.h"
#include "engine/render/RenderPipeline.h"

namespace zorva::engine {

void Light::OnEnable() { Engine::Get<RenderPipeline>().lights.push_back(this); }

void Light::OnDisable() { std::erase(Engine::Get<RenderPipeline>().lights, this); }

}  // namespace zorva::engine
