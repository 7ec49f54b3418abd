-- The world map. The scene's SceneMove pans and zooms; this asks the server for the cells that come into view, and
-- sends the bees to a cell that is tapped.
local Ui = require "LuaScript/Common/Ui.lua"
local WorldCommands = require "LuaScript/Net/WorldCommands.lua"
local WorldView = require "LuaScript/Screens/World/WorldView.lua"

local World = require("LuaScript/Common/Window.lua").Class()

local SCENE = "World.scene"
local MARGIN = 4 -- Cells beyond the view's edge are fetched ahead.
local LONGEST_TAP = 10 -- In pixels.

local scene = {}
LuaScene(scene, SCENE)

function World:OpenWins()
    self:SetText("StatusText", Ui.Text("World", "hint"))
    self.requested, self.viewName = {}, nil
    scene.Init = function() self:OnSceneLoaded() end
    LevelManager.instance:LoadAddLevel(SCENE)
end

-- SceneMove moves the main camera, and that is the first one.
function World:OnSceneLoaded()
    self.lobbyCamera = Engine.Camera.main
    self.lobbyCamera.enabled = false
    self.view = WorldView.New(Engine.GameObject.Find("WorldMap"))
    WorldCommands.listener = self
end

function World:Remove()
    if self.view then self.lobbyCamera.enabled = true end
    self.view, WorldCommands.listener = nil, nil
    LevelManager.instance:UnLoadAddLevel(SCENE)
end

function World:Update(seconds)
    if not self.view then return end
    self:RequestCellsInView()
    self:WatchForTap()
    self.view:Update(seconds)
end

function World:RequestCellsInView()
    local first = self.view:CellAt({x = 0, y = Engine.Screen.height})
    local last = self.view:CellAt({x = Engine.Screen.width, y = 0})
    local viewName = table.concat({first.x, first.y, last.x, last.y}, " ")
    if viewName == self.viewName then return end

    local xs, ys = {}, {}
    for y = math.max(first.y - MARGIN, 0), last.y + MARGIN do
        for x = math.max(first.x - MARGIN, 0), last.x + MARGIN do
            local key = GeomUtil.ConvertPointToKey(x, y)
            if (x + y) % 2 == 0 and not self.requested[key] then
                self.requested[key], xs[#xs + 1], ys[#ys + 1] = true, x, y
            end
        end
    end
    if #xs > 0 then WorldCommands.MapMove(self.view.controller, first.x, first.y, xs, ys, not self.viewName) end
    self.viewName = viewName
end

function World:WatchForTap()
    local pointer = Engine.Input.mousePosition
    if Engine.Input.GetMouseButtonDown(0) then self.pressedAt = not Zorva.UI.UIManager.IsOverUI and pointer end
    if not self.pressedAt then return end
    local travel = math.abs(pointer.x - self.pressedAt.x) + math.abs(pointer.y - self.pressedAt.y)
    if travel > LONGEST_TAP or Engine.Input.touchCount > 1 then
        self.pressedAt = nil
    elseif Engine.Input.GetMouseButtonUp(0) then
        self.pressedAt = nil
        local cell, point = self.view:CellAt(pointer)
        self.view.camera:GetComponent(WaterWaveEffect):Wave(point, true)
        WorldCommands.March(GeomUtil.ConvertPointToKey(cell.x, cell.y))
    end
end

function World:OnCells(cells, marches)
    self.view:AddCells(cells)
    for _, march in ipairs(marches) do self.view:AddMarch(march) end
end

function World:OnMarch(march)
    local cell = GeomUtil.ConvertKeyToPoint(march.to)
    local place = ("X:%d Y:%d"):format(cell.x, cell.y)
    self:SetText("StatusText", Ui.Text("World", "marching", place))
    self.view:AddMarch(march, function() self:SetText("StatusText", Ui.Text("World", "arrived", place)) end)
end

return World
