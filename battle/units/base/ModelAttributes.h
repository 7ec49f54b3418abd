#pragma once

namespace zorva::battle {

struct TDHeroAttribute;

/// Turns a row's five model texts into its scale, collider centre and size, fire offset and hit-head table.
/// Writes no trace point: a table may load in the middle of a battle, and must not enter its checksum.
void ParseModelAttributes(TDHeroAttribute& row);

}  // namespace zorva::battle
