-- A recycling list of 10,000 rows in three heights, and two input fields.
local Ui = require "LuaScript/Common/Ui.lua"

local KEEPERS = 10000
local OWN_PLACE = 4
local OWN_COLOR = Engine.Color(1, 0.87, 0.4, 1)

local function Height(place)
    if place <= 3 then return 84 end
    return place % 10 == 0 and 68 or 54
end

local function BindRow(cell)
    local function Part(name, class) return cell.transform:Find(name):GetComponent(class) end
    return {
        frame = cell:GetComponent(Zorva.UI.ImageEx),
        place = Part("Place", Zorva.UI.TextEx),
        face = Part("Face", Zorva.UI.HSVImageEx),
        name = Part("Name", Zorva.UI.TextEx),
        honey = Part("Honey", Zorva.UI.TextEx),
    }
end

return function(window)
    local list = window:Get("RankList", Zorva.UI.LuaUIScroller)
    local nameField = window:Get("NameField", Zorva.UI.InputFieldEx)

    list:RegisterMethod("InitLuaCom", function(_, cell) cell.LuaCom = BindRow(cell) end, window)
    list:RegisterMethod("GetCellValue", function(_, index) return Height(index + 1) end, window)
    list:RegisterMethod("SetData", function(_, _, index, row)
        local place = index + 1
        local isOwn = place == OWN_PLACE
        local isNamed = isOwn and nameField.value ~= ""
        row.frame.color = isOwn and OWN_COLOR or Engine.Color.white
        row.place.text = tostring(place)
        row.face.HSV = Engine.Vector4(index * 0.13 % 1, 1, 1, 1)
        row.name.text = isNamed and nameField.value or Ui.Text("Gallery", "keeper", place * 37 % 9973)
        row.honey.text = tostring((KEEPERS - index) * 12)
    end, window)
    list:SetData(KEEPERS, true)

    Zorva.UI.UEventTriggerListener.Get(window:Child("Prize")).onClick = function() list:ResetPosition() end
    nameField:Add(window, function() list:SetData(KEEPERS, false) end)
    window:Get("RankField", Zorva.UI.InputFieldEx):AddEndEdit(window, function(_, text)
        local place = tonumber(text)
        if place then list:JumpToDataIndex(math.min(math.max(place, 1), KEEPERS) - 1, 0.5, 0.5, 0.6) end
    end)
end
