// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavelo.Ui
import Tavelo.Controls

// A row of radio buttons, one per value of `itemsSource`, set up by the attached
// EnumRadioListProperties on the list itself: groupName, selectionCommand, selectedValue and
// radioButtonTheme (a Component whose root is one of the radio buttons; without it the
// implicit radio button look). The buttons of one list form their own exclusive group.
// `enumName` names the values' enumeration for their captions ("BarometerUnits"), because QML
// carries members as numbers; without it a value's caption is its text form.
GridPanel {
    id: root

    property var itemsSource
    property string enumName
    // The row is always horizontal, whatever panel a layout gives.
    property Component itemsPanel: null
    readonly property T.ButtonGroup group: buttons

    // After a click has run the selection command, every button shows the selected value
    // again: the check follows the stored value, never the click alone.
    function showSelectedValue() {
        for (let i = 0; i < repeater.count; ++i) {
            const item = repeater.itemAt(i) as EnumRadioButtonItem
            if (item)
                item.bindChecked()
        }
    }

    T.ButtonGroup {
        id: buttons
        exclusive: true
    }

    StackPanel {
        objectName: "RadioGroupContainer"
        classes: ["RadioGroupContainer"]

        Repeater {
            id: repeater
            // Its delegates belong to the row; the repeater itself takes no slot in it.
            visible: false
            model: root.itemsSource
            delegate: EnumRadioButtonItem {
                list: root
                enumName: root.enumName
                group: buttons
                onChosen: root.showSelectedValue()
            }
        }
    }
}
