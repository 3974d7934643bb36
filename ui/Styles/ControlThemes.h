// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Styles/ControlTheme.h"

namespace Corvanel::Ui {

class ResourceHost;

// The application's control themes: the default button look, the back-home button, the menu bar
// and its items (keyed by their types, "Menu" and "MenuItem"), the three transparent action
// buttons, the preference inputs (combo box and its item containers, text box, the radio
// buttons and their medium and wide variants). The item containers of the combo box are keyed
// "PreferencesComboBoxItem". Colours are dynamic references to the palettes and shared brushes;
// the font family is looked up once in `resources`, and a missing one fails the build
// (ResourceError), as a static reference does.
QList<ControlTheme> BuildControlThemes(ResourceHost &resources);

} // namespace Corvanel::Ui
