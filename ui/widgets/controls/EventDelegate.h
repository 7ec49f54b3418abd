#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Behaviour.h"

namespace zorva {
struct MethodInfo;
struct PropertyInfo;
}  // namespace zorva

namespace zorva::ui {

class EventDelegate;

using EventDelegatePtr = std::shared_ptr<EventDelegate>;
/// A callback list. It is shared, so that scripts edit the owner's own; every operation takes a null one.
using EventDelegateList = std::shared_ptr<std::vector<EventDelegatePtr>>;

/// An entry of a callback list: either a function without arguments ("callback-only"), or a described method of a
/// component, called by name with arguments from slots. Shared by the lists and scripts that hold it.
class EventDelegate : public Object {
public:
    /// One argument of a named method: a fixed value, else a member of an object as it is at the call, else the object.
    class Parameter : public Object {
    public:
        static void Describe(TypeBuilder<Parameter>& type);

        Parameter() = default;
        explicit Parameter(Value value) : mValue(std::move(value)) {}
        Parameter(engine::EngineObject* obj, std::string field) : obj(obj), field(std::move(field)) {}

        Value GetValue() const;
        void SetValue(Value value) { mValue = std::move(value); }
        /// Of the fixed value, else of the object, else "void".
        std::string GetTypeName() const;

        Handle<engine::EngineObject> obj;
        std::string field;
        /// Known once the entry has found its method.
        const TypeRef* expectedType = &Convert<void>::type;

    private:
        Value mValue;
        /// The member, looked up at the first read.
        mutable std::optional<const PropertyInfo*> propInfo;
    };
    using Parameters = std::vector<std::shared_ptr<Parameter>>;

    static void Describe(TypeBuilder<EventDelegate>& type);

    EventDelegate() = default;
    explicit EventDelegate(Callback call) { Set(std::move(call)); }
    EventDelegate(engine::Behaviour* target, std::string methodName) { Set(target, std::move(methodName)); }

    /// A component's method that was bound with its name makes a named entry.
    void Set(Callback call);
    void Set(engine::Behaviour* target, std::string methodName);
    /// Keeps `oneShot` and `luaTableObject`.
    void Clear();

    /// Tells whether anything was called. An error of the callback is passed on.
    bool Execute();
    bool IsValid();
    bool IsEnabled();
    const Parameters& GetParameters();
    /// The function of a callback-only entry.
    const Callback& GetCallback() const { return mCachedCallback; }

    /// An empty callback equals an entry that is not valid.
    bool Equals(const Callback& callback);
    /// By target and method name, so all callback-only entries are equal.
    bool Equals(const EventDelegate& other) const;
    std::string ToString() const override;

    static EventDelegateList NewList() { return std::make_shared<std::vector<EventDelegatePtr>>(); }
    /// Runs the entries, logging their errors, and removes the one-shot ones. They may change the list meanwhile.
    static void Execute(EventDelegateList list);
    static bool IsValid(const EventDelegateList& list);

    /// These leave the list with just the one entry.
    static EventDelegatePtr Set(const EventDelegateList& list, Callback callback);
    static void Set(const EventDelegateList& list, EventDelegatePtr del);
    static EventDelegatePtr Set(const EventDelegateList& list, Callback action, Value param);

    /// These add nothing when the list has an equal entry. `ev` is copied; by default with its own `oneShot`.
    static EventDelegatePtr Add(const EventDelegateList& list, Callback callback, bool oneShot = false);
    static void Add(const EventDelegateList& list, const EventDelegate& ev, std::optional<bool> oneShot = {});

    /// These remove the first equal entry; of the callback-only ones, the one with the same function if there is one.
    static bool Remove(const EventDelegateList& list, const Callback& callback);
    static bool Remove(const EventDelegateList& list, const EventDelegate& ev);
    /// For an owner's destruction: empties the list and its entries, letting go of their script values.
    static void ReleaseAll(const EventDelegateList& list);
    /// Logs a warning when the list is null, and tells whether it is there.
    static bool CheckCanAdd(const EventDelegateList& list);

    /// Removed from its list after it has run.
    bool oneShot = false;
    /// Carried for the scripts.
    Value luaTableObject;

private:
    bool IsNamed() const { return mTarget && !mMethodName.empty(); }
    void Resolve();
    void CallMethod();
    std::string DescribeMismatch(const MethodInfo& method, const std::exception& error) const;

    Handle<engine::Behaviour> mTarget;
    std::string mMethodName;
    Parameters mParameters;
    Callback mCachedCallback;
    bool mCached = false;
    const MethodInfo* mMethod = nullptr;
};

}  // namespace zorva::ui
