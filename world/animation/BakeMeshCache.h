#pragma once

#include <memory>
#include <shared_mutex>

#include "engine/render/Mesh.h"
#include "runtime/EngineDictionaries.h"

namespace zorva {

namespace engine {
class Animation;
class ClipState;
class SkinnedMeshRenderer;
}  // namespace engine

/// The frames that DynamicBakeMesh plays, baked once for each model and clip. An engine service. The main thread
/// alone changes it; the update thread looks things up, and reads what it found, while it holds `ReadLock`.
class BakeMeshCache {
public:
    using Frames = std::vector<Handle<engine::Mesh>>;
    /// A bound node's pose in every frame, by clip. Players keep these when the cache is cleared.
    template <class Pose>
    using PosesByClip = std::shared_ptr<OrderedMap<std::string, std::vector<Pose>>>;

    /// What is baked.
    struct Model {
        const std::string& name;
        float frameTime;
        engine::Animation& animation;
        engine::SkinnedMeshRenderer& renderer;
        /// Node -> the bone that it follows.
        const DictionaryKTransVTrans& boundNodes;
    };

    static std::string ClipKey(const std::string& model, std::string_view clip) { return (model + "@").append(clip); }

    /// Adds the frames of the clip that the cache lacks. `frameTime` must be positive.
    void BakeOneClipMesh(const Model& model, const std::string& clipName);
    /// Destroys the meshes.
    void Clear();

    std::shared_lock<std::shared_mutex> ReadLock() const { return std::shared_lock(lock); }
    /// Each gives null for what was not baked.
    const Frames* FindFrames(const std::string& clipKey) const { return _bakeMeshCache.Find(clipKey); }
    PosesByClip<engine::Vector3> FindPositions(const std::string& model, const std::string& node) const;
    PosesByClip<engine::Quaternion> FindRotations(const std::string& model, const std::string& node) const;

private:
    /// By model, then by node.
    template <class Pose>
    using PoseCache = OrderedMap<std::string, OrderedMap<std::string, PosesByClip<Pose>>>;

    void RecordBoundNodes(const Model& model, const std::string& clipName);

    mutable std::shared_mutex lock;
    OrderedMap<std::string, Frames> _bakeMeshCache;
    PoseCache<engine::Vector3> _bindBonePosCache;
    PoseCache<engine::Quaternion> _bindBoneDirCache;
};

}  // namespace zorva
