local ConfirmBox = require("LuaScript/Common/Window.lua").Class()

function ConfirmBox:OpenWins(data)
    self:SetText("Message", data.message)
    self:OnClick("Confirm", function()
        self:Close()
        if data.onConfirm then data.onConfirm() end
    end)
end

return ConfirmBox
