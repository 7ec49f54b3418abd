-- The script of the scene's ClientLuaScene: it steps the battle and its view. The window gives it `ticket` and `hud`
-- before it starts.
local BattleLogic = require "LuaScript/Screens/Battle/BattleLogic.lua"
local BattleView = require "LuaScript/Screens/Battle/BattleView.lua"

local BattleScene = {}

local HALF_WIDTH, HALF_HEIGHT = 6, 3.375 -- What the camera must show, in cells.
local RUNNING, WON = -1, 0

function BattleScene:StartScene(height, width, component)
    Engine.Camera.main.orthographicSize = math.max(HALF_HEIGHT, HALF_WIDTH * height / width)
    self.view = BattleView.New(component.transform)
    self.listeners, self.speed = {self.view, self.hud}, 1
    BattleLogic.SetUp(self.ticket)
    self.hud:OnBattleReady()
end

function BattleScene:Start()
    self.isRunning = BattleLogic.Call("Start")
    self:SetSpeed(0)
end

-- `index` is a row of TDMultiple.
function BattleScene:SetSpeed(index)
    BattleLogic.Call("SwitchSpeed", index)
    self.speedIndex, self.speed = index, BattleLogic.Rows("TDMultiple")[index].actualMultiple
end

function BattleScene:Update()
    if not self.isRunning then return end
    local seconds = Engine.Time.deltaTime * self.speed
    BattleLogic.Step(self.listeners)
    self.view:Advance(seconds)
    self.hud:Advance(seconds)

    local result = BattleLogic.Call("CheckIsWin")
    if result == RUNNING then return end
    self.isRunning = false
    if result ~= WON then self.view:Darken() end
    self.hud:OnBattleOver(result == WON, BattleLogic.Report(self.ticket, result == WON))
end

function BattleScene:Dispose()
    if self.view then self.view.utils:Dispose() end
end

return BattleScene
