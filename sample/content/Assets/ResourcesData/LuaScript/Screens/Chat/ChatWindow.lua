-- The hive's chat: a recycling list of rich labels, and a field to write in. Each line goes through the game
-- server, which sends it on to everyone. The hive's own lines are markup; a player's are escaped by ChatMarkup.
local ChatCommands = require "LuaScript/Net/ChatCommands.lua"
local ChatMarkup = require "LuaScript/Screens/Chat/ChatMarkup.lua"
local Ui = require "LuaScript/Common/Ui.lua"

local Window = require "LuaScript/Common/Window.lua"

local Chat = Window.Class()

local ROW_PADDING = 12
local SHOWN_FROM_END = 1

function Chat:Build()
    self.lines, self.heights = {}, {}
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
    if #self.lines == 0 then ChatCommands.FetchHistory() end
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

function Chat:OnLine(name, text, isMarkup)
    local markup = isMarkup and text or ChatMarkup.FromPlayer(name, text)
    self.measure.text = markup
    table.insert(self.lines, markup)
    table.insert(self.heights, self.measure.preferredHeight + ROW_PADDING)
    self.list:SetDataWithRate(#self.lines, SHOWN_FROM_END)
end

function Chat:OnLink(data)
    self:SetText("Picked", Ui.Text("Chat", "picked", data))
end

return Chat
