#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace zorva::battle {

/// Owns objects of any type until it is destroyed itself, so that they can point at each other freely. Owned by a
/// battle's context.
class Arena {
public:
    template <class T, class... Args>
    T* New(Args&&... args) {
        T* object = new T(std::forward<Args>(args)...);
        Owner owner(object, [](void* owned) { delete static_cast<T*>(owned); });
        objects.push_back(std::move(owner));
        return object;
    }

private:
    using Owner = std::unique_ptr<void, void (*)(void*)>;

    std::vector<Owner> objects;
};

}  // namespace zorva::battle
