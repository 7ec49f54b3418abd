#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "battle/units/base/BaseLivingObject.h"
#include "battle/units/base/EntityTypes.h"
#include "battle/units/components/ComponentBase.h"

namespace zorva::battle {

class BaseAttribute;
class BaseBuff;
class BaseCondition;
class BaseInjuredState;
class BaseSkill;
class BuffManager;
class TDSkillHarmVo;
struct BuffExtraParam;
struct TDBuff;
struct TDHero;
struct TDHeroAttribute;

/// The base of every unit and bullet: its config rows, place on the grid, attributes, buffs, skills and components.
///
/// Links to a unit are plain pointers that outlive it: they see it dead while it lies in its pool, and see the new unit
/// once the object is reused. Queries marked "traced" enter the checksum on every call, so they must never be cached,
/// reordered or called for a log line.
class BaseEntity : public BaseLivingObject {
public:
    // Set-up. `TdData` must be set before.
    virtual void Init(int baseId, FixVector2 position, int teamType);
    void InitCfg(int baseId);
    virtual void InitCom();
    void CreateGuid(int entityType);
    virtual void InitAttribute();
    void InitColliderAttribute();
    void InitColliderRectAfterInitPos();
    void InitTrigger(FixVector4 rect);
    /// Brings the hit box, which does not follow by itself, to the unit's position.
    void CenterHitBox();
    void InitSkill();
    void InitConditionSkill();

    // The frame: `PreUpdate` of all units, then `Update` of all units.
    virtual void PreUpdate();
    virtual void UpdateSkillCoolTime(Fix64 deltaTime);
    virtual void CoolSetWaitTime(Fix64 deltaTime);
    virtual void OnDie();
    void DeadView() override;
    void Dispose() override;
    void OnPoolReset() override;
    void ListFields(EntityFields& fields) const override;

    // Harm.
    void DoHarm(TDSkillHarmVo* vo);
    /// Called on a target by the zombie that has just started to attack it.
    virtual void PrevHarm(BaseEntity* entity);
    /// Called on a harmed target, which may hurt `entity` back.
    virtual void Thorns(BaseEntity* entity, Fix64 harm, TDSkillHarmVo* harmVo);
    virtual void AddAttackSpecialValue(BaseEntity* entity, bool isAdd);
    virtual void RemoveAllSpecialValue(BaseEntity* caster);
    void OnAttack(const TDHero* casterHeroLo);
    bool CanThorns() const;
    bool CanHit();                ///< Traced.
    virtual bool HitCondition();  ///< Traced.
    bool IsInvincible() const;    ///< Traced.
    /// Clears by exclusive or: clearing a bit that is not set sets it.
    void SetInvincibleType(std::uint32_t type, bool active);

    // Buffs.
    virtual bool CheckCanAddBuff(const TDBuff* bufflo);
    BaseBuff* AddBuff(const TDBuff* bufflo, int casterGuid, const BuffExtraParam& extra, int bulletGuid);
    /// Gives the unit a buff as its own caster, unless it is dead or refuses it.
    void TryAddOwnBuff(const TDBuff* bufflo);
    void RemoveBuff(int buffId);
    /// One pass of a buff: applies its effect, or takes it back when the buff is marked for removal.
    virtual void DoBuff(BaseBuff* buff);
    void RvertBuff(BaseBuff* buff);
    void RsetUnlockHp();
    virtual void Relive();
    bool IsCharmed() const;

    // Hit points and attributes.
    Fix64 Hp() const;
    Fix64 TotalHp() const;
    Fix64 HpPct() const;
    Fix64 HpPercentage() const { return Hp() / TotalHp(); }
    /// A negative amount is damage.
    virtual void UpdateHp(Fix64 amount, bool skip);
    virtual void UpdateAttribute(int attributeType, Fix64 changeValue);
    void FullHp();
    /// A link for timers that outlive the unit: to its attribute set while it exists, and afterwards to a copy of the
    /// set as the unit left it.
    const BaseAttribute* const* LastingAttribute();
    void UpdateInjureLevel(int injureLevel, Fix64 time);
    int InjuredStateLevel() const;  ///< Traced.
    /// The armour class of the current injury stage.
    int MonsterType() const;

    // Skills.
    /// Runs the condition skills; true while one of them keeps the unit busy.
    bool DoConditionSkill(Fix64 deltaTime);
    void ClearCurrentCondSkill();
    virtual void DoNormalSkill(Fix64 deltaTime);
    virtual void StopNormalSkill(bool noCheckAttacking);
    virtual bool IsCanNormalAttack() const { return true; }
    virtual bool IsUsingPowSkill() const { return false; }
    /// Where a lobbed bullet aims, relative to the unit. Traced.
    FixVector2 GetValue(int type) const;

    // Movement.
    virtual void StartMove(MoveEntity* entity, FixVector2 startPos, FixVector2 endPos, Fix64 angle, Fix64 high);
    void StartMove(MoveEntity* entity, FixVector2 startPos, FixVector2 endPos, Fix64 angle, Fix64 high, int moveType);
    /// Leaves the movement's parabolic rate and target guid as the caller set them.
    void StartMove(MoveEntity* entity, FixVector2 startPos, FixVector2 endPos, Fix64 angle, Fix64 high, int moveType,
                   std::optional<std::string_view> targetBoneName, bool ignorePlayAnim);
    /// The five-argument `StartMove` of the unit's own movement, from where the unit stands.
    void WalkTo(FixVector2 target);
    void ChangeSpeed(MoveEntity* entity, Fix64 speed);
    MoveEntity* GetMoveEntity() const { return m_moveEntity; }
    virtual bool CheckMoveState(Fix64 deltaTimeSecond);
    virtual bool InFlyState();  ///< Traced.
    virtual void FinishFlyState();
    virtual void OnPush(Fix64 speed);
    Fix64 WorldPosX() const { return WorldPostion.x; }
    Fix64 WorldPosY() const { return WorldPostion.y; }

    // Animation requests. They only talk to the view and are not traced.
    virtual void ChangeAnimation(std::string_view animationName, int changeCount);
    virtual void ChangeSkiAnimation(BaseSkill* skill, int changeCount);
    virtual void ChangeIdle();
    /// The effect of the skill whose animation the unit last started; empty once it died without one.
    const std::string& SkillEffectId() const { return m_skillEffectId; }
    const std::string& SkillEffectUrl() const { return m_skillEffectId; }
    virtual void ChangeMove() {}
    /// Plays `anim` unless it is the current animation.
    void ChangeAnim(std::string_view anim);
    void ChangeRollback();
    void PlayCurrentAnim();

    // Identity. The setters tell the view.
    const TDHero* HeroLo() const { return m_tdHero; }
    const TDHeroAttribute* HeroAttributeLo() const { return m_tDHeroAttribute; }
    /// Whether the class is a `ZombieEntity`, which `EnitityType` does not tell.
    virtual bool IsZombieUnit() const { return false; }
    int BaseId() const { return m_baseId; }
    int PosType() const { return m_posType; }
    FixVector2 BulletOffset() const { return m_bulletOffset; }
    Fix64 ModelSizeX() const { return m_modelScaleX; }
    Fix64 ModelSizeY() const { return m_modelScaleY; }
    int SubType() { return m_subType > 0 ? m_subType : RefreshSubType(); }
    void SetSubType(int value);
    int EntityTeamType() const { return m_team; }
    void SetEntityTeamType(int value);
    int ChangeEntityId() const { return m_changeEntityId; }
    void SetChangeEntityId(int value);
    /// Turns the unit into another for `stillTime` milliseconds, during which it does not attack.
    void StartChangeEntity(int baseId, Fix64 stillTime);
    virtual void OnTouch();
    std::string GizmosString();  ///< Traced.

    /// Has the frame remove the unit after its next update, without a death skill.
    void Vanish() { RemoveState = IsDie = true; }
    bool IsDeadOrLeaving() const { return IsDie || RemoveState; }

    // Components. Every operation is traced, look-ups too.
    ComponentBase* AddComponent(eComType typeKey, PoolKey poolKey);
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponentOfType(T::TypeKey));
    }
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindComponent(T::TypeKey));
    }
    /// `GetComponent` for a component that the unit's config must list.
    template <class T>
    T& RequireComponent() const {
        return Require(GetComponent<T>());
    }
    template <class T>
    bool RemoveComponent() {
        return RemoveComponentOfType(T::TypeKey);
    }
    void RemoveAllComponents();
    void SendMessage(int eventID);
    void SendMessage(int eventID, const ComEventParam& param);

    // The parts that every set-up unit has; they throw for a unit that lacks them.
    BaseAttribute& Attributes() const { return Require(Attribute); }
    BaseInjuredState& InjuredState() const { return Require(m_injuredState); }
    MoveEntity& Movement() const { return Require(m_moveEntity); }

    int EnitityType = EntityType::None;
    int m_subType = 0;
    int HeroType = 0;
    int m_baseId = 0;
    int m_team = 0;
    int m_posType = 0;
    int hitphase = HitPhaseType::EveryYes;
    const TDHero* m_tdHero = nullptr;
    const TDHeroAttribute* m_tDHeroAttribute = nullptr;

    FixVector2 GridIndex;  ///< Column and row; may be fractional.
    int X = 0;
    int Y = 0;
    int GridSizeX = 1;
    int GridSizeY = 1;
    FixVector2 m_colliderCenter;
    FixVector2 m_bulletOffset;

    bool IsDie = false;
    bool RemoveState = false;       ///< The unit leaves the battle at the end of its update.
    bool m_isClientRemove = false;  ///< Somebody asks the plant to leave.
    bool isFlyAway = false;         ///< Carried off by a parrot.
    bool IsAutoSendDeadView = true;
    bool CheckCanAttackOrMove = true;
    bool IsOnInvincibleState = false;
    bool m_isFillpX = false;  ///< The model is mirrored.
    bool m_isTouch = false;
    bool m_usePowSkill = false;
    bool isInitEntity = false;        ///< Placed by the level's layout: its attributes are looked up by cell.
    bool isLoopCreateEntity = false;  ///< Made by a repeating creation: its attributes are looked up by id.
    bool IsCanDropStrawberry = false;
    int useHoneyCount = 0;

    // The set-up wait, in milliseconds.
    bool m_waitMs = false;
    Fix64 m_createMs;
    Fix64 m_setwaitms;

    // Pooled parts. They go back to their pools when the unit is reset, which is when it is taken again.
    BaseAttribute* Attribute = nullptr;
    BuffManager* m_buffManager = nullptr;
    std::vector<BaseSkill*> m_normalSkills;
    BaseSkill* m_deadSkill = nullptr;

    BaseSkill* m_tmpSkill = nullptr;             ///< The normal skill in use.
    BaseInjuredState* m_injuredState = nullptr;  ///< Kept by the subclass.

protected:
    /// What became of a dead unit's death skill in one frame.
    enum class DeathSkillStep { Absent, FailedToStart, Started, Running, Ended };

    DeathSkillStep StepDeathSkill(Fix64 deltaTime);
    /// Starts, applies and gives back the queued creation skills.
    void RunCreateSkills();
    void CoolConditionSkills(Fix64 deltaTime);
    /// Stores the time that a running transformation has left, and ends it at zero.
    void UpdateTransformation(Fix64 timeLeft);
    bool IsTransformed() const { return m_changeEntityId > 0; }
    /// Fills the attribute set from the attribute row's own text; `className` names the unit in the log line of a text
    /// that gives no attributes.
    void InitAttributeFromRow(std::string_view className = "BaseEntity");
    /// Takes the skill of a `TDSkill` row from its pool into `skill` and sets it up; false without a row.
    bool MakeSkill(int skillId, BaseSkill*& skill);
    /// Counts `lifeDuration` down; once it is below zero the unit vanishes and the result is true.
    bool Expire(Fix64& lifeDuration, Fix64 deltaTime);
    void UpdateInjuryStage();
    void ShowInView();
    void ShowSkillEffect(BaseSkill& skill, std::string_view targetGuids);
    void PlaySkillAnimation(BaseSkill& skill, int changeCount);
    void ShowMaxHp();
    bool IsPlayingAttack() const;
    void PlayAnimation(std::string_view animationName, int changeCount);

    std::vector<BaseSkill*> m_createSkills;
    std::vector<BaseCondition*> m_conditionList;  ///< Owned by the arena: one may run on after its removal.
    bool m_isReady = false;                       ///< A condition skill is ready.
    std::optional<std::string> m_animationName;
    bool m_bIsIdle = false;
    std::string m_skillEffectId;
    int m_changeEntityId = 0;
    Fix64 m_changeStillTime;

private:
    int RefreshSubType();
    void InitNormalSkills();
    void InitCreateSkills();
    void DisposeSkills();
    void ResetFields();
    void StartPlainMove(MoveEntity& movement, FixVector2 startPos, FixVector2 endPos, Fix64 angle, Fix64 high,
                        int moveType);
    bool CheckCondition(Fix64 deltaTime);
    bool _checkSingleCond(BaseCondition& condition, Fix64 deltaTime, int index);
    void ApplyBuff(BaseBuff& buff);
    void ApplyHpBuff(const BaseBuff& buff);
    void ApplyAttributeBuff(const BaseBuff& buff);
    void RevertAttributeBuff(const BaseBuff& buff);
    Fix64 AttributeShare(const BaseBuff& buff) const;
    ComponentBase* AddComponentOfType(eComType typeKey);
    ComponentBase* AttachComponent(eComType typeKey, PoolKey poolKey);
    ComponentBase* FindComponent(eComType typeKey) const;
    bool RemoveComponentOfType(eComType typeKey);

    Fix64 m_modelScaleX;
    Fix64 m_modelScaleY;
    std::uint32_t m_iInvincible = 0;
    bool m_bLockHp = false;
    const BaseAttribute** lastingAttribute = nullptr;
    BaseCondition* _currentCondSkill = nullptr;
    std::array<ComponentBase*, ComTypeCount> _dictUniqueCom{};
};

/// Whether a link names a unit that is not dead.
inline bool IsAlive(const BaseEntity* unit) {
    return unit && !unit->IsDie;
}

}  // namespace zorva::battle
