-- A few words that show for a moment. The client brings the texts of error codes here.
local FlyWordManager = {}

local WINDOW = "UI/Notices_A/FlyWord.prefab"

function FlyWordManager:Show(words)
    WinsManager.instance:OpenWin(WINDOW, LayerManager.instance.TIPS, words)
end

function FlyWordManager:Hide()
    WinsManager.instance:CloseWin(WINDOW, false)
end

return FlyWordManager
