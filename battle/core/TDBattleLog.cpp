/*
 * Formats a line and picks its target: the current battle's `warnings` callback for anything above
 * normal level if one is set, otherwise the host's log.
 */
#include "battle/core/TDBattleLog.h"

#include "battle/core/BattleContext.h"
#include "battle/core/BattleEnvironment.h"

namespace zorva::battle {

void TDBattleLog::Write(BattleLogLevel level, fmt::string_view format, fmt::format_args args) {
    BattleContext& context = BattleContext::Current();
    const std::string text = fmt::vformat(format, args);
    if (level != BattleLogLevel::Normal && context.warnings) return context.warnings(text);
    context.Environment().host.Log(level, text);
}

}  // namespace zorva::battle
