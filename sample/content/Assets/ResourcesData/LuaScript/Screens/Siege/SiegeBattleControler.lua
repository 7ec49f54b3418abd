-- Directs a siege: musters the troops, hands out targets and turns blows into damage. The client moves the soldiers,
-- and calls TroopDead.
local Events = require "LuaScript/Common/Events.lua"
local Roster = require "LuaScript/Screens/Siege/SiegeRoster.lua"

local Battle = {}

local GameObject, Vector3 = Engine.GameObject, Engine.Vector3
local bus = GameFrameWork.EventManager.instance

local BLOW = "SiegeEventType_2"
local SPACING = 0.8

-- `units` has the roster's row of each living troop.
local templates, field, units, arrows, blowHandlers

local function Enemies(troop)
    local enemies = {}
    for other in pairs(units) do
        if other.isAttack ~= troop.isAttack and units[other].rank then table.insert(enemies, other) end
    end
    local function Urgency(enemy) return units[enemy].rank * 100 + Vector3.Distance(troop.myPos, enemy.myPos) end
    table.sort(enemies, function(a, b) return Urgency(a) < Urgency(b) end)
    return enemies
end

local function FindTarget(troop)
    local enemy = Enemies(troop)[1]
    if enemy then troop:AddAttackTarget(0, enemy) else troop:Celebrate() end
end

local function Hit(target, damage)
    if not isnull(target) and not target.isDead then target:DamageHandler(damage, Vector3.zero, 0, true) end
end

-- What a blow does, by the roster's `weapon`.
local Weapons = {}

function Weapons.spear(soldier, damage)
    Hit(soldier.attackTargetArmy, damage)
end

function Weapons.bow(soldier, damage)
    local target = soldier.attackTargetArmy
    if not target then return end
    local arrow = SiegeBulletBase.GetBullet("Arrow")
    arrows[arrow] = true
    arrow.onDamageHandler = function()
        Hit(target, damage)
        arrow:Recycle()
    end
    arrow:ReadyShot(soldier, soldier.transform:Find("Bow"), target.transform)
    arrow:Init(target, target.myPos, soldier.myTroop, false)
end

function Weapons.stomp(soldier, damage)
    local targets = soldier.myTroop.attackTargets
    local enemy = targets.Count > 0 and targets[0]
    if enemy then enemy:RangeDamageHandler(damage, 0.8, soldier.myPos, 1.6, true) end
end

local function Enlist(troop, soldier, offset)
    soldier:InitTroop(troop, offset)
    troop.armyList:Add(soldier)
end

local function AddSoldier(troop, unit, index)
    local columns = unit.columns or unit.count
    local facing = unit.isAttack and 1 or -1
    local offset = Vector3(index % columns - (columns - 1) / 2, 0, -facing * math.floor(index / columns))
        * (unit.spacing or SPACING)
    local object = GameObject.Instantiate(templates[unit.template], field.transform)
    object.transform.position = unit.position + offset
    object.transform.forward = Vector3(0, 0, facing)
    local soldier = object:GetComponent(SiegeArmyBehaviorBase)
    Enlist(troop, soldier, offset)
    table.insert(blowHandlers, bus:AddHandler(BLOW, function()
        if not soldier.isDead then Weapons[unit.weapon](soldier, unit.damage) end
    end, object))
end

local function NewObject(name, position)
    local object = GameObject(name)
    object.transform:SetParent(field.transform)
    object.transform.position = position
    return object
end

local function NewTroop(unit)
    local troop = NewObject("Troop", unit.position):AddComponent(unit.class or SiegeNormalTroop)
    troop:Init(unit.position, unit.isAttack, unit.hp)
    troop.maxArmyNum = unit.count
    for name, value in pairs(unit.tuning) do troop[name] = value end
    units[troop] = unit
    return troop
end

local function Muster(unit)
    local troop = NewTroop(unit)
    for index = 0, unit.count - 1 do AddSoldier(troop, unit, index) end
    -- The client's speeds are thousandths of a unit per frame.
    troop.normalMoveSpeed = unit.speed * 1000 / Engine.Application.targetFrameRate
    troop.maxMoveSpeed = troop.normalMoveSpeed
    troop.isCanAttack, troop.minAttackDistance, troop.maxStupidTime, troop.moveSpeedDampTime = true, 0, 0.3, 6
    return troop
end

-- To the attackers the wall is one soldier without a view, whom they approach in a line.
local function ManWall()
    local troop = NewTroop(Roster.wall)
    Enlist(troop, NewObject("Gate", Roster.wall.position):AddComponent(SiegeArmyBehaviorBase), Vector3.zero)
    local flash = field.transform:Find("Wall"):GetComponent(ShaderMotionControl)
    troop.onDamageHandler = function(_, damage)
        flash:StartMotion(0, 0.5, 0)
        flash:StartMotion(0, 0, 0.15)
        troop.hp = troop.hp - damage
        if troop.hp <= 0 then troop:Dead(true) end
        return troop.isDead
    end
end

local function Breach()
    Engine.Tweens.LocalMoveY(field.transform:Find("Wall"), -1.45, 0.6)
    for troop in pairs(units) do
        if not troop.isAttack then troop:Dead(true) end
    end
end

-- `loaded` has the templates by name.
function Battle:Start(loaded)
    templates, units, arrows, blowHandlers = loaded, {}, {}, {}
    field = GameObject.Instantiate(templates.Field)
    self.camera = field:GetComponentInChildren(SiegeCameraControler)
    SiegeBattleData.gridSizeY, SiegeBattleData.isBattling = 1, true
    SiegeTroopBase.onClientSimulateSearchTarget = FindTarget
    SiegeBulletBase.AddBulletSrc(templates.Arrow:GetComponent(SiegeBulletBase), 10)
    ManWall()
    for _, unit in ipairs(Roster.troops) do Muster(unit) end
end

function Battle:TroopDead(troop)
    local unit = units[troop]
    units[troop] = nil
    if unit == Roster.wall then
        Breach()
        Events.Send("SIEGE_OVER", "won")
    elseif unit.isAttack and self:Strength(true) == 0 then
        Events.Send("SIEGE_OVER", "lost")
    end
end

-- The share of its hit points that a side has left.
function Battle:Strength(isAttack)
    local left, full = 0, isAttack and 0 or Roster.wall.hp
    for _, unit in ipairs(Roster.troops) do
        if unit.isAttack == isAttack then full = full + unit.hp end
    end
    for troop in pairs(units) do
        if troop.isAttack == isAttack then left = left + troop.hp end
    end
    return left / full
end

-- Keeps the foremost attackers in the picture.
function Battle:FrameFront()
    local front = -2
    for troop in pairs(units) do
        if troop.isAttack then front = math.max(front, troop.myPos.z + 1.5) end
    end
    self.camera:PointToPos(Vector3(0, 0, front))
end

function Battle:Stop()
    SiegeBattleData.isBattling, SiegeTroopBase.onClientSimulateSearchTarget = false, nil
    SiegeBulletBase.ClearBuff()
    for arrow in pairs(arrows) do
        if not isnull(arrow) then GameObject.Destroy(arrow.gameObject) end
    end
    for _, token in ipairs(blowHandlers) do bus:DelHandler(BLOW, token) end
    GameObject.Destroy(field)
    templates, field, self.camera = nil, nil, nil
end

return Battle
