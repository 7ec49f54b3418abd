local WaitingPanel = require("LuaScript/Common/Window.lua").Class()

function WaitingPanel:OpenWins(reason)
    self:SetText("Reason", reason)
end

return WaitingPanel
