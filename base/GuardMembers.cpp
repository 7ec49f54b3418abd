/*
 * Puts a lock around the members of a registered type by swapping their invokers in place. Wrap
 * stores the old invoker beside the mutex and installs CallLocked or GetGuardedList, which find
 * that record through the new invoker, lock, and run the old one. Lists handed out by a getter are
 * wrapped in GuardedList, since they are used after the getter's lock is gone.
 */
#include "base/GuardMembers.h"

#include <forward_list>

#include "base/TypeBuilder.h"

namespace zorva {
namespace {

using Mutex = std::recursive_timed_mutex;

class GuardedList final : public TypedList {
public:
    GuardedList(std::shared_ptr<TypedList> list, Mutex& mutex) : list(std::move(list)), mutex(mutex) {}

    const TypeRef& ElementType() const override { return list->ElementType(); }
    size_t Count() const override { return Locked(&TypedList::Count); }
    Value Get(int64_t index) const override { return Locked(&TypedList::Get, index); }
    void Set(int64_t index, const Value& item) override { Locked(&TypedList::Set, index, item); }
    void Insert(int64_t index, const Value& item) override { Locked(&TypedList::Insert, index, item); }
    void RemoveAt(int64_t index) override { Locked(&TypedList::RemoveAt, index); }
    void Clear() override { Locked(&TypedList::Clear); }

private:
    // The lock covers one operation. Between a Count and a Get another thread may change the list.
    template <class Method, class... Args>
    std::invoke_result_t<Method, TypedList&, Args...> Locked(Method method, const Args&... args) const {
        const std::lock_guard guard(mutex);
        return (*list.*method)(args...);
    }

    std::shared_ptr<TypedList> list;
    Mutex& mutex;
};

struct GuardedCall {
    Invoker inner;
    Mutex& mutex;
};

void CallLocked(const Invoker& invoker, void* self, Frame& frame) {
    const GuardedCall& call = *detail::TargetOf<const GuardedCall*>(invoker);
    // The mutex is recursive, so a member that calls another guarded member on the same thread
    // does not block itself.
    const std::lock_guard guard(call.mutex);
    call.inner(self, frame);
}

void GetGuardedList(const Invoker& invoker, void* self, Frame& frame) {
    // The getter writes to a frame of its own, so that the list can be wrapped before the caller
    // sees it. A missing list is passed on as null.
    ValueFrame inner;
    CallLocked(invoker, self, inner);
    const std::shared_ptr<TypedList> list = SharedFrom(inner.TakeResult().As<TypedList>());
    Mutex& mutex = detail::TargetOf<const GuardedCall*>(invoker)->mutex;
    frame.PushValue(list ? std::make_shared<GuardedList>(list, mutex) : nullptr);
}

void Wrap(const Invoker& listed, Mutex& mutex, decltype(Invoker::run) run) {
    static auto* calls = new std::forward_list<GuardedCall>;  // They last as long as the types.
    if (!listed) return;
    // The old invoker must be copied before the next line overwrites it, or the wrapper would call
    // itself. List nodes never move, so this address holds while later calls are added.
    const GuardedCall* call = &calls->emplace_front(listed, mutex);
    const_cast<Invoker&>(listed) = detail::MakeInvoker(call, run);
}

}  // namespace

void GuardMembers(const Type& type, Mutex& mutex) {
    for (const PropertyInfo& property : type.OwnProperties()) {
        Wrap(property.getter, mutex, property.type->kind == TypeRef::Kind::Sequence ? GetGuardedList : CallLocked);
        Wrap(property.setter, mutex, CallLocked);
        const_cast<PlainField&>(property.plain) = {};  // Read or written in place, a field would escape the lock.
    }
    for (const MethodInfo& method : type.OwnMethods()) Wrap(method.invoker, mutex, CallLocked);
}

}  // namespace zorva
