// The classes that scripts may use, under their full names, and what they must offer. A class the list names that
// is missing or renamed, or a stand-in that drops its settings, breaks content written against the list.

#include <gmock/gmock.h>

#include "base/Type.h"
#include "tests/app/boot/support/ClientTest.h"

namespace zorva {
namespace {

/// The client's own classes, in the order in which the binding lists them.
constexpr std::string_view ownClasses[] = {
    "CustomMediaPlayerCtrl",
    "SkinnedMaterialList",
    "ExtendAssetMono",
    "ScreenshotsToRT",
    "WorldMapBaseQuad",
    "QuadTile",
    "QuadSprite",
    "UIQuadSprite",
    "UIQuadTile",
    "ThreadMonoBehavior",
    "LineSegmentSetting",
    "WorldMapFogController",
    "FogElementSetting",
    "WorldMapData",
    "WorldMapController",
    "BirdEffectQuadSprite",
    "SiegeArmyBehaviorBase",
    "SiegeArmyBehavior",
    "SiegeBossBehavior",
    "SiegeCompatibleArmyBehavior",
    "SiegeTroopBase",
    "SiegeNormalTroop",
    "SiegeBossTroop",
    "SiegeBulletBase",
    "SiegeBattleData",
    "SiegeCameraControler",
    "SiegeMotionType",
    "SiegeSimpleAnimatorControl",
    "SiegeCompatibleAnimatorBehavior",
    "SiegeCompatibleBossBehavior",
    "DynamicBakeMesh",
    "ObjectFogController",
    "GlobalObjectFogController",
    "SkeletonAnimationExt",
    "SkeletonGraphicExt",
    "ThreadWorker",
    "TDBattle.Views.TDBattleLuaUtils",
    "TDBattle.FadeBlackEffect",
    "ClientLuaScene",
    "GameFrameWork.Borvik.SocketConnection",
    "GameFrameWork.Borvik.SocketEvent",
    "GameFrameWork.Borvik.ProtocolEvent",
    "GameFrameWork.Borvik.ResponseType",
    "GameFrameWork.Borvik.SocketStream",
    "PredefineUtil",
    "ResourceMapFogCameraController",
    "CameraControler",
    "PostEffectBase",
    "WaterWaveEffect",
    "TvInterfereEffect",
    "IgnoreTimeParticleSystem",
    "GameFrameWork.CommandBase",
    "GameCommandBase",
    "GameLuaCommand",
    "GameFrameWork.AppFrame",
    "GameFrameWork.Instruction",
    "GameGlobalData",
    "GameFrameWork.EventManager",
    "GameFrameWork.EventData",
    "LayerManager",
    "LevelManager",
    "CameraManager",
    "WinsManager",
    "GameFrameWork.LuaManager",
    "GameFrameWork.ServerTimeManager",
    "GameFrameWork.LocalData",
    "EventDelegate",
    "ShaderMotionControl",
    "GameFrameWork.DecompressionAndWriteFileUtil",
    "CustomDataControler",
    "GameFrameWork.PersistentFileUtil",
    "GameFrameWork.StreamingFileUtil",
    "GameFrameWork.EngineObjectUtil",
    "GameFrameWork.AssetManager",
    "GameFrameWork.CommonAssetManager",
    "UGUITools",
    "GameFrameWork.SamePropertyObjectUtil",
    "GameFrameWork.XUILocalize",
    "GameFrameWork.PoolData",
    "GameFrameWork.PoolGameObjectData",
    "Windows",
    "LuaWindows",
    "HUDWindow",
    "GameFrameWork.DelegateCompare",
    "GameFrameWork.LuaEventDelegate",
    "GameFrameWork.XLocalizationManager",
    "GameFrameWork.ResManager",
    "GameFrameWork.CSUpdateManager",
    "GameFrameWork.ResCompleteVO",
    "GameFrameWork.TimeUtil",
    "XRandom",
    "SceneBase",
    "LuaScene",
    "GeomUtil",
    "GameFrameWork.AsynProgressVO",
    "GameFrameWork.AsynErrorVO",
    "GameFrameWork.GameVersion",
    "GameFrameWork.LuaSamePropertyObjectUtil",
    "AndroidBright",
    "Zorva.UI.ImageEx",
    "Zorva.UI.TextEx",
    "Zorva.UI.RawImageEx",
    "Zorva.UI.ButtonEx",
    "Zorva.UI.ToggleEx",
    "Zorva.UI.SliderEx",
    "Zorva.UI.ScrollRectEx",
    "Zorva.UI.InputFieldEx",
    "Zorva.UI.GridLayoutGroupEx",
    "Zorva.UI.TableSimpleEx",
    "Zorva.UI.SpriteSheetData",
    "Zorva.UI.EventTriggerEx",
    "Zorva.UI.HorizontalLayoutGroupEx",
    "Zorva.UI.VerticalLayoutGroupEx",
    "Zorva.UI.ToggleGroupEx",
    "Zorva.UI.ScrollbarEx",
    "Zorva.UI.DropdownEx",
    "Zorva.UI.TypewriterEffect",
    "Zorva.UI.UGUITypewriterEffect",
    "Zorva.UI.HSVImageEx",
    "Zorva.UI.UIManager",
    "Zorva.UI.UGUIEx",
    "Zorva.UI.UGUIAnchor",
    "Zorva.UI.UGUIAnchor.UGUIAnchorData",
    "Zorva.UI.UISpriteLoader",
    "Zorva.UI.LuaUIScroller",
    "Zorva.UI.LuaUIScrollerItem",
    "Zorva.UI.XUILocalizeUGUI",
    "Zorva.UI.CenterOnChild",
    "Zorva.UI.UGUIDragDropItem",
    "Zorva.UI.URichLabel",
    "Zorva.UI.UILayerCom",
    "Zorva.UI.UCenterOnChild",
    "Zorva.UI.UIContentImmediate",
    "Zorva.UI.DragEvent",
    "Zorva.UI.PressEvent",
    "Zorva.UI.UGUITweener",
    "Zorva.UI.UGUITweenRotation",
    "Zorva.UI.UGUITweenColor",
    "Zorva.UI.UGUITweenAlpha",
    "Zorva.UI.UGUITweenScale",
    "Zorva.UI.UGUITweenPosition",
    "Zorva.UI.UGUITweenFillAmount",
    "Zorva.UI.UISpriteAnimationEx",
    "Zorva.UI.UGUIPlayTween",
    "GameFrameWork.LocationParmVO",
    "GameFrameWork.HastableCompare",
    "FormulaRule",
    "GameFrameWork.LogManager",
    "GameFrameWork.TestLogManager",
    "GameManager",
    "GameAlert",
    "LuaItems",
    "LuaBuildItems",
    "RiddleLuaComponent",
    "AnimatorPlayControl",
    "EventDelegate.Parameter",
    "GameFrameWork.TweenSettingManager",
    "LogUpLoadManager",
    "PlatformManager",
    "MeshUtils",
    "RenderTexureUtils",
    "CameraSprite",
    "AudioBankManager",
    "ClientProfiler",
    "GameFrameWork.PingManager",
    "IosBright",
    "BigDataManager",
    "UIController",
    "UIControllerOper",
    "WorldMapBaseSprite",
    "GameFrameWork.WebUIAtlasManager",
    "WebLoadingUI",
    "CityClickType",
    "GameFrameWork.RichLabelManager",
    "ILToluaManager",
    "ILGameStart",
    "TouchManager",
    "Zorva.UI.RenderTextureMaker",
};

// A class and the members it must offer. The same record is checked in two ways: Lacking looks in
// the C++ type registry, and MissingInLua asks the running Lua state. An empty member list means
// that the class only has to be reachable. Both fields are views of string literals and own no
// text, so an entry must not be built from a temporary string.
struct Expected {
    // The full name, with a dot before each nested part, as in "Effects.BloomModel.Settings". Lua
    // must report the class under exactly this text. The name is pasted between single quotes into
    // a script, so it can't contain a quote or a backslash.
    std::string_view name;
    // Plain names without a dot, because the Lua check splits each entry at its last dot. They are
    // compared letter by letter, so a spelling such as "ReadDoubld" or "OnFontWordSpaceing" has to
    // stay just as scripts write it.
    std::vector<std::string_view> members;
};

/// The engine's and the packages' types that scripts see, by kind, each with members that content relies on.
const std::vector<std::pair<std::string_view, std::vector<Expected>>> engineTypes = {
    {"runtime",
     {{"String", {"IsNullOrEmpty", "Split"}},
      {"ArrayList", {"Add", "Count"}},
      {"Hashtable", {"ContainsKey", "Keys"}},
      {"Collection", {"Count"}},
      {"DateTime", {"Now", "AddSeconds"}},
      {"Path", {"Combine", "GetFileName"}},
      {"GC", {"Collect"}}}},
    {"typed lists", {{"IntList", {}}, {"GameObjectList", {}}, {"EventDelegateList", {}}}},
    {"profiler", {{"Engine.ProfilerMarker", {"Begin", "End", "Auto"}}, {"Engine.ProfilerMarker.Scope", {"Dispose"}}}},
    {"particles",
     {{"Engine.ParticleSystem", {"main", "Play"}},
      {"Engine.ParticleMain", {"duration", "startColor"}},
      {"Engine.ParticleGradient", {"Evaluate"}},
      {"Engine.ParticleSystemRenderer", {"sortingOrder"}},
      {"Engine.MaterialPropertyBlock", {"SetFloat", "GetColor"}}}},
    {"web",
     {{"Engine.WebRequest", {"Get", "Post", "downloadHandler", "error"}},
      {"Engine.WebRequestTexture", {"GetTexture"}},
      {"Engine.DownloadHandler", {"text", "data"}},
      {"Engine.DownloadHandlerTexture", {"texture", "GetContent"}},
      {"Engine.WebForm", {"AddField", "AddBinaryData"}}}},
    {"skeletal animation",
     {{"Engine.SkeletonRenderer", {"sortingOrder"}},
      {"Engine.SkeletonAnimation", {}},
      {"Engine.SkeletonGraphic", {"color"}},
      {"Engine.BoneFollower", {"boneName", "skeletonRenderer"}},
      {"Engine.AnimationState", {"SetAnimation", "AddAnimation", "ClearTracks"}},
      {"Engine.TrackEntry", {"animationName", "loop", "complete"}}}},
    {"bone spring", {{"Effects.BoneSpring", {"root", "damping", "elasticity", "stiffness", "weight"}}}},
    {"post-processing",
     {{"Effects.PostProcessing", {"profile"}},
      {"Effects.PostProcessingProfile", {"bloom", "colorGrading", "vignette"}},
      {"Effects.PostProcessingModel", {"enabled"}},
      {"Effects.BloomModel", {"enabled", "settings"}},
      {"Effects.BloomModel.Settings", {"intensity", "threshold", "radius"}},
      {"Effects.ColorGradingModel", {"enabled", "settings"}},
      {"Effects.ColorGradingModel.Settings", {"exposure", "temperature", "saturation", "contrast"}},
      {"Effects.VignetteModel", {"enabled", "settings"}},
      {"Effects.VignetteModel.Settings", {"color", "intensity", "smoothness"}}}},
    {"lightning",
     {{"Effects.Lightning", {"count", "color", "width", "duration"}},
      {"Effects.LightningBolt", {"source", "destination"}},
      {"Effects.LightningPath", {"points"}},
      {"Effects.LightningSpline", {"points"}},
      {"Effects.IntRange", {"minimum", "maximum"}}}},
    {"tweening",
     {{"Engine.Tween", {"ease", "loops", "onComplete"}},
      {"Engine.Sequence", {"Append", "Join"}},
      {"Engine.Tweens", {"Move", "Scale", "Fade"}},
      {"Engine.TweenParams", {}},
      {"Engine.Ease", {"Linear", "OutQuad"}},
      {"Engine.LoopType", {}},
      {"Engine.UpdateType", {}},
      {"Engine.PathType", {"Linear", "CatmullRom"}},
      {"Engine.PathMode", {}},
      {"Engine.TweenAnimation", {"duration", "endValue"}},
      {"Engine.TweenAnimation.Kind", {}}}},
    {"recycling scroller", {{"Zorva.UI.RecyclingScroller", {"spacing"}}, {"Zorva.UI.ScrollerCell", {"dataIndex"}}}},
    {"touch gestures",
     {{"Engine.Gesture", {"GetScreenCenter", "GetPinchScale", "GetTwistDegrees"}},
      {"Engine.GestureSource", {"fingers", "useMouse"}},
      {"Engine.ScreenQuery", {"camera", "layerMask"}},
      {"Engine.Finger", {"screenPosition", "isHeld", "tapCount"}},
      {"Engine.FingerSnapshot", {"age", "screenPosition"}},
      {"Engine.Touch", {}},
      {"TouchManager", {}}}},
    {"push notifications", {{"PushService", {"Initialize", "BindAlias", "UnbindAlias"}}}},
    {"audio parameter", {{"Engine.SoundParameter", {"SetValue", "GetValue", "SetGlobalValue"}}}},
    {"debugger", {{"Inspector", {"GetFields"}}, {"Inspector.Field", {"name", "typeName", "value"}}}},
};

/// Records that scripts are handed, though the list leaves them out.
const std::vector<Expected> records = {
    {"GameFrameWork.ResVO", {"name", "md5", "size"}},
    {"GameFrameWork.ABAsset", {"path", "resVO", "abState"}},
    {"JSONNode", {"Count", "Value"}},
    {"GameFrameWork.Borvik.Response", {"cmd", "sn", "stateCode", "instruction"}},
    {"GameFrameWork.Borvik.SocketClientVO", {"clientData", "isShowLoading"}},
    {"GameFrameWork.Borvik.Request", {"sn", "cmd", "value"}},
    {"GameFrameWork.PingVO", {"ip", "time", "ToUploadString"}},
    {"Zorva.UI.HyperlinkNode", {"d_text", "d_link"}},
};

/// A sample of the own classes, from every part of the client, with members that scripts use.
const std::vector<Expected> scriptMembers = {
    {"GameFrameWork.ServerTimeManager",
     {"instance", "curTime", "updateTime", "InitTime", "UpdateTime", "AddTimeCountEvent", "RemoveTimeCountEvent"}},
    {"GameFrameWork.TimeUtil",
     {"ORIGIN_TIME", "unscaledTime", "timeScale", "CurTimeSeconds", "CreatServerTime", "CreatUtcServerTime",
      "TimeToHHMMSS", "TimeToMMSS", "TimeToDDHHMMSS", "TimeToDHMS", "TimeToYMDHMS"}},
    {"GameFrameWork.LocalData",
     {"data", "instance", "InitData", "SetData", "GetData", "Judge", "RemoveKey", "ClearAll", "GetDataLua"}},
    {"GameFrameWork.Borvik.SocketStream",
     {"InitStream", "srcBuf", "Length", "position", "CopyIn", "GetData", "ReadDoubld", "ReadSByte", "WriteDouble",
      "WriteString", "ArrayReverse"}},
    {"GameFrameWork.PingManager",
     {"StartGetIp", "GetPingVO", "DestroyPingList", "instance", "cacheList", "updateTime", "TIMEOUT", "allPing",
      "ipAllString", "pingTravelTime"}},
    {"GameFrameWork.TweenSettingManager",
     {"instance", "OnComplete", "OnWaypointChange", "SetAs", "SetAutoKill", "SetEase", "SetLoop", "SetLoops",
      "SetUpdate", "DOLocalPath"}},
    {"TouchManager",
     {"Instance", "ComQuery", "ComPluginTouch", "Init", "Enable", "Disable", "AddEvent", "RemoveEvent", "AddEventLua",
      "RemoveEventLua", "AddGestureEventLua", "RemoveGestureEventLua"}},
    {"UIController", {"PrepareAll", "RefreshController", "SetControllerIndex", "GetController", "controllerList"}},
    {"UIControllerOper", {"Dispose", "name", "selectedIndex"}},
    {"Zorva.UI.UILayerCom",
     {"SetLayer", "RestoreLayer", "Canvas", "Order", "IsUI", "IsRelativeToParent", "RelativeOffset",
      "IsAutoRestoreOnDestroy"}},
    {"Zorva.UI.LuaUIScroller",
     {"RegisterMethod", "SetItemTemplate", "SetCount", "SetData", "SetDataWithRate", "ResetPosition",
      "GetNumberOfCells", "CallAllActiveFunc", "GetActiveItemCount"}},
    {"Zorva.UI.URichLabel",
     {"text", "OrigText", "ClickCB", "lastLineWidth", "WorkerMesh", "ActiveList", "HandleOriginText",
      "OnFontWordSpaceing", "mLines"}},
    {"CameraManager",
     {"instance", "ratioWH", "main_camera", "init", "InitMainCamera", "WorldToUI", "CameraDistance", "Destroy"}},
    {"LevelManager",
     {"Init", "AddSVO", "GetSceneByName", "LoadLevel", "LoadAddLevel", "UnLoadAddLevel", "Destroy", "ResetLoginScene",
      "GetSceneName", "instance", "curSceneName", "curScene"}},
    {"QuadSprite",
     {"ReInit", "Clear", "UpdateHandler", "InitTexturePackMaterial", "UpdateMesh", "TexturePackPrefab", "PixelsPreUnit",
      "SpriteNames", "FPS", "IsLoop", "mat", "frameIndex", "currFrameName", "IsScale"}},
    {"WorldMapData", {"instance", "InitData", "LoadTileConfigData", "CopyStream"}},
    {"WorldMapBaseSprite",
     {"ChangeSprite", "UpdateHandler", "Clear", "spriteRenderer", "frameIndex", "frameTime", "spriteNames"}},
    {"LineSegmentSetting", {"SetPosition", "SetArmyTime", "SetShowType", "CustomUpdate"}},
    {"GeomUtil",
     {"CheckPointInTriangle", "ConvertPointToKey", "ConvertKeyToPoint", "WorldPosToCellPos", "CellPosToWorldPos",
      "GetCrossRectangleLinePoint", "IsIntersect", "GetIntersectPoint"}},
    {"SiegeCameraControler",
     {"onCameraEvent", "lookAtTarget", "zoom", "isLock", "isOnlyLook", "PointToPos", "ClearMove", "SetLookAtDir",
      "OnCameraAnimEvent"}},
    {"SkeletonAnimationExt", {"LuaCom", "InitializeAsync", "FindAnimation", "AddCompleteFun", "RemoveCompleteFun"}},
};

/// Gives the names that scripts can't reach as the class of that name, one a line.
constexpr std::string_view unreachable = R"(
    local missing = {}
    for _, name in ipairs({...}) do
        local class = _G
        for part in name:gmatch("[^.]+") do
            local ok, found = pcall(function() return class[part] end)
            class = ok and found or nil
            if class == nil then break end
        end
        if class == nil or tostring(class) ~= name then missing[#missing + 1] = name end
    end
    return table.concat(missing, "\n")
)";

/// Gives "Class.member" for each member that the class's table in Lua doesn't have, one a line. An instance member read
/// from the class fails too, but not with the error of a missing one.
constexpr std::string_view missingMembers = R"(
    local missing = {}
    for _, entry in ipairs({...}) do
        local name, member = entry:match("^(.*)%.([^.]+)$")
        local class = _G
        for part in name:gmatch("[^.]+") do class = class[part] end
        local ok, failure = pcall(function() return class[member] end)
        if not ok and tostring(failure):find("no such member", 1, true) then missing[#missing + 1] = entry end
    end
    return table.concat(missing, "\n")
)";

// Each helper gives the failures as text and an empty text when all is well. The tests compare
// that with "", so a failed run prints the names concerned instead of a bare false. Unreachable
// and MissingInLua need a booted client, since they run scripts; Lacking reads only the type
// registry.
class ClassListTest : public testing::ClientTest {
protected:
    // For "GameFrameWork.Borvik.Request" the script reads `GameFrameWork` from the globals, then
    // `Borvik`, then `Request`. Each read is guarded, because reading an unknown name may raise an
    // error instead of giving nil, and both count as missing. The last test compares the class's
    // own text with the name, so a name that leads to a class registered under another one is
    // reported too.
    std::string Unreachable(const std::vector<std::string_view>& names) {
        // The script reads its arguments from `...` and ends with a return, so it is wrapped as
        // the body of a function that is called on the spot. All names go into one call, and the
        // answer is one text.
        std::string call = "return (function(...) " + std::string(unreachable) + " end)(";
        // Lua allows no comma after the last argument, so the comma goes before every name but the
        // first: 'String', 'ArrayList'. Standard Lua keeps the arguments of a call in registers,
        // of which a function has about 250, so a list much longer than the present ones would
        // have to be split over several calls.
        for (size_t index = 0; index < names.size(); ++index)
            call += fmt::format("{}'{}'", index ? ", " : "", names[index]);
        return FromValue<std::string>(RunLua(call + ")"));
    }

    // Unlike Unreachable, the script walks to the class without a guard, so a class that isn't
    // there raises an error and isn't listed. Only a failure that contains "no such member"
    // counts, which ties this check to the wording of the binding's error. If that wording
    // changed, no member would ever be reported; the XRandom case in the test below is there to
    // notice it.
    std::string MissingInLua(const std::vector<Expected>& classes) {
        std::string call = "return (function(...) " + std::string(missingMembers) + " end)(";
        // Starts empty and becomes a comma after the first member written, whichever class that
        // belongs to. With two nested loops no single index tells which entry is first, and a
        // class without members must not leave a stray comma behind.
        std::string separator;
        for (const Expected& expected : classes) {
            // A class with an empty list adds no argument, so it isn't looked at here at all.
            for (std::string_view member : expected.members) {
                // Gives entries such as 'GeomUtil.IsIntersect'. The script's pattern takes as much
                // as it can before a dot, so "Zorva.UI.UILayerCom.Order" splits into
                // "Zorva.UI.UILayerCom" and "Order".
                call += fmt::format("{}'{}.{}'", separator, expected.name, member);
                separator = ", ";
            }
        }
        return FromValue<std::string>(RunLua(call + ")"));
    }

    // Names the listed members that the registered type doesn't have. When the type itself isn't
    // found, all its members are listed. A missing type with an empty list therefore gives "" as
    // well, which is why the test also passes the names on to Unreachable.
    static std::string Lacking(const Expected& expected) {
        const Type* type = Type::Find(expected.name);
        std::string lacking;
        for (std::string_view member : expected.members) {
            // The test of `type` comes first, so a null type is never followed. A member may be a
            // property, a method or an enumerator: "Engine.Ease" is an enumeration, and its
            // "Linear" and "OutQuad" are found by the last of the three.
            const bool isThere = type && (type->FindProperty(member) || type->FindMethod(member) ||
                                          type->Enumerators().Contains(std::string(member)));
            // Each entry ends in a space, as in "Engine.Ease.Linear Engine.Ease.OutQuad ". Callers
            // compare only with the empty text, so the space at the end does no harm.
            if (!isThere) lacking += fmt::format("{}.{} ", expected.name, member);
        }
        return lacking;
    }
};

// Covers three lists: the client's own classes by name, and the engine types and the records by
// name and by member. The members are looked up in C++ and the names in Lua, so a type that is
// registered but not bound for scripts fails as well as one that is bound with too few members.
TEST_F(ClassListTest, EveryListedClassIsReachableUnderItsFullName) {
    Boot();
    // The count guards the list itself. An entry deleted by accident would otherwise only make the
    // check below weaker, so a deliberate change to the list has to change this number too.
    EXPECT_EQ(std::size(ownClasses), 178u);
    // The braces hold the two ends of the array, which the vector takes as a range, so all the
    // names are copied and not just two.
    EXPECT_EQ(Unreachable({std::begin(ownClasses), std::end(ownClasses)}), "");

    // Gathers the names of both tables, so that one script run checks them together after the
    // loops.
    std::vector<std::string_view> others;
    for (const auto& [kind, types] : engineTypes) {
        for (const Expected& expected : types) {
            others.push_back(expected.name);
            // The kind is printed with a failure, to show which group of types is affected.
            EXPECT_EQ(Lacking(expected), "") << kind;
        }
    }
    for (const Expected& expected : records) {
        others.push_back(expected.name);
        EXPECT_EQ(Lacking(expected), "");
    }
    // This is the only check for types with an empty member list, such as "IntList" or
    // "Engine.LoopType", since Lacking has nothing to look for in them.
    EXPECT_EQ(Unreachable(others), "");

    // XRandom has to exist under its name and yet offer no properties or methods of its own. The
    // next test builds on that when it asks for a member that can't be found.
    const Type* random = Type::Find("XRandom");
    // An assertion and not an expectation, because the next line follows the pointer.
    ASSERT_NE(random, nullptr);
    EXPECT_TRUE(random->OwnProperties().empty() && random->OwnMethods().empty());
    StopEngine();
}

// Asks Lua itself for the members of the client's own classes, where the test above looks up
// members only in C++. It then makes one real call from a script, to show that a bound method can
// be used and not only found.
TEST_F(ClassListTest, ScriptsReachTheMembersTheyUse) {
    Boot();
    EXPECT_EQ(MissingInLua(scriptMembers), "");
    // Shows that the check can fail. XRandom is reachable but has no `Next`, so exactly this entry
    // must come back. Without it, the empty result above could also mean that the script no longer
    // recognises the error of a missing member.
    EXPECT_EQ(MissingInLua({{"XRandom", {"Next"}}}), "XRandom.Next");

    // The script doesn't rewind the input between the write and the copy, and the output still has
    // to hold all nine characters. CopyStream must therefore deliver what was written before the
    // call, wherever the write left the stream.
    const Value copied = RunLua(R"(
        local input, output = MemoryStream(), MemoryStream()
        input:Write("tile data")
        WorldMapData.CopyStream(input, output)
        return output:ToArray()
    )");
    // ToArray has to arrive as bytes and not as text. The next line reads the value as bytes, so
    // the test stops here if it is of another kind.
    ASSERT_TRUE(copied.IsBytes());
    // The bytes are turned into a string, so that a mismatch is printed as readable text.
    EXPECT_EQ(std::string(copied.AsBytes()->begin(), copied.AsBytes()->end()), "tile data");
    StopEngine();
}

TEST_F(ClassListTest, StandInsThatDrawNothingKeepTheirSettings) {
    Boot();
    // The comparisons are wrapped in tostring because table.concat takes only strings and numbers.
    // The weight of 0 shows that a zero is kept and not taken for an unset value, and IntRange is
    // read back through the bolt, so the range has to survive being stored in it. The values 0.5
    // and 0.25 have exact binary forms; a value such as 0.1 could come back with extra digits if
    // it were stored as a float.
    const Value kept = RunLua(R"(
        local object = Engine.GameObject("Effects")
        local spring = object:AddComponent(Effects.BoneSpring)
        spring.root, spring.damping, spring.elasticity, spring.stiffness, spring.weight = object.transform, 0.5, 0.25, 2, 0
        local bolt = object:AddComponent(Effects.LightningBolt)
        bolt.count, bolt.width, bolt.duration, bolt.destination = Effects.IntRange(2, 5), 0.5, 2, object
        local post = object:AddComponent(Effects.PostProcessing)
        local settings = Effects.BloomModel.Settings()
        settings.intensity, settings.threshold = 2, 0.5
        return table.concat({
            tostring(spring.root == object.transform), spring.damping, spring.elasticity, spring.stiffness, spring.weight,
            bolt.count.minimum, bolt.count.maximum, bolt.width, bolt.duration, tostring(bolt.destination == object),
            tostring(post.profile == nil), settings.intensity, settings.threshold, settings.radius}, " ")
    )");
    // In order: five values of the spring, five of the bolt, then the post-processing ones. The
    // script never sets `profile` or `radius`, so the last "true" and the 4 are defaults: a new
    // component has no profile, and new bloom settings have a radius of 4. Whole numbers must
    // print without a decimal point for the text to match.
    EXPECT_EQ(FromValue<std::string>(kept), "true 0.5 0.25 2 0 2 5 0.5 2 true true 2 0.5 4");
    StopEngine();
}

}  // namespace
}  // namespace zorva
