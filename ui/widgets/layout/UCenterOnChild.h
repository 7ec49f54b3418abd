#pragma once

#include <vector>

#include "engine/ui/controls/ScrollRect.h"
#include "ui/widgets/controls/IEvent.h"

namespace zorva::ui {

/// Brings a scroll view to rest with one child of a grid in its middle. It knows the children that the grid has when
/// it wakes. Its function gets the owner, the child's object and its index.
class UCenterOnChild : public engine::Behaviour,
                       public engine::IEndDragHandler,
                       public engine::IDragHandler,
                       public IEvent {
public:
    enum class AxisType { Vertical, Horizontal };

    static void Describe(TypeBuilder<UCenterOnChild>& type);

    void Add(LuaTablePtr owner, LuaFunctionPtr call) override {
        _callOnCentered.Bind(std::move(owner), std::move(call));
    }

    // None of these three is reported, and the first leaves the current child as it is.
    void MoveToIndex(int index);
    void MoveToPrevious() { Step(-1); }
    void MoveToNext() { Step(1); }

    void OnEndDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;

    AxisType m_AxisType = AxisType::Vertical;
    float m_CenterSpeed = 10;
    /// Centres whenever it is enabled.
    bool m_AutoCenter = false;
    /// A drag whose last step was exactly along an axis goes one child beyond the nearest.
    bool moveImmed = false;
    Handle<engine::ScrollRect> m_SrollRect;
    Handle<engine::RectTransform> m_Grid;
    /// With the nearest child.
    engine::UIEvent<engine::GameObject*> onCenter;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { _callOnCentered.Release(onCenter); }

private:
    void Update() override;

    int Axis() const { return m_AxisType == AxisType::Horizontal ? 0 : 1; }
    bool IsValid(int index) const { return index >= 0 && index < std::ssize(m_childrenPosList); }
    int FindClosestPos(float position) const;
    void BeginCenter();
    void Step(int direction);
    /// Throws when the grid has lost that child.
    void MakeCurrent(int index);

    engine::Vector2 moveDir;
    Handle<engine::RectTransform> m_ScrollContent;
    /// The content's position that centres each child.
    std::vector<float> m_childrenPosList;
    float m_TargetPos = 0;
    bool m_Centering = false;
    int m_CurCenterIndex = -1;
    Handle<engine::GameObject> m_CurCenterObj;
    ScriptListener _callOnCentered;
};

}  // namespace zorva::ui
