// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Controls

// The shade of a modal dialog: it darkens the page and takes every press, wheel turn and hover,
// so nothing behind the dialog reacts while it is open.
InputVeil {
    color: Theme.color("ThemeModalDialogBackgroundColor", Theme.revision)
}
