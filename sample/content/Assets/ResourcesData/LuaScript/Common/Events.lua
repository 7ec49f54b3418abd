-- The client's event bus, with plain arguments. These are texts, numbers and objects, but not nil.
local Events = {}

local bus = GameFrameWork.EventManager.instance

function Events.Send(name, ...)
    bus:SendEvent(name, nil, ArrayList({...}))
end

-- Calls `handler` with each event's arguments. Gives a function that ends this.
function Events.Listen(name, handler)
    local token = bus:AddHandler(name, function(_, _, list)
        local arguments, count = {}, list and list.Count or 0
        for index = 1, count do arguments[index] = list[index - 1] end
        handler(unpack(arguments, 1, count))
    end)
    return function() bus:DelHandler(name, token) end
end

function Events.Once(name, handler)
    local stop
    stop = Events.Listen(name, function(...)
        stop()
        handler(...)
    end)
end

return Events
