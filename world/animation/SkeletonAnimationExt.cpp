/*
 * Sets a skeleton up on demand, on the spot or through `SkeletonSetUp`, and relays completed
 * animations to one script function. The animation state knows only `PlayCompleteFun`, which looks
 * the function up when the main thread gets to it.
 */
#include "world/animation/SkeletonAnimationExt.h"

#include "base/TypeBuilder.h"
#include "runtime/MainThread.h"

namespace zorva {

using namespace engine;

std::shared_ptr<SkeletonSetUp> SkeletonAnimationExt::InitializeAsync(bool overwrite, bool /*quiet*/) {
    // Gives up the old skeleton at once, rather than when the new one is ready.
    if (overwrite) Adopt({});
    return SkeletonSetUp::Begin(*this, *this, overwrite);
}

bool SkeletonAnimationExt::FindAnimation(std::string_view animationName) {
    // False means that a skeleton already set up is kept. If the set-up fails, the answer is
    // false.
    Initialize(false);
    return IsValid() && GetSkeleton()->GetData().animations.Contains(animationName);
}

void SkeletonAnimationExt::AddCompleteFun(Value completeTable, Callback completeFun) {
    if (!IsValid()) return;
    RemoveCompleteFun();  // There is room for one function, which must not hear each completion twice.
    GetAnimationState()->complete.AddCallback({this, &SkeletonAnimationExt::PlayCompleteFun});
    m_completeTable = std::move(completeTable);
    m_completeFun = std::move(completeFun);
}

void SkeletonAnimationExt::RemoveCompleteFun() {
    if (IsValid()) GetAnimationState()->complete.RemoveCallback({this, &SkeletonAnimationExt::PlayCompleteFun});
    // Cleared even without a valid skeleton, which also silences completions already queued.
    m_completeFun = nullptr;
}

void SkeletonAnimationExt::PlayCompleteFun(std::shared_ptr<TrackEntry> trackEntry) {
    // The task may run after the component is gone or the function removed, so both are checked
    // then, not now.
    MainThread::AddTask([self = Handle(this), trackEntry = std::move(trackEntry)] {
        if (self && self->m_completeFun) self->m_completeFun(Value(self->m_completeTable), trackEntry);
    });
}

void SkeletonAnimationExt::OnDestroy() {
    // Lets go of the script values before the base tears down.
    LuaCom = {};
    m_completeFun = nullptr;
    m_completeTable = {};
    SkeletonAnimation::OnDestroy();
}

void SkeletonAnimationExt::Describe(TypeBuilder<SkeletonAnimationExt>& type) {
    type.Base<SkeletonAnimation>()
        .Field("LuaCom", &SkeletonAnimationExt::LuaCom)
        .Transient()
        .Method("InitializeAsync", &SkeletonAnimationExt::InitializeAsync, {false})
        .Method("FindAnimation", &SkeletonAnimationExt::FindAnimation)
        .Method("AddCompleteFun", &SkeletonAnimationExt::AddCompleteFun)
        .Method("RemoveCompleteFun", &SkeletonAnimationExt::RemoveCompleteFun);
}

}  // namespace zorva
