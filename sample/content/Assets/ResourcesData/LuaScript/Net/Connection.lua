-- Keeps the connection to the game server up. It sends "CONNECTED" each time it has one.
local Events = require "LuaScript/Common/Events.lua"
local FlyWordManager = require "LuaScript/Screens/Notices/FlyWordManager.lua"
local Scheduler = require "LuaScript/Common/Scheduler.lua"
local Servers = require "LuaScript/Common/Servers.lua"
local Ui = require "LuaScript/Common/Ui.lua"
local WaitingPanelManager = require "LuaScript/Screens/Notices/WaitingPanelManager.lua"

local Connection = {}

local RETRY_SECONDS = 1
local socket = GameFrameWork.Borvik.SocketConnection.instance

-- The client closes this wait by itself, before it tells of the outcome.
local function Wait(reason)
    WaitingPanelManager:Open(true, "Connection", Ui.Text("Common", reason), true)
end

local function Connect()
    socket:Connect(Servers.gameHost, Servers.gamePort)
end

local function OnSocketEvent(event)
    if event.type == GameFrameWork.Borvik.SocketEvent.CONNECT then return Events.Send("CONNECTED") end
    Wait("reconnecting")
    Scheduler.After(RETRY_SECONDS, Connect)
end

local function OnResume(_, shouldReconnect)
    if not (shouldReconnect and socket.connected) then return end
    socket:Disconnect(false, true, 0)
    Wait("reconnecting")
    Connect()
end

function Connection.Open()
    socket.socketEventHandler = OnSocketEvent
    socket.protocolEventHandler = function(event) FlyWordManager:Show(Ui.Text("Common", "refused", event.state)) end
    Events.Listen("ON_APPLICATION_PAUSE", OnResume)
    Wait("connecting")
    Connect()
end

return Connection
