#pragma once

#include "app/api/ScriptApiTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "runtime/ThreadMonoBehavior.h"
#include "tests/resources/support/ResourceTest.h"
#include "tests/ui/widgets/support/WidgetTest.h"
#include "world/map/WorldMapBaseQuad.h"

namespace zorva::testing {

/// Scripts, a pointer, resources on demand, and an orthographic main camera that looks at the origin from z = -10.
/// Each frame steps the map's components as the client's root does.
class MapTest : public WidgetTest, public ResourceTest {
protected:
    MapTest() {
        RegisterScriptApiTypes();
        camera = Spawn<engine::Camera>("Camera");
        camera->SetTag("MainCamera");
        camera->orthographic = true;
        camera->GetTransform()->SetPosition({0, 0, -10});
        engine::Engine::Current().At(engine::FramePhase::Animation).Add([] {
            ThreadMonoBehavior::StaticUpdate();
            WorldMapUpdateManager::Update();
        });
    }
    void SetUp() override { WidgetTest::SetUp(); }
    void TearDown() override { WidgetTest::TearDown(); }

    /// A new object with an empty mesh filter, a renderer of that built-in shader, and the component.
    template <class T>
    static T* SpawnDrawn(std::string_view shader = "Sprites/Default") {
        engine::GameObject* object = Spawn<engine::MeshFilter>()->GetGameObject();
        object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::BuiltIn(shader));
        return object->GetOrAddComponent<T>();
    }
    static engine::Mesh& MeshOf(engine::SceneObject* object) {
        return *object->GetComponent<engine::MeshFilter>()->GetMesh();
    }
    engine::Vector2 OnScreen(engine::Vector2 point) const {
        return camera->WorldToScreenPoint(engine::Vector3(point)).XY();
    }

    engine::Camera* camera;
};

}  // namespace zorva::testing
