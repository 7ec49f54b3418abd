-- A card of the battle's window. It only mirrors price, cooling and uses: the battle itself refuses what is not allowed.
local BattleLogic = require "LuaScript/Screens/Battle/BattleLogic.lua"

local BattleCard = {}
BattleCard.__index = BattleCard

local BRIGHT, DIM = Engine.Color(1, 1, 1, 1), Engine.Color(1, 1, 1, 0.4)

function BattleCard.New(object, heroId)
    local function Part(name, class) return object.transform:Find(name):GetComponent(class) end
    return setmetatable({
        object = object, heroId = heroId, body = BattleLogic.BodyOf(heroId), placed = 0, coolingMs = 0,
        uses = BattleLogic.Rows("TDHero")[heroId].useCount, -- Only the card of the big skills has these.
        figure = Part("Figure", Zorva.UI.ImageEx), shade = Part("Cooling", Zorva.UI.ImageEx),
        label = Part("Price", Zorva.UI.TextEx),
    }, BattleCard)
end

function BattleCard:Price()
    local percent, mostPlaced = 100, 0
    for _, step in pairs(BattleLogic.Rows("TDPlannumber")) do
        if step.group == self.body.group and step.plantCount <= self.placed and step.plantCount > mostPlaced then
            percent, mostPlaced = step.rise, step.plantCount
        end
    end
    return math.ceil((self.body.setUseSun or 0) * percent / 100)
end

function BattleCard:IsUnderPointer()
    local pointer = Engine.Input.mousePosition
    return Engine.RectTransformUtility.RectangleContainsScreenPoint(
        self.object.transform, Engine.Vector2(pointer.x, pointer.y), Zorva.UI.UIManager.Instance:GetUICamera())
end

function BattleCard:Advance(seconds, honey)
    self.coolingMs = math.max(self.coolingMs - seconds * 1000, 0)
    self.isReady = self.coolingMs == 0 and honey >= self:Price() and self.uses ~= 0
    self.shade.fillAmount = self.coolingMs / (self.body.cooling or 1)
    self.figure.color = self.isReady and BRIGHT or DIM
    self.label.text = self.uses and "x" .. self.uses or tostring(self:Price())
end

function BattleCard:Play(column, row)
    if not self.uses then
        BattleLogic.Call("CreatePlant", self.heroId, column .. "|" .. row)
    elseif BattleLogic.Call("PlayBigSkill", column, row, self.heroId) then
        self.uses = self.uses - 1
    end
end

function BattleCard:OnPlaced()
    self.placed, self.coolingMs = self.placed + 1, self.body.cooling
end

return BattleCard
