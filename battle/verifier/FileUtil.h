#pragma once

#include <string>

#include "base/Text.h"

namespace zorva {
class JSONNode;
}

namespace zorva::battle {

struct Findings;
struct ServerSettings;
struct Verdict;
struct VerifyRequest;

/// The files that the server keeps for its operator, in a folder for each day. It never deletes one.
namespace FileUtil {

/// The verdict and the inputs of a doubtful battle. A failure is logged, not thrown.
void WriteReport(const ServerSettings& server, const VerifyRequest& request, const JSONNode& heroMap,
                 const Verdict& verdict, const Findings& found);
/// Appends to the day's log.
void WriteBattleLog(const ServerSettings& server, std::string_view lines);
/// The result and the inputs of a local run. Gives their path without the suffixes.
std::string WriteReportForLocal(const ServerSettings& server, int32_t runNumber, int32_t result, ByteSpan heroMapBytes,
                                ByteSpan data);

}  // namespace FileUtil

}  // namespace zorva::battle
