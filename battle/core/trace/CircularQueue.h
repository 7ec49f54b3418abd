#pragma once

#include <vector>

#include "base/Errors.h"

namespace zorva::battle {

/// A ring of fixed size. A slot keeps its item after it is dequeued, so that the next lap can reuse it.
template <class T>
class CircularQueue {
public:
    explicit CircularQueue(size_t capacity) : elements(capacity + 1) {}

    size_t Count() const { return (rear + elements.size() - front) % elements.size(); }
    bool IsEmpty() const { return front == rear; }
    bool IsFull() const { return After(rear) == front; }
    void Clear() { front = rear = 0; }

    void Enqueue(T item) {
        GetNextItem() = std::move(item);
        rear = After(rear);
    }
    const T& Dequeue() {
        const T& item = FrontItem();
        front = After(front);
        return item;
    }
    /// The slot that the next `Enqueue` fills.
    T& GetNextItem() {
        if (IsFull()) throw IndexError("circular queue is full.");
        return elements[rear];
    }
    const T& FrontItem() const { return Occupied(front); }
    const T& RearItem() const { return Occupied((rear + elements.size() - 1) % elements.size()); }

private:
    size_t After(size_t slot) const { return (slot + 1) % elements.size(); }
    const T& Occupied(size_t slot) const {
        if (IsEmpty()) throw IndexError("circular queue is empty.");
        return elements[slot];
    }

    std::vector<T> elements;  // One slot stays free, to tell full from empty.
    size_t front = 0;
    size_t rear = 0;
};

}  // namespace zorva::battle
