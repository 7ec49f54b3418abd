#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "engine/device/Console.h"

// Pools for the small objects that widgets make and drop in every rebuild. The static ones are one per element type for
// the whole process. None has a bound, and all are for the main thread.

namespace zorva::ui {

/// Lends out elements, the one released last first. It owns them all, also while they are out.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action onGet = {}, Action onRelease = {})
        : m_ActionOnGet(std::move(onGet)), m_ActionOnRelease(std::move(onRelease)) {}

    T& Get() {
        if (m_Stack.empty()) m_Stack.push_back(&elements.emplace_back());
        T& element = *m_Stack.back();
        m_Stack.pop_back();
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    void Release(T& element) {
        if (!m_Stack.empty() && m_Stack.back() == &element) {
            return engine::Console::LogError(
                "Internal error. Trying to destroy object that is already released to pool.");
        }
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_Stack.push_back(&element);
    }

    size_t countAll() const { return elements.size(); }
    size_t countInactive() const { return m_Stack.size(); }
    size_t countActive() const { return countAll() - countInactive(); }

private:
    std::deque<T> elements;
    std::vector<T*> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
};

/// Lends out empty lists that have kept their memory, up to what an ordinary screen's lists take: the memory of a long
/// one goes when it comes back.
template <class T>
class ListPool {
public:
    static constexpr size_t KeptCapacity = 1 << 14;

    static std::vector<T>& Get() { return s_ListPool.Get(); }
    static void Release(std::vector<T>& list) { s_ListPool.Release(list); }

private:
    static inline ObjectPool<std::vector<T>> s_ListPool{nullptr, [](std::vector<T>& list) {
                                                            if (list.capacity() > KeptCapacity) {
                                                                std::vector<T>().swap(list);
                                                            } else {
                                                                list.clear();
                                                            }
                                                        }};
};

/// A list of the ListPool until the end of the scope.
template <class T>
class PooledList {
public:
    PooledList() = default;
    PooledList(const PooledList&) = delete;
    PooledList& operator=(const PooledList&) = delete;
    ~PooledList() { ListPool<T>::Release(list); }

    std::vector<T>& operator*() const { return list; }
    std::vector<T>* operator->() const { return &list; }

private:
    std::vector<T>& list = ListPool<T>::Get();
};

namespace ObjectExtension {

/// Both throw for an empty list.
template <class T>
T& back(std::vector<T>& list) {
    return At(list, std::ssize(list) - 1);
}

template <class T>
T pop_back(std::vector<T>& list) {
    T last = std::move(back(list));
    list.pop_back();
    return last;
}

/// Appends `format`, with the arguments in place of "{0}", "{1}" and so on, and a line feed.
std::u16string& AppendLine(std::u16string& sb, std::string_view format, std::span<const std::string> args);

}  // namespace ObjectExtension

/// Hands over spare elements as they were freed, the latest first.
template <class T>
class PoolData {
public:
    static std::unique_ptr<T> Get() { return bufs.empty() ? std::make_unique<T>() : ObjectExtension::pop_back(bufs); }
    static void Free(std::unique_ptr<T> t) { bufs.push_back(std::move(t)); }

    static void FreeList(std::vector<std::unique_ptr<T>>& list) {
        for (std::unique_ptr<T>& t : list) Free(std::move(t));
        list.clear();
    }

private:
    static inline std::vector<std::unique_ptr<T>> bufs;
};

/// An element of PoolData until it is disposed, at the latest at the end of the scope. `free` readies it for reuse.
template <class T>
class PD {
public:
    explicit PD(void (*free)(T&)) : free(free) {}
    PD(PD&&) noexcept = default;
    PD& operator=(PD&&) = delete;
    ~PD() { Dispose(); }

    T& operator*() const { return Require(value); }
    T* operator->() const { return &**this; }

    void Dispose() {
        if (!value) return;
        free(*value);
        PoolData<T>::Free(std::move(value));
    }

private:
    std::unique_ptr<T> value = PoolData<T>::Get();
    void (*free)(T&);
};

/// Makes PD handles that have one release action.
template <class T>
struct Factory {
    PD<T> create() const { return PD<T>(free); }

    void (*free)(T&);
};

struct Pool {
    /// An empty string to build a text in.
    static PD<std::u16string> GetSB();
};

/// Hands over spare nodes as they were freed, the earliest first.
template <class T>
class NodePools {
public:
    static std::unique_ptr<T> Get() {
        Reset(FirstCount);
        if (next == spare.size()) return std::make_unique<T>();
        return std::move(spare[next++]);
    }

    static void Free(std::unique_ptr<T> t) {
        if (strategy != Strategy::Pool) return;
        if (next > spare.size() / 2) spare.erase(spare.begin(), spare.begin() + std::exchange(next, 0));
        spare.push_back(std::move(t));
    }

    /// Drops the spare nodes.
    static void Release() {
        spare.clear();
        next = 0;
    }

    /// Starts pooling with that many nodes, unless it has started or been switched off.
    static void Reset(int n) {
        if (strategy != Strategy::Undecided) return;
        strategy = Strategy::Pool;
        for (int i = 0; i < n; ++i) spare.push_back(std::make_unique<T>());
    }

    static void SetNoPool() {
        strategy = Strategy::Normal;
        Release();
    }

private:
    enum class Strategy { Undecided, Pool, Normal };

    static constexpr int FirstCount = 8;

    static inline Strategy strategy = Strategy::Undecided;
    /// The queue is the part from `next` on. A deque would keep allocating as its contents move along.
    static inline std::vector<std::unique_ptr<T>> spare;
    static inline size_t next = 0;
};

}  // namespace zorva::ui
