#pragma once

namespace zorva::ui {

/// The tweens' part of RegisterWidgetTypes.
void RegisterTweenWidgetTypes();

}  // namespace zorva::ui
