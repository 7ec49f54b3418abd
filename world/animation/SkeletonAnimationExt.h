#pragma once

#include "engine/anim/skeleton/SkeletonRenderer.h"
#include "world/animation/SkeletonSetUp.h"

namespace zorva {

/// A skeleton in the scene that stays unbuilt until it is asked to set itself up, which it does on a worker, and that
/// tells a script when an animation completes.
class SkeletonAnimationExt final : public engine::SkeletonAnimation {
public:
    static void Describe(TypeBuilder<SkeletonAnimationExt>& type);

    /// It shows nothing meanwhile. An unreadable file is logged whatever `quiet` says.
    std::shared_ptr<SkeletonSetUp> InitializeAsync(bool overwrite, bool quiet = false);
    /// Sets the skeleton up on the spot if need be.
    bool FindAnimation(std::string_view animationName);

    /// `completeFun` is called on the main thread with the table and the track entry. Before the set-up it is ignored.
    void AddCompleteFun(Value completeTable, Callback completeFun);
    void RemoveCompleteFun();

    /// The scripts' table for this component.
    Value LuaCom;

private:
    void Awake() override {}
    void OnDestroy() override;
    void PlayCompleteFun(std::shared_ptr<engine::TrackEntry> trackEntry);

    Callback m_completeFun;
    Value m_completeTable;
};

}  // namespace zorva
