-- The almanac. Its controller switches the pages; each page has a script that binds its widgets.
local Gallery = require("LuaScript/Common/Window.lua").Class()

local PAGES = {"Ranks", "Friends", "Bag", "Meadow"}

function Gallery:Build()
    local controller = self.window:GetComponent(UIController)
    for index, name in ipairs(PAGES) do
        require("LuaScript/Screens/Gallery/Gallery" .. name .. ".lua")(self)
        self:OnClick(name .. "Tab", function() controller:SetControllerIndex("page", index - 1) end)
    end
    controller:PrepareAll()
end

return Gallery
