#pragma once

#include <cstdio>
#include <vector>

#include "base/Errors.h"

namespace zorva {

/// A ring queue of fixed capacity. It can fill every slot until its first removal, and all but one from then on.
/// Misuse is reported on the standard output.
template <class T>
class CSeqQueue {
public:
    CSeqQueue() = default;
    explicit CSeqQueue(int size) : maxsize(size), data(CheckIndex(size, INT32_MAX)) {}

    T& operator[](int index) { return At(data, index); }

    bool IsEmpty() const { return front == rear; }
    bool IsFull() const { return (front == -1 && rear + 1 == maxsize) || front == After(rear); }
    int GetLength() const { return front == -1 ? rear + 1 : Wrap(rear - front + maxsize); }
    void Clear() { front = rear = -1; }

    void EnQueue(T elem) {
        if (IsFull()) {
            std::puts("Queue is Full !");
            return;
        }
        At(data, After(rear)) = std::move(elem);
        rear = After(rear);
    }

    T GetFront() const {
        if (!IsEmpty()) return At(data, After(front));
        std::puts("Queue is Empty !");
        return T();
    }

    T DeQueue() {
        T oldest = GetFront();
        if (!IsEmpty()) front = After(front);
        return oldest;
    }

    int Maxsize() const { return maxsize; }
    int Front() const { return front; }
    int Rear() const { return rear; }
    void SetMaxsize(int value) { maxsize = value; }
    void SetFront(int value) { front = value; }
    void SetRear(int value) { rear = value; }

private:
    int After(int slot) const { return Wrap(int64_t{slot} + 1); }
    int Wrap(int64_t slot) const {
        if (maxsize == 0) throw DivideByZeroError("The queue has no storage");
        return static_cast<int>(slot % maxsize);
    }

    int maxsize = 0;
    std::vector<T> data;
    int front = -1;  ///< The slot before the oldest element.
    int rear = -1;   ///< The slot of the newest element.
};

}  // namespace zorva
