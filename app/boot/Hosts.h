#pragma once

namespace zorva {

/// Gives the lower layers their ways to the upper ones, and tells the core where the app's folders are. All this lasts
/// as long as the current engine, whose end also ends the connection and the scripts. A second call does nothing.
void InstallHosts();

}  // namespace zorva
