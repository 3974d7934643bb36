// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tavelo.Ui
import Tavelo.Weather
import Tavelo.Controls

// One group of plants of the pollen page: its title and a wrapping row of plant cards, each
// with the plant's name, its risk on a coloured badge and its species. A group without plants
// (or none at all) shows nothing.
Item {
    id: root
    objectName: "Instance"

    // The page's group as the view model holds it.
    property var pollenTypeGroup: null
    readonly property var group: Records.pollenGroup(root.pollenTypeGroup)

    implicitWidth: stack.implicitWidth
    implicitHeight: stack.visible ? stack.implicitHeight : 0

    StackPanel {
        id: stack
        width: root.width
        visible: root.group ? root.group.IsVisible : false
        spacing: 4

        TextBlock {
            objectName: "groupTitle"
            classes: ["dp16", "semibold"]
            text: root.group ? root.group.Title : "TREE"
            Element.margin: [4, 2, 4, 2]
        }

        Flow {
            objectName: "plants"
            width: root.width
            spacing: 8

            Repeater {
                model: root.group ? root.group.Plants : []

                delegate: Border {
                    id: card
                    required property pollenItem modelData
                    objectName: "plantCard"
                    width: 180
                    height: Math.max(120, implicitHeight)
                    padding: [8, 6, 8, 6]
                    cornerRadius: 6
                    borderThickness: 2
                    borderBrush: Theme.color("ThemeBasePanelSeparatorColor", Theme.revision)

                    StackPanel {
                        spacing: 8
                        Element.margin: 8

                        TextBlock {
                            objectName: "plantName"
                            classes: ["dp14", "semibold"]
                            wrapMode: Text.Wrap
                            text: card.modelData.DisplayName
                        }
                        StatusIndicator {
                            objectName: "plantRisk"
                            Element.horizontalAlignment: Element.Left
                            background: Converters.pollenRiskToBrush(card.modelData.RiskLevel, Theme.revision) ?? "transparent"
                            text: card.modelData.RiskLevel !== "" ? card.modelData.RiskLevel : "--"
                        }
                        TextBlock {
                            classes: ["dp13", "semibold", "lightColor"]
                            text: "Species"
                            Element.margin: [0, 4, 0, 0]
                        }
                        TextBlock {
                            objectName: "plantSpecies"
                            classes: ["dp13"]
                            wrapMode: Text.Wrap
                            text: card.modelData.Species !== "" ? card.modelData.Species : "Unknown"
                        }
                    }
                }
            }
        }
    }
}
