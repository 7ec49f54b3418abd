/*
 * Loads both input files once in the constructor; each run then parses the hero table anew, has
 * the host's battle scene verify the report, and logs and writes the result.
 */
#include "battle/verifier/LocalReplay.h"

#include "battle/core/report/AttributeWriteCmd.h"
#include "battle/core/report/Bytes.h"
#include "battle/verifier/FileUtil.h"
#include "battle/verifier/ServerHost.h"
#include "battle/verifier/TDServerBattleScene.h"
#include "core/files/File.h"
#include "core/log/ConsoleLog.h"

namespace zorva::battle {

LocalReplay::LocalReplay(ServerHost& host)
    : host(host),
      battleHeroAttrMapByte(File::ReadAllBytes(host.settings.basePath + "/heroMap.bytes")),
      battleData(File::ReadAllBytes(host.settings.basePath + "/battle.bytes")) {}

void LocalReplay::RunBattle() {
    // Counts from 1, as `CreateBattleContext` tells the first and last runs by number; a `loopNum`
    // of 0 or less runs nothing.
    for (int32_t runNumber = 1; runNumber <= loopNum; ++runNumber) CreateBattleContext(runNumber);
}

HeroAttributeTable LocalReplay::GetHeroData() const {
    HeroAttributeTable heroes;
    Bytes reader = Bytes::ReaderOf(battleHeroAttrMapByte);
    for (int32_t left = reader.ReadInt(); left > 0; --left) {
        const int32_t heroId = reader.ReadInt();
        AttributeTable attributes;
        // The data holds no count of pairs, so `CarriedTypes` sets the layout: with 3 types, a
        // hero would take 1 + 2 * 3 = 7 ints.
        for (size_t i = 0; i < AttributeWriteCmd::CarriedTypes.size(); ++i) {
            const int32_t type = reader.ReadInt();
            attributes.TryAdd(type, AttributeWriteCmd::FromOutside(type, Fix64(reader.ReadInt())));
        }
        heroes.TryAdd(heroId, std::move(attributes));
    }
    return heroes;
}

void LocalReplay::CreateBattleContext(int32_t runNumber) {
    // Seed and level are fixed, so every run verifies the same request.
    const VerifyRequest request{.report = battleData, .heroes = GetHeroData(), .randomSeed = 13331, .levelId = 1};
    const int32_t result = host.scenes.GetBattleScene()->Init(request, host.settings).result;

    if (result != Verdict::Stands) ConsoleLog::Log(fmt::format("战斗验证错误:{}", result));
    if (runNumber == 1) ConsoleLog::Log("战斗验证开始");
    if (runNumber == loopNum) ConsoleLog::Log("战斗验证结束");
    // Reached whatever the verdict, so a failed run is written too.
    ConsoleLog::Log(FileUtil::WriteReportForLocal(host.settings, runNumber, result, battleHeroAttrMapByte, battleData));
}

}  // namespace zorva::battle
