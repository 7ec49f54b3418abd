-- Treats to drop on the hive, a table of its stock in a frame that follows it, and a recycling grid.
local Sound = require "LuaScript/Common/Sound.lua"

local TREATS = {"honey_drop", "flower", "mushroom", "leaf"}
local PORTION, MOST = 60, 210
local FLOWERS = 300

local function FillAlbum(window)
    local album = window:Get("Album", Zorva.UI.LuaUIScroller)
    album:RegisterMethod("InitLuaCom", function(_, cell)
        cell.LuaCom = {bloom = cell:GetComponentInChildren(Zorva.UI.HSVImageEx)}
    end, window)
    album:RegisterMethod("SetData", function(_, _, index, tile)
        tile.bloom.HSV = Engine.Vector4(index * 0.09 % 1, 1.5, 1, 1)
    end, window)
    album:SetData(FLOWERS, true)
end

return function(window)
    local stock = window:Get("Stock", Zorva.UI.TableSimpleEx)
    local lengths = {150, 90, 60, 90}
    stock:SetSizeList(lengths)
    window:Get("StockFrame", Zorva.UI.UGUIAnchor):SetAbsAnchor(stock.gameObject, -10, -10, 10, 10)

    for index, name in ipairs(TREATS) do
        window:Get("Treat_" .. name, Zorva.UI.UGUIDragDropItem):SetLuaReleaseFunc(function(_, target)
            if not target or target.name ~= "Hive" then return end
            Sound.Play("Click")
            lengths[index] = math.min(lengths[index] + PORTION, MOST)
            stock:SetSizeList(lengths)
            stock.repositionNow = true
        end)
    end
    FillAlbum(window)
end
