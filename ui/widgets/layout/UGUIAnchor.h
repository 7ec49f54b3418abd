#pragma once

#include <memory>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/canvas/RectTransform.h"

namespace zorva::ui {

enum class eAnchorType { None, Left, Right, Top, Bottom };

/// Keeps each side of its rectangle on a point of some other rectangle, every frame. It takes over the anchors and
/// the pivot.
class UGUIAnchor : public engine::UIBehaviour {
public:
    /// One side. Shared, since scripts make and keep them.
    class UGUIAnchorData : public Object {
    public:
        static void Describe(TypeBuilder<UGUIAnchorData>& type);

        explicit UGUIAnchorData(eAnchorType side = eAnchorType::None) : AnchorType(side) { ResetRelative(); }

        /// To the target's edge on the same side.
        void ResetRelative();
        /// In the world. Throws without a target.
        engine::Vector3 GetAnchorPt() const;

        /// Without one the side stays where it is.
        Handle<engine::RectTransform> target;
        /// The share of the target's width or height, and an offset in the target's units.
        float relative = 0;
        float absolute = 0;
        eAnchorType AnchorType;
    };
    using Side = std::shared_ptr<UGUIAnchorData>;

    static void Describe(TypeBuilder<UGUIAnchor>& type);

    void CancelOrigAnchorAndPivot();
    void UpdateAnchors();
    /// Puts each side that far from the same side of the target, if that is a rectangle.
    void SetAbsAnchor(engine::GameObject& target, float left, float bot, float right, float top);
    void ResetRelative();

    Side leftAnchor = std::make_shared<UGUIAnchorData>(eAnchorType::Left);
    Side rightAnchor = std::make_shared<UGUIAnchorData>(eAnchorType::Right);
    Side topAnchor = std::make_shared<UGUIAnchorData>(eAnchorType::Top);
    Side bottomAnchor = std::make_shared<UGUIAnchorData>(eAnchorType::Bottom);

protected:
    void Awake() override { CancelOrigAnchorAndPivot(); }
    void OnDisable() override { UpdateAnchors(); }

private:
    void Update() override { UpdateAnchors(); }
};

}  // namespace zorva::ui
