#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ui/widgets/eUILayer.h"

namespace zorva::ui {

/// The names and numbers that the UI root and its windows share.
struct ConstData {
    /// How many frames a new Lua window spends out of sight.
    static constexpr int DELAY_OPEN_WIN_FRAME = 2;
    static constexpr char UI_PREFIX[] = "UGUI_Root";
    /// By `eUILayer`. Each also names the layer's object and its sorting layer.
    static constexpr std::array<std::string_view, 11> LayerNames = {
        "Layer_Pool",   "Layer_SCENE",  "Layer_HUD",   "Layer_MENU",    "Layer_UI",  "Layer_POPUP",
        "Layer_TOP_UI", "Layer_EFFECT", "Layer_GUIDE", "Layer_LOADING", "Layer_TIPS"};

    static std::optional<std::string_view> GetLayerName(eUILayer layer);
    /// `Layer_UI` for an unknown name.
    static eUILayer NameToLayer(std::string_view name);
};

}  // namespace zorva::ui
