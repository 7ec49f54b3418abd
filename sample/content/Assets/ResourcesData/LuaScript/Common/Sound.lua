-- Sound events, and the player's switch for them. The calls of the bridge are tail calls, so that the client's warning
-- of an unknown bank or event names the line that asked for it, not this file.
local Sound = {}

local audio = AudioBankManager.instance
local store = GameFrameWork.LocalData.data
local loaded = {}

function Sound.Start()
    audio:setGameObject(GameManager.instance.gameStart)
    Sound.Load("Common")
end

function Sound.Load(bank)
    if loaded[bank] then return end
    loaded[bank] = true
    return audio:LoadBank(bank)
end

function Sound.Play(event)
    if Sound.IsOn() then return audio:playVoice(event) end
end

function Sound.IsOn()
    return store:GetData("Muted") ~= true
end

function Sound.SetOn(isOn)
    store:SetData("Muted", not isOn)
end

return Sound
