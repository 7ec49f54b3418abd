#pragma once

#include <concepts>
#include <utility>

#include "base/Errors.h"
#include "base/Object.h"

namespace zorva {

/// The part of a handle that does not depend on the class.
class HandleBase {
public:
    HandleBase() = default;
    explicit HandleBase(const Object* object) : line(object ? object->GetLifeline().Retain() : nullptr) {}
    HandleBase(const HandleBase& other) : line(other.line ? other.line->Retain() : nullptr) {}
    HandleBase(HandleBase&& other) noexcept : line(std::exchange(other.line, nullptr)) {}
    HandleBase& operator=(HandleBase other) noexcept {
        std::swap(line, other.line);
        return *this;
    }
    ~HandleBase() {
        if (line) line->Release();
    }

    Object* GetObject() const { return line ? line->object.load(std::memory_order_acquire) : nullptr; }
    explicit operator bool() const { return GetObject() != nullptr; }
    /// Tells the objects apart also after they are gone; null for a handle that never had one.
    const void* Id() const { return line; }

private:
    Lifeline* line = nullptr;
};

/// Refers to an object without owning it, and reads as null once it is destroyed. `*` and `->` throw NullError then.
/// Any thread may copy and test a handle; using the object is for the thread that owns it.
template <class T>
class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : HandleBase(object) {}
    template <std::derived_from<T> U>
    Handle(const Handle<U>& other) : HandleBase(other) {}
    template <std::derived_from<T> U>
    Handle(const std::shared_ptr<U>& object) : HandleBase(object.get()) {}

    T* get() const { return static_cast<T*>(GetObject()); }
    T& operator*() const { return Require(get()); }
    T* operator->() const { return &**this; }
    void reset() { *this = nullptr; }

    /// Two handles are equal when they were made from one object, alive or not, so a dead one still serves as a key.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return Id() == other.Id();
    }
    bool operator==(const T* object) const { return get() == object; }
    bool operator==(std::nullptr_t) const { return !*this; }
};

}  // namespace zorva

template <class T>
struct std::hash<zorva::Handle<T>> {
    size_t operator()(const zorva::Handle<T>& handle) const { return std::hash<const void*>()(handle.Id()); }
};
