-- The entry script. The client calls `main`, waits for "START_GAME_LUA_MAIN", and from then on calls this table.
GameFrameWork.LogManager.instance.OpenAllLog = true -- Or else script errors go to the stored log only.

local Events = require "LuaScript/Common/Events.lua"
local Scheduler = require "LuaScript/Common/Scheduler.lua"
local Sound = require "LuaScript/Common/Sound.lua"
local Ui = require "LuaScript/Common/Ui.lua"
local Updater = require "LuaScript/Common/Updater.lua"

local Main = {
    AddUpdateFun = Scheduler.EachFrame,
    RemoveUpdateFun = Scheduler.Stop,
    ParseJsonByCJson = cjson.decode,
}

function Main.Start()
    Engine.GameObject.Find("GameStart"):GetComponent(ExtendAssetMono):Init() -- The shaders of gray and tinted images.
    Ui.Unmirror(GameManager.instance.uiRoot)
    Ui.TurnBack(LayerManager.instance.SCREENSHOOT_TEXTURE) -- It shows a picture that is mirrored already.
    WinsManager.instance:InitWindowBgSetting(Hashtable({Layer_UI = Hashtable({default = true})}))
    Sound.Start()
    Events.Send("GAME_START_SET_TIPS_SHOW", 1)
    Events.Send("UPDATE_GAME_START_PROGRESS", 3, 1, 0.5, false) -- Fills the bar, which leads to LoginData:SetLoginState.
end

function Main.Update(milliseconds, isBackKeyUp)
    Scheduler.Advance(milliseconds / 1000)
    if isBackKeyUp then Events.Send("BACK_KEY") end
end

-- A native list reaches the scripts through one of these, which here is a plain sequence.
local Array = {__index = {}}
function Array.__index:SetContent(items)
    for index, item in pairs(items) do self[index] = item end
end

function Main.CreatLuaArray()
    return setmetatable({}, Array)
end

function Main.GetGamePublicManager()
    return require "LuaScript/Common/GamePublicManager.lua"
end

function main()
    Updater.Run(function() Events.Send("START_GAME_LUA_MAIN") end)
    return Main
end
