-- What the scene World.scene shows: ground tiles, the things on them, fog and marches.
local WorldView = {}
WorldView.__index = WorldView

local CELL_WIDTH, CELL_HEIGHT = 1, 0.5
local FEET_X, FEET_Y = 62, 104 -- The pixel of a sprite that stands on its cell.
local FOG_FADE_PER_SECOND = 1.5
local LINE_TYPES = {ant = 1, bee = 3}
local THINGS = {
    hive = {frames = {"hive"}, pixelsPerUnit = 80},
    anthill = {frames = {"anthill"}, pixelsPerUnit = 80},
    tree = {frames = {"tree"}, pixelsPerUnit = 105},
    mushroom = {frames = {"mushroom"}, pixelsPerUnit = 128},
    flower = {frames = {"flower0", "flower1", "flower2", "flower3"}, pixelsPerUnit = 128},
    ladybird = {frames = {"ladybird0", "ladybird1"}, pixelsPerUnit = 140},
}

function WorldView.New(root)
    local self = setmetatable({root = root.transform, pools = {}, fog = {}, fading = {}, marches = {}}, WorldView)
    self.controller = root:GetComponent(WorldMapController)
    self.camera = root:GetComponentInChildren(Engine.Camera)
    self.atlas = self:Model("Atlas")
    return self
end

function WorldView:Model(name)
    return self.root:Find("Models/" .. name).gameObject
end

-- The cell under a point of the screen, and that point in the world.
function WorldView:CellAt(screenPoint)
    local point = self.camera:ScreenToWorldPoint(Engine.Vector3(screenPoint.x, screenPoint.y, 1))
    return GeomUtil.WorldPosToCellPos(point.x, point.y, CELL_WIDTH, CELL_HEIGHT), point
end

-- The controller clones in batches; `make` gives the next batch of that kind.
function WorldView:Take(kind, make)
    local pool = self.pools[kind]
    if not pool or pool.Count == 0 then
        pool = make()
        for index = 0, pool.Count - 1 do pool[index].transform:SetParent(self.root) end
        self.pools[kind] = pool
    end
    local object = pool[pool.Count - 1]
    pool:RemoveAt(pool.Count - 1)
    object:SetActive(true)
    return object
end

function WorldView:TakeTile(terrain)
    return self:Take(terrain, function() return self.controller:CreateBackQuad(terrain, self.atlas, 128) end)
end

function WorldView:TakeThing(name)
    local look = THINGS[name]
    return self:Take(name, function()
        return self.controller:CreateDecQuad(look.frames, self.atlas, false, FEET_X, FEET_Y, look.pixelsPerUnit)
    end)
end

function WorldView:AddCells(cells)
    local transforms, positions = {}, {}
    local function Place(object, key)
        local cell = GeomUtil.ConvertKeyToPoint(key)
        local center = GeomUtil.CellPosToWorldPos(cell.x, cell.y, CELL_WIDTH, CELL_HEIGHT)
        table.insert(transforms, object.transform)
        table.insert(positions, center.x)
        table.insert(positions, -center.y)
        return object
    end
    for _, cell in ipairs(cells) do
        Place(self:TakeTile(cell.terrain), cell.key)
        if cell.thing then Place(self:TakeThing(cell.thing), cell.key) end
        if cell.isFogged then
            local patch = Place(Engine.GameObject.Instantiate(self:Model("Fog"), self.root), cell.key)
            self.fog[cell.key] = patch:GetComponent(FogElementSetting)
        end
    end
    self.controller:SetTilesPosition(transforms, positions)
end

-- `onArrival` is optional.
function WorldView:AddMarch(march, onArrival)
    local route = Engine.GameObject.Instantiate(self:Model("Route"), self.root)
    route.name = march.army .. "s"
    local from, to = GeomUtil.ConvertKeyToPoint(march.from), GeomUtil.ConvertKeyToPoint(march.to)
    local line = route:GetComponent(LineSegmentSetting)
    line.LineType = LINE_TYPES[march.army]
    line:SetPosition(from.x, from.y, to.x, to.y, from.y, to.y)
    line:SetArmyTime(march.startTime, march.endTime, march.endTime, march.speed)

    local army = route:GetComponentInChildren(QuadSprite)
    army.SpriteNames = {march.army .. "0", march.army .. "1"}
    army.IsScale = to.x < from.x
    army:ReInit()
    self.marches[march] = {route = route, onArrival = onArrival}
end

function WorldView:Update(seconds)
    local now = GameFrameWork.ServerTimeManager.instance.curTime
    for march, shown in pairs(self.marches) do
        if now >= march.endTime then self:EndMarch(march, shown) end
    end
    for patch in pairs(self.fading) do
        patch.mValue = patch.mValue - FOG_FADE_PER_SECOND * seconds
        if patch.mValue <= 0 then
            self.fading[patch] = nil
            Engine.Object.Destroy(patch.gameObject)
        end
    end
end

function WorldView:EndMarch(march, shown)
    self.marches[march] = nil
    Engine.Object.Destroy(shown.route)
    for _, key in ipairs(march.reveals or {}) do
        if self.fog[key] then self.fading[self.fog[key]] = true end
        self.fog[key] = nil
    end
    if shown.onArrival then shown.onArrival() end
end

return WorldView
