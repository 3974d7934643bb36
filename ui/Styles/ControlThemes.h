// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Styles/ControlTheme.h"

namespace Corvanel::Ui {

// The application's control themes: the default button look, the three transparent action
// buttons, the preference inputs (combo box and its item containers, text box, the radio
// buttons and their medium and wide variants). The item containers of the combo box are keyed
// "PreferencesComboBoxItem". Colours are dynamic references to the palettes and shared brushes.
QList<ControlTheme> BuildControlThemes();

} // namespace Corvanel::Ui
