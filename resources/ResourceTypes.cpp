/*
 * Enters the resource layer's classes and one enum in the type registry, each under a name written
 * out as a string. Those strings stand apart from the C++ names, so renaming a class leaves its
 * registered name as it was, and changing a string changes what a lookup by name has to ask for.
 */
#include "resources/ResourceTypes.h"

#include "base/TypeBuilder.h"
#include "platform/PlatformTypes.h"
#include "resources/CommonAssetManager.h"
#include "resources/ExtendAssetMono.h"
#include "resources/bundles/ABAdapter.h"
#include "resources/bundles/ABAsset.h"
#include "resources/download/DownQueuest.h"
#include "resources/files/CustomDataControler.h"
#include "resources/files/DecompressionAndWriteFileUtil.h"
#include "resources/pools/PoolData.h"
#include "resources/pools/PoolGameObjectData.h"
#include "resources/unpack/DecompressPackage.h"
#include "resources/update/AsynProgressVO.h"
#include "resources/update/ResManager.h"
#include "resources/version/GameVersion.h"

namespace zorva {

void RegisterResourceTypes() {
    // No flag guards the function: a repeated call runs through all of these lines again, and its
    // doing nothing rests on the registering calls.
    RegisterPlatformTypes();

    using enum ABAsset::ABState;
    // Each state is paired with its name by hand, so a new one has to be added here too.
    RegisterEnum<ABAsset::ABState>("GameFrameWork.ABAsset.ABState",
                                   {{"Decompress", Decompress}, {"Loading", Loading}, {"LoadOk", LoadOk}});
    Register<ABAdapter>("GameFrameWork.ABAdapter");
    Register<ABAsset>("GameFrameWork.ABAsset");
    Register<AssetManager>("GameFrameWork.AssetManager");
    Register<AsynErrorVO>("GameFrameWork.AsynErrorVO");
    Register<AsynProgressVO>("GameFrameWork.AsynProgressVO");
    Register<CommonAssetManager>("GameFrameWork.CommonAssetManager");
    Register<CustomDataControler>("CustomDataControler");
    Register<DecompressPackage>("DecompressPackage");
    Register<DecompressionAndWriteFileUtil>("GameFrameWork.DecompressionAndWriteFileUtil");
    // Like `CustomDataControler` and `DecompressPackage`, registered without the "GameFrameWork."
    // prefix.
    Register<ExtendAssetMono>("ExtendAssetMono");
    Register<GameVersion>("GameFrameWork.GameVersion");
    Register<GameVersionABVO>("GameFrameWork.GameVersionABVO");
    Register<GameVersionNotABVO>("GameFrameWork.GameVersionNotABVO");
    Register<PoolData>("GameFrameWork.PoolData");
    Register<PoolGameObjectData>("GameFrameWork.PoolGameObjectData");
    Register<ResCompleteVO>("GameFrameWork.ResCompleteVO");
    Register<ResManager>("GameFrameWork.ResManager");
    Register<ResVO>("GameFrameWork.ResVO");
    Register<Serialization>("GameFrameWork.Serialization");
}

}  // namespace zorva
