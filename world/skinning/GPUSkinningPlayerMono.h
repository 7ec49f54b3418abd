#pragma once

#include <atomic>
#include <mutex>

#include "base/OrderedMap.h"
#include "engine/assets/TextAsset.h"
#include "world/skinning/GPUSkinningPlayer.h"

namespace zorva {

/// Gives its object a GPUSkinningPlayer, from the assets that the template names, and sets that player's pace.
class GPUSkinningPlayerMono final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<GPUSkinningPlayerMono>& type);

    ~GPUSkinningPlayerMono() override;

    /// Advances the players of all enabled components. The root calls it once a frame.
    static void StaticUpdate();

    /// Makes the player, unless there is one or an asset is missing. `Start` does so at the latest.
    void Init();
    /// Null before that, and after destruction.
    GPUSkinningPlayer* GetPlayer() const { return player.get(); }

    /// Any thread may call it.
    void SetMotionSpeed(std::string_view clipName, float speed);

    /// Any thread may use these two.
    std::atomic<bool> isIgnoreTimeScale = false;
    std::atomic<float> movieSpeedPercent = 1;

    /// Whether the soldier that this is a part of listens to its events.
    bool isDispathEvent = true;
    Handle<GPUSkinningAnimation> anim;
    Handle<engine::Mesh> mesh;
    Handle<engine::Material> mtrl;
    Handle<engine::TextAsset> textureRawData;
    /// Negative for none.
    int defaultPlayingClipIndex = 0;
    bool rootMotionEnabled = false;
    bool lodEnabled = true;
    GPUSKinningCullingMode cullingMode = GPUSKinningCullingMode::CullUpdateTransforms;

private:
    void Start() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdatePlayer();
    float GetMotionSpeed(std::string_view clipName) const;

    /// Shared only with an update under way, whose event may destroy this component.
    std::shared_ptr<GPUSkinningPlayer> player;
    mutable std::mutex speedLock;
    OrderedMap<std::string, float> _motionCustomSpeed;
};

}  // namespace zorva
