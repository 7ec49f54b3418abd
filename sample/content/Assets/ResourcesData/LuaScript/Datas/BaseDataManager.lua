-- The tables of GameData/basedb_A/basedata, each read at its first use.
local BaseDataManager = {}

local tables = {}

local function RowsOf(name)
    if not tables[name] then
        local json = GameFrameWork.AssetManager.LoadTextFileStringSync("GameData/basedb_A/basedata/" .. name .. ".json")
        tables[name] = cjson.decode(json).data
    end
    return tables[name]
end

local function Matches(row, filter)
    for field, wanted in pairs(filter) do
        if row[field] ~= wanted then return false end
    end
    return true
end

function BaseDataManager:getBaseDataLO(name, id)
    return RowsOf(name)[tostring(id)]
end

-- The client passes a Hashtable as the filter.
function BaseDataManager:getSingleBaseDataByAttr(name, filter)
    if type(filter) ~= "table" then filter = GameFrameWork.LocalData.data:GetDataLua(filter) end
    for _, row in pairs(RowsOf(name)) do
        if Matches(row, filter) then return row end
    end
end

-- The client asks before it loads an updated battle module.
function BaseDataManager:getILOnJIT()
    return false
end

return BaseDataManager
