#include "battle/core/TDBattleLog.h"

#include "battle/core/BattleContext.h"
#include "battle/core/BattleEnvironment.h"

namespace zorva::battle {

void TDBattleLog::Write(BattleLogLevel level, fmt::string_view format, fmt::format_args args) {
    BattleContext::Current().Environment().host.Log(level, fmt::vformat(format, args));
}

}  // namespace zorva::battle
