#pragma once

namespace zorva::battle {

class BaseVerifyVo;
class TDBattleData;
struct ClientToServerReportVo;

/// Carries out the player's operations. A live input and a recorded operation go through the same code; each function
/// says whether the operation was accepted, and a refused one changes nothing.
namespace PlayerCmdController {

/// An accepted placement stores its guid and honey figures in `vo`.
bool DoCommand(ClientToServerReportVo& vo, TDBattleData& battle);
/// Stores the answer in `vo.hasRun`; a refused placement also sets the battle's error code.
bool DoReportCommand(BaseVerifyVo& vo, TDBattleData& battle);

}  // namespace PlayerCmdController

}  // namespace zorva::battle
