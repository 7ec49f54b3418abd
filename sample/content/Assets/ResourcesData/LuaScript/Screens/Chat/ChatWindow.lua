-- The hive's chat: a recycling list of rich labels, and a field to write in. Each line goes through the game
-- server, which sends it on to everyone. The hive's own lines are markup; a player's are escaped by ChatMarkup.
local ChatCommands = require "LuaScript/Net/ChatCommands.lua"
local ChatMarkup = require "LuaScript/Screens/Chat/ChatMarkup.lua"
local Ui = require "LuaScript/Common/Ui.lua"

local Window = require "LuaScript/Common/Window.lua"

local Chat = Window.Class()

local ROW_PADDING = 12
local SHOWN_FROM_END = 1
-- How long each frame may spend on measuring the lines that have come.
local MEASURING_SECONDS = 0.02

function Chat:Build()
    self.lines, self.heights = {}, {}
    self.waiting, self.nextWaiting = {}, 1 -- Lines that have come, and the first that is yet to be measured.
    self.list = self:Get("Lines", Zorva.UI.LuaUIScroller)
    self.measure = self:Get("Measure", Zorva.UI.URichLabel)
    self.field = self:Get("Field", Zorva.UI.InputFieldEx)

    self.list:RegisterMethod("InitLuaCom", function(_, cell)
        local label = cell.transform:Find("Text"):GetComponent(Zorva.UI.URichLabel)
        label.ClickCB = function(link) self:OnLink(link.d_link) end
        cell.LuaCom = {label = label}
    end, self)
    self.list:RegisterMethod("GetCellValue", function(_, index) return self.heights[index + 1] end, self)
    self.list:RegisterMethod("SetData", function(_, _, index, row) row.label.text = self.lines[index + 1] end, self)
    self.list:SetData(0, true)

    self.field:AddEndEdit(self, function(_, text) self:Say(text) end)
    self:OnClick("Send", function() self:Say(self.field.text) end)
end

function Chat:OpenWins()
    ChatCommands.listener = self
    if #self.lines == 0 and #self.waiting == 0 then ChatCommands.FetchHistory() end
end

function Chat:RemoveEvent()
    if ChatCommands.listener == self then ChatCommands.listener = nil end
    Window.RemoveEvent(self)
end

function Chat:Say(text)
    if text == nil or text == "" then return end
    ChatCommands.Say(text)
    self.field.text = ""
end

-- Lines wait to be measured, for a while in each frame; a long history takes a few frames. Once none waits, the list
-- reloads once for all of them, since a reload asks the height of every line.
function Chat:OnLines(lines, isMarkup)
    for _, line in ipairs(lines) do
        table.insert(self.waiting, isMarkup and line.text or ChatMarkup.FromPlayer(line.name, line.text))
    end
end

function Chat:Update()
    if self.nextWaiting > #self.waiting then return end
    -- The processor time of the whole client, so that threads that are busy beside this one only shorten the turn.
    local stop = os.clock() + MEASURING_SECONDS
    repeat
        local markup = self.waiting[self.nextWaiting]
        self.measure.text = markup
        table.insert(self.lines, markup)
        table.insert(self.heights, self.measure.preferredHeight + ROW_PADDING)
        self.nextWaiting = self.nextWaiting + 1
    until self.nextWaiting > #self.waiting or os.clock() >= stop
    if self.nextWaiting <= #self.waiting then return end
    self.waiting, self.nextWaiting = {}, 1
    self.list:SetDataWithRate(#self.lines, SHOWN_FROM_END)
end

function Chat:OnLink(data)
    self:SetText("Picked", Ui.Text("Chat", "picked", data))
end

return Chat
