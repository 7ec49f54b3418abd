-- Calls for each frame and for later, driven by the main table's Update.
local Scheduler = {}

local updates, starting = {}, {}

-- Calls `update(owner, seconds)` from the next frame on. Windows and items with an "Update" arrive here too.
function Scheduler.EachFrame(update, owner)
    starting[owner] = update
end

-- The client gives either the owner alone or the function and the owner.
function Scheduler.Stop(first, second)
    local owner = second or first
    updates[owner], starting[owner] = nil, nil
end

-- Gives a timer, which Stop cancels.
function Scheduler.After(delay, call)
    local timer = {}
    Scheduler.EachFrame(function(_, seconds)
        delay = delay - seconds
        if delay > 0 then return end
        Scheduler.Stop(timer)
        call()
    end, timer)
    return timer
end

function Scheduler.Advance(seconds)
    for owner, update in pairs(starting) do updates[owner], starting[owner] = update, nil end
    for owner, update in pairs(updates) do update(owner, seconds) end
end

return Scheduler
