#pragma once

#include "engine/ui/controls/ScrollRect.h"
#include "ui/widgets/controls/IEvent.h"

namespace zorva::ui {

/// The scripts' scroll view. Its four functions all get the owner that was given last, and then the normalized
/// position; that of a drag step gets the pointer's record instead, and may move the content.
class ScrollRectEx : public engine::ScrollRect, public IEvent {
public:
    static void Describe(TypeBuilder<ScrollRectEx>& type);

    void Add(LuaTablePtr owner, LuaFunctionPtr callOnValueChange) override;
    /// Like `Add`. Without `isRemoveAll` its earlier listeners stay, and each of them calls the new function.
    void AddDrag(LuaTablePtr owner, LuaFunctionPtr callOnValueChange, bool isRemoveAll);
    void AddOnBeginDrag(LuaTablePtr owner, LuaFunctionPtr callBeginDrag);
    void AddOnDrag(LuaTablePtr owner, LuaFunctionPtr call);
    void AddOnEndDrag(LuaTablePtr owner, LuaFunctionPtr callEndDrag);

    /// Goes to the top left.
    void ResetPosition();

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

    engine::UIEvent<engine::Vector2> onBeginDrag;
    engine::UIEvent<engine::PointerEventData&> onDrag;
    engine::UIEvent<engine::Vector2> onEndDrag;
    /// Content that fits in the view is not dragged. Only `onBeginDrag` is left out then.
    bool IsCancelDragIfFits = false;

protected:
    void OnDestroy() override;

private:
    bool ContentFits() const;
    void ShareOwner(const LuaTablePtr& owner);

    ScriptListener _callOnValueChange;
    ScriptListener _callBeginDrag;
    ScriptListener _callDrag;
    ScriptListener _callEndDrag;
};

}  // namespace zorva::ui
