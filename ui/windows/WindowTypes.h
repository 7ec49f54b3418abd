#pragma once

namespace zorva::ui {

/// Registers the window system, and all that lies below.
void RegisterWindowTypes();

}  // namespace zorva::ui
