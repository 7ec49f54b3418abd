/*
 * Enters the window system's types in the type registry, each under a name given as a string. The
 * resource, script component, localization and widget registrations run first, so that those types
 * are entered before the window classes. Nothing is remembered here, so a second call runs every
 * registration again.
 */
#include "ui/windows/WindowTypes.h"

#include "base/TypeBuilder.h"
#include "resources/ResourceTypes.h"
#include "scripting/components/ScriptComponentTypes.h"
#include "ui/localization/XLocalizationManager.h"
#include "ui/widgets/WidgetTypes.h"
#include "ui/windows/GameAlert.h"
#include "ui/windows/HUDWindow.h"
#include "ui/windows/LuaWindows.h"
#include "ui/windows/WinsManager.h"
#include "ui/windows/atlas/WebLoadingUI.h"
#include "ui/windows/atlas/WebUIAtlasManager.h"
#include "ui/windows/camera/CameraComponents.h"
#include "ui/windows/camera/CameraManager.h"
#include "ui/windows/layers/LayerManager.h"
#include "ui/windows/layers/UILayerCom.h"
#include "ui/windows/layers/UIManager.h"
#include "ui/windows/screenshots/ScreenshotsToRT.h"
#include "ui/windows/screenshots/ShowScreenshotBG.h"

namespace zorva::ui {

void RegisterWindowTypes() {
    RegisterResourceTypes();
    RegisterScriptComponentTypes();
    RegisterLocalizationTypes();
    RegisterWidgetTypes();

    // The string is independent of the C++ name: this entry has a prefix that the class name
    // lacks, and `LayerManager` below has none. Renaming a class leaves its string alone, and
    // anything that finds the type by name depends on the string.
    Register<UIManager>("Zorva.UI.UIManager");
    Register<UILayerCom>("Zorva.UI.UILayerCom");
    Register<LayerManager>("LayerManager");

    Register<WinsManager>("WinsManager");
    Register<Windows>("Windows");
    Register<LuaWindows>("LuaWindows");
    Register<GameAlert>("GameAlert");
    Register<HUDWindow>("HUDWindow");

    Register<TextureInfoData>("TextureInfoData");
    Register<ScreenshotsStack>("ScreenshotsStack");
    Register<ScreenshotsToRT>("ScreenshotsToRT");
    Register<ShowScreenshotBG>("ShowScreenshotBG");

    Register<WebUIAtlasManager>("GameFrameWork.WebUIAtlasManager");
    Register<WebLoadingUI>("WebLoadingUI");

    Register<CameraManager>("CameraManager");
    Register<FaceToCamera>("FaceToCamera");
    Register<CameraSprite>("CameraSprite");
    Register<MainCityCameraDepth>("MainCityCameraDepth");
}

}  // namespace zorva::ui
