#pragma once

#include <deque>
#include <mutex>

#include "engine/anim/CallbackEvent.h"
#include "engine/anim/clips/AnimationClip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "runtime/ThreadMonoBehavior.h"
#include "world/animation/BakeMeshCache.h"

namespace zorva {

/// A bound node's local pose.
struct BoneData {
    engine::Vector3 curPos;
    engine::Quaternion curDir;
};

/// Plays a skinned model's clips as a flip-book of baked meshes, which all instances of the model share. On waking it
/// puts a plain renderer in the skinned one's place. The update thread picks the frame, and the main thread shows it.
class DynamicBakeMesh final : public ThreadMonoBehavior {
public:
    static void Describe(TypeBuilder<DynamicBakeMesh>& type);

    /// Instances that are alive show nothing until a new one has baked their model again.
    static void ClearBakeMeshCache();

    void ChangeMotion(const std::string& motionName, bool isResetTime);
    void CustomUpdate() override;

    /// Null for a model that could not be set up.
    engine::MeshRenderer* GetMeshRenderer() const { return _meshRenderer.get(); }
    /// The renderer's own material, and the shader that this had at first.
    engine::Material* GetMyMaterial() const { return _myMaterial.get(); }
    engine::Shader* GetMyShader() const { return _myShader.get(); }

    /// Any thread may call these.
    void SetMotionSpeed(const std::string& motionName, float speed);
    std::string GetCurMotionName() const { return Read(_curMotionName); }
    float GetMovieSpeedPercent() const { return Read(movieSpeedPercent); }
    void SetMovieSpeedPercent(float value) { Write(movieSpeedPercent, value); }
    bool IsIgnoreTimeScale() const { return Read(isIgnoreTimeScale); }
    void SetIgnoreTimeScale(bool value) { Write(isIgnoreTimeScale, value); }
    float GetBakeOneFrameTime() const { return Read(bakeOneFrameTime); }
    void SetBakeOneFrameTime(float value) { Write(bakeOneFrameTime, value); }

    /// Handlers take (DynamicBakeMesh* srcTarget, std::string eventMsg), on the main thread, one event a frame.
    engine::CallbackEvent onAnimEvent;
    /// Destroyed once the model is baked: the skeleton, say.
    std::vector<Handle<engine::GameObject>> destoryList;
    /// Instances with one name share their frames.
    std::string curAnimationName;

private:
    template <class T>
    T Read(const T& member) const {
        const std::lock_guard guard(lock);
        return member;
    }
    template <class T>
    void Write(T& member, T value) {
        const std::lock_guard guard(lock);
        member = value;
    }

    void Awake() override;
    void BakeMeshs(engine::Animation& animation, engine::SkinnedMeshRenderer& skinned);
    void BindBones();
    void CreateRenderer(const engine::SkinnedMeshRenderer& skinned);
    void ApplyFirstFrame();
    void ShowFrame();
    std::optional<std::string> TakeEvent();

    void ThreadUpdate(float deltaTime, float unscaledDeltaTime);
    // These run under both locks.
    float WrapTime(float time) const;
    void UpdateFrame(const BakeMeshCache::Frames& frames, int frame, bool isOver);
    void UpdateBones();
    void UpdateEvent(int lastFrame);

    BakeMeshCache* cache = nullptr;
    Handle<engine::MeshFilter> _meshFilter;
    Handle<engine::MeshRenderer> _meshRenderer;
    Handle<engine::Material> _myMaterial;
    Handle<engine::Shader> _myShader;
    /// Clip key -> frame -> text.
    DictionaryKStringVDictionaryKIntVString _animationEvent;
    DictionaryKTransVTrans _bindBoneNode;
    OrderedMap<std::string, engine::WrapMode> _motionWrapMode;
    OrderedMap<Handle<engine::Transform>, BakeMeshCache::PosesByClip<engine::Vector3>> _bindBonePos;
    OrderedMap<Handle<engine::Transform>, BakeMeshCache::PosesByClip<engine::Quaternion>> _bindBoneDir;
    /// The main thread's copy of `_boneDataMap`, kept for its memory.
    OrderedMap<Handle<engine::Transform>, BoneData> shownBones;

    /// Of all that follows. It is taken before the cache's.
    mutable std::mutex lock;
    float bakeOneFrameTime = 0.033f;
    float movieSpeedPercent = 1;
    bool isIgnoreTimeScale = false;
    std::string _curMotionName = "stand";
    DictionaryKStringVFloat _motionNormalSpeed;
    std::string _curPlayClipName;
    int _curFrameIndex = 0;
    engine::WrapMode _curWrapMode = engine::WrapMode::Default;
    float _curClipMaxPlayTime = 0;
    float _frameTimeCount = 0;
    float _curMotionSpeed = 1;
    Handle<engine::Mesh> _curMesh;
    OrderedMap<Handle<engine::Transform>, BoneData> _boneDataMap;
    OrderedMap<int, bool> _eventDispathMark;
    std::deque<std::string> _eventDispathQueue;
};

}  // namespace zorva
