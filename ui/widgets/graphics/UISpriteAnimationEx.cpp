/*
 * Lists the matching sprite names of the image's atlas, then lets Update turn elapsed time into
 * steps through that list. While the atlas is missing, Update tries the listing again each frame.
 * Frames are shown by setting the sprite name on the image.
 */
#include "ui/widgets/graphics/UISpriteAnimationEx.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace zorva::ui {

void UISpriteAnimationEx::RebuildSpriteList() {
    if (!mImage) mImage = GetComponent<ImageEx>();
    // Giving the image its own name again is what sets off the loading of its atlas.
    if (mImage && !mImage->GetAtlas()) mImage->SetSpriteName(mImage->GetSpriteName());
    ListFrames();
}

void UISpriteAnimationEx::ListFrames() {
    mSpriteNames.clear();
    isAwaitingAtlas = mImage && !mImage->GetAtlas();
    if (!mImage || isAwaitingAtlas) return;
    for (const auto& [name, sprite] : mImage->GetAtlas()->GetDict()) {
        if (name.starts_with(mPrefix)) mSpriteNames.push_back(name);
    }
    // The order is that of the characters, not of numbers: "run10" comes before "run2", so
    // numbered frames need leading zeros.
    std::ranges::sort(mSpriteNames);
}

void UISpriteAnimationEx::SetNamePrefix(std::string prefix) {
    if (engine::Assign(mPrefix, prefix)) RebuildSpriteList();
}

void UISpriteAnimationEx::ResetToBeginning() {
    frameIndex = 0;
    mActive = true;
    if (mImage && !mSpriteNames.empty()) ShowFrame();
}

void UISpriteAnimationEx::Update() {
    if (isAwaitingAtlas) ListFrames();
    if (!mActive || !mImage || mSpriteNames.size() < 2 || mFPS <= 0) return;
    // A long stall counts as one second at most, which bounds the number of steps the loop below
    // makes up for.
    mDelta += std::min(1.0f, engine::Time::GetUnscaledDeltaTime());
    const double interval = 1.0 / mFPS;
    // At 10 frames per second and 0.25 seconds gathered, it makes two steps and keeps 0.05 for the
    // next frame.
    while (interval < mDelta) {
        mDelta -= interval;
        if (frameIndex < std::ssize(mSpriteNames) - 1) {
            ++frameIndex;
        } else {
            // An index that lies beyond a list which has become shorter wraps here too. Without
            // looping, mActive falls before the check below, so the image keeps its last frame.
            frameIndex = 0;
            mActive = mLoop;
        }
        if (mActive) ShowFrame();
    }
}

void UISpriteAnimationEx::ShowFrame() {
    mImage->SetSpriteName(At(mSpriteNames, frameIndex));
    if (mSnap) mImage->MakePixelPerfect();
}

void UISpriteAnimationEx::Describe(TypeBuilder<UISpriteAnimationEx>& type) {
    using Self = UISpriteAnimationEx;
    type.Base<Behaviour>()
        .Field("frameIndex", &Self::frameIndex)
        .Field("framesPerSecond", &Self::mFPS)
        .Field("loop", &Self::mLoop)
        .Field("mPrefix", &Self::mPrefix)
        .Hidden()
        .Field("mSnap", &Self::mSnap)
        .Hidden()
        .Property(
            "namePrefix", [](const Self& self) { return self.mPrefix; }, &Self::SetNamePrefix)
        .Property("frames", [](const Self& self) { return static_cast<int>(self.mSpriteNames.size()); })
        .Property("isPlaying", [](const Self& self) { return self.mActive; })
        .Method("RebuildSpriteList", &Self::RebuildSpriteList)
        .Method("Play", &Self::Play)
        .Method("Pause", &Self::Pause)
        .Method("ResetToBeginning", &Self::ResetToBeginning);
}

}  // namespace zorva::ui
