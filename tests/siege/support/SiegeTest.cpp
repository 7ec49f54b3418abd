/*
 * Sets up a battle for the siege tests and moves it on frame by frame. `StartBattle` gives the VM
 * a loader for models and the Lua helpers that build soldiers, troops and bullets. In each frame
 * `Root` starts the static updates, and `Play` then waits until `Marker` has seen its own item run
 * on the update thread. The results of a frame are therefore complete before the next begins or a
 * test looks at them.
 */
#include "tests/siege/support/SiegeTest.h"

#include <cmath>
#include <condition_variable>

#include "runtime/ThreadMonoBehavior.h"
#include "runtime/TimeUtil.h"
#include "siege/SiegeTypes.h"
#include "world/skinning/GPUSkinningPlayerMono.h"

namespace zorva::testing {

using namespace engine;

namespace {

// Run in the VM by `StartBattle`. Soldiers and bullets are built inactive, so that their fields
// are set before they wake. `Troop` takes out the settings it handles itself and copies the rest
// onto the troop after the defaults, so a setting wins over a default; it empties the caller's
// table as it does so. Soldiers stand in a row centred on `at`: with a count of 2 the offsets are
// 1 - 1.5 = -0.5 and 2 - 1.5 = 0.5.
constexpr std::string_view helpers = R"(
V, Motion = Engine.Vector3, SiegeMotionType
SiegeBattleData.isBattling, SiegeBattleData.gridSizeY = true, 1
Data.SiegeBattleControler = {TroopDead = function(_, troop) note("TroopDead", troop.name) end}

local VIEWS = {Gpu = SiegeArmyBehavior, Baked = SiegeCompatibleArmyBehavior, Animator = SiegeCompatibleAnimatorBehavior}

function Near(a, b, tolerance) return V.Distance(a, b) < (tolerance or 0.001) end

function Soldier(kind, position, class)
    local object = Engine.GameObject("Soldier")
    object:SetActive(false)
    object.transform.position = position
    local soldier = object:AddComponent(class or VIEWS[kind] or SiegeArmyBehaviorBase)
    local model = kind and Engine.GameObject.Instantiate(LoadAnt(kind), object.transform)
    if kind == "Animator" then
        soldier._anims:Add(model:GetComponent(Engine.Animator))
        model:AddComponent(SiegeAnimatorEventTriger).trigerObj = object
    end
    local tween = object:AddComponent(Engine.TweenAnimation)
    tween.isRelative, tween.autoPlay, tween.duration = true, false, 0.5
    tween.onComplete:Add(function() soldier:ImpactEndCallBack() end)
    soldier.maxAttackDistance = 1
    object:SetActive(true)
    return soldier
end

function Troop(settings)
    local function Take(key)
        local value = settings[key]
        settings[key] = nil
        return value
    end
    local at, count, kind, soldierClass = Take "at", Take "count" or 0, Take "kind", Take "soldierClass"
    local troop = Engine.GameObject("Troop"):AddComponent(Take "class" or SiegeNormalTroop)
    troop:Init(at, Take "isAttack" ~= false, Take "hp" or 100)
    troop.isCanAttack, troop.maxArmyNum, troop.maxMoveSpeed, troop.maxStupidTime = true, count, 100, 0
    troop.minAttackDistance, troop.maxAttackDistance = 0, 4
    for key, value in pairs(settings) do troop[key] = value end
    for index = 1, count do
        local offset = V(index - (count + 1) / 2, 0, 0)
        local soldier = Soldier(kind, at + offset, soldierClass)
        soldier:InitTroop(troop, offset)
        troop.armyList:Add(soldier)
    end
    return troop
end

function Soldiers(troop)
    local soldiers = {}
    for index = 1, troop.armyList.Count do soldiers[index] = troop.armyList[index - 1] end
    return soldiers
end

function Fight(a, b)
    a:AddAttackTarget(0, b)
    b:AddAttackTarget(0, a)
end

function DealDamage(troop, damage)
    for _, soldier in ipairs(Soldiers(troop)) do
        GameFrameWork.EventManager.instance:AddHandler("SiegeEventType_2", function()
            local target = soldier.attackTargetArmy
            if target then target:DamageHandler(damage, V.zero, 0, true) end
        end, soldier.gameObject)
    end
end

function Bullet(bulletType)
    local object = Engine.GameObject(bulletType)
    object:SetActive(false)
    local bullet = object:AddComponent(SiegeBulletBase)
    bullet.bulletType, bullet.tail = bulletType, object:AddComponent(Engine.MeshFilter)
    object:SetActive(true)
    return bullet
end
)";

class Root final : public Behaviour {
    void Update() override {
        // Handed over before the updates below, so they work with the scale the scripts have set.
        TimeUtil::timeScale = Time::GetTimeScale();
        ThreadMonoBehavior::StaticUpdate();
        GPUSkinningPlayerMono::StaticUpdate();
    }
};

}  // namespace

/// Items run in order, so when this one's has run, so have all before it.
class SiegeTest::Marker final : public ThreadMonoBehavior {
public:
    // Must be called while the update thread runs, or it waits for ever. The lock is held from the
    // reset of `hasRun` until `wait` releases it, so the item cannot report in between and be
    // missed.
    void Drain() {
        std::unique_lock guard(lock);
        hasRun = false;
        // The qualified call reaches the base, which queues the item; the override below does
        // nothing.
        ThreadMonoBehavior::CustomUpdate();
        ran.wait(guard, [&] { return hasRun; });
    }

private:
    // Empty, so that the regular update queues no item of its own, which could set `hasRun` before
    // the items of the current frame are done.
    void CustomUpdate() override {}
    void Awake() override {
        // Runs on the update thread, hence the lock around `hasRun`.
        SetUpdateFun([this](float, float) {
            const std::lock_guard guard(lock);
            hasRun = true;
            ran.notify_one();
        });
    }

    std::mutex lock;
    std::condition_variable ran;
    bool hasRun = false;
};

SiegeTest::SiegeTest() {
    RegisterSiegeTypes();
    content.emplace(SourcePath("sample/content"), package.Path());
    Spawn<Root>();
    marker = Spawn<Marker>();
}

void SiegeTest::SetUp() {
    ScriptTest::SetUp();
    StartBattle();
}

// The content is released while the engine and the script host are still up.
void SiegeTest::TearDown() {
    content.reset();
    ScriptTest::TearDown();
}

// Needed again after each `StartScripts`, because a new VM has neither `LoadAnt` nor the helpers.
// The kind is part of the file name: "Gpu" loads `AntGpu.prefab`.
void SiegeTest::StartBattle() {
    SetGlobal("LoadAnt", Callback([this](std::string kind) -> Value {
                  return content->Load("Assets/ResourcesData/Models/Ant/Ant" + kind + ".prefab").front();
              }));
    RunLua(helpers);
}

void SiegeTest::DrainUpdateThread() {
    marker->Drain();
}

// Waits after every frame, not just at the end, so that each frame starts from finished results
// and a run can be repeated.
void SiegeTest::Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Step();
        DrainUpdateThread();
    }
}

void SiegeTest::PlaySeconds(double seconds) {
    // Rounded to the nearest frame, as a quotient just below a whole number would otherwise lose
    // one.
    Play(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool SiegeTest::PlayUntil(const std::string& condition, double seconds) {
    // The condition is tested before each frame, so nothing is played if it already holds. The
    // limit counts frames, whatever the time scale, and the last frame is tested by the return.
    for (; seconds > 0 && !Is(condition); seconds -= FrameSeconds) Play(1);
    return Is(condition);
}

}  // namespace zorva::testing
