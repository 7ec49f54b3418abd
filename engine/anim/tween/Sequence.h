#pragma once

#include <vector>

#include "engine/anim/tween/Tween.h"

namespace zorva::engine {

/// A tween that plays other tweens and callbacks on one time line. It is filled before it starts. A tween's delay,
/// duration and loops count as they are when it is added, after which only the sequence moves it.
class Sequence final : public Tween {
public:
    static void Describe(TypeBuilder<Sequence>& type);

    Sequence();

    /// All of these throw once the sequence has started or is in another, and for a tween that is endless,
    /// speed-based or in a sequence already.
    Sequence& Insert(float time, const TweenPtr& tween);
    Sequence& Append(const TweenPtr& tween) { return Insert(duration, tween); }
    /// At the same time as the one that was added last.
    Sequence& Join(const TweenPtr& tween) { return Insert(lastInsertTime, tween); }
    Sequence& InsertCallback(float time, Callback callback);
    Sequence& AppendCallback(Callback callback) { return InsertCallback(duration, std::move(callback)); }
    Sequence& AppendInterval(float seconds) { return InsertCallback(duration + seconds, nullptr); }

private:
    struct Item {
        float start;
        float end;
        TweenPtr tween;
        Callback callback;
    };

    static constexpr float BeforeStart = -1;

    void Add(Item item);
    float Prepare() override;
    void Show(float factor, int loop) override;
    void Release() override;
    void MoveForwards(float time);
    void MoveBackwards(float time);

    std::vector<Item> items;
    float lastInsertTime = 0;
    float shownTime = BeforeStart;
    int shownLoop = 0;
};

}  // namespace zorva::engine
