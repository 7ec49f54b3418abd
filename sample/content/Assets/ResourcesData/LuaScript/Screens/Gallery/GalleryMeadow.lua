-- Scroll views within a scroll view, under a guide that lets only the bee be pressed.
local Ui = require "LuaScript/Common/Ui.lua"

return function(window)
    local pet = window:Child("Pet")
    local field = window:Child("Field").transform

    Zorva.UI.PressEvent.Add(pet, window, function()
        window:Child("Guide"):SetActive(false)
        local story = window:Get("Story", Zorva.UI.UGUITypewriterEffect)
        story:SetText("<color=#E88F12>" .. Ui.Text("Gallery", "speaker") .. "</color> " .. Ui.Text("Gallery", "story"))
        story:ResetToBeginning()
    end)

    Zorva.UI.DragEvent.Add(pet, window, function(_, _, event)
        local rects, camera = Engine.RectTransformUtility, event.pressEventCamera
        if rects.RectangleContainsScreenPoint(field, event.position, camera) then
            pet.transform.position = rects.ScreenPointToWorldPointInRectangle(field, event.position, camera)
        end
    end)
end
