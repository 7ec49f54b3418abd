/*
 * Creates, switches, destroys and names scene objects for widgets, and offers the same helpers to
 * scripts through Describe. The AddChild overloads that copy an original end in Present, which
 * resets the pose and activates the copy; those that take a layer go through ApplyLayer before
 * that. SetActive and Activate call each other to work down a hierarchy. The three patterns are
 * the only state kept here, shared by C++ and scripts.
 */
#include "ui/widgets/UGUITools.h"

#include <algorithm>
#include <limits>

#include "base/TypeBuilder.h"
#include "base/pattern/PatternConvert.h"
#include "engine/device/Clipboard.h"
#include "engine/math/Random.h"
#include "engine/scene/Layers.h"
#include "platform/PlatformManager.h"

namespace zorva::ui {

using engine::Component;
using engine::GameObject;
using engine::Transform;

namespace {

void ApplyLayer(GameObject& child, const GameObject& parent, int layer) {
    // Resolved before the range check, which would otherwise reject -1 and leave the child's layer
    // alone.
    if (layer == UGUITools::ParentsLayer) layer = parent.GetLayer();
    if (layer >= 0 && layer < engine::layers::Count) child.SetLayer(layer);
}

GameObject* Present(GameObject* copy) {
    Transform& transform = *copy->GetTransform();
    transform.SetLocalPosition(engine::Vector3::Zero);
    transform.SetLocalRotation({});
    transform.SetLocalScale(engine::Vector3::One);
    // Activation comes last, so a copy of an inactive original already has its neutral pose when
    // it is switched on.
    copy->SetActive(true);
    return copy;
}

}  // namespace

// Takes exactly six letters or digits after the hash, so a color of eight with alpha does not
// match.
Pattern UGUITools::colorRegex("<color=#[0-9a-zA-Z]{6}>");
Pattern UGUITools::colorRegex1("<color=[a-zA-Z]{1,10}>");
// Takes exactly two digits: a size of 24 matches, 8 and 100 do not.
Pattern UGUITools::sizeRegex("<size=[0-9]{2}>");

GameObject* UGUITools::AddChild(GameObject* parent, bool /*undo*/, int layer) {
    // Without a parent the layer argument is not looked at, even when it names a layer.
    if (!parent) return GameObject::Create();
    GameObject* child = GameObject::Create("GameObject", parent->GetTransform());
    ApplyLayer(*child, *parent, layer);
    return child;
}

GameObject* UGUITools::AddChild(GameObject& parent, GameObject& original, int layer) {
    GameObject* copy = engine::Instantiate(&original, parent.GetTransform());
    ApplyLayer(*copy, parent, layer);
    return Present(copy);
}

GameObject* UGUITools::AddChild(Transform* parent, GameObject& original) {
    return Present(engine::Instantiate(&original, parent));
}

Component* UGUITools::AddChild(GameObject* parent, const Type& componentType) {
    GameObject* child = AddChild(parent);
    // The name is set first, so whatever the component does on being added already finds it.
    child->SetName(GetTypeName(componentType));
    return child->AddComponent(componentType);
}

void UGUITools::SetActive(GameObject* go, bool state, bool compatibilityMode) {
    if (!go || go->IsDestroyed()) return;
    // Only switching on can reach the children. Switching off changes this one object, and the
    // children keep their own flags.
    state ? Activate(*go->GetTransform(), compatibilityMode) : go->SetActive(false);
}

void UGUITools::Activate(Transform& t, bool compatibilityMode) {
    t.GetGameObject()->SetActive(true);
    // Reads the child's own flag. One child that is on is enough to leave all its siblings alone:
    // with A on and B off nothing more happens, with both off both go on.
    const auto isOn = [](const Transform* child) { return child->GetGameObject()->IsActiveSelf(); };
    if (!compatibilityMode || std::ranges::any_of(t.GetChildren(), isOn)) return;
    // SetActive runs in its default compatibility mode, which carries the rule further down. The
    // copy keeps the loop valid if an activation changes the list of children.
    for (Transform* child : std::vector(t.GetChildren())) SetActive(child->GetGameObject(), true);
}

bool UGUITools::GetActive(const GameObject* go) {
    return go && !go->IsDestroyed() && go->IsActiveInHierarchy();
}

bool UGUITools::GetActive(const engine::Behaviour* mb) {
    return mb && !mb->IsDestroyed() && mb->IsEnabled() && GetActive(mb->GetGameObject());
}

void UGUITools::Destroy(engine::EngineObject* obj) {
    if (!obj || obj->IsDestroyed()) return;
    // This has to precede the next check: a transform becomes its object here, and is then
    // detached and destroyed as one.
    if (const auto* transform = dynamic_cast<Transform*>(obj)) obj = transform->GetGameObject();
    if (const auto* go = dynamic_cast<GameObject*>(obj)) go->GetTransform()->SetParent(nullptr);
    engine::Destroy(obj);
}

void UGUITools::DestroyChildren(Transform& t) {
    // Each Destroy takes a child out of the list at once, so the loop needs its own copy.
    for (Transform* child : std::vector(t.GetChildren())) Destroy(child);
}

std::string UGUITools::GetTypeName(const Type& type) {
    const std::string_view name = type.Name();
    // At most one prefix is cut, with "UI" tried first: "UIButton" gives "Button", and
    // "Engine.UIText" gives "UIText".
    for (const std::string_view prefix : {"UI", "Engine."}) {
        if (name.starts_with(prefix)) return std::string(name.substr(prefix.size()));
    }
    return std::string(name);
}

std::string UGUITools::GetHierarchy(const GameObject* obj) {
    if (!obj) return "";
    const Transform* parent = obj->GetTransform()->GetParent();
    // Recurses up to the top, so the topmost name is written first: Label under Panel gives
    // "Panel\Label".
    return parent ? GetHierarchy(parent->GetGameObject()) + "\\" + obj->GetName() : obj->GetName();
}

std::string UGUITools::GetFuncName(const Value& obj, std::string_view method) {
    if (obj.IsAbsent()) return "<null>";
    // An object gives the name of its class, and any other value that of its kind.
    const Object* object = obj.TryAs<Object>();
    const std::string name = object ? std::string(object->GetType().Name()) : obj.KindName();
    return method.empty() ? name : fmt::format("{}/{}", name, method);
}

int UGUITools::RandomRange(int min, int max) {
    using Limits = std::numeric_limits<int>;
    using engine::random::Range;
    if (min == max) return min;
    if (min > max) std::swap(min, max);
    // The engine's range leaves out its upper end, and there may be no number beyond this one.
    if (max < Limits::max()) return Range(min, max + 1);
    // Here max is the largest int, so the range is drawn one lower and the result moved up by one.
    // For a min of 5 the draw gives 4 to max - 1, and the result is 5 to max.
    if (min > Limits::min()) return Range(min - 1, max) + 1;
    // Both ends are at their limits. The negative and the non-negative half hold 2^31 numbers
    // each, so an even choice between them favors neither, and each half then fits one of the
    // branches above.
    return Range(0, 2) == 0 ? RandomRange(min, -1) : RandomRange(0, max);
}

void UGUITools::SetClipboard(const std::string& text) {
    // Scripts read the "clipboard" property from the engine's clipboard alone, so it has to be set
    // along with the platform's.
    engine::Clipboard::SetText(text);
    PlatformManager::instance().SetTextToClipboard(text);
}

void UGUITools::Describe(TypeBuilder<UGUITools>& type) {
    type.StaticField("colorRegex", &colorRegex)
        .StaticField("colorRegex1", &colorRegex1)
        .StaticField("sizeRegex", &sizeRegex)
        .StaticProperty("clipboard", &engine::Clipboard::GetText, &SetClipboard)
        .StaticMethod("AddChild",
                      [](GameObject* parent, bool undo, int layer) { return AddChild(parent, undo, layer); },
                      {false, ParentsLayer})
        .StaticMethod(
            "AddChild",
            [](GameObject& parent, GameObject& original, int layer) { return AddChild(parent, original, layer); },
            {ParentsLayer})
        .StaticMethod("AddChild", [](Transform* parent, GameObject& original) { return AddChild(parent, original); })
        .StaticMethod("AddChild", [](GameObject* parent, const Type& wanted) { return AddChild(parent, wanted); })
        .StaticMethod("AddWidget", [](GameObject* go, const Type& wanted, int) { return AddChild(go, wanted); }, {0})
        .StaticMethod("AddMissingComponent",
                      [](GameObject& go, const Type& wanted) {
                          // Scripts pass the type as a value, which the templates in the header
                          // cannot take, so the lookup is made with the run-time type.
                          Component* present = go.FindComponent(wanted);
                          return present ? present : go.AddComponent(wanted);
                      })
        .StaticMethod("FindInParents",
                      [](GameObject* go, const Type& wanted) {
                          return go ? go->FindComponent(wanted, GameObject::Scope::Parents, true) : nullptr;
                      })
        .StaticMethod("SetActive", &SetActive, {true})
        .StaticMethod("SetActiveSelf", &SetActiveSelf)
        .StaticMethod("Activate", &Activate, {false})
        .StaticMethod("Deactivate", &Deactivate)
        .StaticMethod("GetActive", Overload<const GameObject*>(&GetActive))
        .StaticMethod("GetActive", Overload<const engine::Behaviour*>(&GetActive))
        .StaticMethod("Destroy", &Destroy)
        .StaticMethod("DestroyChildren", &DestroyChildren)
        .StaticMethod("GetTypeName", &GetTypeName)
        .StaticMethod("GetHierarchy", &GetHierarchy)
        .StaticMethod("GetFuncName", &GetFuncName, {""})
        .StaticMethod("RandomRange", &RandomRange);
    // These serve an editor, and do nothing in the game.
    for (const char* name : {"SetDirty", "RegisterUndo"}) type.StaticMethod(name, [](const Rest&) {});
}

}  // namespace zorva::ui
