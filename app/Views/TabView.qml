// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tavelo.Ui
import Tavelo.Weather
import Tavelo.Controls

// The main menu and the page host: a strip of icon tabs on the left (the last one at the
// bottom) and the selected tab's page, a new view each time it is shown. Empty until its
// owner sets the view model.
Item {
    id: root

    property TabViewModel dataContext: null
    readonly property TabItemViewModel selectedItem: root.dataContext ? root.dataContext.SelectedItem : null

    Item {
        id: strip
        objectName: "tabStrip"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        width: tabs.implicitWidth

        BottomLastStackPanel {
            id: tabs
            anchors.fill: parent
            spacing: 6

            Repeater {
                // Not a layout child itself: only the tabs it makes are stacked.
                visible: false
                model: root.dataContext ? root.dataContext.Tabs : null

                delegate: Item {
                    id: tab

                    required property TabItemViewModel modelData
                    readonly property bool selected: root.selectedItem === tab.modelData
                    // The tab's own colour, which its icon does not take (the icon keeps the
                    // theme's foreground); it changes over 0.2 s.
                    property color foreground: !tab.enabled
                        ? Theme.color("ThemeTabDisabledColor", Theme.revision)
                        : tab.selected ? Theme.color("TabButtonForegroundPointerOver", Theme.revision)
                                       : Theme.color("TabButtonForeground", Theme.revision)

                    objectName: "tab_" + tab.modelData.Text
                    visible: tab.modelData.IsVisible
                    enabled: tab.modelData.IsEnabled
                    implicitWidth: 64
                    implicitHeight: 48
                    // Reaches 8 pixels beyond the strip on both sides.
                    Element.margin: [-8, 0, -8, 4]

                    Behavior on foreground {
                        ColorAnimation { duration: 200 }
                    }

                    // Shown on the selected tab, and faded in under the pointer on the others.
                    Rectangle {
                        id: pipe
                        objectName: "PART_SelectedPipe"
                        property real hoverOpacity: 0
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 3
                        height: 24
                        radius: 1.5
                        color: Theme.color("TabButtonForegroundPointerOver", Theme.revision)
                        visible: tab.selected || hover.containsMouse
                        opacity: tab.selected ? 1 : pipe.hoverOpacity

                        NumberAnimation {
                            id: fadeIn
                            target: pipe
                            property: "hoverOpacity"
                            from: 0
                            to: 1
                            duration: 200
                            // This qmllint misses an animation's easing group.
                            easing.type: Easing.InOutSine // qmllint disable
                        }
                    }

                    ColoredSvg {
                        id: icon
                        objectName: "tabIcon"
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32
                        height: 32
                        path: tab.modelData.IconPath
                        stretch: ColoredSvg.Uniform
                        fill: Theme.color("ThemeForegroundColor", Theme.revision)
                        fillEntireSvg: tab.modelData.FillEntireSvg
                    }

                    TextToolTip {
                        id: tip
                        objectName: "tabToolTip"
                        parent: icon
                        visible: tab.modelData.ShowTextToolTips && hover.containsMouse
                        x: icon.width + 8
                        y: (icon.height - tip.height) / 2
                        text: tab.modelData.Text
                    }

                    // Takes the press, so a kiosk window does not start moving under it.
                    MouseArea {
                        id: hover
                        objectName: "tabButton"
                        anchors.fill: parent
                        hoverEnabled: true
                        // This qmllint knows no Qt enumerations.
                        cursorShape: Qt.PointingHandCursor // qmllint disable
                        onEntered: fadeIn.restart()
                        onClicked: root.dataContext.SelectedItem = tab.modelData
                    }
                }
            }
        }
    }

    // The page of the selected tab through the view table; a class without a view shows nothing.
    // A click shows its selection in the next frame; the new page is made after it, and the page
    // shown stays until the new one is complete.
    PageHost {
        objectName: "PART_SelectedContentHost"
        anchors.left: strip.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        content: root.selectedItem ? root.selectedItem.Content : null
    }
}
