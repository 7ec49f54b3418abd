#pragma once

#include "engine/anim/skeleton/AnimationState.h"
#include "engine/anim/skeleton/Skeleton.h"
#include "engine/anim/skeleton/SkeletonDataAsset.h"

namespace zorva::engine {

/// What setting a skeleton up gives: all of it, or nothing.
struct BuiltSkeleton {
    std::shared_ptr<Skeleton> skeleton;
    std::shared_ptr<AnimationState> state;
    std::vector<int> separatorSlots;
};

/// What the scene's and the canvas's skeleton components have in common: the settings, and what is built from them.
class SkeletonHost {
public:
    bool IsValid() const { return built.skeleton != nullptr; }
    /// Both are null while it is not valid.
    std::shared_ptr<Skeleton> GetSkeleton() const { return built.skeleton; }
    std::shared_ptr<AnimationState> GetAnimationState() const { return built.state; }
    /// Only recorded: with one atlas there is nothing to draw between two slots.
    const std::vector<int>& GetSeparatorSlots() const { return built.separatorSlots; }

    /// Sets the skeleton up now, unless it is valid and not to be overwritten.
    void Initialize(bool overwrite);
    /// The two halves of that. The first gives the slow work, which any thread may do, for the settings as they are
    /// now; it throws for an unknown skin. The second takes the result in place of what there was.
    virtual std::function<BuiltSkeleton()> PrepareBuild() const;
    void Adopt(BuiltSkeleton result);

    /// The animation of track 0, or "", which also clears the track. Before the set-up it is the one to start with.
    std::string GetAnimationName() const;
    void SetAnimationName(const std::string& name);

    Handle<SkeletonDataAsset> skeletonDataAsset;
    std::string initialSkinName;
    bool initialFlipX = false;
    bool initialFlipY = false;
    std::vector<std::string> separatorSlotNames;
    bool loop = false;
    float timeScale = 1;
    /// Raised after each set-up that gave a skeleton.
    CallbackEvent onRebuild;

protected:
    ~SkeletonHost() = default;

    template <class Builder>
    static void DescribeSkeleton(Builder& type) {
        type.Field("skeletonDataAsset", &SkeletonHost::skeletonDataAsset)
            .Field("initialSkinName", &SkeletonHost::initialSkinName)
            .Field("initialFlipX", &SkeletonHost::initialFlipX)
            .Field("initialFlipY", &SkeletonHost::initialFlipY)
            .Field("separatorSlotNames", &SkeletonHost::separatorSlotNames)
            .Field("onRebuild", &SkeletonHost::onRebuild)
            .Property("valid", &SkeletonHost::IsValid)
            .Property("skeleton", &SkeletonHost::GetSkeleton)
            .Method("Initialize", &SkeletonHost::Initialize, {false});
    }

    template <class Builder>
    static void DescribePlayback(Builder& type) {
        type.Field("loop", &SkeletonHost::loop)
            .Field("timeScale", &SkeletonHost::timeScale)
            .Property("animationName", &SkeletonHost::GetAnimationName, &SkeletonHost::SetAnimationName)
            .Stored()
            .Property("state", &SkeletonHost::GetAnimationState);
    }

    /// The skin to start with; "" for none.
    virtual std::string GetInitialSkin() const { return initialSkinName; }
    /// The skeleton has come or gone.
    virtual void OnSkeletonChanged() {}
    Material* GetAtlasMaterial() const { return skeletonDataAsset ? skeletonDataAsset->atlasMaterial.get() : nullptr; }
    /// Plays that much time, times `timeScale`. Its events may do anything to the component.
    void Advance(float seconds);
    void ApplyPose() const;

private:
    std::string startingAnimation;
    BuiltSkeleton built;
};

}  // namespace zorva::engine
