#pragma once

#include <functional>

#include "engine/ui/graphics/Graphic.h"
#include "ui/widgets/graphics/ImageEx.h"
#include "ui/widgets/graphics/XUILocalizeUGUI.h"
#include "ui/widgets/layout/UIController.h"

// The kinds of item that a UIController switches.
namespace zorva::ui {

/// Its object is active on just the chosen pages.
class UGUIControllerItem_Visiblity : public UIControllerItem {
public:
    static void Describe(TypeBuilder<UGUIControllerItem_Visiblity>& type);

    void OnSelectedChanged(int, int value) override { GetGameObject()->SetActive(IsIndexInChosenList(value)); }
};

/// Has a value of one property for each page. `read` and `write` reach it on a `Target` on the item's object; without
/// that component, or without a value for the page, nothing changes.
template <class Target, class Data, auto read, auto write>
class UIControllerValueItem : public UIControllerItem {
public:
    static void Describe(TypeBuilder<UIControllerValueItem>& type) {
        type.template Base<UIControllerItem>().Field("dataList", &UIControllerValueItem::dataList);
    }

    void OnSelectedChanged(int, int value) override {
        Target* target = GetComponent<Target>();
        if (target && value >= 0 && value < std::ssize(dataList)) std::invoke(write, *target, Data(dataList[value]));
    }

    void OnControllerChanged(const UIControllerPiece& piece) override {
        UIControllerItem::OnControllerChanged(piece);
        if (controller) OnSelectedChanged(-1, piece.GetSelectedIndex());
    }

    bool IsChanged() override { return CompareChosenPages(false); }
    void SaveChange() override { CompareChosenPages(true); }

    std::vector<Data> dataList;

private:
    /// Pages that have no value yet get the present one.
    bool CompareChosenPages(bool overwrite) {
        const Target* target = GetComponent<Target>();
        if (!target) return false;
        const Data present = std::invoke(read, *target);
        bool differs = false;
        for (const int page : chosenIndexs) {
            if (page >= std::ssize(dataList)) dataList.resize(static_cast<size_t>(page) + 1, present);
            Data stored = At(dataList, page);
            differs |= engine::Assign(overwrite ? dataList[page] : stored, present);
        }
        return differs;
    }
};

using UGUIControllerItem_Position =
    UIControllerValueItem<engine::Transform, engine::Vector3, &engine::Transform::GetLocalPosition,
                          &engine::Transform::SetLocalPosition>;
using UGUIControllerItem_Size =
    UIControllerValueItem<engine::RectTransform, engine::Vector2, &engine::RectTransform::GetSizeDelta,
                          &engine::RectTransform::SetSizeDelta>;
using UGUIControllerItem_SpriteName =
    UIControllerValueItem<ImageEx, std::string, &ImageEx::GetSpriteName, &ImageEx::SetSpriteName>;
using UGUIControllerItem_WidgetColor =
    UIControllerValueItem<engine::Graphic, engine::Color, &engine::Graphic::GetColor, &engine::Graphic::SetColor>;
using UGUIControllerItem_XUILocalizeKeyName =
    UIControllerValueItem<XUILocalizeUGUI, std::string, &XUILocalize::key,
                          static_cast<void (XUILocalize::*)(std::string)>(&XUILocalize::Text)>;

}  // namespace zorva::ui
