/*
 * Shows the chosen option in a caption and opens a list of all options on demand. Show copies the
 * template, fills the copy with one row per option, keeps it on the canvas, and lays a clear sheet
 * under it that closes the list when clicked. Choosing a row goes through Hide and then SetValue,
 * which updates the caption and tells the listeners. The handles to the list and the sheet are the
 * open state; Hide clears both and may be called when nothing is open.
 */
#include "engine/ui/controls/Dropdown.h"

#include "base/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/Raycasting.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace zorva::engine {
namespace {

// The list sorts at this order and the blocker one below it, at 31999, so the rows lie above the
// sheet.
constexpr int ListSortingOrder = 32000;

/// The transform that lies in `copy` where `part` lies in `original`; null when `part` is not in there.
Transform* SamePlaceIn(Transform& copy, const Transform& original, const Transform* part) {
    // Climbs from the part to the root of the original, then descends the copy by the same sibling
    // indices: child 2 of child 0 is found as child 2 of child 0. Both trees must therefore still
    // have the same order of children.
    if (!part || part == &original) return part ? &copy : nullptr;
    const Transform* parent = SamePlaceIn(copy, original, part->GetParent());
    return parent ? parent->GetChild(part->GetSiblingIndex()) : nullptr;
}

template <class T>
T* Counterpart(const Component& copy, const Component& original, const T* part) {
    const Transform* place =
        part ? SamePlaceIn(*copy.GetTransform(), *original.GetTransform(), part->GetTransform()) : nullptr;
    return place ? place->GetComponent<T>() : nullptr;
}

void ShowOption(const Dropdown::Option* option, Text* text, Image* image) {
    if (text) text->SetText(option ? option->text : "");
    if (!image) return;
    image->SetSprite(option ? option->image.get() : nullptr);
    // Switched both ways, so an image that was off for an option without a sprite comes back for
    // the next one that has one.
    image->SetEnabled(image->GetSprite() != nullptr);
}

void Dismiss(GameObject* object) {
    if (!object) return;
    object->SetActive(false);
    Destroy(object);
}

/// Takes texts, sprites and ready options.
void AddOptions(Dropdown& dropdown, const List& items) {
    for (const Value& item : items) {
        // A ready option is shared, not copied, so later changes to it reach the drop-down once
        // the caption is refreshed or the list is opened again.
        auto option = SharedFrom(item.TryAs<Dropdown::Option>());
        if (!option && item.IsText()) option = std::make_shared<Dropdown::Option>(item.AsText());
        dropdown.AddOption(option ? option : std::make_shared<Dropdown::Option>("", item.As<Sprite>()));
    }
}

}  // namespace

Dropdown::Option::Option(std::string text, Sprite* image) : text(std::move(text)), image(image) {}

void Dropdown::Option::Describe(TypeBuilder<Option>& type) {
    type.Constructor<std::string, Sprite*>({"", nullptr}).Field("text", &Option::text).Field("image", &Option::image);
}

void Dropdown::Awake() {
    Selectable::Awake();
    if (listTemplate) listTemplate->GetGameObject()->SetActive(false);
}

void Dropdown::OnDisable() {
    // The blocker hangs below the root canvas, not below this object, so it would stay and cover
    // the canvas.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Choose(int index, bool notify) {
    // A template may give the options after the value.
    if (GetGameObject()->IsTemplate()) {
        // Stored unclamped and without notice, because there may be no options yet to measure it
        // against.
        value = index;
    } else if (!options.empty() && Assign(value, math::Clamp(index, 0, static_cast<int>(options.size()) - 1))) {
        // With three options an index of 7 becomes 2 and -1 becomes 0. The caption is refreshed
        // first, so listeners find it up to date.
        RefreshShownValue();
        if (notify) onValueChanged.Invoke(value);
    }
}

void Dropdown::AddOption(std::shared_ptr<Option> option) {
    options.push_back(std::move(option));
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Set directly, so emptying the options does not run the listeners.
    value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The cast turns a negative value into a huge one, so a single comparison rejects both ends.
    // An index out of range shows an empty caption.
    const bool isListed = static_cast<size_t>(value) < options.size();
    ShowOption(isListed ? options[value].get() : nullptr, captionText.get(), captionImage.get());
}

void Dropdown::Show() {
    if (list || !TakesInput() || !GetComponentInParent<Canvas>()) return;
    // Inactive objects are searched too, since Awake has switched the template off.
    const Toggle* model = listTemplate ? listTemplate->GetComponentInChildren<Toggle>(true) : nullptr;
    // A toggle on the template itself will not do: its rows would be stacked in its parent,
    // outside the copied panel. The check comes before anything is created.
    if (!model || model->GetTransform() == listTemplate.get()) {
        Throw<StateError>("The drop-down \"{}\" needs a template with a toggle below it", GetName());
    }

    RectTransform& panel = *Instantiate(listTemplate.get(), listTemplate->GetParent());
    list = panel.GetGameObject();
    list->SetName("Dropdown List");
    FillList(panel, *model);
    // After the filling, which may have shrunk the panel and so decides whether it fits.
    KeepOnCanvas(panel);
    RaiseToTop(*list, ListSortingOrder);
    AddBlocker();
    list->SetActive(true);
}

void Dropdown::Hide() {
    // The handles are emptied before the objects are dismissed, so a call to Hide from within
    // finds nothing left to do.
    Dismiss(std::exchange(list, nullptr).get());
    Dismiss(std::exchange(blocker, nullptr).get());
}

/// The content keeps the margins that it has around the model; the panel shrinks to a content shorter than itself.
void Dropdown::FillList(RectTransform& panel, const Toggle& model) {
    Toggle& blank = Require(Counterpart(panel, *listTemplate, &model));
    RectTransform& content = Require(RectTransform::Of(blank.GetTransform()->GetParent()));
    const Rect row = blank.GetRectTransform()->GetRect();
    // Say the content is 30 high with its top at 0, and the model is 20 high with its centre at
    // -15: the top margin is 0 + 15 - 10 = 5. Four options make the content 30 + 20 * 3 = 90 high;
    // the last row starts at 65 and ends at 85, which leaves the bottom margin of 5. Without
    // options just the margins remain.
    const float topMargin = content.GetRect().YMax() - blank.GetTransform()->GetLocalPosition().y - row.YMax();
    const float height = content.GetRect().height + row.height * (static_cast<float>(options.size()) - 1);

    // The panel goes before the content: a content whose anchors lie apart follows its parent's
    // size, and would lose a height set earlier.
    if (height < panel.GetRect().height) panel.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
    content.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        const float inset = topMargin + row.height * static_cast<float>(index);
        AddRow(blank, model, index).SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, inset, row.height);
    }
    // Hidden after the last copy was taken from it; its place belongs to the first row.
    blank.GetGameObject()->SetActive(false);
}

RectTransform& Dropdown::AddRow(Toggle& blank, const Toggle& model, int index) {
    Toggle& row = *Instantiate(&blank, blank.GetTransform()->GetParent());
    row.SetName(fmt::format("Item {}", index));
    row.GetGameObject()->SetActive(true);
    ShowOption(options[index].get(), Counterpart(row, model, itemText.get()), Counterpart(row, model, itemImage.get()));
    // Ticked before the listener below is added, so filling the list chooses nothing.
    row.SetIsOnWithoutNotify(index == value);
    // The new state is ignored, so a click on the row that is already ticked closes the list as
    // well. The handle is tested before each use, as the drop-down may be gone by then.
    row.onValueChanged.AddListener([dropdown = Handle(this), index](bool) {
        if (dropdown) dropdown->Hide();
        if (dropdown) dropdown->SetValue(index);
    });
    return *row.GetRectTransform();
}

/// A list that would reach past the top or the bottom of the canvas opens to the other side.
void Dropdown::KeepOnCanvas(RectTransform& panel) const {
    const RectTransform& canvas = *GetComponentInParent<Canvas>()->GetRootCanvas()->GetRectTransform();
    const auto corners = panel.GetWorldCorners();
    const float bottom = canvas.InverseTransformPoint(corners[0]).y;
    const float top = canvas.InverseTransformPoint(corners[1]).y;
    if (bottom >= canvas.GetRect().YMin() && top <= canvas.GetRect().YMax()) return;

    const Vector2 min = panel.GetAnchorMin();
    const Vector2 max = panel.GetAnchorMax();
    // Mirrors the panel about the middle of its parent. Anchors at 0, a pivot of 1 and an offset
    // of -2 hang it below; they become anchors at 1, a pivot of 0 and an offset of 2, which stand
    // it above.
    panel.SetAnchors({min.x, 1 - max.y}, {max.x, 1 - min.y});
    panel.SetPivot({panel.GetPivot().x, 1 - panel.GetPivot().y});
    panel.SetAnchoredPosition(panel.GetAnchoredPosition() * Vector2(1, -1));
}

void Dropdown::AddBlocker() {
    blocker = GameObject::Create("Blocker", GetComponentInParent<Canvas>()->GetRootCanvas()->GetTransform());
    blocker->SetLayer(GetGameObject()->GetLayer());
    auto* sheet = blocker->AddComponent<Image>();
    sheet->SetColor(Color::Clear);
    sheet->GetRectTransform()->StretchOverParent();
    RaiseToTop(*blocker, ListSortingOrder - 1);
    blocker->AddComponent<Button>()->onClick.AddCallback(Callback(this, &Dropdown::Hide));
}

void Dropdown::RaiseToTop(GameObject& object, int sortingOrder) const {
    Canvas* canvas = object.GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    // Takes the layer in which the drop-down itself sorts, so that the order is compared with its
    // neighbours' there.
    canvas->SetSortingLayerID(GetComponentInParent<Canvas>()->GetSortingCanvas()->GetSortingLayerID());
    canvas->SetSortingOrder(sortingOrder);
    object.GetOrAddComponent<GraphicRaycaster>();
}

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    // The options stand before the value, which is clamped to them, and the listeners after it.
    type.Base<Selectable>()
        .Field("template", &Dropdown::listTemplate)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("itemText", &Dropdown::itemText)
        .Field("itemImage", &Dropdown::itemImage)
        .Field("options", &Dropdown::options)
        .Property("value", &Dropdown::GetValue, &Dropdown::SetValue)
        .Stored()
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Property("IsExpanded", &Dropdown::IsExpanded)
        .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
        .Method("AddOptions", &AddOptions)
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Method("RefreshShownValue", &Dropdown::RefreshShownValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

}  // namespace zorva::engine
