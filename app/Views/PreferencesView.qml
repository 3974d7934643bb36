// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tavelo.Ui
import Tavelo.Weather
import Tavelo.Controls
import Tavelo.Views

// The user's choices, each written to the preferences store the moment it is made: the
// refresh interval, the window style (Windows only), the six units and the pollen key with
// its Edit/Save button and validity indicator.
Item {
    id: root

    // None until its owner sets one: the choices are then empty.
    property PreferencesViewModel dataContext: null
    readonly property PreferencesStore prefs: root.dataContext ? root.dataContext.Preferences : null
    readonly property bool editingKey: root.prefs ? root.prefs.IsEditingAtmosporeKey : false
    readonly property bool keyValid: root.prefs ? root.prefs.IsAtmosporeKeyValid : false
    // Decided once from the platform; a test may choose it.
    property bool showsWindowStyle: PreferencesPage.showsWindowStyle

    component CategoryLabel: TextBlock {
        classes: ["CategoryTitle"]
        Element.horizontalAlignment: Element.Left
    }

    component Divider: RectangleShape {
        classes: ["dashedSeparator"]
        Element.height: 2
    }

    // One validity state of the key: its icon and text.
    component KeyState: StackPanel {
        id: keyState
        property string icon
        property color iconFill
        property string caption
        orientation: Element.Horizontal
        spacing: 6

        ColoredSvg {
            path: keyState.icon
            fill: keyState.iconFill
            fillEntireSvg: true
            stretch: ColoredSvg.Uniform
            Element.width: 28
            Element.height: 28
            Element.margin: [8, 0, 0, 0]
            Element.verticalAlignment: Element.Center
        }

        TextBlock {
            objectName: "keyStateText"
            classes: ["dp14", "semibold"]
            text: keyState.caption
            Element.horizontalAlignment: Element.Left
            Element.verticalAlignment: Element.Center
        }
    }

    GridPanel {
        anchors.fill: parent

        Border {
            classes: ["transparentPanel"]
            padding: 16
            Element.margin: [12, 6, 12, 10]

            GridPanel {
                rowDefinitions: "Auto, Auto, *"

                GridPanel {
                    Element.height: 48

                    TextBlock {
                        objectName: "title"
                        classes: ["dp20", "bold"]
                        padding: [14, 0, 14, 0]
                        text: PreferencesPage.title
                        Element.horizontalAlignment: Element.Left
                        Element.verticalAlignment: Element.Center
                    }
                }

                RectangleShape {
                    GridPanel.row: 1
                    classes: ["separator"]
                    Element.margin: [14, 12, 14, 0]
                }

                StackPanel {
                    objectName: "choices"
                    GridPanel.row: 2
                    spacing: 20
                    Element.margin: [16, 20, 8, 20]
                    Element.horizontalAlignment: Element.Left
                    Element.verticalAlignment: Element.Top

                    GridPanel {
                        columnDefinitions: "120, *, 60, 120, *"
                        Element.height: 48

                        CategoryLabel {
                            text: PreferencesPage.refreshLabel
                            Element.verticalAlignment: Element.Center
                        }

                        PreferencesComboBox {
                            objectName: "refreshCombo"
                            GridPanel.column: 1
                            model: root.prefs ? root.prefs.RefreshIntervals : []
                            currentIndex: root.prefs ? PreferencesPage.refreshIndex(root.prefs.RefreshIntervals,
                                                                                    root.prefs.SelectedRefreshInterval)
                                                     : -1
                            onActivated: index => root.prefs.SelectedRefreshInterval = root.prefs.RefreshIntervals[index]
                            Element.width: 120
                            Element.height: 44
                            Element.margin: [14, 0, 0, 0]
                            Element.horizontalAlignment: Element.Left
                            Element.verticalAlignment: Element.Center
                        }

                        CategoryLabel {
                            objectName: "windowStyleLabel"
                            GridPanel.column: 3
                            visible: root.showsWindowStyle
                            text: PreferencesPage.windowStyleLabel
                            Element.verticalAlignment: Element.Center
                        }

                        EnumRadioButtonList {
                            objectName: "windowStyleList"
                            GridPanel.column: 4
                            visible: root.showsWindowStyle
                            itemsSource: root.prefs ? root.prefs.WindowStyleModes : []
                            enumName: "WindowStyleMode"
                            EnumRadioListProperties.groupName: "WindowStyle"
                            EnumRadioListProperties.selectionCommand: root.prefs ? root.prefs.SetWindowStyleCommand : null
                            EnumRadioListProperties.selectedValue: root.prefs ? root.prefs.SelectedWindowStyle : null
                            Element.horizontalAlignment: Element.Left
                            Element.verticalAlignment: Element.Center
                        }
                    }

                    Divider {}

                    GridPanel {
                        columnDefinitions: "120, *, 60, 120, *"
                        Element.height: 48

                        CategoryLabel { text: PreferencesPage.temperatureLabel }

                        EnumRadioButtonList {
                            objectName: "temperatureList"
                            GridPanel.column: 1
                            itemsSource: root.prefs ? root.prefs.TemperatureUnits : []
                            enumName: "TemperatureUnits"
                            EnumRadioListProperties.groupName: "Temperature"
                            EnumRadioListProperties.selectionCommand: root.prefs ? root.prefs.SetTemperatureUnitCommand : null
                            EnumRadioListProperties.selectedValue: root.prefs ? root.prefs.SelectedTemperatureUnit : null
                        }

                        CategoryLabel {
                            GridPanel.column: 3
                            text: PreferencesPage.soilMoistureLabel
                        }

                        EnumRadioButtonList {
                            objectName: "soilMoistureList"
                            GridPanel.column: 4
                            itemsSource: root.prefs ? root.prefs.SoilMoistureUnits : []
                            enumName: "SoilMoistureUnits"
                            EnumRadioListProperties.groupName: "SoilMoisture"
                            EnumRadioListProperties.selectionCommand: root.prefs ? root.prefs.SetSoilMoistureUnitCommand : null
                            EnumRadioListProperties.selectedValue: root.prefs ? root.prefs.SelectedSoilMoistureUnit : null
                        }
                    }

                    Divider {}

                    GridPanel {
                        columnDefinitions: "120, *, 60, 120, *"
                        Element.height: 48

                        CategoryLabel { text: PreferencesPage.timeFormatLabel }

                        EnumRadioButtonList {
                            objectName: "timeFormatList"
                            GridPanel.column: 1
                            itemsSource: root.prefs ? root.prefs.TimeFormatUnits : []
                            enumName: "TimeFormatUnits"
                            EnumRadioListProperties.groupName: "TimeFormat"
                            EnumRadioListProperties.selectionCommand: root.prefs ? root.prefs.SetTimeFormatUnitCommand : null
                            EnumRadioListProperties.selectedValue: root.prefs ? root.prefs.SelectedTimeFormatUnit : null
                        }

                        CategoryLabel {
                            GridPanel.column: 3
                            text: PreferencesPage.distanceLabel
                        }

                        EnumRadioButtonList {
                            objectName: "distanceList"
                            GridPanel.column: 4
                            itemsSource: root.prefs ? root.prefs.DistanceUnits : []
                            enumName: "DistanceUnits"
                            EnumRadioListProperties.groupName: "Imperial"
                            EnumRadioListProperties.selectionCommand: root.prefs ? root.prefs.SetDistanceUnitCommand : null
                            EnumRadioListProperties.selectedValue: root.prefs ? root.prefs.SelectedDistanceUnit : null
                        }
                    }

                    Divider {}

                    GridPanel {
                        columnDefinitions: "120, *"
                        Element.height: 48

                        CategoryLabel { text: PreferencesPage.barometerLabel }

                        EnumRadioButtonList {
                            objectName: "barometerList"
                            GridPanel.column: 1
                            itemsSource: root.prefs ? root.prefs.BarometerUnits : []
                            enumName: "BarometerUnits"
                            EnumRadioListProperties.groupName: "Barometer"
                            EnumRadioListProperties.selectionCommand: root.prefs ? root.prefs.SetBarometerUnitCommand : null
                            EnumRadioListProperties.selectedValue: root.prefs ? root.prefs.SelectedBarometerUnit : null
                        }
                    }

                    Divider {}

                    GridPanel {
                        columnDefinitions: "120, *"
                        Element.height: 48

                        CategoryLabel { text: PreferencesPage.windSpeedLabel }

                        EnumRadioButtonList {
                            objectName: "windSpeedList"
                            GridPanel.column: 1
                            itemsSource: root.prefs ? root.prefs.WindSpeedUnits : []
                            enumName: "WindSpeedUnits"
                            EnumRadioListProperties.groupName: "WindSpeed"
                            EnumRadioListProperties.selectionCommand: root.prefs ? root.prefs.SetWindSpeedUnitCommand : null
                            EnumRadioListProperties.selectedValue: root.prefs ? root.prefs.SelectedWindSpeedUnit : null
                        }
                    }

                    Divider {}

                    GridPanel {
                        columnDefinitions: "120, *"
                        Element.height: 48

                        CategoryLabel {
                            text: PreferencesPage.keyLabel
                            Element.verticalAlignment: Element.Center
                        }

                        StackPanel {
                            GridPanel.column: 1
                            orientation: Element.Horizontal
                            spacing: 6

                            PreferencesTextBox {
                                id: keyBox
                                objectName: "keyBox"
                                fontSize: 14
                                placeholderText: PreferencesPage.keyPlaceholder
                                readOnly: !root.editingKey
                                text: root.prefs ? root.prefs.AtmosporeKeyDisplay : ""
                                // Only the user's own edits go back, and only while editing.
                                onTextEdited: PreferencesPage.writeTypedKey(root.prefs, keyBox.text)
                                Element.width: 380
                                Element.height: 40
                                Element.margin: [14, 0, 0, 0]
                                Element.horizontalAlignment: Element.Left

                                // While viewing the box takes no pointer input at all.
                                MouseArea {
                                    objectName: "keyBoxBlocker"
                                    anchors.fill: parent
                                    visible: !root.editingKey
                                    hoverEnabled: true
                                    // This qmllint knows no Qt enumerations.
                                    acceptedButtons: Qt.AllButtons // qmllint disable
                                }
                            }

                            TransparentActionButtonTheme {
                                objectName: "keyButton"
                                text: root.prefs ? root.prefs.AtmosporeKeyButtonLabel : ""
                                command: root.prefs ? root.prefs.ToggleEditAtmosporeKeyCommand : null
                                Element.height: 40
                                Element.margin: [8, 0, 0, 0]
                            }

                            GridPanel {
                                objectName: "keyIndicator"

                                KeyState {
                                    objectName: "invalidKey"
                                    visible: !root.keyValid
                                    icon: PreferencesPage.invalidKeyIcon
                                    iconFill: PreferencesPage.invalidKeyColor
                                    caption: PreferencesPage.invalidKeyText
                                }

                                KeyState {
                                    objectName: "validKey"
                                    visible: root.keyValid
                                    icon: PreferencesPage.validKeyIcon
                                    iconFill: PreferencesPage.validKeyColor
                                    caption: PreferencesPage.validKeyText
                                }
                            }
                        }
                    }

                    // Empty room below the last row.
                    Item {
                        objectName: "spacer"
                        Element.height: 160
                    }
                }
            }
        }
    }
}
