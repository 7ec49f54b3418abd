local Battle = require "LuaScript/Screens/Siege/SiegeBattleControler.lua"
local Roster = require "LuaScript/Screens/Siege/SiegeRoster.lua"
local Ui = require "LuaScript/Common/Ui.lua"

local Siege = require("LuaScript/Common/Window.lua").Class()

local FAST = 3
local SHORTEST_BAR = 0.1 -- Any less, and its round ends would overlap.

local function LoadTemplates(onLoaded)
    local templates, missing = {}, #Roster.templates
    for _, name in ipairs(Roster.templates) do
        GameFrameWork.AssetManager.LoadAsset("UI/Siege_A/" .. name .. ".prefab", function(template)
            templates[name], missing = template, missing - 1
            if missing == 0 then onLoaded(templates) end
        end)
    end
end

function Siege:Build()
    self:OnClick("Pause", function() self:SetPace(self.speed, not self.isPaused) end)
    self:OnClick("Speed", function() self:SetPace(self.speed == 1 and FAST or 1, false) end)
end

function Siege:AddEvent()
    self:Listen("SIEGE_OVER", self.ShowResult)
    self:Child("Result"):SetActive(false)
    self:SetPace(1, false)
    local visit = {}
    self.visit = visit
    LoadTemplates(function(templates)
        if self.visit ~= visit then return end
        Battle:Start(templates)
        self.isFighting = true
    end)
end

function Siege:SetPace(speed, isPaused)
    self.speed, self.isPaused = speed, isPaused
    Engine.Time.timeScale = isPaused and 0 or speed
    self:SetText("SpeedLabel", "x" .. speed)
    -- The camera goes on in a pause, and takes a closer look.
    if self.isFighting then Battle.camera.zoom = isPaused and 0.6 or 1 end
end

function Siege:Update()
    if not self.isFighting then return end
    Battle:FrameFront()
    self:ShowStrength("RedStrength", Battle:Strength(true))
    self:ShowStrength("BlueStrength", Battle:Strength(false))
end

function Siege:ShowStrength(name, share)
    local bar = self:Child(name)
    bar:SetActive(share > 0)
    bar.transform.anchorMax = Engine.Vector2(math.max(share, SHORTEST_BAR), 1)
end

function Siege:ShowResult(verdict)
    self:SetText("Verdict", Ui.Text("Siege", verdict))
    self:Child("Result"):SetActive(true)
    Battle.camera.zoom = 0.85
end

function Siege:Remove()
    if self.isFighting then Battle:Stop() end
    self.visit, self.isFighting = nil, false
    Engine.Time.timeScale = 1
end

return Siege
