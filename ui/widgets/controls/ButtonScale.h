#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace zorva::ui {

/// Scales a transform while the pointer is over its object or presses it.
class ButtonScale : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    static void Describe(TypeBuilder<ButtonScale>& type);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData&) override { Highlight(_isHighlighted); }
    void OnPointerEnter(engine::PointerEventData&) override { Highlight(true); }
    void OnPointerExit(engine::PointerEventData&) override { Highlight(false); }

    /// By default its own.
    Handle<engine::Transform> tweenTarget;
    /// Factors of the scale that the target has at the start. A press goes 0.1 further than `pressed` says.
    engine::Vector3 hover = engine::Vector3::One;
    engine::Vector3 pressed{1.1f, 1.1f, 1.1f};
    float duration = 0.1f;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Highlight(bool isOver);
    void ScaleBy(engine::Vector3 factors);

    engine::Vector3 mScale;
    bool mStarted = false;
    bool _isHighlighted = false;
};

}  // namespace zorva::ui
