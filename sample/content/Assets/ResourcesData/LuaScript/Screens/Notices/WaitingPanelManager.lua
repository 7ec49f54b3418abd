-- Shows the wait panel while anything is waited for. The client opens a wait for each request, and closes it with the answer.
local Scheduler = require "LuaScript/Common/Scheduler.lua"
local Ui = require "LuaScript/Common/Ui.lua"

local WaitingPanelManager = {}

local WINDOW = "UI/Components/WaitingPanel/WaitingPanel.prefab"
local waits = {}

function WaitingPanelManager:Open(_, key, reason, isShown)
    if not isShown then return end
    waits[key] = true
    WinsManager.instance:OpenWin(WINDOW, LayerManager.instance.LOADING, reason ~= "" and reason or Ui.Text("Common", "waiting"))
end

function WaitingPanelManager:Close(key)
    if not waits[key] then return end
    waits[key] = nil
    Scheduler.After(0, function() -- A frame later, so that the panel does not flicker between two waits.
        if not next(waits) then WinsManager.instance:CloseWin(WINDOW, false) end
    end)
end

function WaitingPanelManager:CloseAll()
    for key in pairs(waits) do self:Close(key) end
end

return WaitingPanelManager
