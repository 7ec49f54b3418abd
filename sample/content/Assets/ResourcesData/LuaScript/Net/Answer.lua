-- What the game server answered. An answer that does not decode reaches its handler with a nil serverData, and one
-- of another shape as what it is: a handler takes the shape it knows and leaves out the rest, with a log line.
local Answer = {}

local Log = GameFrameWork.LogManager.instance

-- The answer's serverData when its Lua type is `shape`, else nothing. `name` is the handler's.
function Answer.Data(answer, shape, name)
    local data = answer.serverData
    if type(data) == shape then return data end
    Log:LogWarning(string.format("The client leaves out an answer to \"%s\" that is not a %s", name, shape))
end

return Answer
