-- Module 1 of the game server: logging in, the server's clock, and the news of the hive.
local Events = require "LuaScript/Common/Events.lua"
local Answer = require "LuaScript/Net/Answer.lua"

-- `player` is {id, name, gold} from the first "LOGIN_COMPLETE" on.
local Account = {}

local MODULE = 1
local LOG_IN, SERVER_TIME, NEWS = 1, 2, 3
local PLAYER_NAME = "Ada"

local commands = GameLuaCommand(MODULE)
local clock = GameFrameWork.ServerTimeManager.instance
local Send = GameFrameWork.LuaManager.SimpleInstrSend -- module, command, data, clientData, with a wait panel

commands:LuaRegisterHandler(LOG_IN, function(answer)
    local data = Answer.Data(answer, "table", "Log in")
    if not data or not commands:FlyErrorCode(data.result, true) then return end
    Account.player = data.player
    clock:UpdateTime(data.time)
    Events.Send("LOGIN_COMPLETE")
end, "Log in")

commands:LuaRegisterHandler(SERVER_TIME, function(answer)
    local time = Answer.Data(answer, "number", "Server time")
    if time then clock:UpdateTime(time) end
end, "Server time")

-- What a request gives as its clientData comes back with the answer: here, the function that waits for it.
commands:LuaRegisterHandler(NEWS, function(answer)
    local news = Answer.Data(answer, "table", "News")
    if news then answer.clientData(news.items) end
end, "News")

function Account.FetchNews(onNews)
    Send(MODULE, NEWS, {}, onNews, true)
end

Events.Listen("CONNECTED", function() Send(MODULE, LOG_IN, {name = PLAYER_NAME}, nil, true) end)
Events.Listen("GAME_SERVER_TIME_UPDATE", function() Send(MODULE, SERVER_TIME, {}, nil, false) end)

return Account
