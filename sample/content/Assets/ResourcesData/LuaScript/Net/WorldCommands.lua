-- Module 4 of the game server: the cells of the world map, and marches. The answers go to `listener`, if there is one.
local Answer = require "LuaScript/Net/Answer.lua"

local WorldCommands = {}

local MODULE = 4
local MAP_MOVE, MARCH = 1, 2
local KINGDOM = 1

local commands = GameLuaCommand(MODULE)

local function Handle(command, name, handler)
    commands:LuaRegisterHandler(command, function(answer)
        local data = Answer.Data(answer, "table", name)
        if not data or data.result ~= 0 or not WorldCommands.listener then return end
        GameFrameWork.ServerTimeManager.instance:UpdateTime(data.time)
        handler(WorldCommands.listener, data)
    end, name)
end

Handle(MAP_MOVE, "Map move", function(listener, data) listener:OnCells(data.cells, data.marches) end)
Handle(MARCH, "March", function(listener, data) listener:OnMarch(data.march) end)

-- Asks for the cells of two lists, around the cell (x, y); at first also for the marches under way.
function WorldCommands.MapMove(controller, x, y, xs, ys, isFirst)
    controller:MapMoveSend(MODULE, MAP_MOVE, KINGDOM, x, y, xs, ys, false, 0, isFirst and 0 or 1)
end

function WorldCommands.March(key)
    GameFrameWork.LuaManager.SimpleInstrSend(MODULE, MARCH, {key = key}, nil, false)
end

return WorldCommands
