/*
 * Builds a skeleton and its animation state from a component's settings and plays them.
 * PrepareBuild copies the settings into a recipe that can run apart from the component, and Adopt
 * swaps in what it gives. Advance then moves the animations on, and ApplyPose carries their state
 * over to the skeleton. The starting animation's name is kept outside the built parts, so it can
 * be set before them and outlasts a rebuild.
 */
#include "engine/anim/skeleton/SkeletonHost.h"

namespace zorva::engine {
namespace {

/// A copy of a host's settings, which needs nothing of the engine.
struct SkeletonRecipe {
    BuiltSkeleton operator()() const {
        const std::shared_ptr<const SkeletonData> data = load();
        if (!data) return {};
        BuiltSkeleton built{std::make_shared<Skeleton>(data), std::make_shared<AnimationState>(data, defaultMix)};
        built.skeleton->scaleX = flipX ? -1 : 1;
        built.skeleton->scaleY = flipY ? -1 : 1;
        if (!skin.empty()) built.skeleton->SetSkin(skin);
        // An unknown slot is recorded as -1, so the indices still line up with the names.
        for (const std::string& name : separatorSlotNames) built.separatorSlots.push_back(data->FindSlot(name));
        // SetAnimation would throw for an unknown name, so such a name is passed over here and
        // nothing plays. An unknown skin does throw.
        if (data->animations.Contains(animation)) built.state->SetAnimation(0, animation, loop);
        built.state->Apply(*built.skeleton);
        return built;
    }

    SkeletonDataAsset::Loader load;
    float defaultMix;
    bool flipX;
    bool flipY;
    std::string skin;
    std::vector<std::string> separatorSlotNames;
    std::string animation;
    bool loop;
};

}  // namespace

void SkeletonHost::Initialize(bool overwrite) {
    if (overwrite || !IsValid()) Adopt(PrepareBuild()());
}

std::function<BuiltSkeleton()> SkeletonHost::PrepareBuild() const {
    if (!skeletonDataAsset) return [] { return BuiltSkeleton(); };
    return SkeletonRecipe{.load = skeletonDataAsset->GetLoader(),
                          .defaultMix = skeletonDataAsset->defaultMix,
                          .flipX = initialFlipX,
                          .flipY = initialFlipY,
                          .skin = GetInitialSkin(),
                          .separatorSlotNames = separatorSlotNames,
                          .animation = startingAnimation,
                          .loop = loop};
}

void SkeletonHost::Adopt(BuiltSkeleton result) {
    built = std::move(result);
    OnSkeletonChanged();
    if (IsValid()) onRebuild.Invoke();
}

std::string SkeletonHost::GetAnimationName() const {
    if (!IsValid()) return startingAnimation;
    const auto entry = built.state->GetCurrent(0);
    return entry ? entry->GetAnimationName() : "";
}

void SkeletonHost::SetAnimationName(const std::string& name) {
    if (IsValid() && name.empty()) {
        built.state->ClearTrack(0);
    } else if (IsValid() && name != GetAnimationName()) {
        // The name that already plays doesn't start afresh. If the new one is unknown, this throws
        // before startingAnimation changes.
        built.state->SetAnimation(0, name, loop);
    }
    startingAnimation = name;
}

void SkeletonHost::Advance(float seconds) {
    // The local copy keeps the state alive during Update, even if a handler rebuilds or drops the
    // skeleton.
    if (const auto state = built.state) state->Update(seconds * timeScale);
}

void SkeletonHost::ApplyPose() const {
    if (IsValid()) built.state->Apply(*built.skeleton);
}

}  // namespace zorva::engine
