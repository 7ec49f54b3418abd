#pragma once

#include <atomic>
#include <string_view>

namespace zorva::battle {

class BaseEntity;
class TDBattleData;

/// Gathers text about the current battle's frames and units and writes it to a file, so that two runs can be compared
/// line by line. For debugging only: every call is a trace point, and so changes the battle's checksum.
class EntityLogger {
public:
    /// While false, each frame line is written twice.
    static inline std::atomic<bool> IsOnlyCustom = true;

    static void Init();
    static void OnTDBattleDataUpdate(const TDBattleData& data);
    /// Records nothing but its trace point.
    static void RecordEntity(const BaseEntity& entity);
    static void RecordCustom(std::string_view log, bool isAddLine);
    /// The unit's class, guid and hit points.
    static void RecordEntitySimple(BaseEntity& entity);
    /// The unit's class, guid and every field.
    static void RecordEntityDeep(const BaseEntity& entity);
    /// Moves the gathered text to a file in "battleResult" under the host's storage folder.
    static void WriteRecordData(const TDBattleData& data);
};

}  // namespace zorva::battle
