// SPDX-License-Identifier: MIT
import Tavelo.Controls

// The preferences' radio button at least 200 wide.
PreferencesRadioButton {
    themeKey: "PreferencesWideRadioButton"
}
