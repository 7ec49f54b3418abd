/*
 * Runs lists of callbacks whose entries hold either a plain function or a component's method known
 * by its name. A named entry is resolved at its first use: Resolve looks the method up, checks it
 * and fits the argument slots to it, and the outcome stays until Clear. Executing an entry then
 * calls the function, or gathers the slots' values and invokes the method. The static functions
 * work on shared lists and find entries by function, or by target and method name. Binding an
 * entry anew clears it first, so the next use resolves it again.
 */
#include "ui/widgets/controls/EventDelegate.h"

#include <algorithm>

#include "base/TypeBuilder.h"
#include "engine/device/Console.h"

namespace zorva::ui {
namespace {

using engine::Behaviour;
using engine::Console;

/// Null unless the callback is a named method of a component.
Behaviour* ComponentOf(const Callback& callback) {
    // The callback is tested first because Get() is dereferenced right after.
    const bool hasName = callback && !callback.Get()->MethodName().empty();
    // The cast gives null for a target that is not a component. Set and Equals both ask here, so a
    // callback is matched with a named entry by the same rule that made the entry.
    return hasName ? dynamic_cast<Behaviour*>(callback.Get()->Target()) : nullptr;
}

// Needs a list that is not null, so callers test that first. Null entries never match, and without
// a match the result is the list's end.
template <class Predicate>
auto FindEntry(const EventDelegateList& list, Predicate matches) {
    return std::ranges::find_if(*list, [&](const EventDelegatePtr& entry) { return entry && matches(*entry); });
}

template <class Predicate>
bool RemoveFirst(const EventDelegateList& list, Predicate matches) {
    if (!list) return false;
    const auto found = FindEntry(list, matches);
    if (found == list->end()) return false;
    list->erase(found);
    return true;
}

// Lets scripts compare an entry with either kind of value through one method. A value that is
// neither a callback nor an entry equals nothing.
bool EqualsValue(EventDelegate& entry, const Value& other) {
    if (other.IsAbsent() || other.IsCallback()) return entry.Equals(Callback(other));
    const auto* otherEntry = other.TryAs<EventDelegate>();
    return otherEntry && entry.Equals(*otherEntry);
}

}  // namespace

Value EventDelegate::Parameter::GetValue() const {
    if (!mValue.IsAbsent()) return mValue;
    // The optional tells "not looked up yet" from "looked up and not found". A miss is stored as
    // null, so the search by name is not repeated at the next read.
    if (!propInfo) propInfo = obj ? obj->GetType().FindProperty(field) : nullptr;
    // Without a member of that name the argument is the object itself.
    return *propInfo && obj ? (*propInfo)->Get(obj) : Value(obj);
}

std::string EventDelegate::Parameter::GetTypeName() const {
    if (!mValue.IsAbsent()) return mValue.KindName();
    return obj ? obj->GetType().Name() : "void";
}

void EventDelegate::Set(Callback call) {
    Behaviour* component = ComponentOf(call);
    Set(component, component ? std::string(call.Get()->MethodName()) : "");
    // Comes after the other Set, whose Clear would wipe the function again. With a component the
    // function is not kept, so the entry is called by name and its slots are used.
    if (!component) mCachedCallback = std::move(call);
}

// The name is taken by value, so Clear cannot empty it even when the caller passes this entry's
// own name.
void EventDelegate::Set(Behaviour* target, std::string methodName) {
    Clear();
    mTarget = target;
    mMethodName = std::move(methodName);
}

void EventDelegate::Clear() {
    mTarget = nullptr;
    mMethodName.clear();
    mParameters.clear();
    mCachedCallback = nullptr;
    // Makes the next Resolve look the method up again. Without this a newly bound entry would keep
    // the outcome of the old binding.
    mCached = false;
    mMethod = nullptr;
}

void EventDelegate::Resolve() {
    // The flag is set before anything is checked, so a failed lookup counts as done too and its
    // error is logged once, not at every call. A callback-only entry stops here and keeps its
    // slots as they are.
    if (std::exchange(mCached, true) || mCachedCallback || !IsNamed()) return;
    const Type& type = mTarget->GetType();
    const MethodInfo* method = type.FindMethod(mMethodName);
    // Both checks return before mMethod is set, so Execute finds no method and gives false.
    if (!method || method->isStatic) {
        return Console::LogError(fmt::format("Could not find method '{}' on {}", mMethodName, type.Name()));
    }
    if (method->result->kind != TypeRef::Kind::Void) {
        return Console::LogError(fmt::format("{}.{} must have a 'void' return type.", type.Name(), mMethodName));
    }

    mMethod = method;
    // Slots that were filled before survive only if their number fits. Two slots for a method with
    // three parameters are dropped for three new ones, while three slots keep their values and
    // just learn their expected types.
    if (mParameters.size() != method->parameters.size()) mParameters.assign(method->parameters.size(), nullptr);
    for (size_t i = 0; i < mParameters.size(); ++i) {
        if (!mParameters[i]) mParameters[i] = std::make_shared<Parameter>();
        mParameters[i]->expectedType = method->parameters[i];
    }
}

bool EventDelegate::Execute() {
    Resolve();
    if (mCachedCallback) {
        mCachedCallback();
        return true;
    }
    // The method may be missing after a failed lookup, and the target is tested again at each call
    // because the lookup is not repeated.
    if (!mMethod || !mTarget) return false;
    CallMethod();
    return true;
}

void EventDelegate::CallMethod() {
    // Taken as a reference to the description itself, since the called method may clear or rebind
    // this entry and so reset mMethod.
    const MethodInfo& method = *mMethod;
    if (mParameters.empty()) {
        method(mTarget);
        return;
    }
    // Invoke gets the addresses of these values, so the list has to live until the call is over.
    List arguments;
    // The values are read anew at each call. With two parameters of which one is required, the
    // slots 7 and absent pass just 7, but absent and 7 pass both, because the trimming below
    // starts at the end and stops at the first value.
    for (const auto& slot : mParameters) arguments.push_back(Require(slot).GetValue());
    // A slot without a value leaves an optional parameter its default.
    while (arguments.size() > method.RequiredCount() && arguments.back().IsAbsent()) arguments.pop_back();
    try {
        method.Invoke(mTarget, AddressesOf(arguments));
    } catch (const CastError& error) {
        // Only a mismatch of types is handled here; other errors go on to the caller.
        Console::LogError(DescribeMismatch(method, error));
    }
}

std::string EventDelegate::DescribeMismatch(const MethodInfo& method, const std::exception& error) const {
    std::vector<std::string> expected, received;
    for (const TypeRef* parameter : method.parameters) expected.push_back(parameter->Name());
    // Lists the slots and not the arguments passed, so optional ones that were trimmed off show up
    // as well.
    for (const auto& slot : mParameters) received.push_back(Require(slot).GetTypeName());
    const auto listed = [](const auto& names) { return names.empty() ? "no arguments" : Join(names, ", "); };
    return fmt::format("Error calling {}{}: {}\n  Expected: {}\n  Received: {}\n",
                       mTarget ? mTarget->GetType().Name() + "." : "", method.name, error.what(), listed(expected),
                       listed(received));
}

// A named entry counts as valid by its target and name alone. Whether Resolve found the method
// makes no difference here, though an error in the lookup is logged.
bool EventDelegate::IsValid() {
    Resolve();
    return mCachedCallback || IsNamed();
}

// A plain function has no component that could be disabled, so its entry is always enabled.
bool EventDelegate::IsEnabled() {
    Resolve();
    return mCachedCallback || (mTarget && mTarget->IsEnabled());
}

// Resolving first gives the caller one slot for each parameter of the method, ready to be filled.
const EventDelegate::Parameters& EventDelegate::GetParameters() {
    Resolve();
    return mParameters;
}

bool EventDelegate::Equals(const Callback& callback) {
    if (!callback) return !IsValid();
    if (callback == mCachedCallback) return true;
    const Behaviour* component = ComponentOf(callback);
    // The test for null matters: a nameless function and a callback-only entry both have no
    // component and an empty name, so without it two different functions would be equal.
    return component && mTarget == component && callback.Get()->MethodName() == mMethodName;
}

bool EventDelegate::Equals(const EventDelegate& other) const {
    return mTarget.get() == other.mTarget.get() && mMethodName == other.mMethodName;
}

std::string EventDelegate::ToString() const {
    if (!mTarget) return mCachedCallback ? "[delegate]" : "";
    return fmt::format("{}/{}", mTarget->GetType().ShortName(), mMethodName.empty() ? "[delegate]" : mMethodName);
}

// The list is taken by value, which keeps it alive even if a callback makes its owner drop it.
void EventDelegate::Execute(EventDelegateList list) {
    for (size_t i = 0; list && i < list->size();) {
        // A copy of the pointer, so an entry that removes itself from the list is not destroyed
        // while it runs.
        const EventDelegatePtr entry = (*list)[i];
        if (entry) engine::RunGuarded("A callback", [&] { entry->Execute(); });
        // With A, B and C in the list, A removing itself puts B at index 0. The index stays, so B
        // is not skipped.
        if (i >= list->size() || (*list)[i] != entry) continue;  // What has taken its place runs next.
        // Read after the run, so an entry can still decide during its call whether it stays.
        if (entry && entry->oneShot) {
            list->erase(list->begin() + static_cast<ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// True as soon as one entry is valid; the entries after that one are not resolved. A null or empty
// list is not valid.
bool EventDelegate::IsValid(const EventDelegateList& list) {
    return list && FindEntry(list, [](EventDelegate& entry) { return entry.IsValid(); }) != list->end();
}

EventDelegatePtr EventDelegate::Set(const EventDelegateList& list, Callback callback) {
    const auto entry = list ? std::make_shared<EventDelegate>(std::move(callback)) : nullptr;
    Set(list, entry);
    return entry;
}

void EventDelegate::Set(const EventDelegateList& list, EventDelegatePtr del) {
    if (list) *list = {std::move(del)};
}

EventDelegatePtr EventDelegate::Set(const EventDelegateList& list, Callback action, Value param) {
    // The function carries its own copies of the action and the value. The slot set below only
    // shows the value to readers of the parameters; changing it does not change the call.
    const auto entry = Set(list, Callback([action, param] { action(param); }));
    if (entry) entry->mParameters = {std::make_shared<Parameter>(param)};
    return entry;
}

bool EventDelegate::CheckCanAdd(const EventDelegateList& list) {
    if (!list) Console::LogWarning("Attempting to add a callback to a list that's null");
    return list != nullptr;
}

EventDelegatePtr EventDelegate::Add(const EventDelegateList& list, Callback callback, bool oneShot) {
    if (!CheckCanAdd(list)) return nullptr;
    const auto found = FindEntry(list, [&](EventDelegate& entry) { return entry.Equals(callback); });
    // The entry found is returned as it is. Adding a function again with `oneShot` true does not
    // turn its lasting entry into a one-shot one.
    if (found != list->end()) return *found;
    list->push_back(std::make_shared<EventDelegate>(std::move(callback)));
    list->back()->oneShot = oneShot;
    return list->back();
}

void EventDelegate::Add(const EventDelegateList& list, const EventDelegate& ev, std::optional<bool> oneShot) {
    if (!ev.IsNamed()) {
        Add(list, ev.mCachedCallback, oneShot.value_or(ev.oneShot));
        return;
    }
    if (!CheckCanAdd(list)) return;
    if (FindEntry(list, [&](const EventDelegate& entry) { return entry.Equals(ev); }) != list->end()) return;
    const auto copy = std::make_shared<EventDelegate>(ev.mTarget.get(), ev.mMethodName);
    copy->oneShot = oneShot.value_or(ev.oneShot);
    // Copies pointers, so both entries share their slots, and a value set through one is seen by
    // the other.
    copy->mParameters = ev.mParameters;
    list->push_back(copy);
}

bool EventDelegate::Remove(const EventDelegateList& list, const Callback& callback) {
    return RemoveFirst(list, [&](EventDelegate& entry) { return entry.Equals(callback); });
}

bool EventDelegate::Remove(const EventDelegateList& list, const EventDelegate& ev) {
    if (ev.mCachedCallback && Remove(list, ev.mCachedCallback)) return true;
    return RemoveFirst(list, [&](const EventDelegate& entry) { return entry.Equals(ev); });
}

void EventDelegate::ReleaseAll(const EventDelegateList& list) {
    if (!list) return;
    // The list is emptied before its entries are cleared, so whatever runs while their values are
    // released finds it empty. Scripts that still hold an entry are left with one that calls
    // nothing.
    for (const EventDelegatePtr& entry : std::exchange(*list, {})) {
        if (!entry) continue;
        entry->luaTableObject = nullptr;
        entry->Clear();
    }
}

// Reading `value` goes through GetValue and so gives the current member of a bound object, while
// writing it fixes the value from then on.
void EventDelegate::Parameter::Describe(TypeBuilder<Parameter>& type) {
    type.Constructor<>()
        .Constructor<Value>()
        .Constructor<engine::EngineObject*, std::string>()
        .Field("obj", &Parameter::obj)
        .Field("field", &Parameter::field)
        .Field("mValue", &Parameter::mValue)
        .Hidden()
        .Property("value", &Parameter::GetValue, &Parameter::SetValue)
        .Property("type", &Parameter::GetTypeName)
        .Property("expectedType", [](Parameter& self) { return self.expectedType->Name(); });
}

// Several overloads share one script name. `Equals` is registered once, with EqualsValue choosing
// the comparison by the kind of value it is given.
void EventDelegate::Describe(TypeBuilder<EventDelegate>& type) {
    using Entries = const EventDelegateList&;
    type.Constructor<>()
        .Constructor<Callback>()
        .Constructor<Behaviour*, std::string>()
        .Field("target", &EventDelegate::mTarget)
        .Field("methodName", &EventDelegate::mMethodName)
        .Property("parameters", &EventDelegate::GetParameters,
                  [](EventDelegate& self, Parameters slots) { self.mParameters = std::move(slots); })
        .Stored()
        .Field("oneShot", &EventDelegate::oneShot)
        .Field("luaTableObject", &EventDelegate::luaTableObject)
        .Transient()
        .Property("isValid", Overload<>(&EventDelegate::IsValid))
        .Property("isEnabled", &EventDelegate::IsEnabled)
        .Method("Set", Overload<Callback>(&EventDelegate::Set))
        .Method("Set", Overload<Behaviour*, std::string>(&EventDelegate::Set))
        .Method("Clear", &EventDelegate::Clear)
        .Method("Execute", Overload<>(&EventDelegate::Execute))
        .Method("Equals", &EqualsValue)
        .StaticMethod("Execute", Overload<EventDelegateList>(&EventDelegate::Execute))
        .StaticMethod("IsValid", Overload<Entries>(&EventDelegate::IsValid))
        .StaticMethod("Set", Overload<Entries, Callback>(&EventDelegate::Set))
        .StaticMethod("Set", Overload<Entries, EventDelegatePtr>(&EventDelegate::Set))
        .StaticMethod("Set", Overload<Entries, Callback, Value>(&EventDelegate::Set))
        .StaticMethod("Add", Overload<Entries, Callback, bool>(&Add), {false})
        .StaticMethod("Add", Overload<Entries, const EventDelegate&, std::optional<bool>>(&Add), {nullptr})
        .StaticMethod("Remove", Overload<Entries, const Callback&>(&Remove))
        .StaticMethod("Remove", Overload<Entries, const EventDelegate&>(&Remove));
}

}  // namespace zorva::ui
