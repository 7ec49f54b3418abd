#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/UIEvent.h"

namespace zorva::engine {

class Image;
class Text;
class Toggle;

/// Shows one of several options, and on a click a list of all. The list is a copy of `listTemplate`, an inactive
/// object that holds one toggle as the model of a row; the rows are stacked in that toggle's parent.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    /// Shared, since scripts make them.
    struct Option : Object {
        static void Describe(TypeBuilder<Option>& type);

        explicit Option(std::string text = {}, Sprite* image = nullptr);

        std::string text;
        Handle<Sprite> image;
    };

    static void Describe(TypeBuilder<Dropdown>& type);

    /// The index of the chosen option. Listeners run when it changes.
    int GetValue() const { return value; }
    void SetValue(int index) { Choose(index, true); }
    void SetValueWithoutNotify(int index) { Choose(index, false); }

    void AddOption(std::shared_ptr<Option> option);
    void ClearOptions();
    /// Brings the caption up to date after `options` was changed directly.
    void RefreshShownValue();

    /// Opens the list, on top of everything; a click beside it closes it. Throws when the template has no toggle.
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list); }

    void OnPointerClick(PointerEventData&) override { Show(); }

    Handle<RectTransform> listTemplate;
    Handle<Text> captionText;
    Handle<Image> captionImage;
    /// Within the template's toggle.
    Handle<Text> itemText;
    Handle<Image> itemImage;
    std::vector<std::shared_ptr<Option>> options;
    UIEvent<int> onValueChanged;

protected:
    void Awake() override;
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Choose(int index, bool notify);
    void FillList(RectTransform& panel, const Toggle& model);
    RectTransform& AddRow(Toggle& blank, const Toggle& model, int index);
    void KeepOnCanvas(RectTransform& panel) const;
    void AddBlocker();
    void RaiseToTop(GameObject& object, int sortingOrder) const;

    Handle<GameObject> list;
    Handle<GameObject> blocker;
    int value = 0;
};

}  // namespace zorva::engine
