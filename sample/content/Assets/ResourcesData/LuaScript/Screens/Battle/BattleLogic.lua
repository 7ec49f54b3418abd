-- The scene's battle, which is native code that is called by name (docs/battle-host.md), and its tables.
local BattleLogic = {}

local BATTLE_ID = 0
local OP = "1"
-- The view commands that this game shows, and the keys of their tables (battle/core/ViewCommandNames.h).
local COMMANDS = {
    [1] = "Init", [2] = "ChangeMoveState", [3] = "RestartMove", [4] = "FloatHp", [5] = "AddCustomBullet",
    [6] = "ChangeAnimation", [7] = "AddBuff", [8] = "RemoveBuff", [9] = "Dead", [10] = "Hit", [12] = "WinUpdate",
    [15] = "AddSkillEffect", [17] = "PlayGlobalEffect", [19] = "UpdateMaxHp", [24] = "CreatePlant",
    [28] = "ChangeMoveSpeed",
}
BattleLogic.Key = {
    guid = "2", baseId = "3", maxHp = "7", animation = "8", hp = "10", buff = "11", hitEffect = "12", isMoving = "13",
    startX = "14", endX = "15", moveType = "16", speed = "17", seconds = "18", target = "19", waveCount = "23",
    wave = "24", startY = "26", endY = "27", arcHeight = "34", effect = "36", hero = "49", errorCode = "50",
}

local function ReadJson(path)
    return cjson.decode(GameFrameWork.AssetManager.LoadTextFileStringSync("GameData/" .. path))
end

local tables = {}

-- A table's rows by id.
function BattleLogic.Rows(name)
    if not tables[name] then
        tables[name] = {}
        for _, row in ipairs(ReadJson("basedb_F/basedata/" .. name .. "_json.json")) do tables[name][row.id] = row end
    end
    return tables[name]
end

-- The row with a unit's type, cost and cooling.
function BattleLogic.BodyOf(heroId)
    return BattleLogic.Rows("TDHeroAttribute")[BattleLogic.Rows("TDHero")[heroId].tdHeroAttributeId]
end

function BattleLogic.Call(method, ...)
    if select("#", ...) == 0 then return ILToluaManager.InvokeILMethod(method, BATTLE_ID) end
    return ILToluaManager.InvokeILMethodWithParam(method, ArrayList({...}), BATTLE_ID)
end

function BattleLogic.SetUp(ticket)
    local heroes = Hashtable()
    for id, attributes in pairs(ticket.heroes) do heroes[id] = Hashtable(attributes) end
    BattleLogic.Call("InitLevelData", ticket.level, false, false, false)
    BattleLogic.Call("SetEmbattleData", heroes, ticket.seed)
end

-- Runs the logic frames that are due. Each view command goes to the method "On<command>" of those who have one.
function BattleLogic.Step(listeners)
    ILToluaManager.Update(BATTLE_ID)
    local commands = BattleLogic.Call("GetUpdateData")
    for index = 0, commands.Count - 1 do
        local command = commands[index]
        local method = "On" .. (COMMANDS[command[OP]] or "Other")
        for _, listener in ipairs(listeners) do
            if listener[method] then listener[method](listener, command) end
        end
    end
    BattleLogic.Call("ClearTask")
end

function BattleLogic.Report(ticket, isWon)
    local version = ReadJson("TDBattleData/BattleVersion.txt")
    return BattleLogic.Call("Serialize", ticket.id, isWon and 1 or 0, version.basedata_id, version.dll_version_id,
                            version.game_version)
end

return BattleLogic
