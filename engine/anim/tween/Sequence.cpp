/*
 * Plays tweens and callbacks from one sorted list of items, each with a start and an end on the
 * sequence's time line. The base class turns time into a factor and a loop; Show turns these back
 * into a time and moves forwards or backwards from the time shown last. Items must be added before
 * the start, when Prepare sorts them. Callbacks run only on the way forwards, and one that moves
 * or kills the sequence ends the move in progress.
 */
#include "engine/anim/tween/Sequence.h"

#include <algorithm>
#include <ranges>

#include "base/TypeBuilder.h"
#include "engine/math/FloatMath.h"

namespace zorva::engine {

Sequence::Sequence() : Tween(nullptr, 0) {
    // The default ease would bend the time line itself; the tweens in it bring their own.
    ease = Ease::Linear;
}

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
    if (Require(tween).isInSequence || tween.get() == this || tween->loops < 0 || tween->isSpeedBased) {
        throw ArgumentError("A sequence can't take a tween that is endless, speed-based or in a sequence");
    }
    // The delay becomes part of the start: a tween of two 0.5 s loops with a delay of 1, inserted
    // at 2, takes up 3 to 4.
    const float start = math::Max(time + tween->delay, 0);
    Add({start, start + static_cast<float>(tween->FullDuration()), tween, nullptr});
    // Set only after Add, which may throw and must then leave the tween free.
    tween->isInSequence = true;
    // This is the time without the delay, so a joined tween doesn't inherit the delay of the one
    // before.
    lastInsertTime = time;
    return *this;
}

Sequence& Sequence::InsertCallback(float time, Callback callback) {
    Add({math::Max(time, 0), math::Max(time, 0), nullptr, std::move(callback)});
    return *this;
}

void Sequence::Add(Item item) {
    if (HasStarted() || isInSequence) throw StateError("The sequence can't be changed any more");
    duration = math::Max(item.end, duration);
    items.push_back(std::move(item));
}

float Sequence::Prepare() {
    // The length returned here is 0, which would turn a speed-based duration into 0.
    isSpeedBased = false;
    // Items with the same start keep the order in which they were added.
    std::ranges::stable_sort(items, {}, &Item::start);
    return 0;
}

void Sequence::Show(float factor, int loop) {
    const unsigned move = moves;
    const int lastLoop = std::exchange(shownLoop, loop);
    if (loop > lastLoop) {
        // The loop before is played to its end first.
        const bool isYoyo = loopType == LoopType::Yoyo;
        if (!isYoyo || lastLoop % 2 == 0) MoveForwards(duration);
        // Restarting loops are wound back before they play again. A yoyo loop needs this only when
        // it is about to run forwards.
        if (moves == move && (!isYoyo || loop % 2 == 0)) MoveBackwards(BeforeStart);
    }
    if (moves != move) return;
    // Factor 0 lies before the first item, so a tween at 0 is reset and a callback at 0 can run
    // when time moves on.
    const float time = factor > 0 ? factor * duration : BeforeStart;
    time < shownTime ? MoveBackwards(time) : MoveForwards(time);
}

void Sequence::MoveForwards(float time) {
    const unsigned move = moves;
    const float from = std::exchange(shownTime, time);
    for (const Item& item : items) {
        if (item.start > time || moves != move || isKilled) return;
        // The range excludes `from` and includes `time`: a callback at 2 runs on the way from 1 to
        // 2, but not again from 2 to 3.
        if (item.end <= from) continue;
        // Infinity completes the tween whatever the rounding of its end.
        if (item.tween) item.tween->Seek(time >= item.end ? math::Infinity : time - item.start);
        Notify(item.callback);
    }
}

void Sequence::MoveBackwards(float time) {
    const float from = std::exchange(shownTime, time);
    // In reverse order, the earliest of several tweens on one value writes last. From 5 back to 2,
    // an item at 3 to 6 is reset and one at 1 to 4 is put at 1.
    for (const Item& item : std::views::reverse(items)) {
        if (!item.tween || item.start > from || item.end <= time) continue;
        time < item.start ? item.tween->Reset() : item.tween->Seek(time - item.start);
    }
}

void Sequence::Release() {
    // The list is emptied before the tweens are killed and released.
    for (const Item& item : std::exchange(items, {})) {
        if (!item.tween) continue;
        item.tween->Kill();
        item.tween->Release();
    }
}

void Sequence::Describe(TypeBuilder<Sequence>& type) {
    type.Base<Tween>()
        .Method("Append", &Sequence::Append)
        .Named("tween")
        .Method("Join", &Sequence::Join)
        .Named("tween")
        .Method("Insert", &Sequence::Insert)
        .Named("atSeconds", "tween")
        .Method("AppendInterval", &Sequence::AppendInterval)
        .Named("seconds")
        .Method("AppendCallback", &Sequence::AppendCallback)
        .Named("callback")
        .Method("InsertCallback", &Sequence::InsertCallback)
        .Named("atSeconds", "callback");
}

}  // namespace zorva::engine
