/*
 * Collects debug text in a buffer that belongs to the current battle, and writes it out on request
 * under a header with the level, frame count and AI seed. The recording methods only append, so
 * the file shows the order of the calls. WriteRecordData empties the buffer once the file is
 * written, and the next dump starts afresh.
 */
#include "battle/core/debug/EntityLogger.h"

#include <filesystem>
#include <fstream>

#include "base/DateTime.h"
#include "battle/core/AIPlayer.h"
#include "battle/core/BattleContext.h"
#include "battle/core/BattleEnvironment.h"
#include "battle/core/TDBattleData.h"
#include "battle/core/report/VerifyData.h"
#include "battle/units/EntityFields.h"
#include "battle/units/base/BaseEntity.h"

namespace zorva::battle {
namespace {

// A type of its own, because the battle's scratch storage is looked up by type.
struct DumpBuffer {
    std::string _sb;
};

std::string& Buffer() {
    return BattleContext::Current().Scratch<DumpBuffer>()._sb;
}

}  // namespace

void EntityLogger::Init() {
    Trace(TraceId::EntityLogger_Init);
    // Only fetches the buffer. Text gathered earlier is not cleared here.
    Buffer();
}

void EntityLogger::OnTDBattleDataUpdate(const TDBattleData& data) {
    Trace(TraceId::EntityLogger_OnTDBattleDataUpdate);
    const std::string line = fmt::format("F:{}\n", data.frameCount);
    // In frame 120 this adds "F:120" once, or twice while IsOnlyCustom is false.
    Buffer() += IsOnlyCustom ? line : line + line;
}

void EntityLogger::RecordEntity(const BaseEntity&) {
    Trace(TraceId::EntityLogger_RecordEntity);
}

void EntityLogger::RecordCustom(std::string_view log, bool isAddLine) {
    Trace(TraceId::EntityLogger_RecordCustom);
    Buffer().append(log).append(isAddLine ? "\n" : "");
}

void EntityLogger::RecordEntitySimple(BaseEntity& entity) {
    Trace(TraceId::EntityLogger_RecordEntitySimple);
    Buffer() += fmt::format("\t{}, {}\n\t\t[HP]:{}\n", entity.ClassName(), entity.Guid, entity.Hp().ToString());
}

void EntityLogger::RecordEntityDeep(const BaseEntity& entity) {
    Trace(TraceId::EntityLogger_RecordEntityDeep);
    EntityFields fields;
    entity.ListFields(fields);
    Buffer() += fmt::format("\t{},{}\n", entity.ClassName(), entity.Guid);
    for (const auto& [name, text] : fields.list) Buffer() += fmt::format("\t\t{}:{}\n", name, text);
}

void EntityLogger::WriteRecordData(const TDBattleData& data) {
    Trace(TraceId::EntityLogger_WriteRecordData);
    // Read once, so that the header and the file name carry the same time.
    const DateTime now = DateTime::Now();
    // Without an AI player the seed is left blank in both the header and the file name.
    const std::string seed = data._comAIPlayer ? std::to_string(data._comAIPlayer->GetSeed()) : "";
    const std::string header =
        fmt::format("Battle Entities Data: {}, levelID: {}, total frameCount: {}, AISeed: {}\n",
                    now.ToString("yy_MM_dd_HH"), Require(data.m_verifyData).verifyList.levelId, data.frameCount, seed);

    const std::string folder = BattleContext::Current().Environment().host.StorageFolder() + "/battleResult";
    const std::string path =
        fmt::format("{}/entityData-{}-AISeed_{}.txt", folder, now.ToString("yy_MM_dd_HH_mm_ss_ff"), seed);
    // Taking the error code keeps create_directories from throwing. If the folder can't be made,
    // opening the file fails and the IoError below reports it.
    std::error_code shownByTheWrite;
    std::filesystem::create_directories(folder, shownByTheWrite);
    // Binary mode keeps line ends the same on all platforms, and the flush brings out write errors
    // before the stream is tested.
    if (!(std::ofstream(path, std::ios::binary) << header << Buffer() << std::flush)) {
        Throw<IoError>("Cannot write {}", path);
    }
    // Reached only after a good write, so a failed one keeps the text for another try.
    Buffer().clear();
}

}  // namespace zorva::battle
