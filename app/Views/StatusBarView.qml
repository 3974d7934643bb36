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

    color: Theme.brush("MainWindowTopBackgroundBrush").color
    implicitHeight: bar.implicitHeight

    // Auto, 1 Star, Auto: the location is centred in what the two groups leave between them,
    // and a location too long for that ends in an ellipsis instead of running into them.
    GridPanel {
        id: bar
        anchors.fill: parent
        columnDefinitions: "Auto, *, Auto"

        StackPanel {
            objectName: "updatedGroup"
            GridPanel.column: 0
            orientation: Element.Horizontal
            Element.horizontalAlignment: Element.Left

            TextBlock {
                classes: ["bold", "dp12"]
                text: "Last Updated: "
                Element.margin: [8, 5, 0, 5]
                Element.horizontalAlignment: Element.Left
                Element.verticalAlignment: Element.Center
            }
            TextBlock {
                objectName: "lastUpdatedDate"
                classes: ["semibold", "dp12"]
                text: Converters.dateTimeFormat(root.status ? root.status.LastUpdated : null, "MM/dd/yyyy") ?? "-"
                Element.horizontalAlignment: Element.Left
                Element.verticalAlignment: Element.Center
            }
            TextBlock {
                classes: ["semibold", "dp12"]
                text: " at "
                Element.horizontalAlignment: Element.Left
                Element.verticalAlignment: Element.Center
            }
            TextBlock {
                objectName: "lastUpdatedTime"
                classes: ["semibold", "dp12"]
                text: Converters.dateTimeFormat(root.status ? root.status.LastUpdated : null, "hh:mm tt") ?? "-"
                Element.horizontalAlignment: Element.Left
                Element.verticalAlignment: Element.Center
            }
        }

        TextBlock {
            objectName: "location"
            GridPanel.column: 1
            classes: ["semibold", "dp12"]
            elide: Text.ElideRight
            text: Converters.addressLocationToDisplayText(root.preferences ? root.preferences.CurrentLocation : null) ?? ""
            // Equal on both sides, so the centre stays; a trimmed location keeps clear of the groups.
            Element.margin: [8, 0, 8, 0]
            Element.horizontalAlignment: Element.Center
            Element.verticalAlignment: Element.Center
        }

        // Keeps its place when hidden; disabled, it lets presses through to what lies below.
        StackPanel {
            objectName: "refreshGroup"
            GridPanel.column: 2
            orientation: Element.Horizontal
            enabled: root.canRefresh
            opacity: Converters.boolToOpacity(root.canRefresh) ?? 0
            Element.horizontalAlignment: Element.Right

            TextBlock {
                objectName: "refreshInterval"
                classes: ["semibold", "dp12"]
                text: StatusBarText.refreshInterval(root.preferences ? root.preferences.SelectedRefreshInterval : null)
                Element.horizontalAlignment: Element.Right
                Element.verticalAlignment: Element.Center
            }

            // The plain button look: transparent in every state; the icon keeps the theme's
            // foreground colour.
            ButtonBase {
                id: refresh
                objectName: "refreshButton"
                command: root.status ? root.status.RefreshCommand : null
                Element.width: 24
                Element.height: 24
                Element.margin: [8, 0, 12, 0]
                Element.horizontalAlignment: Element.Right
                Element.verticalAlignment: Element.Center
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
