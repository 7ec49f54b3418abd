#pragma once

#include <memory>

namespace zorva::engine {

class Asset;
class SceneObject;
struct Placement;

/// Copies the tree of a game object or component, and gives that one's counterpart. See InstantiateObject.
SceneObject* CloneTree(const SceneObject& original, const Placement& placement);
/// A new asset of the same class, with the same name and stored members.
std::unique_ptr<Asset> CloneAsset(const Asset& original);

}  // namespace zorva::engine
