#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Gui.h"

// Figures on top of the screen, for the scenes that carry these components.
namespace zorva {

class FpsView final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<FpsView>& type);

    std::string Text() const;

    /// In seconds.
    float UpdateInterval = 0.5f;

private:
    void Start() override;
    void Update() override;
    void OnGUI() override;

    engine::GuiStyle guiStyleHeader;
    int frames = 0;
    float timeleft = 0;
    float fps = 0;
};

/// Shows the memory in use: the native side's figures, or without a bridge the heap's.
class Debugger final : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<Debugger>& type);

    const std::string& Text() const { return sUserMemory; }

    bool OnMemoryGUI = false;

private:
    static constexpr int FramesBetweenRefreshes = 600;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void Refresh();

    engine::GuiStyle guiStyleHeader;
    int index = FramesBetweenRefreshes;
    std::string sUserMemory;
    /// The largest that the heap has been, in megabytes.
    int64_t Max = 0;
};

}  // namespace zorva
