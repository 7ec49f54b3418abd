#pragma once

#include "engine/anim/clips/Animator.h"

namespace zorva {

/// Fires an animator's trigger "isPlay": on request, at its start, or whenever it is enabled.
class AnimatorPlayControl final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<AnimatorPlayControl>& type);

    void Play();
    /// Also sets "playType".
    void Play(int playType);

    Handle<engine::Animator> animator;
    bool isStartPlay = false;
    bool isEnablePlay = false;

private:
    void Start() override;
    void OnEnable() override;
};

/// Keeps an animator's integer "actType" at the whole part of its own, which is held to 1 or 2.
class XiaoRenActionControll final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<XiaoRenActionControll>& type);

    float actType = 1;
    Handle<engine::Animator> animator;

private:
    void Update() override;
};

}  // namespace zorva
