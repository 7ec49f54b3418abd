-- The battle's screen: it gets a ticket from the server, loads the scene that plays it, takes the player's input, and
-- at the end shows what the server makes of the report.
local BattleCard = require "LuaScript/Screens/Battle/BattleCard.lua"
local BattleCommands = require "LuaScript/Net/BattleCommands.lua"
local BattleLogic = require "LuaScript/Screens/Battle/BattleLogic.lua"
local Sound = require "LuaScript/Common/Sound.lua"
local Ui = require "LuaScript/Common/Ui.lua"

local Battle = require("LuaScript/Common/Window.lua").Class()

local SCENE = "Battle.scene"
local LEVEL = 1 -- The row of TDLevelData that the server is asked for.
local CARD_SPACING = 112
local Input, Key = Engine.Input, BattleLogic.Key

local sceneHooks = {}
LuaScene(sceneHooks, SCENE)

function Battle:Build()
    Sound.Load("Battle")
    self:OnClick("Start", self.Start)
    self:OnClick("Speed", self.SwitchSpeed)
    self:OnClick("Leave", self.Close)
    self:OnClick("Store", function() self:CollectHoney(true) end)
end

function Battle:ShowOnly(shown, ...)
    for _, name in ipairs{...} do self:Child(name):SetActive(name == shown) end
end

-- An answer that comes after its visit to this screen is over does nothing.
function Battle:DuringVisit(handler)
    local visit = self.visit
    return function(...)
        if self.visit == visit then handler(self, ...) end
    end
end

function Battle:OpenWins()
    self.visit = {}
    self:ShowOnly("Intro", "Intro", "Result", "Start", "Accepted", "Refused")
    BattleCommands.Begin(LEVEL, self:DuringVisit(self.LoadScene))
end

function Battle:LoadScene(ticket)
    self.ticket = ticket
    sceneHooks.Init = self:DuringVisit(self.OnSceneLoaded)
    LevelManager.instance:LoadAddLevel(SCENE)
end

function Battle:OnSceneLoaded()
    self.lobbyCamera = Engine.Camera.main
    self.lobbyCamera.enabled = false
    self.scene = Engine.GameObject.Find("/Scene"):GetComponent(ClientLuaScene)._luaInstance
    self.scene.ticket, self.scene.hud = self.ticket, self
end

function Battle:Remove()
    if self.scene then self.scene.isRunning, self.lobbyCamera.enabled = false, true end
    if self.ticket then LevelManager.instance:UnLoadAddLevel(SCENE) end
    self.visit, self.ticket, self.scene, self.dragged = nil, nil, nil, nil
end

function Battle:OnBattleReady()
    local level = BattleLogic.Rows("TDLevelData")[self.ticket.level]
    self.area, self.cards, self.cardsByHero = BattleLogic.Rows("TDPattern")[level.type], {}, {}
    for id in level.emBattleUnit:gmatch("%d+") do
        local card = BattleCard.New(self:Child("Card" .. id), tonumber(id))
        card.object.transform.anchoredPosition = Engine.Vector2(#self.cards * CARD_SPACING, 0)
        card.object:SetActive(true)
        table.insert(self.cards, card)
        self.cardsByHero[card.heroId] = card
    end
    self:SetText("Wave", Ui.Text("Battle", "level"))
    self:SetText("SpeedLabel", "x1")
    self:Advance(0)
    self:Child("Start"):SetActive(true)
end

function Battle:Start()
    self:Child("Intro"):SetActive(false)
    self.scene:Start()
end

function Battle:SwitchSpeed()
    local speeds, following = BattleLogic.Rows("TDMultiple"), self.scene.speedIndex + 1
    self.scene:SetSpeed(speeds[following] and following or 0)
    self:SetText("SpeedLabel", "x" .. speeds[self.scene.speedIndex].displayMultiple)
end

function Battle:CollectHoney(isAll)
    self.scene.view:CollectHoney(self:Child("Store"), isAll)
end

-- The scene calls this in each frame of the battle, with the battle's own seconds.
function Battle:Advance(seconds)
    local honey = BattleLogic.Call("GetHoneyNum")
    self:SetText("Honey", honey)
    for _, card in ipairs(self.cards) do card:Advance(seconds, honey) end
    if Input.GetMouseButtonDown(0) then self:Press() end
    if self.dragged then
        self:Drag()
    elseif Input.GetMouseButton(0) or Input.GetMouseButtonDown(0) then
        self:CollectHoney(false)
    end
end

function Battle:Press()
    for _, card in ipairs(self.cards) do
        if not self.dragged and card:IsUnderPointer() then
            if not card.isReady then return Sound.Play("Refuse") end
            self.dragged = card
            self.scene.view:BeginDrag(card.heroId)
        end
    end
end

function Battle:Drag()
    local view = self.scene.view
    local column, row = view:CellUnderPointer(self.area)
    if Input.GetMouseButton(0) then return view:Drag(column, row) end
    view:EndDrag()
    if column then self.dragged:Play(column, row) end
    self.dragged = nil
end

function Battle:OnCreatePlant(command)
    local isPlaced = command[Key.errorCode] == 0
    if isPlaced then self.cardsByHero[command[Key.hero]]:OnPlaced() end
    Sound.Play(isPlaced and "Place" or "Refuse")
end

function Battle:OnWinUpdate(command)
    local wave = command[Key.wave]
    if wave > 0 then self:SetText("Wave", Ui.Text("Battle", "wave", wave, command[Key.waveCount])) end
end

function Battle:OnBattleOver(isWon, report)
    if self.dragged then self.scene.view:EndDrag() end
    Sound.Play(isWon and "Won" or "Lost")
    self:SetText("Outcome", Ui.Text("Battle", isWon and "won" or "lost"))
    self:ShowOnly(isWon and "Winner" or "Loser", "Winner", "Loser")
    self:Child("Result"):SetActive(true)
    BattleCommands.Finish(report, self:DuringVisit(self.ShowVerdict))
end

function Battle:ShowVerdict(isAccepted)
    self:ShowOnly(isAccepted and "Accepted" or "Refused", "Accepted", "Refused")
end

return Battle
