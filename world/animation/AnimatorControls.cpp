#include "world/animation/AnimatorControls.h"

#include "base/TypeBuilder.h"

namespace zorva {

using namespace engine;

void AnimatorPlayControl::Play() {
    if (animator) animator->SetTrigger("isPlay");
}

void AnimatorPlayControl::Play(int playType) {
    Play();
    if (animator) animator->SetInteger("playType", playType);
}

void AnimatorPlayControl::Start() {
    if (isStartPlay) Play();
}

void AnimatorPlayControl::OnEnable() {
    if (isEnablePlay) Play();
}

void AnimatorPlayControl::Describe(TypeBuilder<AnimatorPlayControl>& type) {
    type.Base<Behaviour>()
        .Field("animator", &AnimatorPlayControl::animator)
        .Field("isStartPlay", &AnimatorPlayControl::isStartPlay)
        .Field("isEnablePlay", &AnimatorPlayControl::isEnablePlay)
        .Method("Play", Overload<>(&AnimatorPlayControl::Play))
        .Method("Play", Overload<int>(&AnimatorPlayControl::Play));
}

void XiaoRenActionControll::Update() {
    if (animator) animator->SetInteger("actType", math::Clamp(math::TruncateToInt(actType), 1, 2));
}

void XiaoRenActionControll::Describe(TypeBuilder<XiaoRenActionControll>& type) {
    type.Base<Behaviour>()
        .Field("actType", &XiaoRenActionControll::actType)
        .Field("animator", &XiaoRenActionControll::animator);
}

}  // namespace zorva
