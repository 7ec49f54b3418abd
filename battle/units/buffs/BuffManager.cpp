/*
 * Keeps one unit's buffs in `m_buffs` and settles how a new one meets those already there.
 * `AddBuff` first removes what the new row clears, raises the state flags, then refreshes the buff
 * with the same id or makes room and creates one. It does not ask `CheckCanAddBuff`; a caller that
 * wants the refusal has to ask first. Removal takes two steps: ids gather in `m_removeBuffs`, and
 * `Update` later drops those buffs and lowers their flags. `CheckCanAttackOrMove` is a stored
 * result, worked out again after an addition or a drop.
 */
#include "battle/units/buffs/BuffManager.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "battle/core/FieldList.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/TDDataManager.h"
#include "battle/core/TDPoolManager.h"
#include "battle/core/Trace.h"
#include "battle/units/base/BaseEntity.h"
#include "battle/units/buffs/BaseBuff.h"

namespace zorva::battle {

namespace {

template <class Predicate>
BaseBuff* FindLatest(const std::vector<BaseBuff*>& buffs, Predicate matches) {
    const auto found = std::find_if(buffs.rbegin(), buffs.rend(), matches);
    return found == buffs.rend() ? nullptr : *found;
}

// The result is a list of its own, so a caller may change `m_buffs` while walking it.
template <class Predicate>
std::vector<BaseBuff*> FindAllLatestFirst(const std::vector<BaseBuff*>& buffs, Predicate matches) {
    std::vector<BaseBuff*> found;
    std::copy_if(buffs.rbegin(), buffs.rend(), std::back_inserter(found), matches);
    return found;
}

}  // namespace

void BuffManager::OnPoolReset() {
    Trace(TraceId::BuffManager_OnPoolReset);
    // The flags are otherwise lowered only in `DoRemoveBuff`, which a reset bypasses.
    isCharm = m_hasVertigo = m_hasFreeze = m_hasElectricShock = m_hasConfine = false;
    CheckCanAttackOrMove = false;  // Until the first update; a new manager starts with true.
    m_addBuffs.clear();            // Pending buffs stay out of the pool.
    m_removeBuffs.clear();
    for (BaseBuff* buff : m_buffs | std::views::reverse) buff->Dispose();
    m_buffs.clear();
    m_update = false;
    BaseObject::OnPoolReset();
}

// Asks the buffs in `m_buffs` only. One that still waits in `m_addBuffs` cannot refuse anything
// yet, while a removed one that has not been dropped is still asked.
bool BuffManager::CheckCanAddBuff(const TDBuff* bufflo) const {
    Trace(TraceId::BuffManager_CheckCanAddBuff);
    const std::string tag = BuffTagOf(Require(bufflo));
    return !FindLatest(m_buffs, [&](const BaseBuff* buff) { return buff->CheckMutex(tag); });
}

BaseBuff* BuffManager::AddBuff(const TDBuff* bufflo, int casterguid, int targetGuid, const BuffExtraParam& extra,
                               int bulletGuid, TDBattleData& tDBattleData) {
    Trace(TraceId::BuffManager_AddBuff, casterguid, targetGuid, bulletGuid);
    if (!bufflo) return nullptr;
    ClearBuff(*bufflo);
    // The flags are set even when the buff is refused below.
    if (bufflo->stateType == BuffStateType::Charm) isCharm = true;
    if (bool* flag = DisablingFlag(bufflo->stateType)) *flag = true;

    // Pending buffs are not searched, so two additions of one id during an update give two
    // objects; `ReplaceOrAdd` later settles which one stays.
    BaseBuff* buff = FindBuffById(bufflo->id);
    if (buff) {
        RefreshBuff(*bufflo, *buff, extra);
    } else if (MakeRoomFor(*bufflo)) {
        buff = CreateNewBuff(*bufflo, casterguid, targetGuid, extra, bulletGuid, tDBattleData);
    }
    CheckCanAttackOrMove = CheckCanAttackOrMove1();
    return buff;
}

void BuffManager::ClearBuff(const TDBuff& bufflo) {
    Trace(TraceId::BuffManager_ClearBuff);
    // A row whose `clear` is "4|16_2" removes the Freeze buffs and those tagged "16_2".
    const auto* rules = Tables().getSingleBaseDataByAttr<TDBuffMutex>(bufflo.attrType, bufflo.stateType);
    if (!rules || rules->clear.empty()) return;
    const FieldList& tags = TDBattleData::ParseWithCache(rules->clear, '|');
    // A list of its own: a removal can add a linked buff and so come back here.
    const auto cleared =
        FindAllLatestFirst(m_buffs, [&](const BaseBuff* buff) { return tags.Contains(buff->BuffTag()); });
    for (BaseBuff* buff : cleared) buff->Remove();
}

// The revert comes first, while the buff still holds the harm and maximum health it was applied
// with. The tick in `UpdateLastTime` then works from the new values. The caster of the first
// application stays, as no new one is passed in.
void BuffManager::RefreshBuff(const TDBuff& bufflo, BaseBuff& buff, const BuffExtraParam& extra) {
    Trace(TraceId::BuffManager_RefreshBuff);
    Require(buff.m_target).RvertBuff(&buff);
    buff.m_harm = extra.Harm;
    buff.m_casterMaxHp = extra.CasterMaxHp;
    buff.UpdateLastTime(bufflo.id);
}

/// Removes a weaker buff of the same kind; false when an equal or stronger one stays.
bool BuffManager::MakeRoomFor(const TDBuff& bufflo) {
    // `AddBuff` has already looked for the same id, so a rival found here has another id. Against
    // a rival of level 2, a new buff of level 2 is refused and one of level 3 replaces it.
    BaseBuff* rival = FindBuffByType(bufflo.buffType);
    if (!rival) return true;
    if (rival->BuffLo()->coverLevel >= bufflo.coverLevel) return false;
    rival->Remove();
    return true;
}

BaseBuff* BuffManager::CreateNewBuff(const TDBuff& bufflo, int casterguid, int targetGuid, const BuffExtraParam& extra,
                                     int bulletGuid, TDBattleData& tDBattleData) {
    Trace(TraceId::BuffManager_CreateNewBuff, casterguid, targetGuid, bulletGuid);
    auto* buff = Take<BaseBuff>(PoolKey::BASE_BUFF);
    // The first pass runs before the buff is stored, so look-ups made during it do not find this
    // buff, and a buff linked from it enters the list ahead of it.
    buff->Init(bufflo, casterguid, targetGuid, extra, bulletGuid, tDBattleData);
    // A spent one-off buff stays out of the pool: giving it back would change the checksum.
    if (buff->GetLifeType() != BuffLifeType::Once) (m_update ? m_addBuffs : m_buffs).push_back(buff);
    return buff;
}

void BuffManager::RemoveBuff(int buffId) {
    Trace(TraceId::BuffManager_RemoveBuff, buffId);
    if (BaseBuff* buff = FindBuffById(buffId)) buff->Remove();
}

void BuffManager::RemoveBuffInManager(const BaseBuff& buff) {
    Trace(TraceId::BuffManager_RemoveBuffInManager);
    // The id is queued, not the pointer, and it is looked up again when the queue is worked off. A
    // buff without a row is ignored.
    if (buff.BuffLo()) m_removeBuffs.push_back(buff.BuffId());
}

void BuffManager::Update(Fix64 deltaTime) {
    Trace(TraceId::BuffManager_Update, deltaTime);
    // Drops go before additions. The other way round, an id queued for an old buff could hit the
    // fresh one that has just taken its place.
    if (!m_removeBuffs.empty()) RemoveBuffByList();
    if (!m_addBuffs.empty()) AddBuffByList();
    if (m_buffs.empty()) {
        CheckCanAttackOrMove = true;
        return;
    }
    // While this is set, new buffs go to `m_addBuffs`, so the list keeps its length during the
    // walk. They join at the start of the next update and get their first timer step there.
    m_update = true;
    for (int i = BuffCount() - 1; i >= 0; --i) At(m_buffs, i)->Update(deltaTime);
    m_update = false;
    // Buffs that ran out in this walk leave in the same update, and `m_addBuffs` keeps waiting.
    RemoveBuffByList();
}

void BuffManager::RemoveBuffByList() {
    Trace(TraceId::BuffManager_RemoveBuffByList);
    for (int id : m_removeBuffs | std::views::reverse) {
        if (BaseBuff* buff = FindBuffById(id)) DoRemoveBuff(*buff);
    }
    m_removeBuffs.clear();
}

void BuffManager::DoRemoveBuff(BaseBuff& buff) {
    Trace(TraceId::BuffManager_DoRemoveBuff);
    // The buff must be in the list, as erasing the end is undefined; the caller has just found it
    // there. It leaves before the flag is worked out, so the search below sees only the others:
    // with two Freeze buffs, the flag falls when the second one goes.
    m_buffs.erase(std::ranges::find(m_buffs, &buff));
    if (buff.StateType == BuffStateType::Charm) isCharm = false;
    if (bool* flag = DisablingFlag(buff.StateType)) *flag = GetBuffByStateType(buff.StateType) != nullptr;
    buff.Dispose();
    CheckCanAttackOrMove = CheckCanAttackOrMove1();
}

void BuffManager::AddBuffByList() {
    Trace(TraceId::BuffManager_AddBuffByList);
    // Going backwards reverses the order: pending A and B are stored as B, A. Of two pending buffs
    // with one id, the one added first ends up in the slot. A buff removed while it waited is left
    // out.
    for (BaseBuff* buff : m_addBuffs | std::views::reverse) {
        if (!buff->IsRemove) ReplaceOrAdd(*buff);
    }
    m_addBuffs.clear();
}

/// A replaced buff is neither reverted nor given back.
void BuffManager::ReplaceOrAdd(BaseBuff& item) {
    Trace(TraceId::BuffManager_ReplaceOrAdd);
    const auto same = std::ranges::find(m_buffs.rbegin(), m_buffs.rend(), item.BuffId(), &BaseBuff::BuffId);
    if (same == m_buffs.rend()) {
        m_buffs.push_back(&item);
    } else {
        *same = &item;
    }
}

bool BuffManager::CheckCanAttackOrMove1() const {
    Trace(TraceId::BuffManager_CheckCanAttackOrMove1);
    // The empty list is tested first because a flag can be up without a stored buff, for instance
    // after a one-off buff.
    return m_buffs.empty() || !(m_hasFreeze || m_hasVertigo || m_hasElectricShock || m_hasConfine);
}

/// The flag of a state that keeps the unit from acting; null for the other states.
bool* BuffManager::DisablingFlag(int stateType) {
    // Charm is missing here: it has its own public flag and does not stop the unit from acting.
    switch (stateType) {
        case BuffStateType::Vertigo: return &m_hasVertigo;
        case BuffStateType::Freeze: return &m_hasFreeze;
        case BuffStateType::ElectricShock: return &m_hasElectricShock;
        case BuffStateType::Confine: return &m_hasConfine;
        default: return nullptr;
    }
}

void BuffManager::OnAttack(const TDHero* casterHeroLo) {
    Trace(TraceId::BuffManager_OnAttack);
    // Outside an update, a buff added by a condition goes straight into `m_buffs`. Walking
    // backwards by index copes with the growth and leaves the newcomer out of this attack.
    for (int i = BuffCount() - 1; i >= 0; --i) At(m_buffs, i)->OnAttack(casterHeroLo);
}

BaseBuff* BuffManager::FindBuffById(int id) const {
    Trace(TraceId::BuffManager_FindBuffById, id);
    return FindLatest(m_buffs, [=](const BaseBuff* buff) { return buff->BuffId() == id; });
}

BaseBuff* BuffManager::FindBuffByType(int buffType) const {
    Trace(TraceId::BuffManager_FindBuffByType, buffType);
    return FindLatest(m_buffs, [=](const BaseBuff* buff) { return buff->BuffLo()->buffType == buffType; });
}

BaseBuff* BuffManager::GetBuffByStateType(int stateType) const {
    Trace(TraceId::BuffManager_GetBuffByStateType, stateType);
    return FindLatest(m_buffs, [=](const BaseBuff* buff) { return buff->StateType == stateType; });
}

std::vector<BaseBuff*> BuffManager::GetBuffByAttrType(int type) const {
    Trace(TraceId::BuffManager_GetBuffByAttrType, type);
    return FindAllLatestFirst(m_buffs, [=](const BaseBuff* buff) { return buff->AttrType == type; });
}

std::vector<BaseBuff*> BuffManager::GetBuffByStateTypeArr(int stateType) const {
    Trace(TraceId::BuffManager_GetBuffByStateTypeArr, stateType);
    return FindAllLatestFirst(m_buffs, [=](const BaseBuff* buff) { return buff->StateType == stateType; });
}

}  // namespace zorva::battle
