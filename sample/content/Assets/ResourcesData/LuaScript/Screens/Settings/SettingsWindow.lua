local Sound = require "LuaScript/Common/Sound.lua"
local Ui = require "LuaScript/Common/Ui.lua"

local Settings = require("LuaScript/Common/Window.lua").Class()

-- The client reads this key at each start, where it also mirrors the screen for Arabic.
local function ChooseLanguage(language)
    GameFrameWork.LocalData.data:SetData("LocalLanguageKey", language)
    GameManager.instance:RestartGame()
end

function Settings:Build()
    -- A button for each language, named as its row in the table LanguageChange.
    local languages = self:Child("Languages").transform
    for index = 0, languages.childCount - 1 do
        local button = languages:GetChild(index).gameObject
        self:OnClick(button, function() ChooseLanguage(button.name) end)
    end
    self:OnClick("Sound", self.SwitchSound)
    self:ShowSound()
    self:SetText("Version", Ui.Text("Settings", "version", GameFrameWork.GameVersion.instance.curVersionTime))
end

function Settings:SwitchSound()
    Sound.SetOn(not Sound.IsOn())
    self:ShowSound()
end

function Settings:ShowSound()
    self:SetText("SoundLabel", Ui.Text("Settings", Sound.IsOn() and "soundOn" or "soundOff"))
end

return Settings
