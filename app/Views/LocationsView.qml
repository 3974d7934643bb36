// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tavelo.Ui
import Tavelo.Weather
import Tavelo.Controls
import Tavelo.Views

// The saved locations: a header with the add button, then one entry per location with
// "Select" and "Remove", or "Currently Selected" for the selected one. Every action is a
// command of the view model with the entry as its parameter; tooltips only in desktop mode.
Item {
    id: root
    objectName: "Instance"

    // None until its owner sets one: no entries, and the add button does nothing.
    property LocationsViewModel dataContext: null
    readonly property PreferencesStore prefs: root.dataContext ? root.dataContext.Preferences : null

    // A text tooltip over a button, shown while the pointer is on it in desktop mode.
    component ButtonToolTip: TextToolTip {
        id: tip
        required property ButtonBase target
        parent: tip.target
        visible: (root.prefs ? root.prefs.ShowTextToolTips : false) && tip.target.hovered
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
                    columnDefinitions: "*, Auto"
                    Element.height: 48

                    TextBlock {
                        objectName: "title"
                        classes: ["dp20", "bold"]
                        padding: [14, 0, 14, 0]
                        text: LocationsPageText.title
                        Element.horizontalAlignment: Element.Left
                        Element.verticalAlignment: Element.Center
                    }

                    TransparentActionButtonImageTheme {
                        id: addButton
                        objectName: "addButton"
                        GridPanel.column: 1
                        text: LocationsPageText.addIcon
                        command: root.dataContext ? root.dataContext.AddLocationCommand : null
                        Element.margin: [0, 0, 20, 0]
                        Element.verticalAlignment: Element.Center

                        ButtonToolTip {
                            objectName: "addToolTip"
                            target: addButton
                            text: LocationsPageText.addToolTip
                        }
                    }
                }

                RectangleShape {
                    GridPanel.row: 1
                    classes: ["separator"]
                    Element.margin: [14, 12, 14, 0]
                }

                Flickable {
                    id: scroller
                    objectName: "locationsScroller"
                    GridPanel.row: 2
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    implicitWidth: entries.implicitWidth
                    implicitHeight: entries.implicitHeight
                    contentWidth: Math.max(scroller.width, entries.implicitWidth)
                    contentHeight: entries.implicitHeight
                    Element.margin: [16, 0, 16, 0]
                    Element.verticalAlignment: Element.Top
                    ScrollBar.vertical: ScrollBar {}

                    StackPanel {
                        id: entries
                        objectName: "locationEntries"
                        width: scroller.contentWidth

                        Repeater {
                            // Not a layout child itself: only the entries it makes are stacked.
                            visible: false
                            model: root.prefs ? root.prefs.Locations : null

                            delegate: StackPanel {
                                id: entry

                                required property AddressLocationModel modelData
                                required property int index

                                objectName: "location" + entry.index
                                spacing: 18
                                Element.minWidth: 860

                                GridPanel {
                                    columnDefinitions: "*, Auto, Auto"
                                    columnSpacing: 12
                                    Element.height: 48
                                    Element.margin: [0, 18, 0, 4]
                                    Element.verticalAlignment: Element.Center

                                    TextBlock {
                                        objectName: "locationText"
                                        classes: ["dp16"]
                                        foreground: Theme.color("ThemeForegroundColor", Theme.revision)
                                        text: Converters.addressLocationToDisplayText(entry.modelData) ?? ""
                                        Element.margin: [0, 4, 0, 0]
                                        Element.verticalAlignment: Element.Center
                                    }

                                    TransparentActionButtonTheme {
                                        id: selectButton
                                        objectName: "selectButton"
                                        GridPanel.column: 1
                                        text: LocationsPageText.select
                                        visible: !entry.modelData.IsSelected
                                        command: root.dataContext ? root.dataContext.SetCurrentLocationCommand : null
                                        commandParameter: entry.modelData
                                        Element.verticalAlignment: Element.Center

                                        ButtonToolTip {
                                            objectName: "selectToolTip"
                                            target: selectButton
                                            text: LocationsPageText.selectToolTip
                                        }
                                    }

                                    TransparentActionButtonTheme {
                                        id: removeButton
                                        objectName: "removeButton"
                                        GridPanel.column: 2
                                        text: LocationsPageText.remove
                                        visible: !entry.modelData.IsSelected
                                        command: root.dataContext ? root.dataContext.DeleteLocationCommand : null
                                        commandParameter: entry.modelData
                                        Element.verticalAlignment: Element.Center

                                        ButtonToolTip {
                                            objectName: "removeToolTip"
                                            target: removeButton
                                            text: LocationsPageText.removeToolTip
                                        }
                                    }

                                    GridPanel {
                                        objectName: "currentLabel"
                                        GridPanel.column: 1
                                        GridPanel.columnSpan: 2
                                        visible: entry.modelData.IsSelected
                                        Element.height: 40
                                        Element.margin: [0, 4, 4, 0]
                                        Element.horizontalAlignment: Element.Right
                                        Element.verticalAlignment: Element.Center

                                        TextBlock {
                                            classes: ["dp14", "semibold"]
                                            text: LocationsPageText.currentlySelected
                                        }
                                    }
                                }

                                RectangleShape {
                                    objectName: "divider"
                                    classes: ["dashedSeparator"]
                                    Element.height: 2
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
