#pragma once

#include <array>
#include <optional>

#include "engine/anim/CullingGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Time.h"
#include "world/skinning/GPUSkinningAnimation.h"
#include "world/skinning/GPUSkinningBetterList.h"

namespace zorva {

namespace engine {
class TextAsset;
}

class GPUSkinningPlayer;
class GPUSkinningPlayerMono;

/// Lets work that many ask for be done once a frame.
class GPUSkinningExecuteOncePerFrame {
public:
    bool CanBeExecute() const { return frameCount != engine::Time::GetFrameCount(); }
    void MarkAsExecuted() { frameCount = engine::Time::GetFrameCount(); }

private:
    int frameCount = -1;
};

/// One keyword's copy of the source material.
struct GPUSkinningMaterial {
    void Destroy();

    Handle<engine::Material> material;
    GPUSkinningExecuteOncePerFrame executeOncePerFrame;
};

/// Builds the matrix texture of a baked animation.
struct GPUSkinningUtil {
    /// The matrix texture; null without either argument. Throws unless the bytes fill it exactly.
    static engine::Texture2D* CreateTexture2D(const engine::TextAsset* textureRawData,
                                              const GPUSkinningAnimation* anim);
};

/// What all players of one animation and source material share: the matrix texture, the material variants and the
/// culling group. It works from its first player's coming to its last one's going.
class GPUSkinningPlayerResources {
public:
    enum class MaterialState {
        RootOn_BlendOff,
        RootOn_BlendOn_CrossFadeRootOn,
        RootOn_BlendOn_CrossFadeRootOff,
        RootOff_BlendOff,
        RootOff_BlendOn_CrossFadeRootOn,
        RootOff_BlendOn_CrossFadeRootOff,
        Count
    };

    /// Throws, and makes nothing, when the bytes are not those of the animation's texture.
    GPUSkinningPlayerResources(GPUSkinningAnimation& anim, engine::Mesh* mesh, engine::Material& material,
                               const engine::TextAsset& textureRawData);

    bool IsFor(const GPUSkinningAnimation& animation, const engine::Material& material) const;
    /// Null once the set, or the asset, is destroyed.
    const GPUSkinningAnimation* GetAnimation() const { return anim.get(); }
    engine::Mesh* GetMesh() const { return mesh.get(); }
    GPUSkinningMaterial& GetMaterial(MaterialState state) { return At(mtrls, static_cast<int>(state)); }
    float GetTime() const { return time; }

    void AddPlayer(GPUSkinningPlayerMono& mono);
    /// False when it was not among them.
    bool RemovePlayer(const GPUSkinningPlayerMono& mono);
    bool HasPlayers() const { return !players.empty(); }
    /// Destroys what the set made, but not what it was given.
    void Destroy();

    /// The set's and the variant's work of this frame, unless another player has had it done.
    void Update(float deltaTime, GPUSkinningMaterial& variant);
    void UpdatePlayingData(engine::ShaderProperties& block, const GPUSkinningClip& clip, int frameIndex,
                           const GPUSkinningFrame& frame, bool hasRootMotion) const;
    void LODSettingChanged(GPUSkinningPlayer& player);

private:
    void InitMaterial(engine::Material& material);
    void GiveTexture(engine::Material& material) const;
    void AddCullingBounds();
    void RemoveCullingBounds(int index);
    void UpdateCullingBounds();
    void OnCullingStateChanged(const engine::CullingGroupEvent& change);
    engine::Mesh* MeshOfBand(int band) const;

    Handle<GPUSkinningAnimation> anim;
    Handle<engine::Mesh> mesh;
    Handle<engine::Texture2D> texture;
    /// Player i has sphere i. Each takes itself out before it goes.
    std::vector<GPUSkinningPlayerMono*> players;
    std::optional<engine::CullingGroup> cullingGroup;
    GPUSkinningBetterList<engine::BoundingSphere> cullingBounds{100};
    std::array<GPUSkinningMaterial, static_cast<size_t>(MaterialState::Count)> mtrls;
    Handle<engine::Material> _originalMaterial;
    GPUSkinningExecuteOncePerFrame executeOncePerFrame;
    float time = 0;
};

/// Finds or makes the set of each component. An engine service.
class GPUSkinningPlayerMonoManager {
public:
    /// Null, and nothing done, without any of them but the mesh.
    std::shared_ptr<GPUSkinningPlayerResources> Register(GPUSkinningAnimation* anim, engine::Mesh* mesh,
                                                         engine::Material* material,
                                                         const engine::TextAsset* textureRawData,
                                                         GPUSkinningPlayerMono* mono);
    void Unregister(const GPUSkinningPlayerMono* mono);

private:
    std::vector<std::shared_ptr<GPUSkinningPlayerResources>> items;
};

}  // namespace zorva
