/*
 * Plays the steps of an input script as pointer, key and text input and as commands to the engine.
 * `Advance` is called once per round of the player's loop and carries out each step that is due,
 * in order, until one has to wait. The `Run` functions return true when their step is done and
 * false to be called again on the next round, with `stepStart` and `drag` holding the progress in
 * between. A failed step throws, and `Advance` adds the script's line number to the message.
 */
#include "engine/player/Replay.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/player/ReplayTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransformUtility.h"

namespace zorva::engine {
namespace {

using enum ReplayStep::Action;

/// Thirty frames of a thirtieth of a second may add up to a little less than one.
constexpr double ClockTolerance = 1e-6;

Vector2 MiddleOnScreen(GameObject& object) {
    const RectTransform* rect = RectTransform::Of(object.GetTransform());
    // An object under a canvas is placed through the canvas's event camera and the middle of its
    // rectangle; anything else goes through the main camera and its position.
    if (const Canvas* canvas = rect ? object.GetComponentInParent<Canvas>() : nullptr) {
        const Vector3 middle = rect->TransformPoint(Vector3(rect->GetRect().Center()));
        return RectTransformUtility::WorldToScreenPoint(canvas->GetEventCamera(), middle);
    }
    const Camera* camera = Camera::Main();
    if (!camera) Throw<StateError>("no camera shows \"{}\"", object.GetName());
    return camera->WorldToScreenPoint(object.GetTransform()->GetPosition()).XY();
}

/// Nothing, or why the object is not there, as the end of a line that says so.
std::string WhyMissing(std::string_view path) {
    const std::string explanation = ExplainMissingPath(path);
    return explanation.empty() ? "" : ": " + explanation;
}

Vector2 Resolve(const ReplayPlace& place) {
    // Without an object the place is a share of the screen plus an offset in pixels: 0.5 and -10
    // on a width of 800 give 390.
    if (place.objectPath.empty()) return place.pixels + place.share * Screen::GetSize();
    GameObject* object = GameObject::Find(place.objectPath);
    if (!object)
        Throw<StateError>("there is no active object \"{}\"{}", place.objectPath, WhyMissing(place.objectPath));
    return MiddleOnScreen(*object);
}

void PostPointer(const ReplayStep& step, PointerAction action, Vector2 position) {
    step.finger ? Input::PostTouch(*step.finger, action, position) : Input::PostMouse(action, position);
}

// Down and Up are posted in the same call, so a click needs no second round.
bool PostClick(const ReplayStep& step, Vector2 position) {
    PostPointer(step, PointerAction::Down, position);
    PostPointer(step, PointerAction::Up, position);
    return true;
}

}  // namespace

Replay::Replay(std::vector<ReplayStep> steps, bool onGameTime)
    : steps(std::move(steps)), onGameTime(onGameTime), timeZero(Time::GetRealtimeAsDouble()) {}

void Replay::Advance() {
    while (!IsFinished() && !Application::GetQuitRequest()) {
        const ReplayStep& step = steps[next];
        const double now = Time::GetRealtimeAsDouble();
        // Times count from `timeZero`, which a finished wait moves to the present: after a wait
        // that ends at 12 s, a step at 1.5 is due at 13.5.
        if (now + ClockTolerance < timeZero + step.time) return;
        // Set on the first attempt only, so a step that is tried again keeps its start and its
        // timeout can run out.
        if (!stepStart) {
            stepStart = now;
            stepStartOnWall = std::chrono::steady_clock::now();
        }
        try {
            // The step stays current, and those behind it are held back even if their time has
            // come.
            if (!Run(step)) return;
        } catch (const Error& error) {
            Throw<StateError>("Line {} of the input file: {}", step.line, error.what());
        }
        // Cleared together with moving on. `IsWaiting` relies on this: a set `stepStart` means
        // that `next` still points at a step.
        stepStart.reset();
        ++next;
    }
}

bool Replay::IsWaiting() const {
    if (!stepStart) return false;
    // A click that has begun and is not done waits for its object.
    const ReplayStep::Action action = steps[next].action;
    return action == Wait || action == WaitGone || action == WaitText || action == Click;
}

bool Replay::Run(const ReplayStep& step) {
    switch (step.action) {
        case Down: PostPointer(step, PointerAction::Down, Resolve(step.place)); break;
        case Move: PostPointer(step, PointerAction::Move, Resolve(step.place)); break;
        case Up: PostPointer(step, PointerAction::Up, Resolve(step.place)); break;
        case Wheel: Input::PostWheel({0, static_cast<float>(step.amount)}); break;
        case Key:
            Input::PostKey(step.key, true);
            Input::PostKey(step.key, false);
            break;
        case KeyDown:
        case KeyUp: Input::PostKey(step.key, step.action == KeyDown); break;
        case ReplayStep::Action::Text: Input::PostText(step.text); break;
        case Pause:
        case Resume: Engine::Current().SetPaused(step.action == Pause); break;
        case Screenshot: Graphics::CaptureScreenshot(step.text); break;
        case Quit: Application::Quit(); break;
        case Click: return RunClick(step);
        case Drag: return RunDrag(step);
        case Wait:
        // One function serves both, told by the flag whether the object should be present or gone.
        case WaitGone: return RunWait(step, step.action == Wait);
        case WaitText: return RunWaitText(step);
    }
    return true;
}

bool Replay::RunClick(const ReplayStep& step) {
    const std::string& path = step.place.objectPath;
    if (path.empty()) return PostClick(step, Resolve(step.place));
    // The object may be yet to come, or covered for a while, as by the panel that waits for the server's answer.
    GameObject* object = GameObject::Find(path);
    const Vector2 place = object ? MiddleOnScreen(*object) : Vector2();
    // Looked up anew on each attempt, as the object may have moved or been uncovered since the
    // last one.
    const GameObject* cover = object ? FindWhatCovers(*object, place) : nullptr;
    if (object && !cover) return PostClick(step, place);
    // Up to and including the limit the click is tried again. Even with an amount of 0 the first
    // attempt does not fail, since no time has passed yet.
    if (SecondsInStep() <= step.amount) return false;
    if (!object) {
        Throw<StateError>("there is no active object \"{}\" after {} s {}{}", path, step.amount, ClockOfWait(),
                          WhyMissing(path));
    }
    // Only a covered object gets this far, so `cover` is not null here.
    Throw<StateError>("\"{}\" does not take the click after {} s {}: {} takes it at {:.0f},{:.0f}", path, step.amount,
                      ClockOfWait(), DescribeObject(*cover), place.x, place.y);
}

bool Replay::RunDrag(const ReplayStep& step) {
    if (!drag) {
        // Both ends are fixed at the start; an object that moves during the drag does not bend the
        // path.
        drag = DragPath{Resolve(step.place), Resolve(step.destination)};
        PostPointer(step, PointerAction::Down, drag->from);
        return false;
    }
    // The pointer arrives in one frame and lets go in the next, as a hand does.
    if (drag->hasArrived) {
        PostPointer(step, PointerAction::Up, drag->to);
        drag.reset();
        return true;
    }
    // With an amount of 0 this is true at once, which also keeps the division below from dividing
    // by zero. An amount of 0.5 s with frames of 0.1 s gives moves at 0.2, 0.4, 0.6, 0.8 and 1,
    // then the release one round later.
    drag->hasArrived = SecondsInStep() + ClockTolerance >= step.amount;
    const float progress = drag->hasArrived ? 1 : static_cast<float>(SecondsInStep() / step.amount);
    PostPointer(step, PointerAction::Move, Vector2::Lerp(drag->from, drag->to, progress));
    return false;
}

bool Replay::RunWait(const ReplayStep& step, bool wantsPresent) {
    if ((GameObject::Find(step.text) != nullptr) == wantsPresent) {
        // The steps that follow are timed from the moment the wait succeeded, however long it
        // took.
        timeZero = Time::GetRealtimeAsDouble();
        return true;
    }
    if (SecondsInStep() > step.amount) {
        Throw<StateError>("\"{}\" is {} active after {} s {}{}", step.text, wantsPresent ? "not" : "still", step.amount,
                          ClockOfWait(), wantsPresent ? WhyMissing(step.text) : "");
    }
    return false;
}

bool Replay::RunWaitText(const ReplayStep& step) {
    const GameObject* object = GameObject::Find(step.text);
    // Empty both when the object is absent and when it has no text; the checks below tell the two
    // apart by `object`.
    const std::optional<std::string> shown = object ? ShownText(*object) : std::nullopt;
    if (shown && Contains(*shown, step.expectedText)) {
        timeZero = Time::GetRealtimeAsDouble();
        return true;
    }
    // A text component does not come later to an object that has none.
    if (object && !shown) Throw<StateError>("\"{}\" has no text to show \"{}\"", step.text, step.expectedText);
    if (SecondsInStep() <= step.amount) return false;
    if (!object) {
        Throw<StateError>("\"{}\" is not active after {} s {}{}", step.text, step.amount, ClockOfWait(),
                          WhyMissing(step.text));
    }
    // Here the object exists and has text, so `shown` holds a value. Its line breaks are written
    // as \n to keep the message on one line.
    Throw<StateError>("\"{}\" does not show \"{}\" after {} s {}: it shows \"{}\"", step.text, step.expectedText,
                      step.amount, ClockOfWait(), ReplaceAll(*shown, "\n", "\\n"));
}

std::string Replay::ClockOfWait() const {
    if (!onGameTime) return "of real time";
    // Under a fixed step the game's seconds can pass much faster than real ones, so the message
    // gives both.
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - stepStartOnWall;
    return fmt::format("of game time (--fixed-step), which took {:.0f} s of real time", wall.count());
}

double Replay::SecondsInStep() const {
    // Requires `stepStart`, which `Advance` sets before it calls `Run`.
    return Time::GetRealtimeAsDouble() - *stepStart;
}

}  // namespace zorva::engine
