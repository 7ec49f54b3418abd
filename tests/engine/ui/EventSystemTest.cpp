/*
 * Drives a list holding a button and an icon with simulated mouse and touch input, and compares
 * what the handlers report with an expected sentence. The handler components append "object.event"
 * to one shared list, `heard`, which the fixture clears on construction and Heard() empties on
 * reading, so a check sees just what followed the check before it. Play() runs a replay script
 * frame by frame, while HitAt() asks the event system directly what lies under a point. Rectangles
 * count from the parent's lower-left corner, so on screen the list covers 0 to 400, the button 100
 * to 200 and the icon 100 to 150 on both axes.
 */
#include <gmock/gmock.h>

#include "base/Text.h"
#include "base/Type.h"
#include "engine/player/Replay.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/Raycasting.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Masks.h"
#include "tests/engine/support/UITest.h"

namespace zorva::engine {
namespace {

std::vector<std::string> heard;

void Hear(const Component& listener, std::string_view event) {
    heard.push_back(fmt::format("{}.{}", listener.GetName(), event));
}

struct Pressable : Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(PointerEventData&) override { Hear(*this, "down"); }
    void OnPointerUp(PointerEventData&) override { Hear(*this, "up"); }
    // A count of exactly 2 is heard as "double"; a third quick click would read as "click" again.
    void OnPointerClick(PointerEventData& event) override { Hear(*this, event.clickCount == 2 ? "double" : "click"); }
};

struct Draggable : Behaviour, IBeginDragHandler, IDragHandler, IEndDragHandler, IScrollHandler {
    void OnBeginDrag(PointerEventData&) override { Hear(*this, "begin"); }
    void OnDrag(PointerEventData& event) override {
        Hear(*this, fmt::format("drag{}", event.delta.x));
        // Overwrites the position in the event that the event system passes in. The next delta
        // must not suffer from it: a move from 125 to 130 is still heard as drag5, while a step
        // measured from this zero would give 130.
        event.position = Vector2::Zero;
    }
    void OnEndDrag(PointerEventData&) override { Hear(*this, "end"); }
    void OnScroll(PointerEventData&) override { Hear(*this, "scroll"); }
};

struct Hoverable : Behaviour, IPointerEnterHandler, IPointerExitHandler {
    void OnPointerEnter(PointerEventData&) override { Hear(*this, "enter"); }
    void OnPointerExit(PointerEventData&) override { Hear(*this, "exit"); }
};

/// A list with a button in it, and an icon on the button.
class EventSystemTest : public testing::UITest {
protected:
    EventSystemTest() { heard.clear(); }

    template <class T>
    static T* Give(Component* owner) {
        return owner->GetGameObject()->AddComponent<T>();
    }

    // The exchange leaves an empty list behind, so two calls in a row return the events once and
    // then an empty string.
    static std::string Heard() { return Join(std::exchange(heard, {}), " "); }

    static std::string Play(std::string_view script) {
        // Step() sits in the loop's increment, so the input posted by Advance() is processed by a
        // frame before the end of the replay is tested. The two frames after the loop let late
        // events arrive before the list is read.
        for (Replay replay(ParseReplayScript(script)); !replay.IsFinished(); Step()) replay.Advance();
        Step(2);
        return Heard();
    }

    // Runs a frame before the raycast, so that changes made just before the call have been through
    // an update. An empty string means that nothing was hit.
    std::string HitAt(Vector2 point) {
        Step();
        const RaycastResult hit = eventSystem->Raycast(point);
        return hit.gameObject ? hit.gameObject->GetName() : "";
    }

    Image* list = Add<Image>("List", {0, 0, 400, 400});
    Image* button = Add<Image>("Button", {100, 100, 100, 100}, list);
    Image* icon = Add<Image>("Icon", {0, 0, 50, 50}, button);
};

TEST_F(EventSystemTest, OfTwoCanvasesInTheWorldTheNearerIsHit) {
    Camera* camera = Spawn<Camera>();
    const auto addSign = [&](const char* name, float distance) {
        Canvas* sign = Spawn<GraphicRaycaster>(name)->GetComponent<Canvas>();
        sign->SetRenderMode(RenderMode::WorldSpace);
        sign->SetWorldCamera(camera);
        sign->GetTransform()->SetPosition({0, 0, distance});
        Give<Image>(sign);
        return sign;
    };
    // The point used below is the middle of the 1334-pixel-wide screen and lies outside the 400 x
    // 400 list, so just the two signs compete for it.
    addSign("Near", 10);
    Canvas* far = addSign("Far", 20);
    EXPECT_EQ(HitAt({667, 375}), "Near");
    // Sorting order outranks distance: at order 1 the sign at 20 wins over the one at 10.
    far->SetSortingOrder(1);
    EXPECT_EQ(HitAt({667, 375}), "Far");
}

TEST_F(EventSystemTest, ReplayedInputBubblesFromTheTopmostGraphic) {
    Give<Pressable>(list);
    Give<Draggable>(list);
    Give<Pressable>(button);
    // The icon is topmost at (110, 110) but has no handler, so the press climbs to the button and
    // stops there; the list, though also Pressable, hears nothing.
    EXPECT_EQ(Play("0 click 110,110"), "Button.down Button.up Button.click");
    EXPECT_EQ(Play("0 click 110,110"), "Button.down Button.up Button.double");
    // A move of 9 pixels is too short to start a drag, so the press still ends as a click.
    EXPECT_EQ(Play("1 down 110,110\n1.1 move 119,110\n1.2 up 119,110"), "Button.down Button.up Button.click");
    // The 15-pixel move starts a drag. The button cannot be dragged, so the list above it takes
    // the drag, and the button gets its "up" at once and no click.
    EXPECT_EQ(Play("0 down 110,110\n0.1 move 125,110\n0.2 move 130,110\n0.3 up 130,110"),
              "Button.down List.begin Button.up List.drag15 List.drag5 List.end");
    // Here one object handles both press and drag, so the press survives the drag and the release
    // gives a click before the drag ends.
    EXPECT_EQ(Play("0 down 10,10\n0.1 move 30,10\n0.2 up 30,10"),
              "List.down List.begin List.drag20 List.up List.click List.end");
    // The pointer slips 4 pixels, from the button onto the list. The button still hears the
    // release, but a click needs press and release over the same handler.
    EXPECT_EQ(Play("0 down 102,110\n0.1 up 98,110"), "Button.down Button.up");
    EXPECT_EQ(Play("0 click 500,500"), "");

    MouseMove({110, 110});
    Input::PostWheel({0, 1});
    Step();
    EXPECT_EQ(Heard(), "List.scroll");
}

TEST_F(EventSystemTest, EnterAndExitReachOnlyTheObjectsThatThePointerCrosses) {
    for (Image* each : {list, button, icon}) Give<Hoverable>(each);
    // Enter runs from the innermost object outwards. Moving from (10, 10) to the icon does not
    // enter the list again, because it is an ancestor of the new target and was already entered;
    // at (190, 190) the pointer leaves the icon but is still on the button.
    MouseMove({10, 10});
    MouseMove({110, 110});
    MouseMove({190, 190});
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
    MouseMove({500, 500});
    EXPECT_EQ(Heard(), "List.enter Icon.enter Button.enter Icon.exit Button.exit List.exit");
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, FingersAreIndependentAndLeaveNoHover) {
    Give<Pressable>(list);
    Give<Pressable>(button);
    Give<Hoverable>(button);
    Input::PostTouch(0, PointerAction::Down, {190, 190});
    Input::PostTouch(1, PointerAction::Down, {10, 10});
    Step();
    // A cancelled touch releases the list without a click, and finger 0 keeps its own press on the
    // button meanwhile.
    Input::PostTouch(1, PointerAction::Cancel, {10, 10});
    Step();
    Input::PostTouch(0, PointerAction::Up, {190, 190});
    Step();
    // In the frame of its release a finger still counts as over its object; the hover is gone
    // after the frames that follow.
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(0));
    Step(2);
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
    EXPECT_EQ(Heard(), "Button.enter Button.down List.down List.up Button.up Button.click Button.exit");
}

TEST_F(EventSystemTest, ThePointerHitsWhatIsShownOnTop) {
    Image* cover = Add<Image>("Cover", {0, 0, 150, 150});
    EXPECT_EQ(HitAt({110, 110}), "Cover");
    // The cover, the icon, the button and the list all contain the point.
    EXPECT_EQ(eventSystem->RaycastAll({110, 110}).size(), 4u);
    cover->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(HitAt({110, 110}), "Icon");

    Give<GraphicRaycaster>(cover);
    Canvas* sorted = cover->GetCanvas();
    sorted->SetOverrideSorting(true);
    // With its own canvas the cover is sorted as a whole, no longer by its place among siblings.
    // The low order keeps it behind the list until the sorting layer, which is compared before the
    // order, lifts it to the front.
    sorted->SetSortingOrder(-32758);
    EXPECT_EQ(HitAt({110, 110}), "Icon");
    sorted->SetSortingLayerName("Layer_UI");
    EXPECT_EQ(HitAt({110, 110}), "Cover");
    sorted->SetEnabled(false);

    icon->raycastTarget = false;
    EXPECT_EQ(HitAt({110, 110}), "Button");
    // The group lets rays through the button and everything below it, so the list behind answers.
    Give<CanvasGroup>(button)->SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({110, 110}), "List");
    list->GetTransform()->SetLocalScale(Vector3::Zero);
    // This is the middle of the list and lies outside the cover, so a list scaled to nothing
    // leaves no other graphic to hit.
    EXPECT_EQ(HitAt({200, 200}), "");
}

TEST_F(EventSystemTest, MasksKeepThePointerFromWhatTheyHide) {
    // Stretches the icon to 50 to 150, so that (60, 60) is on the icon but outside the button that
    // will mask it.
    icon->GetRectTransform()->SetOffsetMin({-50, -50});
    EXPECT_EQ(HitAt({60, 60}), "Icon");
    Mask* mask = Give<Mask>(button);
    EXPECT_EQ(HitAt({60, 60}), "List");
    // Switched off first, so that the next result is due to the rectangle mask alone.
    mask->SetEnabled(false);
    Give<RectMask2D>(button);
    EXPECT_EQ(HitAt({60, 60}), "List");
    EXPECT_EQ(HitAt({110, 110}), "Icon");
}

TEST_F(EventSystemTest, ACameraCanvasIsHitMirroredAndNotThroughBlockingLayers) {
    auto* camera = Spawn<Camera>("Camera");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    EXPECT_EQ(HitAt({110, 110}), "Icon");
    // Mirrors the picture left to right, so what was seen at x = 110 now appears at 1334 - 110 =
    // 1224.
    camera->SetProjectionMatrix(camera->GetProjectionMatrix() * Matrix4x4::Scale({-1, 1, 1}));
    EXPECT_EQ(HitAt({1334 - 110, 110}), "Icon");

    auto* wall = Spawn<MeshFilter>("Wall");
    wall->SetSharedMesh(Mesh::Cube());
    Give<MeshRenderer>(wall);
    wall->GetTransform()->SetPosition(camera->ScreenPointToRay({1334 - 110, 110, 0}).GetPoint(10));
    EXPECT_EQ(HitAt({1334 - 110, 110}), "Icon");
    // The wall stands in front of the canvas but stops the ray just for layers whose bit is set in
    // this mask; 1 selects layer 0.
    canvas->GetComponent<GraphicRaycaster>()->blockingMask = 1;
    EXPECT_EQ(HitAt({1334 - 110, 110}), "");
}

TEST_F(EventSystemTest, APressElsewhereEndsTheSelection) {
    auto* trigger = Give<EventTrigger>(button);
    for (const auto& [kind, name] : {std::pair(EventTriggerType::Select, "select"),
                                     {EventTriggerType::UpdateSelected, "update"},
                                     {EventTriggerType::Deselect, "deselect"}}) {
        // The init-capture copies the name pointer, because the listener runs long after the
        // loop's pair is gone.
        trigger->AddEntry(kind).callback.AddListener([name = name](BaseEventData&) { heard.emplace_back(name); });
    }
    eventSystem->SetSelected(button->GetGameObject());
    // The press lands on the icon inside the selected button, so the selection stays; the next
    // click, on the bare list, ends it.
    Click({110, 110});
    Click({10, 10});
    EXPECT_EQ(Heard(), "select update update update deselect");
}

TEST_F(EventSystemTest, AHandlerMayThrowOrDestroyItsObjectAndTheEventSystem) {
    auto& down = Give<EventTrigger>(button)->AddEntry(EventTriggerType::PointerDown).callback;
    down.AddCallback([] { throw Error("Broken handler"); });
    down.AddCallback([this](PointerEventData& event) {
        // The name has to be read before the next line destroys the object. It is the icon that
        // was hit, although the trigger sits on the button.
        heard.push_back(event.pointerPressRaycast.gameObject->GetName());
        DestroyImmediate(list->GetGameObject());
        // From here on `list`, `button`, `icon` and `eventSystem` name destroyed objects and must
        // not be used, which is why the last check asks EventSystem::Current() instead. The rest
        // of the drag has to pass without them.
        DestroyImmediate(eventSystem);
    });
    Drag({110, 110}, {200, 200});
    EXPECT_EQ(Heard(), "Icon");
    EXPECT_THAT(TakeErrors(), ::testing::SizeIs(1));
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

TEST_F(EventSystemTest, ATemplatesListenersCallIntoTheCopy) {
    // The listener's target "@" stands for the template's own object, and in the copy it must lead
    // to the copy. The image is stretched over the whole canvas, so (900, 600), well outside the
    // list, hits it.
    GameObject* copy = InstantiateJson(R"({"name": "Closer", "components": [
        {"type": "Engine.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]},
        {"type": "Engine.Image"},
        {"type": "Engine.EventTrigger", "triggers": [{"eventID": "PointerClick", "callback": {
            "listeners": [{"target": "@", "method": "SetActive", "arguments": [false]}]}}]}]})",
                                       canvas->GetTransform());
    Step();
    Click({900, 600});
    EXPECT_FALSE(copy->IsActiveSelf());
}

}  // namespace
}  // namespace zorva::engine
