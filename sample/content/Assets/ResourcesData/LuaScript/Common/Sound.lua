-- Sound events, and the player's switch for them.
local Sound = {}

local audio = AudioBankManager.instance
local store = GameFrameWork.LocalData.data
local loaded = {}

function Sound.Start()
    audio:setGameObject(GameManager.instance.gameStart)
    Sound.Load("Common")
end

function Sound.Load(bank)
    if not loaded[bank] then audio:LoadBank(bank) end
    loaded[bank] = true
end

function Sound.Play(event)
    if Sound.IsOn() then audio:playVoice(event) end
end

function Sound.IsOn()
    return store:GetData("Muted") ~= true
end

function Sound.SetOn(isOn)
    store:SetData("Muted", not isOn)
end

return Sound
