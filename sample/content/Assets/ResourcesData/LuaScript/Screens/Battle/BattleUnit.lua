-- One thing on the field: a guard, a raider, a bullet, a drop of honey or a spark. Between two commands it moves itself.
local BattleUnit = {}
BattleUnit.__index = BattleUnit

local Color = Engine.Color
local FLASH_SECONDS, LUNGE_SECONDS, FADE_SECONDS = 0.15, 0.4, 0.3
local NORMAL, HIT, CHILLED = Color(1, 1, 1, 1), Color(1, 0.45, 0.4, 1), Color(0.6, 0.8, 1, 1)
local BAR_WIDTH, BAR_HEIGHT = 0.64, 0.07

-- `type` chooses the group under which TDBattleLuaUtils puts the copy of `model`.
function BattleUnit.New(utils, model, type, x, y)
    local object = Engine.GameObject.Instantiate(model.gameObject)
    object.name = model.name
    local self = setmetatable({utils = utils, object = object, type = type, x = x, y = y}, BattleUnit)
    self.id = utils:AddGo(object, type)
    self.parts = utils:GetGoChild(self.id)
    self.poseId = utils:AddGo(self.parts.Pose.gameObject)
    self.body = self.parts.Body:GetComponent(Engine.SpriteRenderer)
    self.age, self.flash, self.lunge, self.tint = 0, 0, 0, NORMAL
    self:Advance(0)
    return self
end

function BattleUnit:Destroy()
    self.utils:RemoveGo(self.id)
    self.utils:RemoveGo(self.poseId)
    Engine.GameObject.Destroy(self.object)
end

function BattleUnit:WalkTo(x, y, speed)
    self.goalX, self.goalY, self.speed, self.isMoving, self.arc = x, y, speed, true, nil
end

function BattleUnit:ArcTo(x, y, height, seconds)
    self.goalX, self.goalY, self.isMoving = x, y, true
    self.arc = {x = self.x, y = self.y, height = height, seconds = seconds, began = self.age}
end

function BattleUnit:SetHealth(hp, maxHp)
    self.hp, self.maxHp = math.min(hp, maxHp), maxHp
    if not self.parts.Health then return end
    self.parts.Health.gameObject:SetActive(self.hp > 0 and self.hp < maxHp)
    self.parts.Bar.localScale = Engine.Vector3(BAR_WIDTH * math.max(self.hp, 0) / math.max(maxHp, 1), BAR_HEIGHT, 1)
end

function BattleUnit:Flash() self.flash = FLASH_SECONDS end
function BattleUnit:Lunge() self.lunge = LUNGE_SECONDS end
function BattleUnit:SetChilled(isChilled) self.tint = isChilled and CHILLED or NORMAL end

-- It shrinks away after `delay` seconds, and is then `IsGone`.
function BattleUnit:Fade(delay)
    self.endAge = self.age + delay + FADE_SECONDS
end

function BattleUnit:IsGone()
    return self.endAge and self.age >= self.endAge
end

function BattleUnit:Move(seconds)
    local arc = self.arc
    if arc then
        local along = math.min((self.age - arc.began) / arc.seconds, 1)
        self.x = arc.x + (self.goalX - arc.x) * along
        self.y = arc.y + (self.goalY - arc.y) * along + 4 * arc.height * along * (1 - along)
    elseif self.goalX then
        local dx, dy = self.goalX - self.x, self.goalY - self.y
        local share = math.min(self.speed * seconds / math.max(math.sqrt(dx * dx + dy * dy), 1e-6), 1)
        self.x, self.y = self.x + dx * share, self.y + dy * share
    end
end

function BattleUnit:Advance(seconds)
    self.age = self.age + seconds
    if self.isMoving then self:Move(seconds) end
    self.utils:ChangePosition(self.id, self.x, self.y, self.y / 10) -- A lower row is nearer.

    local size = self.endAge and math.max(math.min((self.endAge - self.age) / FADE_SECONDS, 1), 0) or 1
    local squash = 0.03 * math.sin(self.age * 5) + 0.16 * math.sin(self.lunge / LUNGE_SECONDS * math.pi)
    self.utils:ChangeScale(self.poseId, size * (1 + squash), size * (1 - squash))
    self.body.color = self.flash > 0 and HIT or self.tint
    self.flash, self.lunge = math.max(self.flash - seconds, 0), math.max(self.lunge - seconds, 0)
end

return BattleUnit
