// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Ui
import Tavelo.Controls
import Tavelo.Weather

// One pollutant reading: `titleContent` (an item, shown centred above the value), the value
// text and a dot in the colour of the reading's US AQI category; a missing reading gives the
// dot no colour.
AqiPollutantIndicatorBase {
    id: root

    property Item titleContent: null

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight

    onTitleContentChanged: {
        if (root.titleContent)
            root.titleContent.parent = titlePresenter
    }

    StackPanel {
        id: content
        anchors.fill: parent
        orientation: Element.Horizontal

        StackPanel {
            spacing: 2
            Element.width: 60

            StackPanel {
                id: titlePresenter
                objectName: "PART_Title"
                Element.horizontalAlignment: Element.Center
            }
            TextBlock {
                objectName: "PART_Value"
                classes: ["dp18", "semibold"]
                text: root.formattedValue
                Element.horizontalAlignment: Element.Center
                Element.verticalAlignment: Element.Center
            }
        }

        Ellipse {
            objectName: "PART_Dot"
            fill: Converters.aqiValueToBrush(root.pollutantValue, root.levelType, Theme.revision) ?? "transparent"
            Element.width: 24
            Element.height: 24
            Element.margin: [-2, 4, 2, 0]
        }
    }
}
