local FlyWord = require("LuaScript/Common/Window.lua").Class()

local SHOWN_SECONDS = 2

function FlyWord:OpenWins(words)
    self:SetText("Words", words)
    self.secondsLeft = SHOWN_SECONDS
end

function FlyWord:Update(seconds)
    local wasRunning = self.secondsLeft > 0
    self.secondsLeft = self.secondsLeft - seconds
    if wasRunning and self.secondsLeft <= 0 then self:Close() end
end

return FlyWord
