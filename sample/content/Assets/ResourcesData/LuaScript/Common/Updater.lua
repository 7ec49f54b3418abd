-- Brings the resources up to date before the game starts. Only the packaged texts and the alert are at hand so early.
local Events = require "LuaScript/Common/Events.lua"
local Servers = require "LuaScript/Common/Servers.lua"

local Updater = {}

local DOWNLOAD = 4 -- A progress type above 3 has the whole bar to itself.
local SECONDS_TO_FILL_THE_BAR = 1.2
local resources = GameFrameWork.ResManager.instance

local function PackagedText(key)
    return GameFrameWork.XLocalizationManager.instance:GetResourcesLanguage(key)
end

local function Restart()
    GameManager.instance:RestartGame()
end

local function ShowProgress(fraction)
    Events.Send("UPDATE_GAME_START_PROGRESS", DOWNLOAD, fraction, 1, false)
end

local function OnProgress(progress)
    local ofThisFile = progress.curAsynCompleteProgress / math.max(progress.curAsynTotalProgress, 1)
    ShowProgress((progress.curCompleteAsynNum + ofThisFile) / progress.allAsynNum)
end

-- The new files are in use after a restart.
local function OnDownloaded()
    ShowProgress(1)
    Engine.Tweens.DelayedCall(SECONDS_TO_FILL_THE_BAR, Restart)
end

-- If a download fails, the client shows an alert of its own.
local function Download()
    Events.Send("UPDATE_GAME_START_PROGRESS_TIPS", PackagedText("downloading"))
    Events.Send("UPDATE_GAME_START_PROGRESS", DOWNLOAD, 0, 1, true)
    resources:StartVersionResfresh(Servers.resourceUrl, OnDownloaded, OnProgress)
end

-- Calls `onCurrent` in a later frame, if there is nothing to download.
function Updater.Run(onCurrent)
    Events.Send("UPDATE_GAME_START_PROGRESS_TIPS", PackagedText("checkingVersion"))
    local stopListening = Events.Listen("GAME_UPDATE_ERROR", function(reason)
        print("No version check: " .. tostring(reason))
        GameAlert.CallAlertWindow(PackagedText("serverDown"), PackagedText("retry"), Restart)
    end)
    resources:HasServerResfresh(Servers.resourceUrl, function(hasUpdate)
        stopListening()
        if hasUpdate then return Download() end
        CustomDataControler.instance:StartCustomDataCheck(onCurrent) -- Takes the sound banks out of the package.
    end)
end

return Updater
