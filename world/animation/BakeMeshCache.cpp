/*
 * Steps a clip through one live model, bakes the skin into a mesh at each step, and files the
 * meshes under "model@clip" next to the poses of the model's bound nodes. Baking and clearing hold
 * the lock exclusively. The lookups take no lock themselves, so a caller off the main thread must
 * hold `ReadLock` for as long as it uses what they return.
 */
#include "world/animation/BakeMeshCache.h"

#include <mutex>

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/anim/clips/Animation.h"
#include "engine/device/Console.h"

namespace zorva {

using namespace engine;

namespace {

// A missing model, a missing node and an empty entry all come out as a null shared pointer.
template <class Cache>
auto FindPoses(const Cache& cache, const std::string& model, const std::string& node) {
    const auto* nodes = cache.Find(model);
    const auto* poses = nodes ? nodes->Find(node) : nullptr;
    return poses ? *poses : nullptr;
}

// Players hold this same list through their shared pointer, so it may grow only under the
// exclusive lock.
template <class Pose>
void AppendPose(BakeMeshCache::PosesByClip<Pose>& poses, const std::string& clipName, Pose pose) {
    if (!poses) poses = std::make_shared<OrderedMap<std::string, std::vector<Pose>>>();
    (*poses)[clipName].push_back(pose);
}

}  // namespace

void BakeMeshCache::BakeOneClipMesh(const Model& model, const std::string& clipName) {
    const std::shared_ptr<ClipState> state = model.animation.GetState(clipName);
    if (!state) return Console::LogError(fmt::format("Unable to get clip '{0}'", clipName));
    // Truncation drops a partial last step: a clip of 1 s at 0.033 s gives 30.3, so 30 frames. A
    // clip shorter than one step gives none.
    const size_t frameCount = math::TruncateToInt(state->GetLength() / model.frameTime);
    const std::string key = ClipKey(model.name, clipName);
    // Only the main thread changes the cache and it is the one baking, so this look needs no lock.
    // It spares later instances of the same model the work.
    if (const Frames* baked = FindFrames(key); baked && baked->size() >= frameCount) return;

    const std::lock_guard guard(lock);
    Frames& frames = _bakeMeshCache[key];
    model.animation.Play(clipName);
    // Goes on behind the frames already there: with 10 baked at 0.033 s, the next is sampled at
    // 0.33 s.
    state->time = static_cast<float>(frames.size()) * model.frameTime;
    while (frames.size() < frameCount) {
        Mesh* mesh = NewAsset<Mesh>();
        mesh->SetName(fmt::format("BakedFrame{}", frames.size()));
        // Sampling moves the bones to the state's time. It must come before the bake and the
        // recording, which both read the bones as they stand.
        model.animation.Sample();
        model.renderer.BakeMesh(*mesh);
        RecordBoundNodes(model, clipName);
        frames.emplace_back(mesh);
        state->time += model.frameTime;
    }
    model.animation.Stop();
}

void BakeMeshCache::RecordBoundNodes(const Model& model, const std::string& clipName) {
    const Transform& root = *model.animation.GetTransform();
    const Vector3 scale = model.renderer.GetTransform()->GetLocalScale();
    for (const auto& [node, bone] : model.boundNodes) {
        if (!node || !bone || !node->IsChildOf(&root)) {
            Console::LogWarning("绑定的骨骼节点并不属于动画对象");
            continue;
        }
        // World position to the root's space, then stretched per axis by the renderer's own scale:
        // (1, 2, 0) at scale (2, 2, 2) gives (2, 4, 0).
        const Vector3 position = Vector3::Scale(root.InverseTransformPoint(bone->GetPosition()), scale);
        AppendPose(_bindBonePosCache[model.name][node->GetName()], clipName, position);
        // Every instance plays these, so they must not depend on which way the one that bakes them is facing.
        node->SetRotation(root.GetRotation() *
                          Quaternion::LookRotation(root.InverseTransformDirection(bone->GetForward())));
        // Read back right after the world rotation is set, so the value is relative to the node's
        // parent, which is how a player applies it.
        AppendPose(_bindBoneDirCache[model.name][node->GetName()], clipName, node->GetLocalRotation());
    }
}

void BakeMeshCache::Clear() {
    // Waits until no reader is still using a frame list found under `ReadLock`.
    const std::lock_guard guard(lock);
    for (const auto& [key, frames] : _bakeMeshCache) {
        for (const Handle<Mesh>& mesh : frames) DestroyImmediate(mesh.get());
    }
    _bakeMeshCache.Clear();
    _bindBonePosCache.Clear();
    _bindBoneDirCache.Clear();
}

BakeMeshCache::PosesByClip<Vector3> BakeMeshCache::FindPositions(const std::string& model,
                                                                 const std::string& node) const {
    return FindPoses(_bindBonePosCache, model, node);
}

BakeMeshCache::PosesByClip<Quaternion> BakeMeshCache::FindRotations(const std::string& model,
                                                                    const std::string& node) const {
    return FindPoses(_bindBoneDirCache, model, node);
}

}  // namespace zorva
