/*
 * Shows the text of a file name and key on a label, and shows it anew when the label is enabled
 * after a change of language. The paths meet in OnLocalize: it looks the key up, shows the raw
 * text or a missing mark, and then puts the remembered override or the remembered parameters on
 * top. _replaceString and _parmStack are that memory; a new key drops the parameters but keeps the
 * override.
 */
#include "ui/localization/XUILocalize.h"

#include "base/TypeBuilder.h"
#include "core/files/File.h"
#include "core/log/LogManager.h"
#include "engine/device/Console.h"
#include "ui/localization/XLocalizationManager.h"

namespace zorva {

void XUILocalize::Describe(TypeBuilder<XUILocalize>& type) {
    type.Base<Behaviour>()
        .Field("fileName", &XUILocalize::fileName)
        .Field("DEBUGSHOWPATH", &XUILocalize::DEBUGSHOWPATH)
        .Field("languageName", &XUILocalize::languageName)
        .Field("key", &XUILocalize::key)
        .Property(
            "value", [](const XUILocalize& label) { return label._tmpValue; }, &XUILocalize::SetValue)
        .Method("Text", Overload<std::string, std::string>(&XUILocalize::Text))
        .Method("Text", Overload<std::string>(&XUILocalize::Text))
        .Method("ChangeKeyAndReplace", &XUILocalize::ChangeKeyAndReplace)
        .Method("ReplaceTextString", &XUILocalize::ReplaceTextString)
        .Method("ReplaceTextLabel", &XUILocalize::ReplaceTextLabel);
}

void XUILocalize::Text(std::string file, std::string newKey) {
    // Set first, as the call below looks the key up in this file.
    fileName = std::move(file);
    Text(std::move(newKey));
}

void XUILocalize::Text(std::string newKey) {
    // Otherwise OnLocalize would fill the new text with the old key's values.
    _parmStack = nullptr;
    key = std::move(newKey);
    OnLocalize();
}

void XUILocalize::ChangeKeyAndReplace(std::string newKey, const ListPtr& replaceStack) {
    Text(std::move(newKey));
    if (replaceStack) ReplaceTextLabel(replaceStack);
}

void XUILocalize::ReplaceTextString(std::string str) {
    _replaceString = std::move(str);
    ShowText(_replaceString);
}

void XUILocalize::ReplaceTextLabel(const ListPtr& replaceStack) {
    _replaceString.clear();
    const bool isNewList = replaceStack && !replaceStack->empty();
    // A null or empty list keeps the last one, which lets OnLocalize pass null to refill the text
    // in the new language.
    if (isNewList) _parmStack = replaceStack;

    XLocalizationManager& manager = XLocalizationManager::instance();
    const std::vector<std::string> _textStack = manager.ParseText(_parmStack);
    if (!_textStack.empty()) {
        // GetValue gets no list, since the values are already resolved and passing it would run
        // the lookups again.
        if (const auto text = manager.GetValue(fileName, key)) ShowText(manager.FillPlaceholders(*text, _textStack));
    } else if (isNewList) {
        // Reached when the list has items but none could be read.
        LogManager::instance().LogNormal(fmt::format("字符串替换失败: fileName:{},key:{},value:{}", fileName, key,
                                                     manager.GetValue(fileName, key).value_or("")));
    }
}

void XUILocalize::SetValue(const std::string& value) {
    if (!value.empty()) ShowValue(value);
}

void XUILocalize::Awake() {
    fileName = std::string(Path::GetFileName(fileName));
    if (!fileName.empty() && !key.empty()) _tmpValue = KeyText().value_or("");
}

void XUILocalize::Start() {
    mStarted = true;
    languageName = XLocalizationManager::GetCurrentLg();
    OnLocalize();
}

void XUILocalize::OnEnable() {
    // Before Start there is nothing to renew; after it, only a label last shown in another
    // language is redone.
    if (mStarted && languageName != XLocalizationManager::GetCurrentLg()) Start();
}

void XUILocalize::OnLocalize() {
    if (key.empty()) return;
    fileName = std::string(Path::GetFileName(fileName));
    _tmpValue = KeyText().value_or("");
    // Covers an unreadable file and an empty text, as in "missing!_Shop_title"; an unknown key
    // comes back as itself and is shown so.
    if (_tmpValue.empty()) _tmpValue = fmt::format("missing!_{}_{}", fileName, key);
    try {
        SetValue(_tmpValue);
    } catch (const Error&) {
        engine::Console::LogError("标签内容加载报错，标签名字为：" + GetName());
    }

    if (_replaceString.empty()) {
        ReplaceTextLabel(nullptr);
    } else {
        ShowText(_replaceString);
    }
}

std::optional<std::string> XUILocalize::KeyText() {
    return XLocalizationManager::instance().GetValue(fileName, key);
}

}  // namespace zorva
