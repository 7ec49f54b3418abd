/*
 * Puts one orthographic camera into a fresh scene and offers helpers that place quads, materials
 * and a small texture in front of it. Tests that only need counts, flags or events use the first
 * fixture; the second adds an offscreen target and reads colours back at world positions.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layers.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/engine/support/OffscreenScreen.h"

namespace zorva::engine {

using testing::LooksLike;
using testing::OffscreenScreen;

/// A blue screen of 200 x 100, on which the camera shows 10 pixels per unit with the origin in the middle.
class RenderTest : public testing::EngineTest {
protected:
    static constexpr int Width = 200;
    static constexpr int Height = 100;

    RenderTest() { Screen::Reset(Width, Height); }
    ~RenderTest() override { Screen::Reset(); }

    static Camera* AddCamera() {
        Camera* added = GameObject::Create("Camera")->AddComponent<Camera>();
        added->orthographic = true;
        added->backgroundColor = Color::Blue;
        added->GetTransform()->SetPosition({0, 0, -10});
        return added;
    }

    static Material* NewMaterial(std::string_view shader, Color color = Color::White) {
        Material* material = NewAsset<Material>(Shader::Find(shader));
        material->SetMainColor(color);
        return material;
    }

    /// A square of side 2.
    static MeshRenderer* AddQuad(Material* material, Vector3 position = {}) {
        GameObject* object = GameObject::Create("Quad");
        object->GetTransform()->SetPosition(position);
        // Scaled this way, the quad reaches one unit to each side of its position: at x = 3 it
        // covers 2 to 4.
        object->GetTransform()->SetLocalScale({2, 2, 2});
        object->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad());
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }

    /// Red and green in the bottom row, white and yellow above.
    static Texture2D* NewFourColors() {
        Texture2D* texture = NewAsset<Texture2D>(2, 2);
        texture->SetPixels({Color::Red, Color::Green, Color::White, Color::Yellow});
        // Point filtering keeps the four texels unblended, so tests can compare exact colours.
        texture->filterMode = FilterMode::Point;
        return texture;
    }

    Camera* camera = AddCamera();
};

/// The same, really drawn.
class PixelTest : public RenderTest {
protected:
    // World units are counted from the centre: (-0.5, 0.5) reads pixel (95, 55).
    Color32 At(float x, float y) const { return screen.Pixel({Width / 2 + x * 10, Height / 2 + y * 10}); }

    // Constructed after the base has set the screen size, and destroyed before the base resets it.
    OffscreenScreen screen{Width, Height};
};

}  // namespace zorva::engine
