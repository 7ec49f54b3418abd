#pragma once

#include "scripting/components/LuaUpdateFunctions.h"
#include "ui/windows/Windows.h"

namespace zorva::engine {
class Canvas;
}

namespace zorva::ui {

/// A window whose behaviour is an instance of a script's table. Each operation goes to the tables of the `LuaItems` in
/// the window and then to its own. The first open reaches them two frames after the start hook, which the window
/// spends out of sight while it is laid out. Without a table it is a plain window.
class LuaWindows : public Windows {
public:
    static void Describe(TypeBuilder<LuaWindows>& type);

    /// An entry of `parmasList`; "" from `paramsLen` on.
    std::string GetParamsIndex(int index) const { return index >= paramsLen ? "" : At(parmasList, index); }
    /// The canvas of the window's own object, or null. Without one it is drawn in line with its layer.
    engine::Canvas* GetCanvas();
    void InitCanvas();
    void SetOrder(int order);

    void InitWins() override { Forward("InitWins"); }
    void OnInitParent() override;
    void OpenWins(const Value& data, const Value& openParam) override;
    void GUpdateWins(const std::string& updateType, const Value& data) override;
    void UpdateWins(int updateId, int cmd, const Value& data) override;
    void ShowWin(const Value& param) override;
    void HideWin(const Value& param) override;
    void AddEvent() override;
    void RemoveEvent() override;
    void DelayRemove(const Value& closeParam) override;
    void Remove(const Value& closeParam) override;
    void Dispose() override;
    void OnLocalize() override { Forward("OnLocalize"); }

    std::string luaPath;
    bool luaItemsAutoActive = false;
    /// Only the scripts read it.
    bool autoClearLabel = true;
    int paramsLen = 0;
    std::vector<std::string> parmasList;
    LuaTablePtr _luaInstance;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine OpenAfterLayout(Handle<LuaWindows> window);

    bool IsStarted() const { return _isStart && _luaInstance; }
    void CallStartWindow();
    /// Brings the window back into sight; from now on its table hears of everything.
    void EndDelayedOpen();
    void ApplySideInsets();
    void ReleaseScript();
    void Forward(std::string_view function, const List& arguments = {});
    /// An absent parameter is no argument at all.
    void ForwardOptional(std::string_view function, const Value& param);

    LuaUpdateFunctions updates;
    bool _isStart = false;
    Value _dataObj;
    Value _openParam;
    std::shared_ptr<engine::RunningRoutine> _startCoroutine;
    engine::Vector3 restingPosition;
    Handle<engine::Canvas> _canvas;
};

}  // namespace zorva::ui
