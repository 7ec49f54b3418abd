-- The base of the window scripts. A script makes its table with Window.Class() and fills in what it needs of:
--   Build()         once: bind the controls
--   OpenWins(data)  at each open: show the data
--   AddEvent()      at each open: self:Listen(...), which ends with the close
--   Update(seconds) in each frame while open
local Events = require "LuaScript/Common/Events.lua"
local Sound = require "LuaScript/Common/Sound.lua"
local Ui = require "LuaScript/Common/Ui.lua"

local Window = {}

local NO_UPDATE_CHANNEL = -1

function Window.Class()
    return setmetatable({}, {__index = Window})
end

function Window:Awake(window)
    self.window, self.listeners = window, {}
end

function Window:StartWindow()
    if self:Child("Close") then self:OnClick("Close", self.Close) end
    self:Build()
    Ui.Unmirror(self.window.gameObject)
    return NO_UPDATE_CHANNEL
end

function Window:Build() end

-- An object of the template by its name, however deep it lies.
function Window:Child(name)
    return self.window:getChild(name)
end

-- The component of an object of the template. What lacks either is an error at the line that called the
-- window's method, `level` as Lua's error() counts from that method.
local function Find(self, name, class, level)
    local object = self:Child(name)
    local window = self.window.gameObject.name
    if not object then error(string.format('%s has no object "%s"', window, name), level + 1) end
    local component = object:GetComponent(class)
    if not component then
        error(string.format('"%s" of %s has no %s', name, window, tostring(class)), level + 1)
    end
    return component
end

function Window:Get(name, class)
    local component = Find(self, name, class, 2) -- Not a tail call, which would leave this method out of the count.
    return component
end

function Window:SetText(name, text)
    Find(self, name, Zorva.UI.TextEx, 2).text = tostring(text)
end

-- Calls `handler(self)`. The button is a name or an object.
function Window:OnClick(button, handler)
    if type(button) == "string" then button = assert(self:Child(button), button) end
    button:GetComponent(Zorva.UI.ButtonEx):Add(self, function()
        Sound.Play("Click")
        handler(self)
    end)
end

-- Calls `handler(self, ...)` with the event's arguments, until the window closes.
function Window:Listen(event, handler)
    table.insert(self.listeners, Events.Listen(event, function(...) handler(self, ...) end))
end

function Window:RemoveEvent()
    while #self.listeners > 0 do table.remove(self.listeners)() end
end

function Window:Close()
    WinsManager.instance:CloseWin(self.window.winName, false)
end

return Window
