/*
 * Gives trace points the numbers that identify them in the lock-step checksum. `Trace` converts an
 * id to uint16_t, and `LogTrack` adds it to the running sum together with the arguments. Only the
 * number counts there, so renaming or moving an entry leaves the sum alone.
 */
#pragma once

#include <cstdint>

namespace zorva::battle {

/// The id of every trace point, named `Class_Method`. The numbers are summed into the checksum of a report: changing
/// one makes every stored report mismatch.
enum class TraceId : uint16_t {
    // ---- Core ----
    TDBattleInitReport_Dispose = 110,
    // Traced with the single argument 5, this id adds 111 + 5 = 116.
    TDBattleInitReport_Update = 111,
    TDBattleInitReport_StartCreate = 112,
    TDBattleInitReport_CreateByTDLevelData = 113,
    TDBattleInitReport_CreatePlantOrZombiesData = 114,
    TDBattleInitReport_CreateWavesData = 115,
    TDBattleInitReport_CreateFogData = 116,
    TDBattleRefere_Dispose = 117,
    TDBattleRefere_Init = 118,
    TDBattleRefere_Update = 119,
    TDBattleRefere_AddKillCnt = 120,
    TDBattleRefere_AddCollectCnt = 121,
    TDBattleRefere_CheckFinish = 122,
    TDBattleRefere_CheckResult = 123,
    TDBattleRefere_CheckIsWin = 124,
    TDBattleRefere_WriteReportInfo = 125,
    // The numbers may jump, as from 125 to 889, because each is written out. A new entry therefore
    // shifts no other, but its number must fit into 16 bits.
    TDGrid_ToFixVector2 = 889,
    TDGrid_Init = 890,
    TDGrid_SetIndex = 891,
    TDGrid_SetPattern = 892,
    TDGrid_AddEntity = 893,
    TDGrid_RemoveEntity = 894,
    TDGrid_ContainsEntity = 895,
    TDGrid_ToString = 896,
    TDGrid_Dispose = 897,
    TDGridManager_Dispose = 898,
    TDGridManager_StartInit = 899,
    TDGridManager_Init = 900,
    TDGridManager_GetGridArr = 901,
    TDGridManager_GetTDGrid = 902,
    TDGridManager_ClearTDGrid = 903,
    TDGridManager_SetTDGrid = 904,
    TDGridManager_InitFogGrid = 905,
    TDGridManager_RemoveFogGrid = 906,
    TDGridManager_GetCanPlantGridIndexes = 907,
    TDGridManager_UpdateGrid = 908,
    TDGridManager_AddEntity = 909,
    TDGridManager_RemoveEntity = 910,
    TDGridManager_ServerToClientPosVector = 911,
    TDGridManager_ServerToClientPos = 912,
    TDGridManager_GetXY = 913,
    TDGridManager_GetGridX = 914,
    TDGridManager_GetGridWorldY = 915,
    TDGridManager_GetXYEx = 916,
    TDGridManager_GetGridQuarterXY = 917,
    // This id and the next two are separate, so tracing 920 in place of 918 changes the sum by 2
    // per call.
    TDGridManager_GetGridByXYVector = 918,
    TDGridManager_GetGridByXYFix64 = 919,
    TDGridManager_GetGridByXYInt = 920,
    TDGridManager_GetGridByPosition = 921,
    EntityCreator_Init = 965,
    EntityCreator_CreateInitEntity = 966,
    EntityCreator_Create = 967,
    EntityCreator_CreateLoopEntity = 968,
    EntityCreator_CreateEntity = 969,
    EntityCreator_GetTDHeroAttribute = 970,
    EntityCreator_SetNormalCreateEntityData = 971,
    EntityCreator_SetInitEntityData = 972,
    EntityCreator_SetLoopCreateEntityData = 973,
    EntityCreator_Dispose = 974,
    // `TDPoolManager::GetObject` calls `OnPoolReset` for reused objects only, so a point traced
    // there makes the sum depend on what was pooled before.
    EntityCreator_OnPoolReset = 975,
    EntityCreator_CreateFormicinaeEntity = 976,
    EntityCreator_CreateBullet = 977,
    HeroAttributeManager_Init = 978,
    HeroAttributeManager_Dispose = 979,
    HeroAttributeManager_ParseByHashtable = 980,
    HeroAttributeManager_GetHeroAttributeByBytes = 981,
    HeroAttributeManager_ParseByJson = 982,
    HeroAttributeManager_AddAttributeToDictionary = 983,
    HeroAttributeManager_CreatePlantCoolVo = 984,
    LockStepLogManager_Dispose = 1067,
    LockStepLogManager_Log = 1068,

    // ---- Units ----

    // ---- End of units ----

    // ---- Skills ----

    // ---- End of skills ----
};

}  // namespace zorva::battle
