-- Module 5 of the game server: the hive's chat. Every line, the history's and those said since, goes to `listener`.
local ChatCommands = {}

local MODULE = 5
local SAY, HISTORY, HEARD = 1, 2, 100

local commands = GameLuaCommand(MODULE)
local Send = GameFrameWork.LuaManager.SimpleInstrSend -- module, command, data, clientData, with a wait panel

local function Deliver(line, isMarkup)
    if ChatCommands.listener then ChatCommands.listener:OnLine(line.name, line.text, isMarkup) end
end

commands:LuaRegisterHandler(HISTORY, function(answer)
    for _, line in ipairs(answer.serverData.lines or {}) do Deliver(line, true) end
end, "Chat history")
commands:LuaRegisterHandler(HEARD, function(answer) Deliver(answer.serverData, false) end, "Chat line")
commands:LuaRegisterHandler(SAY, function() end, "Chat say")

function ChatCommands.FetchHistory()
    Send(MODULE, HISTORY, {}, nil, false)
end

function ChatCommands.Say(text)
    Send(MODULE, SAY, {text = text}, nil, false)
end

return ChatCommands
