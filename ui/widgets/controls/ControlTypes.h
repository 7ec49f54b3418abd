#pragma once

namespace zorva::ui {

/// This folder's part of RegisterWidgetTypes.
void RegisterControlWidgetTypes();

}  // namespace zorva::ui
