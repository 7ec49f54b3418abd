#pragma once

namespace zorva::ui {

/// The layers of the UI root, in drawing order. A layer's name is also that of its object and of its sorting layer.
enum class eUILayer {
    Layer_Pool,
    Layer_SCENE,
    Layer_HUD,
    Layer_MENU,
    Layer_UI,
    Layer_POPUP,
    Layer_TOP_UI,
    Layer_EFFECT,
    Layer_GUIDE,
    Layer_LOADING,
    Layer_TIPS
};

}  // namespace zorva::ui
