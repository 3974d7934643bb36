// SPDX-License-Identifier: MIT
import QtQuick
import Qt.labs.platform

// The application menu of platforms that have one outside the window.
Item {
    id: root

    signal aboutRequested()

    MenuBar {
        Menu {
            title: "Tavelo Forecast"
            MenuItem {
                text: "About Tavelo Forecast"
                onTriggered: root.aboutRequested()
            }
        }
    }
}
