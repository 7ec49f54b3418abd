-- What the client's widgets ask the scripts for.
local FlyWordManager = require "LuaScript/Screens/Notices/FlyWordManager.lua"

local GamePublicManager = {}

-- `tip.desc` is a title and a text on two lines, and `tip.parent` the object that was clicked.
function GamePublicManager:OpenCommonToolTip(tip)
    FlyWordManager:Show((tip.desc:gsub("\n", ": ")))
end

return GamePublicManager
