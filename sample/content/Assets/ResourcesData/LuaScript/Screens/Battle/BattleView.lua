-- Draws the battle from its view commands. A cell is one unit of the world, and rows count downwards from the origin.
local BattleLogic = require "LuaScript/Screens/Battle/BattleLogic.lua"
local BattleUnit = require "LuaScript/Screens/Battle/BattleUnit.lua"
local Sound = require "LuaScript/Common/Sound.lua"

local BattleView = {}
BattleView.__index = BattleView

local Key = BattleLogic.Key
local BULLET, HONEY, EFFECT, DRAGGED = 3, 4, 7, 2000
local ARC = 1
local ACORN, COLD_BUFF = 302, 101
local HONEY_REACH, HONEY_FLIGHT_SECONDS = 0.55, 0.5
local HIT_SOUND_GAP = 0.1
-- Every effect is a spark, in its colour.
local EFFECTS = {["10004"] = Engine.Color(1, 0.95, 0.7, 1), ["10103"] = Engine.Color(1, 0.6, 0.2, 1),
                 ["50122"] = Engine.Color(0.6, 0.9, 1, 1), ["50125"] = Engine.Color(0.8, 0.6, 1, 1)}

function BattleView.New(root)
    -- `units` has those of the battle by guid; `shown` has all, also those that are fading or only decoration.
    local self = setmetatable({root = root, utils = TDBattle.Views.TDBattleLuaUtils(), units = {}, shown = {}}, BattleView)
    self.utils:Init(root)
    self.models, self.marker, self.nextHitSound = root:Find("Models"), root:Find("Marker"), 0
    return self
end

function BattleView:Show(model, type, x, y)
    local unit = BattleUnit.New(self.utils, self.models:Find(tostring(model)), type, x, y)
    self.shown[unit] = true
    return unit
end

function BattleView:Remove(unit)
    if self.shown[unit] then unit:Destroy() end
    self.shown[unit] = nil
end

function BattleView:Advance(seconds)
    for unit in pairs(self.shown) do
        if unit:IsGone() then self:Remove(unit) else unit:Advance(seconds) end
    end
end

function BattleView:Spark(effect, x, y)
    if not EFFECTS[effect] then return end
    local spark = self:Show("Spark", EFFECT, x, y)
    spark.tint = EFFECTS[effect]
    spark:Fade(0)
end

function BattleView:Darken()
    self.root:Find("Field"):GetComponent(TDBattle.FadeBlackEffect):FadeBlack(function() end)
end

-- The pointer

local function Pointer()
    return Engine.Camera.main:ScreenToWorldPoint(Engine.Input.mousePosition)
end

-- The column and row; nothing outside `area`, a row of TDPattern.
function BattleView:CellUnderPointer(area)
    local point = Pointer()
    local column, row = math.floor(point.x), math.floor(-point.y)
    if column < area.gridXMin or column > area.gridXMax or row < area.gridYMin or row > area.gridYMax then return end
    return column, row
end

function BattleView:BeginDrag(heroId)
    self.dragged = BattleUnit.New(self.utils, self.models:Find(tostring(heroId)), DRAGGED, 0, 0)
    self.dragged.body.sortingOrder = 10
    self.utils:InitPosition()
end

function BattleView:Drag(column, row)
    self.utils:UpdatePostion()
    self.marker.gameObject:SetActive(column ~= nil)
    if column then self.marker.localPosition = Engine.Vector3(column, -row - 0.5, 0) end
end

function BattleView:EndDrag()
    self.dragged:Destroy()
    self.marker.gameObject:SetActive(false)
end

-- Collects the honey under the pointer, or all of it, and flies it to the UI object `store`.
function BattleView:CollectHoney(store, isAll)
    local point, goal = Pointer(), self.utils:GetHoneyPos(store)
    for guid, unit in pairs(self.units) do
        if unit.type == HONEY and (isAll or (unit.x - point.x) ^ 2 + (unit.y - point.y) ^ 2 < HONEY_REACH ^ 2) then
            BattleLogic.Call("GetHoney", tostring(guid))
            self.units[guid] = nil
            unit:ArcTo(goal.x, goal.y, 0.3, HONEY_FLIGHT_SECONDS)
            unit:Fade(HONEY_FLIGHT_SECONDS)
            Sound.Play("Honey")
        end
    end
end

-- The commands

function BattleView:OnInit(command)
    local heroId = command[Key.baseId]
    if not self.models:Find(tostring(heroId)) then return end
    local unit = self:Show(heroId, BattleLogic.BodyOf(heroId).unitType, command[Key.startX], command[Key.startY])
    unit:SetHealth(command[Key.maxHp], command[Key.maxHp])
    self.units[command[Key.guid]] = unit
end

-- A lobbed bullet has no way of its own in the battle, only a time of arrival and a target that may be walking.
function BattleView:OnAddCustomBullet(command)
    local guid, target, seconds = command[Key.guid], self.units[command[Key.target]], command[Key.seconds]
    local x, y = command[Key.endX], command[Key.endY]
    if target then x, y = target.x - (target.isMoving and command[Key.speed] * seconds or 0), target.y end
    self.units[guid] = self.units[guid] or self:Show(ACORN, BULLET, command[Key.startX], command[Key.startY])
    self.units[guid]:ArcTo(x, y, command[Key.arcHeight], seconds)
    self.units[guid]:Fade(seconds)
end

function BattleView:OnPlayGlobalEffect(command)
    self:Spark(command[Key.effect], command[Key.startX], command[Key.startY])
end

-- These get the unit that the command names, unless the view has let go of it.
local UnitCommands = {}

function UnitCommands:RestartMove(unit, command)
    unit.x, unit.y = command[Key.startX], command[Key.startY]
    if command[Key.moveType] == ARC then
        unit:ArcTo(command[Key.endX], command[Key.endY], command[Key.arcHeight], command[Key.seconds])
    else
        unit:WalkTo(command[Key.endX], command[Key.endY], command[Key.speed])
    end
end

function UnitCommands:ChangeMoveState(unit, command)
    unit.x, unit.y, unit.isMoving = command[Key.startX], command[Key.startY], command[Key.isMoving]
end

function UnitCommands:ChangeMoveSpeed(unit, command)
    unit.speed = command[Key.speed]
end

function UnitCommands:FloatHp(unit, command)
    unit:SetHealth(unit.hp + command[Key.hp], unit.maxHp)
end

function UnitCommands:UpdateMaxHp(unit, command)
    unit:SetHealth(command[Key.hp], command[Key.maxHp])
end

function UnitCommands:ChangeAnimation(unit, command)
    if command[Key.animation] == "attack" or command[Key.animation] == "skill" then unit:Lunge() end
end

function UnitCommands:AddBuff(unit, command)
    if command[Key.buff] == COLD_BUFF then unit:SetChilled(true) end
end

function UnitCommands:RemoveBuff(unit, command)
    if command[Key.buff] == COLD_BUFF then unit:SetChilled(false) end
end

function UnitCommands:Hit(unit, command)
    unit:Flash()
    self:Spark(command[Key.hitEffect], unit.x - 0.25, unit.y + 0.1)
    if Engine.Time.time < self.nextHitSound then return end
    self.nextHitSound = Engine.Time.time + HIT_SOUND_GAP
    Sound.Play("Hit")
end

function UnitCommands:AddSkillEffect(unit, command)
    self:Spark(command[Key.effect], unit.x, unit.y)
end

function UnitCommands:Dead(unit, command)
    self.units[command[Key.guid]] = nil
    if unit.type == BULLET then return self:Remove(unit) end
    unit.isMoving = false
    unit:Fade(0)
end

for name, handler in pairs(UnitCommands) do
    BattleView["On" .. name] = function(self, command)
        local unit = self.units[command[Key.guid]]
        if unit then handler(self, unit, command) end
    end
end

return BattleView
