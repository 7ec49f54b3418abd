#pragma once

#include <deque>
#include <mutex>
#include <optional>

namespace zorva {

/// A first-in-first-out queue between threads, for a reader that polls.
template <class T>
class SyncQueue {
public:
    void Enqueue(T item) {
        const std::scoped_lock lock(mutex);
        items.push_back(std::move(item));
    }

    std::optional<T> TryDequeue() {
        const std::scoped_lock lock(mutex);
        if (items.empty()) return std::nullopt;
        std::optional<T> oldest = std::move(items.front());
        items.pop_front();
        return oldest;
    }

    size_t Count() const {
        const std::scoped_lock lock(mutex);
        return items.size();
    }

    void Clear() {
        const std::scoped_lock lock(mutex);
        items.clear();
    }

private:
    mutable std::mutex mutex;
    std::deque<T> items;
};

}  // namespace zorva
