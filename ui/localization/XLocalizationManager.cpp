/*
 * Turns a module name and a key into text in the current language and fills its numbered
 * placeholders from script parameters. GetValue takes the module's table from the cache, looks the
 * key up and hands the text to ReplaceTextLabel, where ParseText resolves the parameters, perhaps
 * by a call into Lua, and FillPlaceholders puts the values in by position. The cache is keyed by
 * path, language folder included, and ChangeLg empties it before sending its events. The texts of
 * the first screens have a table of their own, which does not depend on the chosen language.
 */
#include "ui/localization/XLocalizationManager.h"

#include <algorithm>
#include <filesystem>

#include "base/TypeBuilder.h"
#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "core/files/File.h"
#include "core/log/LogHost.h"
#include "core/log/LogManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Console.h"
#include "engine/device/SystemInfo.h"
#include "scripting/host/GameGlobalData.h"
#include "scripting/host/LuaManager.h"
#include "ui/localization/LanguageTransCamera.h"
#include "ui/localization/XUILocalize.h"

namespace zorva {
namespace {

// Gives the marks [&0&] to [&10&]; values beyond the eleventh are not used.
constexpr int placeholderCount = 11;

// Built anew at each call, so it follows ChangeLg; at first it is GameData/language_F/zh-CN.
std::string LanguageFolder() {
    return fmt::format("{}{}{}", XLocalizationTextPath::LgFatherFolder, XLocalizationTextPath::LanguagesFolder,
                       XLocalizationTextPath::GetCurrentLgFolder());
}

std::string_view DeviceLanguageCode() {
    static constexpr std::pair<std::string_view, std::string_view> codes[] = {
        {"German", "de"},     {"Vietnamese", "vi"},
        {"Chinese", "zh-CN"}, {"ChineseSimplified", "zh-CN"},
        {"Russian", "ru"},    {"ChineseTraditional", "zh-TW"},
        {"French", "fr"},     {"Thai", "th"},
        {"Korean", "ko"},     {"Spanish", "es"},
        {"Turkish", "tr"},    {"Indonesian", "id"},
        {"Arabic", "ar"},     {"Portuguese", "pt"},
    };
    for (const auto& [language, code] : codes) {
        if (language == engine::SystemInfo::GetSystemLanguage()) return code;
    }
    return "en";
}

BytesPtr ReadPackagedText(const std::string& path) {
    if (const auto* text = engine::Resources::Load<engine::TextAsset>(path)) return MakeBytes(text->GetBytes());
    engine::Console::Log(path + ",文件不存在 DecompressPackage.LoadFunction");
    return nullptr;
}

std::shared_ptr<LocationParmVO> ReadParameter(const Value& item) {
    const LuaTable* table = item.TryAs<LuaTable>();
    // Called only for a length of 1 or 3, which a null table cannot have, as the switch takes it
    // as 0. Lua indices start at 1.
    const auto text = [&](int index) { return table->Get(index).ToString(); };
    switch (table ? table->Length() : 0) {
        case 1: return std::make_shared<LocationParmVO>("", "", "", text(1));
        case 3: return std::make_shared<LocationParmVO>(text(1), text(2), text(3), "");
        default: LogManager::instance().LogNormal("动态替换文本的格式有误，请先检查"); return nullptr;
    }
}

}  // namespace

void LocationParmVO::Describe(TypeBuilder<LocationParmVO>& type) {
    type.Constructor<>()
        .Constructor<std::string, std::string, std::string, std::string>()
        .Field("tableName", &LocationParmVO::tableName)
        .Field("id", &LocationParmVO::id)
        .Field("tableKey", &LocationParmVO::tableKey)
        .Field("numberValue", &LocationParmVO::numberValue);
}

// A row that is not a table gives an empty string, which still counts as a value and so keeps the
// later ones in place.
std::string LocationParmVO::Resolve() const {
    if (tableName.empty()) return numberValue;
    const Value row = GameGlobalData::instance().callLuaFun("BaseDataManager", "getBaseDataLO", tableName, id);
    const LuaTable* fields = row.TryAs<LuaTable>();
    return fields ? fields->Get(tableKey).ToString() : "";
}

void XLocalizationManager::Describe(TypeBuilder<XLocalizationManager>& type) {
    using Self = XLocalizationManager;
    type.StaticProperty("instance", &instance)
        .Field("isImageOpt", &Self::isImageOpt)
        .Field("mLocalDice", &Self::mLocalDice)
        .Field("replaceList", &Self::replaceList)
        .Method("GetValue", &Self::GetValue)
        .Named("fileName", "key", "parameters")
        .Method("GetResourcesLanguage", &Self::GetResourcesLanguage)
        .Named("key")
        .Method("GetModuleLocal", &Self::GetModuleLocal)
        .Method("ReplaceTextLabel", &Self::ReplaceTextLabel)
        .Method("ParseText",
                [](Self&, const ListPtr& parmStack, List& textStack) {
                    for (std::string& value : ParseText(parmStack)) textStack.emplace_back(std::move(value));
                })
        .Method("ReplaceTextByArr", [](Self&, const ListPtr& replaceStack, List& textStack,
                                       List& parmStack) { ReplaceTextByArr(replaceStack, textStack, parmStack); })
        .Method("ChangeLg", &Self::ChangeLg)
        .Method("GetCurrentLg", [](Self&) { return GetCurrentLg(); })
        .Method("ClearText", &Self::ClearText)
        .Method("ClearAllText", &Self::ClearAllText)
        .Method("LoadAllLgText", &Self::LoadAllLgText);
}

XLocalizationManager& XLocalizationManager::instance() {
    static XLocalizationManager manager;
    return manager;
}

XLocalizationManager::XLocalizationManager() {
    // The position in this list ties a value to its mark: value 0 fills [&0&].
    for (int index = 0; index < placeholderCount; ++index) replaceList.push_back(fmt::format("[&{}&]", index));
}

std::optional<std::string> XLocalizationManager::GetValue(std::string_view fileName, std::string_view key,
                                                          const ListPtr& replaceStack) {
    // The shared pointer keeps the table alive when a handler clears the cache during Get. An
    // empty key still leaves a cached table behind.
    const std::shared_ptr<XLocalization> table = GetModuleLocal(Path::GetFileName(fileName));
    if (key.empty()) return "";
    std::optional<std::string> text = ReplaceTextLabel(table->Get(key), replaceStack);
    // Without a list nothing is reported: XUILocalize asks for the raw text and fills it itself.
    if (text && replaceStack) NameUnfilledPlaceholder(*text, fileName, key);
    return text;
}

void XLocalizationManager::NameUnfilledPlaceholder(std::string_view text, std::string_view fileName,
                                                   std::string_view key) const {
    const auto unfilled =
        std::ranges::find_if(replaceList, [&](const std::string& mark) { return Contains(text, mark); });
    if (unfilled == replaceList.end()) return;
    const std::string place = LogHost::Current().CallingScript();
    LogManager::instance().LogWarning(fmt::format("{}{}the text \"{}\" of {} was given no value for {}", place,
                                                  place.empty() ? "" : ": ", key, fileName, *unfilled));
}

std::optional<std::string> XLocalizationManager::GetResourcesLanguage(std::string_view key) {
    if (!_prelocalization) {
        _prelocalization = std::make_shared<XLocalization>(XLocalizationTextPath::PreLanguage);
        // Must be set before the first Get, which would otherwise read through the asset manager.
        _prelocalization->loadFunction = ReadPackagedText;
        _preLanguageCode = DeviceLanguageCode();
    }
    const std::string ownKey = fmt::format("{}_{}", key, _preLanguageCode);
    const std::optional<std::string> text = _prelocalization->Get(ownKey);
    // Get returns the key itself when it has no text, so a result equal to ownKey means none. On a
    // French device "title" is sought as "title_fr" and then as "title_en"; if the table has
    // neither, "title_en" itself is returned.
    return text && !text->empty() && *text != ownKey ? text : _prelocalization->Get(fmt::format("{}_en", key));
}

std::shared_ptr<XLocalization> XLocalizationManager::GetModuleLocal(std::string_view name) {
    // "Shop" and "Shop.txt" give the same path, hence one table.
    const std::string path = fmt::format("{}/{}.txt", LanguageFolder(), ReplaceAll(name, ".txt", ""));
    std::shared_ptr<XLocalization>& table = mLocalDice[path];
    if (!table) table = std::make_shared<XLocalization>(path);
    return table;
}

std::optional<std::string> XLocalizationManager::ReplaceTextLabel(std::optional<std::string> text,
                                                                  const ListPtr& replaceStack) const {
    const Texts values = ParseText(replaceStack);
    if (text) text = FillPlaceholders(std::move(*text), values);
    return text;
}

XLocalizationManager::Texts XLocalizationManager::ParseText(const ListPtr& parmStack) {
    Texts values;
    for (const Value& item : parmStack ? *parmStack : List()) {  // A copy, as a base-data lookup runs scripts.
        // A malformed item is left out, not kept as an empty value, so later ones move up: of {a},
        // a bad item and {b}, b fills [&1&].
        if (const auto parameter = ReadParameter(item)) values.push_back(parameter->Resolve());
    }
    return values;
}

void XLocalizationManager::ReplaceTextByArr(const ListPtr& replaceStack, List& textStack, List& parmStack) {
    for (const Value& item : replaceStack ? *replaceStack : List()) {
        if (auto parameter = ReadParameter(item)) parmStack.emplace_back(std::move(parameter));
    }
    // Records that were in parmStack before are resolved too: with one there and two added, three
    // values are appended. The loop runs over a copy because Resolve can run scripts.
    for (const Value& record : List(parmStack)) textStack.emplace_back(Require(record.As<LocationParmVO>()).Resolve());
}

std::string XLocalizationManager::FillPlaceholders(std::string text, const Texts& values) const {
    // Surplus values are ignored and surplus marks stay. Because of the order, a first value of
    // "[&1&]" is itself replaced by the second value, while a second value of "[&0&]" stays as it
    // is.
    for (size_t index = 0; index < std::min(values.size(), replaceList.size()); ++index) {
        text = ReplaceAll(text, replaceList[index], values[index]);
    }
    return text;
}

// All state changes before the events, so a handler that asks for text at once gets it from the
// new language's folder.
void XLocalizationManager::ChangeLg(std::string_view lgId) {
    ClearAllText();
    XLocalizationTextPath::ChangeLg(lgId);
    isImageOpt = lgId == "ar";
    EventManager::instance().SendEvent(FrameWorkEventType::BEFORE_ON_LOCALIZE);
    EventManager::instance().SendEvent(GameEventType::CHANGE_LANGUAGE);
}

void XLocalizationManager::ClearText(std::string_view name) {
    // Must match the key that GetModuleLocal builds, so only the current language's table can be
    // dropped this way.
    mLocalDice.Remove(fmt::format("{}/{}", LanguageFolder(), name));
}

void XLocalizationManager::LoadAllLgText() {
    AddTablesBelow(std::filesystem::absolute(LanguageFolder()));
}

void XLocalizationManager::AddTablesBelow(const std::string& folder) {
    for (const std::string& file : Directory::GetFiles(folder)) {
        // Nothing is read here: a table loads its file at its first lookup.
        if (file.ends_with(".txt")) mLocalDice.Set(file, std::make_shared<XLocalization>(file));
    }
    for (const std::string& inner : Directory::GetDirectories(folder)) AddTablesBelow(inner);
}

void RegisterLocalizationTypes() {
    RegisterScriptHostTypes();
    Register<LocationParmVO>("GameFrameWork.LocationParmVO");
    Register<XLocalizationManager>("GameFrameWork.XLocalizationManager");
    Register<XUILocalize>("GameFrameWork.XUILocalize");
    Register<LanguageTransCamera>("LanguageTransCamera");
}

}  // namespace zorva
