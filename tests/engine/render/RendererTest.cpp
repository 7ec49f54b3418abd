/*
 * Checks what the renderers put on the screen, in which order, and at what cost in draw calls and
 * allocations. The tests share one pattern: build a few objects, run a frame with Step, then read
 * pixels or counters, often changing one thing and stepping again to see just that effect. Changes
 * to materials, textures and transforms show up only in the next frame, so a Step has to stand
 * between a change and its check. The blue background tells an undrawn place from a drawn one.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/AllocationCounter.h"

namespace zorva::engine {
namespace {

using ::testing::ElementsAre;

TEST_F(PixelTest, ATextureIsDrawnUprightAndFollowsItsChanges) {
    Texture2D* texture = NewFourColors();
    Material* material = NewMaterial("Unlit/Texture");
    material->SetMainTexture(texture);
    AddQuad(material);
    Step();
    EXPECT_THAT(At(-0.5f, -0.5f), LooksLike(Color::Red));
    EXPECT_THAT(At(0.5f, -0.5f), LooksLike(Color::Green));
    EXPECT_THAT(At(0.5f, 0.5f), LooksLike(Color::Yellow));
    EXPECT_THAT(At(1.5f, 0), LooksLike(Color::Blue));

    texture->SetPixel(0, 1, Color::Cyan);
    // Only the upper row has changed, so only row 1 is applied.
    texture->ApplyRows(1, 1);
    texture->wrapMode = TextureWrapMode::Repeat;
    // Moves the left column under the right half: at x = 0.5 the coordinate u goes from 0.75 to
    // 1.25, which Repeat wraps to 0.25.
    material->SetTextureOffset("_MainTex", {0.5f, 0});
    Step();
    EXPECT_THAT(At(0.5f, 0.5f), LooksLike(Color::Cyan));
    EXPECT_THAT(At(0.5f, -0.5f), LooksLike(Color::Red));
}

TEST_F(PixelTest, BackFacesAreCulledButMirroredObjectsAreNot) {
    for (const bool isBatched : {false, true}) {
        Material* shared = NewMaterial("Unlit/Texture", Color::Red);
        // Clones give each quad a material of its own, while the shared one lets the two be drawn
        // together. Culling has to come out the same on both paths.
        const auto material = [&] { return isBatched ? shared : shared->Clone(); };
        // The two rounds use different rows because the quads of the first are still there in the
        // second.
        const float y = isBatched ? 2 : -2;
        AddQuad(material(), {-3, y, 0})->GetTransform()->Rotate({0, 180, 0});
        // A negative scale on one axis reverses the winding of the triangles, so culling must
        // allow for it or the front would vanish.
        AddQuad(material(), {3, y, 0})->GetTransform()->SetLocalScale({-2, 2, 2});
        Step();
        EXPECT_THAT(At(-3, y), LooksLike(Color::Blue));
        EXPECT_THAT(At(3, y), LooksLike(Color::Red));
    }
}

TEST_F(PixelTest, TheOrderIsOpaqueThenLayerThenOrderThenDistance) {
    // The camera looks from z = -10 towards positive z, so z = 1 is nearer than z = 2. Each step
    // below lets a stronger criterion overrule the previous one.
    MeshRenderer* near = AddQuad(NewMaterial("Unlit/Transparent", Color::Red), {0, 0, 1});
    MeshRenderer* far = AddQuad(NewMaterial("Unlit/Transparent", Color::Green), {0, 0, 2});
    const auto shown = [&] {
        Step();
        return At(0, 0);
    };
    EXPECT_THAT(shown(), LooksLike(Color::Red));
    far->sortingOrder = 1;
    EXPECT_THAT(shown(), LooksLike(Color::Green));
    near->SetSortingLayerName("Layer_HUD");
    EXPECT_THAT(shown(), LooksLike(Color::Red));
    near->GetSharedMaterial()->SetMainColor({1, 0, 0, 0.5f});
    // Half of red over the green behind it: (0.5, 0.5, 0).
    EXPECT_THAT(shown(), LooksLike({0.5f, 0.5f, 0}));
    AddQuad(NewMaterial("Unlit/Texture", Color::White), {0, 0, 1.5f});
    // The opaque quad at z = 1.5 is drawn first and hides the green one at z = 2 by depth, even
    // though green comes later in the order. Red at z = 1 then covers white by half, giving (1,
    // 0.5, 0.5).
    EXPECT_THAT(shown(), LooksLike({1, 0.5f, 0.5f}));
}

TEST_F(PixelTest, ABlockOrAnOwnMaterialChangesOneRendererOnly) {
    Material* shared = NewMaterial("Unlit/Texture", Color::Red);
    AddQuad(shared, {-3, 0, 0});
    MeshRenderer* withBlock = AddQuad(shared);
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Green);
    withBlock->SetPropertyBlock(&block);
    // GetMaterial gives this renderer a copy of its own, so white does not reach the two others
    // that use the shared material.
    AddQuad(shared, {3, 0, 0})->GetMaterial()->SetMainColor(Color::White);
    Step();
    EXPECT_THAT(At(-3, 0), LooksLike(Color::Red));
    EXPECT_THAT(At(0, 0), LooksLike(Color::Green));
    EXPECT_THAT(At(3, 0), LooksLike(Color::White));

    // Without a block the colour of the shared material counts again.
    withBlock->SetPropertyBlock(nullptr);
    Step();
    EXPECT_THAT(At(0, 0), LooksLike(Color::Red));
}

TEST_F(RenderTest, OwnCopiesEndWithTheirObjectUnlessSomebodyHoldsThem) {
    MeshRenderer* renderer = AddQuad(NewMaterial("Unlit/Texture"));
    const Handle<Material> kept = renderer->GetMaterial();
    // The copy is made once; asking again returns the same one.
    EXPECT_EQ(renderer->GetMaterial(), kept.get());
    Mesh* mesh = renderer->GetComponent<MeshFilter>()->GetMesh();
    ASSERT_NE(mesh, Mesh::Quad());
    EXPECT_EQ(mesh->GetVertexCount(), 4);

    DestroyImmediate(renderer->GetGameObject());
    Step();  // The object is freed, and lets go.
    // The handle is made from the raw pointer, so the mesh must outlast the step that frees its
    // object. It goes in the following step, while the material, held since before the
    // destruction, stays.
    const Handle<Mesh> doomed = mesh;
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(doomed);
}

TEST_F(PixelTest, EachSubMeshTakesItsMaterialAndIndicesGoBeyond16Bits) {
    // Filler that pushes the four real corners to indices 70,000 to 70,003, past the 65,535 that
    // 16 bits can hold. Cut to 16 bits, 70,000 would become 4,464 and point into the filler.
    std::vector<Vector3> positions(70'000);
    positions.insert(positions.end(), {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    MeshRenderer* renderer = AddQuad(nullptr);
    Mesh* mesh = renderer->GetComponent<MeshFilter>()->GetMesh();
    // GetMesh has returned a copy, so clearing it leaves the shared quad mesh alone.
    mesh->Clear();
    mesh->SetPositions(positions);
    mesh->AddSubMesh(std::array{70'000, 70'001, 70'002});
    mesh->AddSubMesh(std::array{70'002, 70'003, 70'000});
    renderer->SetSharedMaterials(
        {NewMaterial("Unlit/Texture", Color::Red), NewMaterial("Unlit/Texture", Color::Green)});
    Step();
    // The first triangle fills the upper left half and the second the lower right. The object's
    // scale of 2 puts the corners at 2 units from the centre, so both points lie well inside.
    EXPECT_THAT(At(-1, 1), LooksLike(Color::Red));
    EXPECT_THAT(At(1, -1), LooksLike(Color::Green));
}

TEST_F(PixelTest, ASpriteSitsOnItsPivotFlippedTintedAndWithItsAlphaTexture) {
    Texture2D* alpha = NewAsset<Texture2D>(2, 2);
    alpha->SetPixels({Color::White, Color::White, Color::White, Color::Black});
    alpha->filterMode = FilterMode::Point;
    auto* renderer = GameObject::Create()->AddComponent<SpriteRenderer>();
    // With the pivot in the lower left corner and one texel per unit, the sprite covers 0 to 2 on
    // both axes. Its upper right texel is black in the alpha texture and therefore lets the
    // background through.
    renderer->sprite = NewAsset<Sprite>(NewFourColors(), SpriteLayout{{0, 0, 2, 2}, {0, 0}, 1}, alpha);
    Step();
    EXPECT_THAT(At(1.5f, 0.5f), LooksLike(Color::Green));
    EXPECT_THAT(At(1.5f, 1.5f), LooksLike(Color::Blue));

    // The flip mirrors about the pivot, so the sprite now covers -2 to 0, and green moves from x =
    // 1.5 to x = -1.5.
    renderer->flipX = true;
    renderer->color = Color::Gray;
    Step();
    EXPECT_THAT(At(-1.5f, 0.5f), LooksLike({0, 0.5f, 0}));
    EXPECT_THAT(At(1.5f, 0.5f), LooksLike(Color::Blue));

    MaterialPropertyBlock clip;  // Which also takes the sprite out of the batch.
    // The rectangle keeps x from -1 to 0 and y from 0 to 2, which cuts away the green column and
    // leaves the red one.
    clip.SetVector("_ClipRect", {-1, 0, 0, 2});
    renderer->SetPropertyBlock(&clip);
    Step();
    EXPECT_THAT(At(-1.5f, 0.5f), LooksLike(Color::Blue));
    EXPECT_THAT(At(-0.5f, 0.5f), LooksLike({0.5f, 0, 0}));
}

TEST_F(PixelTest, ParticlesFaceTheCameraHoweverTheirObjectIsTurned) {
    auto* renderer = GameObject::Create()->AddComponent<ParticleSystemRenderer>();
    renderer->GetTransform()->Rotate({0, 90, 0});
    // The turn of the object carries the local position (0, 0, 3) to x = 3 in the world. The
    // particle itself must not turn, or it would be seen edge-on; at size 2 it covers x from 2 to
    // 4.
    renderer->billboards = {{.position = {0, 0, 3}, .size = 2, .color = Color::Red}};
    Step();
    EXPECT_THAT(At(3.8f, 0.8f), LooksLike(Color::Red));
    EXPECT_THAT(At(4.2f, 0.8f), LooksLike(Color::Blue));
}

TEST_F(PixelTest, ALitCubeInPerspectiveIsBrightWhereItFacesTheLight) {
    camera->orthographic = false;
    MeshRenderer* cube = AddQuad(NewMaterial("Lit/Diffuse"));
    cube->GetComponent<MeshFilter>()->SetSharedMesh(Mesh::Cube());
    cube->GetTransform()->SetLocalScale({5, 5, 5});
    cube->GetTransform()->Rotate({0, 45, 0});
    auto* light = GameObject::Create()->AddComponent<Light>();
    light->color = Color::Red;
    light->intensity = 0.5f;
    light->GetTransform()->Rotate({0, 45, 0});
    Step();
    screen.Save("lit-cube");
    // Both faces share the base (0.45, 0.45, 0.5). The left one meets the light head-on and gains
    // red times the intensity, 0.5; the right one is parallel to the light and gains nothing.
    EXPECT_THAT(At(-1, 0), LooksLike({0.95f, 0.45f, 0.5f}));
    EXPECT_THAT(At(1, 0), LooksLike({0.45f, 0.45f, 0.5f}));
}

struct VisibilityLog : Component, VisibilityListener {
    void OnBecameVisible() override { changes.push_back(true); }
    void OnBecameInvisible() override { changes.push_back(false); }
    std::vector<bool> changes;
};

TEST_F(RenderTest, WhatNoCameraSeesIsNotDrawnAndIsToldSo) {
    MeshRenderer* renderer = AddQuad(NewMaterial("Unlit/Texture"));
    auto* log = renderer->GetGameObject()->AddComponent<VisibilityLog>();
    // The quad reaches one unit around its position and the view ends at x = 10 and y = -5. At
    // 10.9 its edge is at 9.9 and still seen, at 11.1 it is at 10.1 and not. The last two places
    // lie behind the camera and 999 units in front of it.
    const std::pair<Vector3, bool> places[] = {{{10.9f, 0, 0}, true},
                                               {{11.1f, 0, 0}, false},
                                               {{0, -6.1f, 0}, false},
                                               {{0, 0, -11}, false},
                                               {{0, 0, 989}, true}};
    for (const auto& [position, isSeen] : places) {
        renderer->GetTransform()->SetPosition(position);
        Step();
        EXPECT_EQ(renderer->IsVisible(), isSeen);
        EXPECT_EQ(Graphics::GetDrawCallCount(), isSeen ? 1 : 0);
    }
    camera->cullingMask = layers::Mask(layers::UI);
    Step();
    renderer->GetGameObject()->SetLayer(layers::UI);
    Step();
    renderer->SetEnabled(false);
    // The listener hears changes, not frames: three unseen places in the middle count once where
    // they follow each other. Disabling reports at once, without a Step.
    EXPECT_THAT(log->changes, ElementsAre(true, false, true, false, true, false));
}

TEST_F(PixelTest, AThousandMovingSpritesOfOneAtlasAreOneDraw) {
    Texture2D* atlas = NewFourColors();
    Sprite* sprites[] = {Sprite::Create(atlas, {0, 0, 1, 1}, {0, 0}, 1),
                         Sprite::Create(atlas, {1, 0, 1, 1}, {0, 0}, 1)};
    Transform* root = GameObject::Create()->GetTransform();
    for (int index = 0; index < 1000; ++index) {
        auto* renderer = GameObject::Create("Sprite", root)->AddComponent<SpriteRenderer>();
        renderer->sprite = sprites[index % 2];
        // Eight columns of alternating colour: an even index always falls in an even column and
        // takes the red texel. Depths repeat every seven, so the two sprites are mixed in depth
        // and must still share one draw.
        renderer->GetTransform()->SetLocalPosition({static_cast<float>(index % 8), 0, static_cast<float>(index % 7)});
    }
    Step();
    root->Translate({-8, 0, 0});
    Step();
    EXPECT_EQ(Graphics::GetDrawCallCount(), 1);
    // Shifted by -8, column 0 covers -8 to -7 and column 7 covers -1 to 0.
    EXPECT_THAT(At(-7.5f, 0.5f), LooksLike(Color::Red));
    EXPECT_THAT(At(-0.5f, 0.5f), LooksLike(Color::Green));
}

TEST_F(RenderTest, ASteadyFrameAllocatesNothing) {
    Material* materials[] = {NewMaterial("Unlit/Texture"), NewMaterial("Unlit/Transparent")};
    std::vector<Transform*> quads;
    for (int index = 0; index < 100; ++index) quads.push_back(AddQuad(materials[index % 2])->GetTransform());
    // Two frames run first so that buffers can grow to their size before allocations are counted.
    Step();
    Step();
    const zorva::testing::AllocationCounter allocations;
    for (Transform* quad : quads) quad->Translate({1, 0, 0});
    Step();
    EXPECT_EQ(allocations.Count(), 0u);
    // One draw for each of the two materials, although all hundred quads have moved.
    EXPECT_EQ(Graphics::GetDrawCallCount(), 2);
}

}  // namespace
}  // namespace zorva::engine
