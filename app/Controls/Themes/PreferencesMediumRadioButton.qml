// SPDX-License-Identifier: MIT
import Tavelo.Controls

// The preferences' radio button at least 160 wide.
PreferencesRadioButton {
    themeKey: "PreferencesMediumRadioButton"
}
