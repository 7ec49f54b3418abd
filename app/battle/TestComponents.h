#pragma once

#include "engine/scene/Behaviour.h"

// Components of test scenes, which drive battle 0 without any script.
namespace zorva {

/// Makes the battle, in the mode that the host chooses, and steps it for as long as the component lives.
class ILGameStart : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<ILGameStart>& type);

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
};

/// Makes the battle in the module, and shows a button for each of its fixed-point test cases.
class ILTest : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<ILTest>& type);

private:
    void Start() override;
    void OnGUI() override;
};

}  // namespace zorva
