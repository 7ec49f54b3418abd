/*
 * Two events from outside drive this code: the window's sets off the native steps, and the
 * scripts' sets off the hand-over once Lua has started. Between them each step passes the next as
 * its callback, so progress and milestones move on only as steps finish. The object's own state is
 * the two event tokens and the flag for the back key; the bar hears of progress by events alone.
 */
#include "app/boot/StartupChain.h"

#include "core/PredefineUtil.h"
#include "core/events/GameEventType.h"
#include "core/log/LogManager.h"
#include "core/store/LocalData.h"
#include "engine/device/SystemInfo.h"
#include "engine/scene/GameObject.h"
#include "net/commands/CommandBase.h"
#include "platform/PlatformManager.h"
#include "platform/telemetry/BigDataManager.h"
#include "resources/AssetManager.h"
#include "resources/bundles/AssetPackManager.h"
#include "resources/unpack/DecompressPackage.h"
#include "resources/version/GameVersion.h"
#include "scripting/host/GameGlobalData.h"
#include "scripting/host/LuaManager.h"
#include "ui/localization/XLocalizationManager.h"
#include "ui/widgets/graphics/Effect.h"
#include "ui/windows/layers/UIManager.h"

namespace zorva {
namespace {

/// A part of the progress bar. The third, the remaining half, is the scripts'.
struct Stage {
    int type;
    float weight;
};
constexpr Stage NativeStage = {1, 0.1f};
constexpr Stage ScriptStartStage = {2, 0.4f};

void ShowProgress(Stage stage, float progress, bool isReady = false) {
    EventManager::instance().SendEvent(GameEventType::UPDATE_GAME_START_PROGRESS, {},
                                       MakeList({stage.type, progress, stage.weight, isReady}));
}

void ReportMilestone(int progress, std::string_view name) {
    BigDataManager::instance().SendSetupRegisterData(progress, name);
}

/// By its English name: the one that the player chose, else the device's.
std::string WantedLanguage() {
    // An empty stored choice falls back to the device, whose plain "Chinese" is taken as
    // "ChineseSimplified". "Unknown", from either source, hands the question to the platform.
    std::string name = LocalData::instance().GetData("LocalLanguageKey").ToString();
    if (name.empty()) {
        name = engine::SystemInfo::GetSystemLanguage();
        if (name == "Chinese") name = "ChineseSimplified";
    }
    return name == "Unknown" ? PlatformManager::instance().getLanguage() : name;
}

/// The id of the language's files, if the scripts' table has the language.
std::optional<std::string> FindLanguageId(const std::string& name) {
    // The row may come back as a script table or as a native one, and both are read for
    // "dataName". Any other result counts as no such row.
    const Value row = GameGlobalData::instance().callLuaFun("BaseDataManager", "getSingleBaseDataByAttr",
                                                            "LanguageChange", MakeTable({{"language", name}}), false);
    if (const auto* fields = row.TryAs<LuaTable>()) return fields->Get("dataName").ToString();
    if (row.IsTable()) return row.AsTable()->Get("dataName").ToString();
    return std::nullopt;
}

}  // namespace

void StartupChain::ReportBeginning() {
    ReportMilestone(0, "启动初始化");
}

void StartupChain::Await() {
    _initGameStartProgressData = EventManager::instance().AddHandler(GameEventType::INIT_GAME_START_PROGRESS,
                                                                     {this, &StartupChain::OnInitStartGameProgress});
}

void StartupChain::OnInitStartGameProgress() {
    ReportBeginning();
    // The handler goes at its first call, so a window created later does not run the chain again.
    EventManager::instance().DelHandler(GameEventType::INIT_GAME_START_PROGRESS,
                                        std::exchange(_initGameStartProgressData, nullptr));
    // A ready report moves no target: 0.1 of a stage that weighs 0.1 lets the bar idle up to 0.01
    // while the asset pack is prepared.
    ShowProgress(NativeStage, 0.1f, true);
    AssetPackManager::Init({this, &StartupChain::LoadManifest});
}

void StartupChain::LoadManifest() {
    ReportMilestone(0, "启动初始化-加载manifest资源");
    AssetManager::LoadAllManifest({this, &StartupChain::OnLoadManifest});
}

void StartupChain::OnLoadManifest() {
    _isReadyState = true;
    auto* unpacker = engine::GameObject::Create("DecompressPackage")->AddComponent<DecompressPackage>();
    unpacker->DoDecompress({this, &StartupChain::DecompressPackageCall});
}

void StartupChain::DecompressPackageCall() {
    const GameVersion& version = GameVersion::instance();
    // Saving waits for the unpack's callback, so a start that is cut off earlier leaves the
    // version time unsaved.
    if (!PredefineUtil::IS_RESOURCES && version.IsNewApp()) GameVersion::SaveVersionTime(version.resVersionTime);
    ReportMilestone(1, "初始化Lua");
    LuaManager::InitLua({this, &StartupChain::OnInitLua});
}

void StartupChain::OnInitLua() {
    // The handler must be in place before StartMain, since an event sent while that runs would
    // find no listener.
    _startGameLuaMainData = EventManager::instance().AddHandler(GameEventType::START_GAME_LUA_MAIN,
                                                                {this, &StartupChain::OnStartGameLuaMain});
    LuaManager::StartMain();
    PlatformManager::instance().InitNotchScreen();
    ui::OutlineEx::UpdateOutlineWidthRate();
}

void StartupChain::OnStartGameLuaMain() {
    _isReadyState = false;
    ReportMilestone(2, "初始化语言以及其他必要信息");
    EventManager::instance().DelHandler(GameEventType::START_GAME_LUA_MAIN,
                                        std::exchange(_startGameLuaMainData, nullptr));
    // This comes before the language, whose lookup calls into the scripts through GameGlobalData.
    GameGlobalData::instance().initLuaData();
    InitLanguage();
    LuaManager::CacheMainFunctions();
    net::CommandRegister::Register();
    FormulaRule::instance().init(LuaManager::MainFunction("FormulaByString"));

    ShowProgress(NativeStage, 1);
    // With both stages complete the target is 0.1 + 1 * 0.4 = 0.5, where the bar waits for the
    // scripts.
    ShowProgress(ScriptStartStage, 1);
    ReportMilestone(3, "执行Lua业务流程");
    const LuaFunctionPtr start = LuaManager::MainFunction("Start");
    if (!start) throw NullError("The main table has no \"Start\"");
    start->call();
}

void StartupChain::InitLanguage() {
    // There are three tries: the wanted language's row, then the English one, then the bare id
    // "en" with a warning in the log.
    std::optional<std::string> id = FindLanguageId(WantedLanguage());
    if (!id) id = FindLanguageId("English");
    if (!id) {
        LogManager::instance().LogWarning("languagetable is null == English");
        LogManager::instance().WriteLog(true);
    }
    XLocalizationManager& texts = XLocalizationManager::instance();
    texts.ChangeLg(id.value_or("en"));
    if (texts.isImageOpt) ui::UIManager::Instance().LanguageTransCamera();
    // Sent after the change of language, so that a listener which fetches its text now gets it in
    // the chosen one.
    EventManager::instance().SendEvent(GameEventType::START_GAME_START_PROGRESS_TIPS, {}, MakeList());
}

}  // namespace zorva
