-- A message with one button. GameManager:ShowErrorAndRefresh brings its error here.
local ConfirmBoxPanelManager = {}

function ConfirmBoxPanelManager:OpenNoClose(message, _, onConfirm)
    local data = {message = message, onConfirm = onConfirm}
    WinsManager.instance:OpenWin("UI/Notices_A/ConfirmBox.prefab", LayerManager.instance.TIPS, data)
end

return ConfirmBoxPanelManager
