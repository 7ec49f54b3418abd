/*
 * Builds game objects and assets from JSON files. For templates and scenes a TreeReader first
 * creates the objects with their components, parents before children, and puts each component's
 * JSON aside; SetMembers then fills the components in the order in which they were put aside. It
 * must come after the last AddRoot, or references would miss the roots still to come. Nested calls
 * of Within give an error its place, from the file or object down to the component.
 */
#include "engine/assets/Templates.h"

#include <algorithm>

#include "base/Type.h"
#include "engine/Engine.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Importer.h"
#include "engine/assets/MemberReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/StrictJson.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace zorva::engine {
namespace {

/// Reads trees of objects in two rounds, so that a member can refer to an object further down the file.
class TreeReader {
public:
    // Decides what a path with a leading slash means; see FindFromTop.
    enum class FileKind { Template, Scene };

    TreeReader(ImportContext& file, TreeBuilder& builder, FileKind kind) : file(file), builder(builder), kind(kind) {}

    GameObject& AddRoot(const JSONNode& node) { return *roots.emplace_back(&AddTree(node, nullptr)); }

    // The members are set between the two notices, when every object has been built and its
    // components attached.
    void SetMembers() {
        builder.NotifyAttached();
        for (const PendingComponent& each : pending) SetMembers(each);
        builder.NotifyDeserialized();
    }

private:
    // A component whose members wait for the second round. The pointer does not own it; it stays
    // valid while ownership moves from AddObject to the builder.
    struct PendingComponent {
        Component* component;
        JSONNode node;
    };

    GameObject& AddTree(const JSONNode& node, GameObject* parent) {
        const std::string parentPath = parent ? parent->GetPath() + "/" : "";
        // The object's name is not known yet, so an error here can only tell the parent: for a
        // root, the place is "/".
        const std::string name =
            Within(fmt::format("an object in \"/{}\"", parentPath), [&] { return ReadName(node); });
        // The lambda gives an address because its deduced return type would turn a reference into
        // a copy. The children are added outside it, so that their errors carry their own path and
        // not this one as well.
        GameObject* object = Within(fmt::format("\"{}{}\"", parentPath, name), [&] {
            ExpectObject(node, {"name", "active", "tag", "layer", "components", "children"});
            // Called for its check alone, so that a bad "children" is reported under this object's
            // path before anything is built.
            ListUnder(node, "children");
            return &AddObject(name, node, parent);
        });
        for (const JSONNode& child : ListUnder(node, "children").Values()) AddTree(child, object);
        return *object;
    }

    std::string ReadName(const JSONNode& node) const {
        // An object without "name", at whatever depth, is called after the file.
        return MemberReader(file).Read(ExpectObject(node), "name", file.GetName());
    }

    static JSONNode ListUnder(const JSONNode& node, std::string_view key) {
        // Returned by value, since ExpectArray may refer to the temporary empty array that stands
        // for an absent key.
        return Within(key, [&]() -> JSONNode { return ExpectArray(node.GetValueOrDefault(key, JSONArray())); });
    }

    GameObject& AddObject(const std::string& name, const JSONNode& node, GameObject* parent) {
        std::unique_ptr<Transform> transform;
        std::vector<std::unique_ptr<Component>> others;
        for (const JSONNode& entry : ListUnder(node, "components").Values()) {
            std::unique_ptr<Component> component = NewComponent(MemberReader::ReadType(entry));
            pending.push_back({component.get(), entry});
            // The cast also catches classes derived from Transform. The transform is kept apart
            // because the builder takes it when it creates the object, wherever it stands in the
            // file.
            if (!dynamic_cast<Transform*>(component.get())) {
                others.push_back(std::move(component));
            } else if (transform) {
                throw FormatError("an object has one transform only");
            } else {
                transform.reset(static_cast<Transform*>(component.release()));
            }
        }
        // This transform has no JSON, so it gets no pending entry and keeps its defaults.
        if (!transform) transform = std::make_unique<Transform>();

        MemberReader reader(file);
        const bool isActive = reader.Read(node, "active", true);
        GameObject& object = parent ? builder.AddChild(name, isActive, std::move(transform), *parent)
                                    : builder.AddRoot(name, isActive, std::move(transform), nullptr);
        for (auto& component : others) builder.AddComponent(object, std::move(component));
        object.SetTag(reader.Read(node, "tag", object.GetTag()));
        // The parent already has its layer, so one value passes down the tree: under a root on
        // layer 8, children and grandchildren without "layer" are on 8 too.
        object.SetLayer(node.HasKey("layer") ? ReadLayer(node) : parent ? parent->GetLayer() : layers::Default);
        return object;
    }

    int ReadLayer(const JSONNode& node) const {
        // A layer is given by number or by name.
        if (!node["layer"].IsString()) return MemberReader(file).Read(node, "layer", layers::Default);
        const int layer = layers::NameToLayer(node["layer"].Value());
        if (layer < 0) Throw<FormatError>("unknown layer \"{}\"", node["layer"].Value());
        return layer;
    }

    void SetMembers(const PendingComponent& each) {
        GameObject& object = *each.component->GetGameObject();
        // Another component may have asked for a transform of its own class meanwhile.
        Component* target = dynamic_cast<Transform*>(each.component) ? object.GetTransform() : each.component;
        // Relative paths start at the object that has the component.
        MemberReader reader(file, [&](std::string_view path) { return FindObject(object, path); });
        Within(fmt::format("\"{}\": {}", object.GetPath(), target->GetType().Name()),
               [&] { reader.ReadMembers(target, each.node); });
    }

    GameObject* FindObject(const GameObject& from, std::string_view path) const {
        Transform* found = path.starts_with('/') ? FindFromTop(path.substr(1)) : from.GetTransform()->Find(path);
        return found ? found->GetGameObject() : nullptr;
    }

    Transform* FindFromTop(std::string_view path) const {
        // A template has one root, which the path leaves out: "/Gun" is the child "Gun" of the
        // root. In a scene the first part names the root, as in "/Tank/Gun".
        if (kind == FileKind::Template) return roots.front()->GetTransform()->Find(path);
        const std::string_view first = path.substr(0, path.find('/'));
        // Among roots of the same name, the first in the file is taken.
        const auto root = std::ranges::find(roots, first, &GameObject::GetName);
        if (root == roots.end()) return nullptr;
        // For "Tank" alone, 4 + 1 would lie past the end and substr would throw, so the start is
        // held at 4 and the rest is empty.
        return (*root)->GetTransform()->Find(path.substr(std::min(first.size() + 1, path.size())));
    }

    ImportContext& file;
    TreeBuilder& builder;
    FileKind kind;
    std::vector<GameObject*> roots;
    std::vector<PendingComponent> pending;
};

}  // namespace

void ImportTemplate(ImportContext& file) {
    TreeBuilder builder(Engine::Get<World>().GetTemplateScene());
    TreeReader reader(file, builder, TreeReader::FileKind::Template);
    file.AddObject(&reader.AddRoot(file.ParseJson()));
    reader.SetMembers();
    // Comes last, so that activation finds all members set.
    builder.Activate();
}

void ImportDescribedAsset(ImportContext& file) {
    const JSONNode node = file.ParseJson();
    Asset* asset = AdoptAsset(CreateAsset(MemberReader::ReadType(node)));
    asset->SetName(file.GetName());
    file.AddObject(asset);
    // The same node serves again, as ReadMembers passes over the "type" read above.
    MemberReader(file).ReadMembers(asset, node);
}

void BuildScene(AssetLibrary& library, const std::string& path, TreeBuilder& builder) {
    Within(path, [&] {
        ImportContext file(library, path);
        TreeReader reader(file, builder, TreeReader::FileKind::Scene);
        const JSONNode scene = ExpectObject(file.ParseJson(), {"objects"});
        // Unlike "children", "objects" is required: a scene without it is an error.
        const JSONNode objects = Within("objects", [&]() -> JSONNode { return ExpectArray(scene["objects"]); });
        // All roots exist before any member is set, so objects can refer to each other across
        // roots.
        for (const JSONNode& node : objects.Values()) reader.AddRoot(node);
        reader.SetMembers();
    });
}

void BuildSceneByName(const std::string& name, TreeBuilder& builder) {
    const std::string fileName = name + std::string(SceneSuffix);
    // The first bundle that has the file wins, also over a packaged scene of that name.
    for (AssetBundle* bundle : AssetBundle::GetAllLoaded()) {
        if (const std::string* path = bundle->FindPath(fileName)) return BuildScene(*bundle, *path, builder);
    }
    for (const std::string_view folder : {"", "Scenes/"}) {
        const std::string path = fmt::format("{}{}{}", Resources::PathPrefix, folder, fileName);
        // Asking first means that a broken scene file throws, instead of being passed over for the
        // next folder.
        if (Resources::GetLibrary().HasFile(path)) return BuildScene(Resources::GetLibrary(), path, builder);
    }
    Throw<KeyError>("The scene \"{}\" is neither in an open bundle nor packaged", name);
}

}  // namespace zorva::engine
