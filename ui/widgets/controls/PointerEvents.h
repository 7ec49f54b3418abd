#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"
#include "scripting/lua/LuaVar.h"

// Components that scripts attach to any object with `Add`, which replaces the functions given before. Each function
// may be left out, and gets the owner, the object and the pointer's record.
namespace zorva::ui {

class DragEvent : public engine::Behaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    static void Describe(TypeBuilder<DragEvent>& type);

    static DragEvent* Add(engine::GameObject& go, Value owner, LuaFunctionPtr callDrag, LuaFunctionPtr callBeginDrag,
                          LuaFunctionPtr callEndDrag);
    bool IsDragging() const { return _isDragging; }

    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnEndDrag(engine::PointerEventData& event) override;

protected:
    void OnDestroy() override;

private:
    bool _isDragging = false;
    Value _owner;
    LuaFunctionPtr _callBeginDrag;
    LuaFunctionPtr _callDrag;
    LuaFunctionPtr _callEndDrag;
};

class PressEvent : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static void Describe(TypeBuilder<PressEvent>& type);

    static PressEvent* Add(engine::GameObject& go, Value owner, LuaFunctionPtr callDown, LuaFunctionPtr callUp);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

protected:
    void OnDestroy() override;

private:
    Value _owner;
    LuaFunctionPtr _callUp;
    LuaFunctionPtr _callDown;
};

}  // namespace zorva::ui
