-- Who fights the siege. Enemies go for the lowest `rank` first, and leave a troop without one alone. `speed` is in units
-- a second, and `tuning` goes to the troop's fields.
local Vector3 = Engine.Vector3

local function Spears(team, x, z, count, hp, damage)
    return {template = team .. "Spear", isAttack = team == "Red", position = Vector3(x, 0, z), count = count,
            columns = count / 2, hp = hp, weapon = "spear", damage = damage, speed = 3, rank = 1,
            tuning = {armySize = 0.15, maxAttackDistance = 3, canBeset = true, besetAngle = 4.5, deadVoSpeed = 1}}
end

return {
    templates = {"Field", "Arrow", "RedSpear", "BlueSpear", "RedArcher", "BlueArcher", "Champion"},
    wall = {isAttack = false, position = Vector3(0, 0, 7.1), count = 1, hp = 50, rank = 3, tuning = {}},
    troops = {
        Spears("Red", -2, -5.5, 8, 100, 3),
        Spears("Red", 2, -5.5, 8, 100, 3),
        {template = "RedArcher", isAttack = true, position = Vector3(0, 0, -8), count = 6, hp = 60, weapon = "bow",
         damage = 2, speed = 3, rank = 2, tuning = {maxAttackDistance = 6.5}},

        Spears("Blue", -2, 3, 6, 45, 1.5),
        Spears("Blue", 2, 3, 6, 45, 1.5),
        {template = "BlueArcher", isAttack = false, position = Vector3(0, 1.3, 7.7), count = 4, spacing = 1.8, hp = 20,
         weapon = "bow", damage = 1, speed = 0, tuning = {maxAttackDistance = 11, isCanMove = false}},
        {template = "Champion", class = SiegeBossTroop, isAttack = false, position = Vector3(0, 0, 6), count = 1,
         hp = 90, weapon = "stomp", damage = 12, speed = 0.9, rank = 2, tuning = {armySize = 0.7, maxAttackDistance = 2.6}},
    },
}
