-- The way from the start-up window into the game.
local Connection = require "LuaScript/Net/Connection.lua"
local Events = require "LuaScript/Common/Events.lua"
require "LuaScript/Net/Account.lua" -- Logs in whenever there is a connection.

local LoginData = {}

-- The start-up window calls this in each frame once its bar is full.
function LoginData:SetLoginState()
    Events.Send("DISABLE_GAME_START_PROGRESS")
    WinsManager.instance:OpenWin("UI/Lobby_A/LobbyWindow.prefab", LayerManager.instance.MENU)
    Events.Once("LOBBY_SHOWN", function()
        WinsManager.instance:CloseWin("UI/GameStart/GameStartContent.prefab", true)
        Connection.Open()
    end)
end

return LoginData
