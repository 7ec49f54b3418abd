#pragma once

namespace zorva::ui {

/// Registers the widgets, and all that lies below.
void RegisterWidgetTypes();

}  // namespace zorva::ui
