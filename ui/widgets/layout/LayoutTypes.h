#pragma once

namespace zorva::ui {

/// This folder's part of RegisterWidgetTypes.
void RegisterLayoutWidgetTypes();

}  // namespace zorva::ui
