#pragma once

#include <functional>

namespace zorva {

namespace engine {
class GameObject;
}

/// Has work of other threads done on the main thread, once a frame and in the order it was posted. While there is no
/// dispatcher, posted work is dropped. Work that fails is logged; on the main thread it runs at once and unguarded.
class MainThread {
public:
    /// Makes the dispatcher object, in place of any earlier one.
    static void Initialize();
    /// Destroys it, drops the queued work and releases the threads that wait. Call it before joining those.
    static void Dispose();

    /// Waits until `act` has run or been dropped, and tells which. Never for a thread that the main one waits for.
    static bool RunTask(std::function<void()> act);
    static void AddTask(std::function<void()> act);

    static engine::GameObject* MainTreadGameObject();
    static bool IsMainThread();
};

}  // namespace zorva
