local Sound = require "LuaScript/Common/Sound.lua"
local Ui = require "LuaScript/Common/Ui.lua"

local Settings = require("LuaScript/Common/Window.lua").Class()

local LANGUAGES = {"English", "ChineseSimplified", "Arabic"}

-- The client reads this key at each start, where it also mirrors the screen for Arabic.
local function ChooseLanguage(language)
    GameFrameWork.LocalData.data:SetData("LocalLanguageKey", language)
    GameManager.instance:RestartGame()
end

function Settings:Build()
    for _, language in ipairs(LANGUAGES) do
        self:OnClick(language, function() ChooseLanguage(language) end)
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
