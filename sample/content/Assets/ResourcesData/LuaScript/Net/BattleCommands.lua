-- Module 2 of the game server: it hands out a battle, and has the report verified.
local Answer = require "LuaScript/Net/Answer.lua"

local BattleCommands = {}

local MODULE = 2
local BEGIN, FINISH = 1, 2

local commands = GameLuaCommand(MODULE)
local Send = GameFrameWork.LuaManager.SimpleInstrSend

commands:LuaRegisterHandler(BEGIN, function(answer)
    local ticket = Answer.Data(answer, "table", "Begin a battle")
    if ticket then answer.clientData(ticket) end
end, "Begin a battle")
commands:LuaRegisterHandler(FINISH, function(answer)
    local verdict = Answer.Data(answer, "table", "Report a battle")
    if verdict then answer.clientData(verdict.accepted) end
end, "Report a battle")

-- Asks for a battle of `level`, a row of TDLevelData; `onTicket` gets {id, seed, level, heroes}.
function BattleCommands.Begin(level, onTicket)
    Send(MODULE, BEGIN, {level = level}, onTicket, true)
end

-- `onVerdict` gets whether the replay came to the same end.
function BattleCommands.Finish(report, onVerdict)
    local hex = report:ToString():gsub(".", function(byte) return ("%02x"):format(byte:byte()) end)
    Send(MODULE, FINISH, {report = hex}, onVerdict, true)
end

return BattleCommands
