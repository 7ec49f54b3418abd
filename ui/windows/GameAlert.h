#pragma once

#include "base/Callback.h"
#include "ui/windows/Windows.h"

namespace zorva::ui {

class ImageEx;
class TextEx;

/// The message box that needs neither scripts nor bundles, made from a packaged template. There is at most one. Its
/// first button calls `action(clickParam)` and leaves it open; its second closes it.
class GameAlert final : public Windows {
public:
    static void Describe(TypeBuilder<GameAlert>& type);

    static constexpr char ResourceName[] = "UI/Alert/GameAlert";
    static constexpr char WindowPath[] = "UI/Alert/GameAlert.prefab";

    /// With one button, at once.
    static void CallAlertWindow(const std::string& content, const std::string& btnContent, const Callback& action,
                                const Value& clickParam = {});
    /// With two buttons, through the queue, over a screenshot background.
    static void CallAlertWindowTwo(const std::string& content, const std::string& btnContent, const Callback& action,
                                   const Value& clickParam = {});
    /// Queues the close; the next disposal check after it takes the window.
    static void DestoryAlertWindow();

    /// `data` is a table of "content", "btnContent", "action", "clickParam" and "type", the number of buttons.
    void OpenWins(const Value& data, const Value& openParam) override;
    void Dispose() override;

    Handle<TextEx> TxtContent;
    Handle<ImageEx> Btn;
    Handle<ImageEx> Btn1;
    Handle<TextEx> ButtonLabel;
    Handle<TextEx> ButtonLabel1;

private:
    /// `isActive` is for an object that has to be made.
    static engine::GameObject& AlertObject(bool isActive);

    void Start() override;
    void OnConfirm();
    static void OnCancel();

    static inline Handle<engine::GameObject> _alertWindows;
    TablePtr _data;
    Value _clickParam;
};

}  // namespace zorva::ui
