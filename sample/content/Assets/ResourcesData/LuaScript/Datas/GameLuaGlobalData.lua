-- The data script: the managers that the client calls by name.
function main()
    return {
        BaseDataManager = require "LuaScript/Datas/BaseDataManager.lua",
        LoginData = require "LuaScript/Datas/LoginData.lua",
        WaitingPanelManager = require "LuaScript/Screens/Notices/WaitingPanelManager.lua",
        FlyWordManager = require "LuaScript/Screens/Notices/FlyWordManager.lua",
        ConfirmBoxPanelManager = require "LuaScript/Screens/Notices/ConfirmBoxPanelManager.lua",
        SiegeBattleControler = require "LuaScript/Screens/Siege/SiegeBattleControler.lua",
    }
end
