local Account = require "LuaScript/Net/Account.lua"
local Events = require "LuaScript/Common/Events.lua"
local FlyWordManager = require "LuaScript/Screens/Notices/FlyWordManager.lua"
local Screens = require "LuaScript/Screens/Screens.lua"
local Sound = require "LuaScript/Common/Sound.lua"
local Ui = require "LuaScript/Common/Ui.lua"

local Lobby = require("LuaScript/Common/Window.lua").Class()

local BUTTON_SPACING = 172

function Lobby:Build()
    self.screensByWindow = {}
    table.sort(Screens, function(a, b) return a.order < b.order end)
    for index, screen in ipairs(Screens) do self:AddButton(screen, (index - (#Screens + 1) / 2) * BUTTON_SPACING) end
    self:OnClick("Hive", self.ShowHarvest)
end

function Lobby:AddButton(screen, x)
    local window = ("UI/%s_A/%sWindow.prefab"):format(screen.name, screen.name)
    self.screensByWindow[window] = screen

    local button = Ui.Copy(self:Child("Entry"), screen.name)
    button.transform.anchoredPosition = Engine.Vector2(x, 0)
    button:GetComponentInChildren(Zorva.UI.TextEx).text = Ui.Text(screen.name, "title")
    GameFrameWork.AssetManager.LoadAsset("UI/Icons/" .. screen.name .. ".png", function(texture)
        button:GetComponentInChildren(Zorva.UI.RawImageEx).texture = texture
    end)
    self:OnClick(button, function() WinsManager.instance:OpenWin(window, LayerManager.instance.UI) end)
end

function Lobby:AddEvent()
    self:Listen("LOGIN_COMPLETE", self.ShowPlayer)
    self:Listen("WINDOW_OPEN", self.OnWindowOpen)
    self:Listen("WINDOW_CLOSE", self.OnWindowClose)
    self:Listen("BACK_KEY", self.CloseScreen)
    Events.Send("LOBBY_SHOWN")
end

function Lobby:ShowPlayer()
    self:SetText("Name", Account.player.name)
    self:SetText("Honey", Account.player.gold)
    self:Child("Player"):SetActive(true)
    FlyWordManager:Show(Ui.Text("Lobby", "welcome", Account.player.name))
    Sound.Play("Welcome")
end

function Lobby:ShowHarvest()
    Account.FetchNews(function(days)
        local honey = 0
        for _, day in ipairs(days) do honey = honey + day.honey end
        FlyWordManager:Show(Ui.Text("Lobby", "harvest", honey, #days))
    end)
end

function Lobby:OnWindowOpen(window)
    local screen = self.screensByWindow[window]
    if not screen then return end
    self.openScreen = window
    FlyWordManager:Hide()
    if screen.hidesLobby then self.window:RealHideWin() end
end

function Lobby:OnWindowClose(window)
    if window ~= self.openScreen then return end
    self.openScreen = nil
    self.window:RealShowWin()
end

function Lobby:CloseScreen()
    if self.openScreen then WinsManager.instance:CloseWin(self.openScreen, false) end
end

return Lobby
