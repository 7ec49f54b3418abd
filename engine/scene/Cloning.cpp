/*
 * Copies a game object tree or an asset through the type registry, one stored property at a time.
 * For a tree, TreeCloner first builds blank objects and components and pairs them with their
 * originals, and copies members after that, so a reference can be redirected whichever way it
 * points in the tree. MemberCopier holds the pairs that link the two phases. Activation comes
 * last, when members and pose are in place. An asset has no tree to build, so it goes straight to
 * the member copying.
 */
#include "engine/scene/Cloning.h"

#include <algorithm>
#include <unordered_map>

#include "base/Type.h"
#include "engine/Engine.h"
#include "engine/assets/Asset.h"
#include "engine/device/Console.h"
#include "engine/scene/NamedCall.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace zorva::engine {
namespace {

using Kind = TypeRef::Kind;
using Holding = TypeRef::Holding;

// Filtered once per type and kept. The result may be held while nested copies add other types,
// because growing an unordered_map doesn't move its elements.
const std::vector<const PropertyInfo*>& StoredMembers(const Type& type) {
    static std::unordered_map<const Type*, std::vector<const PropertyInfo*>> known;
    const auto [entry, isNew] = known.try_emplace(&type);
    if (isNew) std::ranges::copy_if(type.Properties(), std::back_inserter(entry->second), &PropertyInfo::isStored);
    return entry->second;
}

/// A default object of exactly this object's class; null when the registry can't make one.
std::unique_ptr<Object> CreateLike(const Object& model) {
    const Type& type = model.GetType();
    std::unique_ptr<Object> blank = type.CanCreate() ? type.Create() : nullptr;
    if (!blank) return nullptr;
    const Object& made = *blank;
    // An object of an unregistered subclass may report the Type of a registered base. The blank
    // would then be of the base class, so null is given rather than a copy that lacks the
    // subclass's part.
    return typeid(made) == typeid(model) ? std::move(blank) : nullptr;
}

template <class T>
std::unique_ptr<T> CreateLike(const T& model) {
    // The cast holds because the blank has exactly the model's class, which is T or derives from
    // it.
    return std::unique_ptr<T>(static_cast<T*>(CreateLike(static_cast<const Object&>(model)).release()));
}

/// Copies stored members. Plain data is copied in depth; a reference leads to the counterpart of its object if there
/// is one, and else to the same object.
class MemberCopier {
public:
    void Pair(const Object& original, const Value& copy) { counterparts.emplace(&original, copy); }

    // What has no counterpart comes back as it is, so references out of the tree keep their
    // target.
    Value CounterpartOf(const Value& original) const {
        const auto found = counterparts.find(original.TryAs<Object>());
        return found != counterparts.end() ? found->second : original;
    }

    void CopyMembers(const Value& from, const Value& to) {
        for (const PropertyInfo* member : StoredMembers(from.AsObject()->GetType())) {
            const TypeRef& type = *member->type;
            // An embedded object is part of its holder, so the one already inside the copy is
            // fetched and filled in place instead of being replaced.
            const bool isEmbedded = type.kind == Kind::Object && type.holding == Holding::Embedded;
            const Value copy = isEmbedded ? member->Get(to) : Copy(member->Get(from), type);
            if (isEmbedded) CopyMembers(member->Get(from), copy);
            // The constructor's own callback stays where there is none to copy.
            if (member->setter && !(type.kind == Kind::Callback && copy.IsAbsent())) member->Set(to, copy);
        }
    }

private:
    Value Copy(const Value& value, const TypeRef& type) {
        if (value.IsAbsent()) return value;
        switch (type.kind) {
            case Kind::Struct: return CopyStruct(value, type);
            case Kind::Object: return type.holding == Holding::Borrowed ? CounterpartOf(value) : CopyOwned(value);
            case Kind::Callback: return CopyCallback(value);
            case Kind::Bytes: return MakeBytes(*value.AsBytes());
            case Kind::List: return CopyItems(value, Convert<Value>::type);
            case Kind::Sequence: return CopyItems(value, *type.element);
            case Kind::Table: return CopyEntries(value, Convert<Value>::type);
            case Kind::Map: return CopyEntries(value, *type.element);
            default: return CounterpartOf(value);
        }
    }

    /// The box is a copy already, but it may hold references.
    Value CopyStruct(const Value& box, const TypeRef& type) {
        // The box is source and target at once: members are read from it, redirected or copied,
        // and written back.
        if (type.GetType() && !type.GetType()->IsTrivial()) CopyMembers(box, box);
        return box;
    }

    /// A shared object without stored members, such as a script's table, is not ours to copy.
    Value CopyOwned(const Value& value) {
        const Object& original = *value.AsObject();
        // An object that two members share is copied at the first and looked up at the second, so
        // the copies share one too.
        if (counterparts.contains(&original) || StoredMembers(original.GetType()).empty()) return CounterpartOf(value);
        const std::shared_ptr<Object> copy = CreateLike(original);
        if (!copy) return value;
        // Paired before its members are copied, so that a cycle of owned objects finds this copy
        // instead of recursing without end.
        Pair(original, copy);
        keptOriginals.push_back(value);
        CopyMembers(value, copy);
        return copy;
    }

    /// Functions given at run time are bound to the original, so only calls by name are copied.
    Value CopyCallback(const Value& value) const {
        const auto* call = value.TryAs<NamedCall>();
        // A call whose target lies in the tree goes to the target's copy; one that leads outside
        // keeps its target.
        return call ? call->WithTarget(CounterpartOf(call->Target()).AsObject()) : nullptr;
    }

    Value CopyItems(const Value& value, const TypeRef& element) {
        const ListPtr items = FromValue<ListPtr>(value);
        const ListPtr copies = MakeList();
        for (const Value& item : *items) {
            Value copy = Copy(item, element);
            // Callbacks that can't be copied are dropped, so three of which one is a run-time
            // function become two. Other absent items stay, so a list of references A, null, B
            // keeps its length and positions.
            if (element.kind != Kind::Callback || !copy.IsAbsent()) copies->push_back(std::move(copy));
        }
        return copies;
    }

    Value CopyEntries(const Value& value, const TypeRef& element) {
        const TablePtr entries = value.AsTable();
        const TablePtr copies = MakeTable();
        // Keys are redirected but not copied in depth: an object used as a key stands for its
        // counterpart if it has one.
        for (const auto& [key, item] : *entries) copies->Set(CounterpartOf(key), Copy(item, element));
        return copies;
    }

    std::unordered_map<const Object*, Value> counterparts;
    /// A getter may give a temporary object, whose address must not come up again while it is a key above.
    List keptOriginals;
};

class TreeCloner {
public:
    TreeCloner() : builder(Engine::Get<World>().GetActiveScene()) {}

    SceneObject* Run(const SceneObject& original, const Placement& placement) {
        const GameObject& model = *original.GetGameObject();
        root = &builder.AddRoot(model.GetName(), model.IsActiveSelf(), NewTransform(model), placement.parent);
        Fill(*root, model);
        builder.NotifyAttached();
        // By now the pairing of the tree is complete, so a member of the first component may refer
        // to the last.
        for (const Component* component : originals) copier.CopyMembers(component, copier.CounterpartOf(component));
        // Comes after the members, since stored members of the copied transform could otherwise
        // overwrite the requested pose.
        Place(model, placement);
        builder.NotifyDeserialized();

        auto* copy = copier.CounterpartOf(&original).As<SceneObject>();
        // Getting the original back means that the component asked for was left out of the copy.
        // This is found before Activate, so no creation hook has run.
        if (copy == &original) Throw<StateError>("{} is not a registered type", ClassName(typeid(original)));
        builder.Activate();
        return copy;
    }

private:
    static std::unique_ptr<Transform> NewTransform(const GameObject& model) {
        const Transform& modelTransform = *model.GetTransform();
        std::unique_ptr<Transform> transform = CreateLike(modelTransform);
        // Other components that can't be made are left out with a warning, but an object can't
        // exist without its transform.
        if (!transform) Throw<StateError>("{} is not a registered type", ClassName(typeid(modelTransform)));
        return transform;
    }

    void Fill(GameObject& copy, const GameObject& model) {
        copy.SetTag(model.GetTag());
        copy.SetLayer(model.GetLayer());
        copier.Pair(model, &copy);
        for (const auto& component : model.GetAllComponents()) AddCounterpart(copy, *component);

        for (const Transform* child : model.GetTransform()->GetChildren()) {
            const GameObject& next = *child->GetGameObject();
            if (&next == root) continue;  // The copy itself, when it goes under its own original.
            Fill(builder.AddChild(next.GetName(), next.IsActiveSelf(), NewTransform(next), copy), next);
        }
    }

    void AddCounterpart(GameObject& copy, const Component& original) {
        // The copy got its transform when it was created, so that one is paired and not added
        // again.
        if (&original == original.GetTransform()) {
            copier.Pair(original, copy.GetTransform());
        } else if (std::unique_ptr<Component> blank = CreateLike(original)) {
            copier.Pair(original, &builder.AddComponent(copy, std::move(blank)));
        } else {
            return Console::LogWarning(fmt::format("The copy of \"{}\" lacks {}, which is not a registered type",
                                                   original.GetName(), ClassName(typeid(original))));
        }
        // Left-out components must not get here: without a counterpart, CopyMembers would write
        // the original's members back onto the original.
        originals.push_back(&original);
    }

    void Place(const GameObject& model, const Placement& placement) const {
        if (placement.pose == Placement::Pose::KeepWorld) {
            TreeBuilder::MatchWorldPose(*root->GetTransform(), *model.GetTransform());
        } else if (placement.pose == Placement::Pose::Given) {
            root->GetTransform()->SetPositionAndRotation(placement.position, placement.rotation);
        }
    }

    TreeBuilder builder;
    MemberCopier copier;
    GameObject* root = nullptr;
    std::vector<const Component*> originals;
};

}  // namespace

SceneObject* CloneTree(const SceneObject& original, const Placement& placement) {
    return TreeCloner().Run(original, placement);
}

std::unique_ptr<Asset> CloneAsset(const Asset& original) {
    std::unique_ptr<Asset> copy = CreateLike(original);
    if (!copy) Throw<StateError>("A {} can't be copied", ClassName(typeid(original)));
    // EngineObject registers the name without marking it as stored, so copying the stored members
    // doesn't bring it along.
    copy->SetName(original.GetName());
    MemberCopier().CopyMembers(&original, copy.get());
    return copy;
}

}  // namespace zorva::engine
