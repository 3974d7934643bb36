// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Window
import Tavelo.Ui
import Tavelo.Views

// The About window: the program's name and version.
Window {
    id: root
    objectName: "AboutWindow"

    title: About.title
    width: 320
    height: 180
    minimumWidth: 320
    maximumWidth: 320
    minimumHeight: 180
    maximumHeight: 180
    // This qmllint knows neither the window flags nor the Qt enumerations.
    flags: Qt.Dialog // qmllint disable
    color: "#202020"

    Column {
        anchors.centerIn: parent
        spacing: 8

        TextBlock {
            objectName: "aboutName"
            anchors.horizontalCenter: parent.horizontalCenter
            fontSize: 18
            fontWeight: Font.Bold
            text: About.name
        }
        TextBlock {
            objectName: "aboutVersion"
            anchors.horizontalCenter: parent.horizontalCenter
            fontSize: 14
            text: About.versionText
        }
    }
}
