// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tavelo.Ui
import Tavelo.Weather
import Tavelo.Controls

// The add-location dialog's content: the address box (Enter searches), the country, the search
// button, and the matches of the last search, one of which the user picks. The address box has
// the keyboard focus as soon as the dialog shows. Empty until its owner sets the view model.
GridPanel {
    id: root

    property AddLocationModalViewModel dataContext: null
    readonly property PreferencesStore preferences: root.dataContext ? root.dataContext.Preferences : null
    readonly property color foreground: Theme.color("ThemeForegroundColor", Theme.revision)

    rowDefinitions: "Auto, *"
    rowSpacing: 14

    // The view is built before the dialog opens; the box takes the focus once it can be seen.
    function focusSearch() {
        if (root.visible)
            searchBox.forceActiveFocus()
    }
    onVisibleChanged: root.focusSearch()
    Component.onCompleted: root.focusSearch()

    GridPanel {
        GridPanel.row: 0
        columnDefinitions: "*, 180, Auto"
        columnSpacing: 12
        Element.height: 48

        TextField {
            id: searchBox
            objectName: "SearchTextBox"
            GridPanel.column: 0
            Element.height: 48
            focus: true
            text: root.dataContext ? root.dataContext.Query : ""
            onTextEdited: root.dataContext.Query = searchBox.text
            placeholderText: "Please enter an address or location..."
            placeholderTextColor: root.foreground
            color: root.foreground
            font.pixelSize: 16
            leftPadding: 20
            topPadding: 14
            TouchKeyboardBehavior.enableTouchKeyboard: root.preferences ? !root.preferences.IsDesktopMode : false
            Keys.onReturnPressed: search.CommandBinding.execute()
            Keys.onEnterPressed: search.CommandBinding.execute()
            background: Rectangle {
                radius: 24
                color: Theme.color("ThemeRadioButtonBackgroundColor", Theme.revision)
            }
            // Italic only while the placeholder shows.
            font.italic: searchBox.text.length === 0
        }

        PreferencesComboBox {
            id: countryBox
            objectName: "countryBox"
            GridPanel.column: 1
            Element.height: 48
            Element.width: 120
            Element.margin: [14, 0, 0, 0]
            Element.horizontalAlignment: Element.Left
            model: root.dataContext ? root.dataContext.Countries : []
            currentIndex: root.dataContext ? Array.from(root.dataContext.Countries).indexOf(root.dataContext.SelectedCountry) : -1
            onActivated: index => root.dataContext.SelectedCountry = root.dataContext.Countries[index]
        }

        TransparentActionButtonTheme {
            id: search
            objectName: "searchButton"
            GridPanel.column: 2
            Element.verticalAlignment: Element.Center
            text: "Search"
            command: root.dataContext ? root.dataContext.SearchCommand : null

            TextToolTip {
                objectName: "searchToolTip"
                visible: search.hovered && (root.preferences ? root.preferences.IsDesktopMode : false)
                text: "Search for results..."
            }
        }
    }

    Border {
        GridPanel.row: 1
        classes: ["transparentPanel"]
        cornerRadius: 16
        padding: 10

        ListView {
            id: results
            objectName: "results"
            Element.height: 400
            clip: true
            model: root.dataContext ? root.dataContext.Results : null
            currentIndex: -1

            delegate: Border {
                id: entry
                required property AddressLocationModel modelData
                readonly property bool selected: root.dataContext ? root.dataContext.SelectedLocation === entry.modelData : false
                width: results.width
                cornerRadius: 20
                padding: [16, 10, 20, 10]
                background: entry.selected ? Theme.color("ThemeRadioButtonBackgroundColor", Theme.revision) : "transparent"

                TextBlock {
                    classes: ["dp16"]
                    foreground: root.foreground
                    text: Converters.addressLocationToDisplayText(entry.modelData) ?? ""
                    Element.margin: [0, 4, 0, 0]
                    Element.verticalAlignment: Element.Center
                }

                TapHandler {
                    onTapped: root.dataContext.SelectedLocation = entry.modelData
                }
                HoverHandler {
                    // This qmllint knows no Qt enumerations.
                    cursorShape: Qt.PointingHandCursor // qmllint disable
                }
            }
        }
    }
}
