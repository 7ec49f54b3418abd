#pragma once

#include "base/Callback.h"
#include "ui/windows/Windows.h"

namespace zorva::ui {

/// A window that keeps UI objects, such as names and bars, over objects of the world. Each frame it places them, scales
/// them by their distance from the main camera and calls their callbacks. One that can't be placed is hidden.
class HUDWindow : public Windows {
public:
    static void Describe(TypeBuilder<HUDWindow>& type);

    /// The one that woke last.
    static inline Handle<HUDWindow> instance;

    void AddHudUi(engine::GameObject& ui, engine::Transform* bindObj, bool ingoreScale);
    /// Hides the object, which keeps its callback, or else destroys it.
    void RemoveHudUi(engine::GameObject* ui, bool isHide) { Unfollow(ui, isHide); }
    /// Parks the object off screen.
    void RemoveBind(engine::GameObject* ui);
    /// `updateFun(parm)` runs each frame in which the object is followed.
    void AddHudUpdate(engine::GameObject& ui, Callback updateFun, Value parm);
    void RemoveHudUpdate(engine::GameObject* ui);
    void LayoutUI(engine::GameObject* ui, engine::Transform* bindObj, bool ingoreScale);
    void MoveToTargetPos(engine::GameObject& srcObj, engine::Vector3 targetPos) const;

    /// The distance at which an object has the scale 1.
    float distanceScaleParm = 8;
    /// Multiplies the screen position.
    float uiScale = 1;

protected:
    void Awake() override;

private:
    using Key = Handle<engine::GameObject>;
    struct Binding {
        Handle<engine::Transform> target;
        bool ingoreScale = false;
    };
    struct UpdateCall {
        Callback function;
        Value parm;
    };

    void Update() override;
    void Place(const Key& ui, const Binding& binding);
    void Unfollow(const Key& ui, bool isHide);

    OrderedMap<Key, Binding> _hudUiDic;
    OrderedMap<Key, UpdateCall> _hudUpdateDic;
    /// Those that could not be placed in this frame.
    std::vector<Key> _exceptionKey;
    /// The frame's copy of the keys, since callbacks add and remove entries.
    std::vector<Key> followed;
};

}  // namespace zorva::ui
