-- Module 5 of the game server: the hive's chat. Every line, the history's and those said since, goes to `listener`.
local Answer = require "LuaScript/Net/Answer.lua"

local ChatCommands = {}

local MODULE = 5
local SAY, HISTORY, HEARD = 1, 2, 100

local commands = GameLuaCommand(MODULE)
local Send = GameFrameWork.LuaManager.SimpleInstrSend -- module, command, data, clientData, with a wait panel
local Log = GameFrameWork.LogManager.instance

-- A line is a table with a text, and a player's line has the player's name too. Other lines are left out.
local function IsLine(line, isMarkup)
    return type(line) == "table" and type(line.text) == "string" and (isMarkup or type(line.name) == "string")
end

local function LeaveOut(what)
    Log:LogWarning("The chat leaves out " .. what)
end

-- All the lines of one answer go to the listener at once.
local function Deliver(lines, isMarkup)
    local kept = {}
    for _, line in ipairs(lines) do
        if IsLine(line, isMarkup) then table.insert(kept, line) else LeaveOut("a line that is not a text") end
    end
    if #kept > 0 and ChatCommands.listener then ChatCommands.listener:OnLines(kept, isMarkup) end
end

commands:LuaRegisterHandler(HISTORY, function(answer)
    local history = Answer.Data(answer, "table", "Chat history")
    if not history then return end
    local lines = history.lines or {}
    if type(lines) ~= "table" then return LeaveOut("a history that is not a list of lines") end
    Deliver(lines, true)
end, "Chat history")
commands:LuaRegisterHandler(HEARD, function(answer)
    local line = Answer.Data(answer, "table", "Chat line")
    if line then Deliver({line}, false) end
end, "Chat line")
commands:LuaRegisterHandler(SAY, function() end, "Chat say")

function ChatCommands.FetchHistory()
    Send(MODULE, HISTORY, {}, nil, false)
end

function ChatCommands.Say(text)
    Send(MODULE, SAY, {text = text}, nil, false)
end

return ChatCommands
