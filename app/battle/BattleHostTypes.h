#pragma once

namespace zorva {

/// Registers the battle host's classes and those of the battle's view, and all that lies below.
void RegisterBattleHostTypes();

}  // namespace zorva
