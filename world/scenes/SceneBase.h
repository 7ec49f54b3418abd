#pragma once

#include <string>

#include "base/Object.h"

namespace zorva {

/// What the scene registry tells a scene object. `isSameScene` says that a scene is being left for itself.
class IScene : public Object {
public:
    static void Describe(TypeBuilder<IScene>& type);

    /// Its load has been asked for.
    virtual void BeforeInit(bool isSameScene) = 0;
    /// Its objects are there.
    virtual void Init(bool isSameScene) = 0;
    /// It is about to be left; its objects are still there.
    virtual void BeforeDispose(bool isSameScene) = 0;
    /// After a single load, this comes when the next scene's objects have taken the place of its own.
    virtual void Dispose(bool isSameScene) = 0;
};

/// The base of scene objects. Make one with `Create`, which hands it to the scene registry.
class SceneBase : public IScene {
public:
    static void Describe(TypeBuilder<SceneBase>& type);

    template <std::derived_from<SceneBase> Scene, class... Args>
    static std::shared_ptr<Scene> Create(Args&&... args) {
        auto scene = std::make_shared<Scene>(std::forward<Args>(args)...);
        scene->JoinRegistry();
        return scene;
    }

    /// `name` is the scene's file name, such as "City.scene".
    explicit SceneBase(std::string name) : sceneName(std::move(name)) {}

    void BeforeInit(bool /*isSameScene*/) override {}
    /// Looks up the main camera, since each scene brings its own.
    void Init(bool isSameScene) override;
    void BeforeDispose(bool /*isSameScene*/) override {}
    void Dispose(bool /*isSameScene*/) override {}

    std::string sceneName;

private:
    void JoinRegistry();
};

}  // namespace zorva
