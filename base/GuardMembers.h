#pragma once

#include <mutex>

namespace zorva {

class Type;

/// From now on the registered type's own fields, properties and methods are reached only under `mutex`, and so are
/// the live lists that its fields give. For a class whose state another thread uses; other classes pay nothing.
/// Call it once for a type, with a mutex that lasts for good.
void GuardMembers(const Type& type, std::recursive_timed_mutex& mutex);

}  // namespace zorva
