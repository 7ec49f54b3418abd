#pragma once

namespace zorva::ui {

/// Registers the texts and images, with their helpers. Part of RegisterWidgetTypes.
void RegisterGraphicWidgetTypes();

}  // namespace zorva::ui
