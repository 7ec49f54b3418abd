/*
 * Replaces a skinned model by a flip-book. On waking, it bakes the clips through the shared cache,
 * puts a plain mesh renderer in the skinned one's place and starts the current motion. From then
 * on the update thread advances the clock and picks the mesh, the node poses and the due events,
 * while the main thread copies these out in `CustomUpdate` and applies them to the scene. Where
 * both locks are held, the instance's is taken before the cache's.
 */
#include "world/animation/DynamicBakeMesh.h"

#include "base/TypeBuilder.h"
#include "engine/Engine.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/anim/clips/Animation.h"
#include "engine/device/Console.h"

namespace zorva {

using namespace engine;

namespace {

/// A finer step would bake meshes by the thousand.
constexpr float ShortestFrameTime = 0.001f;
/// How far before its end a clip that plays once comes to rest.
constexpr float EndMargin = 0.0001f;

// Null when the clip has no poses for the node or too few of them. The result points into the
// shared list, so it holds only while the cache is locked for reading.
template <class Pose>
const Pose* FindPose(const BakeMeshCache::PosesByClip<Pose>& poses, const std::string& clipName, size_t frame) {
    const std::vector<Pose>* list = poses->Find(clipName);
    return list && frame < list->size() ? &(*list)[frame] : nullptr;
}

}  // namespace

void DynamicBakeMesh::ClearBakeMeshCache() {
    Engine::Get<BakeMeshCache>().Clear();
}

void DynamicBakeMesh::Awake() {
    // Set before the step is registered, because `ThreadUpdate` uses it without a check.
    cache = &Engine::Get<BakeMeshCache>();
    // The base waits for a running step before the component goes, and voids those that are queued.
    SetUpdateFun([this](float deltaTime, float unscaledDeltaTime) { ThreadUpdate(deltaTime, unscaledDeltaTime); });
    auto* skinned = GetComponentInChildren<SkinnedMeshRenderer>();
    auto* animation = GetComponent<Animation>();
    // Without both parts nothing is baked and `_meshFilter` stays null, which makes `CustomUpdate`
    // stop early.
    if (!skinned || !animation) return;

    // The order matters: binding looks up poses that baking records, and the new renderer copies
    // its place and material from the skinned one, so the old parts can go only after all three.
    BakeMeshs(*animation, *skinned);
    BindBones();
    CreateRenderer(*skinned);
    Destroy(animation);
    Destroy(skinned);
    for (const Handle<GameObject>& object : std::exchange(destoryList, {})) Destroy(object.get());
    // The name may be set already, but the clip key, length, wrap mode and speed are worked out
    // only here, and the length needs the baked frames.
    ChangeMotion(GetCurMotionName(), true);
    // Picks and shows frame 0 at once, so that the model need not wait for the update thread's
    // first step.
    ApplyFirstFrame();
    ShowFrame();
}

void DynamicBakeMesh::BakeMeshs(Animation& animation, SkinnedMeshRenderer& skinned) {
    const BakeMeshCache::Model model{curAnimationName, GetBakeOneFrameTime(), animation, skinned, _bindBoneNode};
    // Written as a negation so that NaN is refused too, along with zero and negative steps.
    if (!(model.frameTime >= ShortestFrameTime)) throw ArgumentError("bakeOneFrameTime is too short");
    for (const auto& state : animation.GetStates()) {
        // Done even for clips that another instance has baked, since the cache keeps no wrap
        // modes.
        _motionWrapMode.TryAdd(state->GetName(), state->wrapMode);
        cache->BakeOneClipMesh(model, state->GetName());
    }
}

void DynamicBakeMesh::BindBones() {
    for (const auto& [node, bone] : _bindBoneNode) {
        auto positions = node ? cache->FindPositions(curAnimationName, node->GetName()) : nullptr;
        // A node that was never recorded is left out and keeps its own pose.
        if (!positions) continue;
        _bindBonePos.Set(node, std::move(positions));
        // Baking records both poses in the same pass, so a node with positions has rotations too.
        // `UpdateBones` relies on that pairing.
        _bindBoneDir.Set(node, cache->FindRotations(curAnimationName, node->GetName()));
    }
    // The bones have served their purpose, and `destoryList` may be about to destroy them.
    _bindBoneNode = {};
}

void DynamicBakeMesh::CreateRenderer(const SkinnedMeshRenderer& skinned) {
    const Transform& place = *skinned.GetTransform();
    GameObject* object = GameObject::Create(skinned.GetName(), place.GetParent());
    object->GetTransform()->SetLocalPosition(place.GetLocalPosition());
    object->GetTransform()->SetLocalRotation(place.GetLocalRotation());
    object->GetTransform()->SetLocalScale(place.GetLocalScale());
    object->SetLayer(GetGameObject()->GetLayer());
    _meshFilter = object->AddComponent<MeshFilter>();
    _meshRenderer = object->AddComponent<MeshRenderer>();
    _meshRenderer->SetSharedMaterial(skinned.GetSharedMaterial());
    // Asked for after the shared material is set, since the renderer's own material derives from
    // it.
    _myMaterial = _meshRenderer->GetMaterial();
    _myShader = _myMaterial ? _myMaterial->GetShader() : nullptr;
}

// Takes both locks, as `UpdateFrame` requires. Events at frame 0 are queued here.
void DynamicBakeMesh::ApplyFirstFrame() {
    const std::lock_guard guard(lock);
    const auto reading = cache->ReadLock();
    const BakeMeshCache::Frames* frames = cache->FindFrames(_curPlayClipName);
    if (frames && !frames->empty()) UpdateFrame(*frames, 0, false);
}

// Without a reset the clock carries over: a switch at 0.5 s enters the new clip at 0.5 s. Calling
// it again with the same name and no reset also keeps the event marks, so events already sent are
// not repeated.
void DynamicBakeMesh::ChangeMotion(const std::string& motionName, bool isResetTime) {
    const std::lock_guard guard(lock);
    if (isResetTime || motionName != _curMotionName) {
        _eventDispathMark.Clear();
        _eventDispathQueue.clear();
    }
    _curMotionName = motionName;
    if (isResetTime) _frameTimeCount = 0;
    _curPlayClipName = BakeMeshCache::ClipKey(curAnimationName, motionName);
    _curMotionSpeed = _motionNormalSpeed.TryGetValue(motionName).value_or(1);
    // The cache's own lock is not needed on the main thread. For a clip that was not baked, the
    // old length and wrap mode stay, and `ThreadUpdate` holds still because it finds no frames.
    if (const auto* frames = cache ? cache->FindFrames(_curPlayClipName) : nullptr) {
        const WrapMode* wrapMode = _motionWrapMode.Find(motionName);
        _curWrapMode = wrapMode ? *wrapMode : WrapMode::Default;
        // Counted in whole frames, not taken from the clip: 30 frames of 0.033 s play for 0.99 s.
        _curClipMaxPlayTime = bakeOneFrameTime * static_cast<float>(frames->size());
    }
}

// The speed is remembered for later switches and takes effect at once if the motion is playing.
void DynamicBakeMesh::SetMotionSpeed(const std::string& motionName, float speed) {
    const std::lock_guard guard(lock);
    _motionNormalSpeed.Set(motionName, speed);
    if (motionName == _curMotionName) _curMotionSpeed = speed;
}

void DynamicBakeMesh::ThreadUpdate(float deltaTime, float unscaledDeltaTime) {
    const std::lock_guard guard(lock);
    const auto reading = cache->ReadLock();
    const BakeMeshCache::Frames* frames = cache->FindFrames(_curPlayClipName);
    const float time =
        _frameTimeCount + movieSpeedPercent * _curMotionSpeed * (isIgnoreTimeScale ? unscaledDeltaTime : deltaTime);
    // Leaves before the clock is written, so an infinite or NaN speed cannot spoil it for good.
    if (!frames || frames->empty() || !(_curClipMaxPlayTime > 0) || !std::isfinite(time)) return;

    const bool isOver = time >= _curClipMaxPlayTime;
    _frameTimeCount = isOver ? WrapTime(time) : time;
    const int lastFrame = static_cast<int>(frames->size()) - 1;
    // At 0.05 s, 0.05 / 0.033 = 1.5 gives frame 1. The clamp covers rounding at the end and a time
    // below zero, which a negative speed can bring about.
    UpdateFrame(*frames, math::Clamp(math::TruncateToInt(_frameTimeCount / bakeOneFrameTime), 0, lastFrame), isOver);
}

float DynamicBakeMesh::WrapTime(float time) const {
    switch (_curWrapMode) {
        // Keeps the overshoot, so loops do not drift: 1.0 s in a clip of 0.99 s goes on at 0.01 s.
        case WrapMode::Loop: return std::fmod(time, _curClipMaxPlayTime);
        case WrapMode::PingPong:
        case WrapMode::ClampForever:
            Console::LogWarning(
                fmt::format("DynamicBakeMesh 还没有处理动画的{}模式，默认当作了WrapMode.Once处理，请添加功能处理！",
                            _curWrapMode == WrapMode::PingPong ? "PingPong" : "ClampForever"));
            [[fallthrough]];
        case WrapMode::Default:
        // Rests just short of the end, so that the division still falls on the last frame: 0.9899
        // / 0.033 = 29.99 gives 29. With a positive speed, later steps pass the end again and
        // count as over each time.
        case WrapMode::Once: return _curClipMaxPlayTime - EndMargin;
    }
    return time;
}

void DynamicBakeMesh::UpdateFrame(const BakeMeshCache::Frames& frames, int frame, bool isOver) {
    // Every frame of every clip has a mesh of its own, so this also notices a new clip at the same index.
    const bool isNewFrame = frames[frame] != _curMesh;
    if (isNewFrame) {
        _curFrameIndex = frame;
        _curMesh = frames[frame];
        UpdateBones();
    }
    // At the end it passes the frame count, one more than the last index, so events placed at the
    // very end, or skipped by a long step, still go out before the loop starts again.
    if (isNewFrame || isOver) UpdateEvent(isOver ? static_cast<int>(frames.size()) : frame);
    // Cleared only after the round's last events are queued. An event at frame 0 goes out again
    // with the next change of frame.
    if (isOver && _curWrapMode == WrapMode::Loop) _eventDispathMark.Clear();
}

void DynamicBakeMesh::UpdateBones() {
    for (const auto& [node, positions] : _bindBonePos) {
        // A node without a pose for this frame keeps the one it had.
        if (const Vector3* position = FindPose(positions, _curMotionName, _curFrameIndex))
            _boneDataMap[node].curPos = *position;
        if (const Quaternion* rotation = FindPose(_bindBoneDir.At(node), _curMotionName, _curFrameIndex))
            _boneDataMap[node].curDir = *rotation;
    }
}

void DynamicBakeMesh::UpdateEvent(int lastFrame) {
    if (!_animationEvent.ContainsKey(_curPlayClipName)) return;
    for (const auto& [frame, text] : _animationEvent[_curPlayClipName]) {
        // Compares with "up to", because a step may skip frames: going from 3 to 7 also sends the
        // events of 4, 5 and 6. The mark keeps each from being sent twice in a round.
        if (frame <= lastFrame && _eventDispathMark.TryAdd(frame, true)) _eventDispathQueue.push_back(text);
    }
    // Nobody may ever listen, and a loop goes on for ever.
    constexpr size_t MostWaitingEvents = 256;
    while (_eventDispathQueue.size() > MostWaitingEvents) _eventDispathQueue.pop_front();
}

void DynamicBakeMesh::CustomUpdate() {
    ThreadMonoBehavior::CustomUpdate();
    if (!_meshFilter) return;
    ShowFrame();
    // The lock is free again by now, so a handler may call `ChangeMotion` or the setters, which
    // take this same non-recursive mutex.
    if (const std::optional<std::string> text = TakeEvent()) onAnimEvent.Invoke(this, *text);
}

// Copies under the lock and touches the scene after releasing it, so the update thread waits only
// for the copy.
void DynamicBakeMesh::ShowFrame() {
    std::unique_lock guard(lock);
    const Handle<Mesh> mesh = _curMesh;
    shownBones = _boneDataMap;
    guard.unlock();

    _meshFilter->SetSharedMesh(mesh.get());
    for (const auto& [node, pose] : shownBones) {
        if (!node) continue;
        node->SetLocalPosition(pose.curPos);
        node->SetLocalRotation(pose.curDir);
    }
}

std::optional<std::string> DynamicBakeMesh::TakeEvent() {
    const std::lock_guard guard(lock);
    // With no listener the events stay queued, and one that is added later still gets those
    // waiting.
    if (_eventDispathQueue.empty() || !onAnimEvent.HasCallbacks()) return std::nullopt;
    std::string text = std::move(_eventDispathQueue.front());
    _eventDispathQueue.pop_front();
    return text;
}

// Scripts can only read `curMotionName`; they switch through `ChangeMotion`, which also brings the
// key, speed and length up to date.
void DynamicBakeMesh::Describe(TypeBuilder<DynamicBakeMesh>& type) {
    using Self = DynamicBakeMesh;
    type.Base<ThreadMonoBehavior>()
        .Field("onAnimEvent", &Self::onAnimEvent)
        .Field("destoryList", &Self::destoryList)
        .Field("curAnimationName", &Self::curAnimationName)
        .Property("bakeOneFrameTime", &Self::GetBakeOneFrameTime, &Self::SetBakeOneFrameTime)
        .Stored()
        .Property("movieSpeedPercent", &Self::GetMovieSpeedPercent, &Self::SetMovieSpeedPercent)
        .Property("isIgnoreTimeScale", &Self::IsIgnoreTimeScale, &Self::SetIgnoreTimeScale)
        .Property("meshRenderer", &Self::GetMeshRenderer)
        .Property("myMaterial", &Self::GetMyMaterial)
        .Property("myShader", &Self::GetMyShader)
        .Property("curMotionName", &Self::GetCurMotionName)
        .Method("ChangeMotion", &Self::ChangeMotion)
        .Method("SetMotionSpeed", &Self::SetMotionSpeed)
        .StaticMethod("ClearBakeMeshCache", &ClearBakeMeshCache);
    type.Field("_curMotionName", &Self::_curMotionName).Hidden();
    type.Field("_motionNormalSpeed", &Self::_motionNormalSpeed).Hidden();
    type.Field("_animationEvent", &Self::_animationEvent).Hidden();
    type.Field("_bindBoneNode", &Self::_bindBoneNode).Hidden();
}

}  // namespace zorva
