#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace zorva {

class Object;
class Type;
template <class T>
class TypeBuilder;

/// What an object and its handles share. It lasts as long as any of them.
struct Lifeline {
    explicit Lifeline(Object* object) : object(object) {}

    Lifeline* Retain() {
        holders.fetch_add(1, std::memory_order_relaxed);
        return this;
    }
    void Release();

    std::atomic<Object*> object;
    std::atomic<int> holders = 1;
};

/// The root of every class that scripts, templates or a Value can refer to. Derive from it once, and not virtually.
/// A Value keeps alive an object that a shared_ptr owns; any other object it holds by Handle.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    /// A copy is another object: it shares no handles with its original.
    Object(const Object&) : enable_shared_from_this() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// The most derived registered class of this object.
    const Type& GetType() const;
    /// By default the name of the class.
    virtual std::string ToString() const;
    /// Objects with one identity are equal as values. A reference to something else gives the address of that.
    virtual const void* Identity() const { return this; }

    bool IsRetired() const {
        const Lifeline* line = lifeline.load(std::memory_order_acquire);
        return line && !line->object.load(std::memory_order_acquire);
    }

    /// How many handles, those inside values included, refer to this object.
    int HandleCount() const {
        const Lifeline* line = lifeline.load(std::memory_order_acquire);
        return line ? line->holders.load(std::memory_order_relaxed) - 1 : 0;
    }

protected:
    /// Makes every handle and value read as null from now on, before the memory goes.
    void Retire();

private:
    friend class HandleBase;

    Lifeline& GetLifeline() const;

    mutable std::atomic<Lifeline*> lifeline = nullptr;  // Made when the first handle is.
};

/// A shared_ptr to an object that one owns already; null for any other object.
template <class T>
std::shared_ptr<T> SharedFrom(T* object) {
    auto owner = object ? object->weak_from_this().lock() : nullptr;
    return owner ? std::shared_ptr<T>(std::move(owner), object) : nullptr;
}

}  // namespace zorva
