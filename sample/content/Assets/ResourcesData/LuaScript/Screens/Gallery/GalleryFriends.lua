-- Two views that come to rest on a child: the cards, and the colours for the card in the middle.
local Ui = require "LuaScript/Common/Ui.lua"

local SECONDS_PER_LETTER = 0.03

return function(window)
    local carousel = window:Get("Carousel", Zorva.UI.UCenterOnChild)
    local cards = window:Child("Cards").transform
    local greeting = window:Get("Greeting", Zorva.UI.TypewriterEffect)
    local chosen = 0

    local function Choose(index)
        chosen = math.min(math.max(index, 0), cards.childCount - 1)
        local name = Ui.Text("Gallery", cards:GetChild(chosen).name)
        greeting:SetText(Ui.Text("Gallery", "greeting", name), SECONDS_PER_LETTER)
    end

    local function Step(direction)
        Choose(chosen + direction)
        carousel:MoveToIndex(chosen)
    end

    carousel:Add(window, function(_, _, index) Choose(index) end)
    window:OnClick("Previous", function() Step(-1) end)
    window:OnClick("Next", function() Step(1) end)
    window:Get("Palette", Zorva.UI.CenterOnChild).onCenterCallBack = function(_, swatch)
        local portrait = cards:GetChild(chosen):Find("Portrait"):GetComponent(Zorva.UI.HSVImageEx)
        portrait.HSV = swatch:GetComponent(Zorva.UI.HSVImageEx).HSV
    end
end
