#pragma once

#include "base/Value.h"
#include "engine/scene/Behaviour.h"

namespace zorva {

/// Resolves the text of a key, and keeps its parameters so that it can fill them in again. A language switch reaches it
/// when it is next enabled. It shows nothing itself: that is for XUILocalizeUGUI.
class XUILocalize : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<XUILocalize>& type);

    // These forget the kept parameters.
    void Text(std::string file, std::string newKey);
    void Text(std::string newKey);
    void ChangeKeyAndReplace(std::string newKey, const ListPtr& replaceStack);

    /// Shows this in place of the key's text, until the next ReplaceTextLabel.
    void ReplaceTextString(std::string str);
    /// Fills the placeholders from this list and keeps it; without one, from the kept list.
    void ReplaceTextLabel(const ListPtr& replaceStack);
    /// An empty value is ignored.
    void SetValue(const std::string& value);

    std::string fileName;
    std::string DEBUGSHOWPATH;
    std::string languageName;
    std::string key;

protected:
    /// Shows a value that is not empty on the object's first graphic: as a text, or as a sprite's name.
    virtual void ShowValue(const std::string& /*value*/) {}
    /// Shows a text on the object's text widget, if it has one.
    virtual void ShowText(const std::string& /*text*/) {}

    void Awake() override;

private:
    void Start() override;
    void OnEnable() override;
    void OnLocalize();
    std::optional<std::string> KeyText();

    std::string _tmpValue;
    std::string _replaceString;
    ListPtr _parmStack;
    bool mStarted = false;
};

}  // namespace zorva
