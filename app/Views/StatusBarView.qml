// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Weather
import Tavelo.Controls
import Tavelo.Views

// The band across the top: when the data were last refreshed, the current location, and the
// refresh interval with its button, which are there only while a manual refresh is allowed.
Rectangle {
    id: root
    objectName: "Instance"

    // None until its owner sets one; meanwhile the times show "-" and the refresh is hidden.
    property RootViewModel viewModel: null
    readonly property StatusStore status: root.viewModel ? root.viewModel.StatusStore : null
    readonly property PreferencesStore preferences: root.viewModel ? root.viewModel.PreferencesStore : null
    readonly property bool canRefresh: root.status ? root.status.CanRefresh : false

    color: Theme.color("MainWindowTopBackgroundBrush", Theme.revision)
    implicitHeight: updated.implicitHeight

    Row {
        id: updated
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter

        TextBlock {
            classes: ["bold", "dp12"]
            text: "Last Updated: "
            padding: [8, 5, 0, 5]
        }
        TextBlock {
            objectName: "lastUpdatedDate"
            anchors.verticalCenter: parent.verticalCenter
            classes: ["semibold", "dp12"]
            text: Converters.dateTimeFormat(root.status ? root.status.LastUpdated : null, "MM/dd/yyyy") ?? "-"
        }
        TextBlock {
            anchors.verticalCenter: parent.verticalCenter
            classes: ["semibold", "dp12"]
            text: " at "
        }
        TextBlock {
            objectName: "lastUpdatedTime"
            anchors.verticalCenter: parent.verticalCenter
            classes: ["semibold", "dp12"]
            text: Converters.dateTimeFormat(root.status ? root.status.LastUpdated : null, "hh:mm tt") ?? "-"
        }
    }

    TextBlock {
        objectName: "location"
        anchors.centerIn: parent
        classes: ["semibold", "dp12"]
        text: Converters.addressLocationToDisplayText(root.preferences ? root.preferences.CurrentLocation : null) ?? ""
    }

    // Keeps its place when hidden; disabled, it lets presses through to what lies below.
    Row {
        objectName: "refreshGroup"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.canRefresh
        opacity: Converters.boolToOpacity(root.canRefresh) ?? 0

        TextBlock {
            objectName: "refreshInterval"
            anchors.verticalCenter: parent.verticalCenter
            classes: ["semibold", "dp12"]
            text: StatusBarText.refreshInterval(root.preferences ? root.preferences.SelectedRefreshInterval : null)
        }
        Item {
            width: 8 + refresh.width + 12
            height: refresh.height
            anchors.verticalCenter: parent.verticalCenter

            // The plain button look: transparent in every state; the icon keeps the theme's
            // foreground colour.
            ButtonBase {
                id: refresh
                objectName: "refreshButton"
                x: 8
                width: 24
                height: 24
                command: root.status ? root.status.RefreshCommand : null
                // The theme's padding leaves 12 of the 24 across; the icon keeps its 24 by 24,
                // centred, so it covers the whole button.
                contentItem: Item {
                    ColoredSvg {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        path: "/Resources/Main_Menu/refresh.svg"
                        stretch: ColoredSvg.Uniform
                        fill: Theme.color("ThemeForegroundColor", Theme.revision)
                    }
                }
                HoverHandler {
                    // This qmllint knows no Qt enumerations.
                    cursorShape: Qt.PointingHandCursor // qmllint disable
                }
            }
        }
    }
}
