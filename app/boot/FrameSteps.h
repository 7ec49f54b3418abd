#pragma once

// What a frame does both under the root component and in a test scene.
namespace zorva {

/// Copies the engine's clocks to where scripts and other threads read them.
void RefreshTimeCaches();
bool WasBackKeyReleased();
/// The main table's "Update", once it has been looked up.
void CallMainUpdate();

}  // namespace zorva
