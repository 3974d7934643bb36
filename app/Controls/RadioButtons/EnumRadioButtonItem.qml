// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavelo.Ui
import Tavelo.Weather
import Tavelo.Controls

// The radio button of one value of an EnumRadioButtonList. Its theme, group, command and the
// selected value come from the list's EnumRadioListProperties; the caption is the value's
// description (size 14, weight 600); it is checked exactly when the list's selected value
// equals its value.
Loader {
    id: root

    required property var modelData
    // The list whose EnumRadioListProperties the button follows, its caption enumeration and
    // its exclusive group.
    required property Item list
    property string enumName
    property T.ButtonGroup group: null
    // Clicked while the list has a selection command, after the command has run.
    signal chosen()
    readonly property PreferencesRadioButton button: root.item as PreferencesRadioButton
    readonly property string caption: {
        const text = Converters.enumDescription(root.modelData, root.enumName)
        return text === undefined || text === null ? "" : String(text)
    }

    sourceComponent: root.list.EnumRadioListProperties.radioButtonTheme ?? implicitTheme

    function bindChecked() {
        if (root.button)
            root.button.checked = Qt.binding(() => Converters.multiValueEnumEquals(
                                                 root.list.EnumRadioListProperties.selectedValue, root.modelData))
    }

    onLoaded: {
        const button = root.button
        if (!button)
            return
        button.text = Qt.binding(() => root.caption)
        button.contentItem = captionTemplate.createObject(button)
        button.commandParameter = Qt.binding(() => root.modelData)
        button.command = Qt.binding(() => root.list.EnumRadioListProperties.selectionCommand)
        root.bindChecked()
        if (root.group)
            root.group.addButton(button)
        button.clicked.connect(() => {
            if (root.list.EnumRadioListProperties.selectionCommand)
                root.chosen()
        })
    }

    Component {
        id: implicitTheme
        PreferencesRadioButton {
            themeKey: "RadioButton"
        }
    }

    Component {
        id: captionTemplate
        TextBlock {
            objectName: "PART_ContentPresenter"
            classes: ["dp14", "semibold"]
            text: root.caption
        }
    }
}
