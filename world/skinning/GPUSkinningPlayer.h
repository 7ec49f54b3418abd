#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Notification.h"
#include "world/skinning/GPUSkinningAnimation.h"

namespace zorva {

class GPUSkinningPlayerResources;
struct GPUSkinningMaterial;

/// What a player out of view leaves undone: nothing; its pose and joints; those and, seen or not, root motion.
enum class GPUSKinningCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

/// Marks the child object that follows an exposed bone, for weapons and effects to hang on.
class GPUSkinningPlayerJoint final : public engine::Component {
public:
    static void Describe(TypeBuilder<GPUSkinningPlayerJoint>& type);

    int boneIndex = 0;
    std::string boneGUID;
};

/// Plays baked clips on one object by telling the shader which frame of the matrix texture to read. It also moves the
/// joints, applies root motion and raises the clips' events. Owned by its GPUSkinningPlayerMono. Other threads may ask
/// what is playing only under a lock that every caller of `Play` holds too.
class GPUSkinningPlayer {
public:
    GPUSkinningPlayer(engine::GameObject& go, std::shared_ptr<GPUSkinningPlayerResources> res);

    /// Goes on with a clip that is playing and not over, unless `force` is set or `timeDiff` is not negative.
    /// A name that no clip with frames has stops the player.
    void Play(std::string_view clipName, bool force, float timeDiff);
    void Update(float deltaTime);

    bool IsPlaying() const { return isPlaying; }
    /// "" before the first clip.
    std::string_view PlayingClipName() const { return playingClip ? playingClip->name : std::string_view(); }
    /// What the last start was given, or else the clip's length less the set's clock. It shifts nothing.
    float GetTimeDiff() const { return _timeDiff; }
    /// What is set here reaches the renderer with the next new frame.
    engine::ShaderProperties& GetPropertyBlock() { return _mpb; }

    void SetRootMotionEnabled(bool enabled);
    void SetLODEnabled(bool enabled);
    /// For the shared set. Null is the full mesh.
    void SetLODMesh(engine::Mesh* mesh);
    void SetVisible(bool value) { visible = value; }
    bool IsVisible() const { return visible; }

    /// Gives the event's id. A handler may play another clip, or destroy the object.
    engine::Notification<GPUSkinningPlayer&, int> onAnimEvent;
    /// Hands the property block to the renderer in every update, not just for a new frame.
    bool isAlwayUpdateMaterialProperty = false;
    GPUSKinningCullingMode cullingMode = GPUSKinningCullingMode::CullUpdateTransforms;

private:
    void ConstructJoints();
    bool IsOver() const;
    bool HasRootMotion() const { return playingClip && playingClip->rootMotionEnabled && rootMotionEnabled; }
    GPUSkinningMaterial& ApplyMaterialVariant();
    void UpdateFrame(float shownTime, float deltaTime, GPUSkinningMaterial& variant);
    void ShowPose(int frameIndex);
    void UpdateJoints(const GPUSkinningFrame& frame);
    void ApplyRootMotion(int frameIndex);
    void RaiseFirstEvent(int afterFrame, int upToFrame);

    Handle<engine::GameObject> go;
    Handle<engine::MeshRenderer> mr;
    Handle<engine::MeshFilter> mf;
    std::shared_ptr<GPUSkinningPlayerResources> res;
    engine::ShaderProperties _mpb;
    std::vector<Handle<GPUSkinningPlayerJoint>> joints;

    std::shared_ptr<const GPUSkinningClip> playingClip;
    float time = 0;
    float _timeDiff = 0;
    /// In the playing clip; -1 from each start until the first update.
    int lastPlayingFrameIndex = -1;
    int rootMotionFrameIndex = -1;
    bool isPlaying = false;
    bool rootMotionEnabled = false;
    bool lodEnabled = true;
    bool visible = false;
    /// The renderer and the joints have missed the present frame.
    bool isPoseStale = false;
};

}  // namespace zorva
