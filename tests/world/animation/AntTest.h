/*
 * Gives the animation tests a scene with a main camera, the sample's content folder and ways to
 * load and place the ant. Fixtures build on it and name the prefab kind and the component they
 * want.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/ContentFolder.h"
#include "engine/render/Camera.h"
#include "runtime/ThreadMonoBehavior.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/engine/support/Near.h"
#include "world/WorldTypes.h"
#include "world/skinning/GPUSkinningPlayerMono.h"

namespace zorva::testing {

/// The sample's ant soldier, at the origin of a main camera's view.
class AntTest : public EngineTest {
protected:
    AntTest() {
        RegisterWorldTypes();
        camera->SetTag("MainCamera");
        camera->GetTransform()->SetPosition({0, 0.6f, -3});
    }

    // Drops the content folder while the engine still stands; left to the destructor, it would
    // outlive the base's teardown.
    void TearDown() override {
        content.reset();
        EngineTest::TearDown();
    }

    template <class T>
    T* Load(const std::string& file) {
        // The file has to yield at least one asset, the first being a T.
        return CheckedCast<T>(content->Load("Assets/ResourcesData/Models/Ant/" + file).front());
    }

    /// `kind` is "Gpu", "Baked" or "Animator".
    template <class T>
    T* SpawnAnt(const std::string& kind, engine::Vector3 position = {}, float heading = 0) {
        auto* model = Load<engine::GameObject>("Ant" + kind + ".prefab");
        return engine::Instantiate(model, position, engine::Quaternion::Euler(0, heading, 0))->GetComponent<T>();
    }

    std::optional<engine::ContentFolder> content{std::in_place, SourcePath("sample/content"), package.Path()};
    engine::Camera* camera = Spawn<engine::Camera>("Camera");
};

}  // namespace zorva::testing
