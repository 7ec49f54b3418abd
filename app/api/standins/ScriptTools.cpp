/*
 * Defines and registers small helper classes for scripts: list makers, a count for containers,
 * profiler markers without effect, and an inspector for native objects. The structs are mostly
 * descriptions, stateless except for the markers' names and the inspected fields. They are local
 * to this file, so the registered names are the way to reach them.
 */
#include "app/api/standins/ScriptTools.h"

#include "base/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/controls/EventDelegate.h"

namespace zorva {
namespace {

struct XRandom {};

/// `IntList()` or `IntList({1, 2})`: a list that native code can share.
template <class Element>
struct ListMaker {
    // The factory returns the vector itself, so what a script holds is a plain native list and not
    // a ListMaker. The items are moved out of the parameter.
    static void Describe(TypeBuilder<ListMaker>& type) {
        type.Factory([](std::vector<Element> items) { return items; });
    }
};

/// What every native container can be asked.
struct Collection {
    static void Describe(TypeBuilder<Collection>& type) { type.StaticMethod("Count", &Count); }

    // Tables and byte arrays are asked directly; anything else has to convert to a List.
    // `IntList({1, 2})` takes that last path and gives 2.
    static size_t Count(const Value& container) {
        if (container.IsTable()) return container.AsTable()->size();
        return container.IsBytes() ? container.AsBytes()->size() : FromValue<List>(container).size();
    }
};

struct ProfilerScope {
    static void Describe(TypeBuilder<ProfilerScope>& type) {
        // Does nothing, but has to exist, since scripts written around a scope call it at the end.
        type.Field("name", &ProfilerScope::name).Method("Dispose", [](ProfilerScope&) {});
    }

    std::string name;
};

struct ProfilerMarker {
    // Begin and End are empty and need no pairing. Auto returns a scope that carries the marker's
    // name and nothing else.
    static void Describe(TypeBuilder<ProfilerMarker>& type) {
        type.Constructor<std::string>()
            .Field("name", &ProfilerMarker::name)
            .Method("Begin", [](ProfilerMarker&) {})
            .Method("End", [](ProfilerMarker&) {})
            .Method("Auto", [](ProfilerMarker& marker) { return ProfilerScope{marker.name}; });
    }

    std::string name;
};

/// One field of an inspected object.
struct InspectedField {
    static void Describe(TypeBuilder<InspectedField>& type) {
        type.Field("name", &InspectedField::name)
            .Field("typeName", &InspectedField::typeName)
            .Field("value", &InspectedField::value);
    }

    std::string name;
    std::string typeName;
    // Read once, when GetFields builds the list; a later assignment to the object's field does not
    // replace it.
    Value value;
};

struct Inspector {
    static void Describe(TypeBuilder<Inspector>& type) { type.StaticMethod("GetFields", &GetFields); }

    /// Properties are left out, as reading one may change the object.
    static std::vector<InspectedField> GetFields(const Object& object) {
        std::vector<InspectedField> fields;
        for (const PropertyInfo* field : object.GetType().Properties()) {
            // Hidden fields are skipped along with the properties. The order is that in which the
            // type lists its properties.
            if (field->isField && !field->isHidden)
                fields.push_back({field->name, field->type->Name(), field->Get(&object)});
        }
        return fields;
    }
};

}  // namespace

void RegisterScriptTools() {
    // The empty function stands in for a Describe, which XRandom lacks; the type is known by name
    // but has no members.
    Register<XRandom>("XRandom", [](TypeBuilder<XRandom>&) {});
    // Each element type needs a registration of its own, as every ListMaker is a separate type.
    Register<ListMaker<int>>("IntList");
    Register<ListMaker<Handle<engine::GameObject>>>("GameObjectList");
    Register<ListMaker<ui::EventDelegatePtr>>("EventDelegateList");
    Register<Collection>("Collection");
    Register<ProfilerMarker>("Engine.ProfilerMarker");
    Register<ProfilerScope>("Engine.ProfilerMarker.Scope");
    Register<Inspector>("Inspector");
    Register<InspectedField>("Inspector.Field");
}

}  // namespace zorva
