-- Texts and small helpers for screens.
local Ui = {}

local texts = GameFrameWork.XLocalizationManager.instance

-- A text of GameData/language_F/<language>/<module>.txt. The further arguments fill "[&0&]", "[&1&]" and so on.
function Ui.Text(module, key, ...)
    local parameters = ArrayList()
    for _, value in ipairs({...}) do parameters:Add({tostring(value)}) end
    return texts:GetValue(module .. ".txt", key, parameters)
end

-- For a language that runs from the right the client mirrors the whole screen. This turns one object back.
function Ui.TurnBack(object)
    if texts.isImageOpt then object.transform.localScale = Engine.Vector3(-1, 1, 1) end
end

-- Turns back the labels below `root`.
function Ui.Unmirror(root)
    if not texts.isImageOpt then return end
    local labels = root:GetComponentsInChildren(Engine.Text, true)
    for index = 0, labels.Count - 1 do
        local label = labels[index]
        if label.transform.localScale.x > 0 then
            Ui.TurnBack(label)
            label.alignment = label.alignment + 2 - label.alignment % 3 * 2 -- Swaps left and right.
        end
    end
end

-- An active copy of a model that its template keeps inactive, next to the model.
function Ui.Copy(model, name)
    local copy = Engine.GameObject.Instantiate(model, model.transform.parent)
    copy.name = name
    copy:SetActive(true)
    return copy
end

return Ui
