#pragma once

#include "engine/anim/skeleton/SkeletonHost.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/mesh/MeshBuilder.h"

namespace zorva::engine {

/// Draws a 2D skeleton in its object's xy plane, by default with the material of the skeleton's atlas.
class SkeletonRenderer : public Renderer, public SkeletonHost {
public:
    static void Describe(TypeBuilder<SkeletonRenderer>& type);

    /// From the skeleton's pixels into the world.
    Matrix4x4 GetSkeletonToWorldMatrix() const;

protected:
    void Awake() override { Initialize(false); }
    void OnDestroy() override { Adopt({}); }

private:
    std::string GetInitialSkin() const override;
    void FillDrawCall(DrawCall& call, const Camera* camera) override;
    Material* GetDefaultMaterial() const override { return GetAtlasMaterial(); }

    MeshBuilder builder;
    Mesh mesh;
};

/// What a skeleton that no camera sees still does.
enum class SkeletonUpdateMode { Nothing, OnlyAnimationStatus, FullUpdate };

/// A skeleton in the scene that plays its animation state.
class SkeletonAnimation : public SkeletonRenderer {
public:
    static void Describe(TypeBuilder<SkeletonAnimation>& type);

    SkeletonUpdateMode updateWhenInvisible = SkeletonUpdateMode::FullUpdate;

private:
    void Update() override;
};

/// Keeps its object on a bone of a skeleton in the scene.
class BoneFollower final : public Behaviour {
public:
    static void Describe(TypeBuilder<BoneFollower>& type);

    Handle<SkeletonRenderer> skeletonRenderer;
    std::string boneName;
    bool followBoneRotation = true;

private:
    void LateUpdate() override;
};

}  // namespace zorva::engine
