// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Templates as T
import Tavelo.Ui
import Tavelo.Weather
import Tavelo.Controls

// The radio button of one value of an EnumRadioButtonList. Its theme, group, command and the
// selected value come from the list's EnumRadioListProperties; the caption is the value's
// description (size 14, weight 600); it is checked exactly when the list's selected value
// equals its value.
Item {
    id: root

    required property var modelData
    // The list whose EnumRadioListProperties the button follows, its caption enumeration and
    // its exclusive group.
    required property Item list
    property string enumName
    property T.ButtonGroup group: null
    property PreferencesRadioButton grouped: null
    // Clicked while the list has a selection command, after the command has run.
    signal chosen()
    readonly property PreferencesRadioButton button: loader.item as PreferencesRadioButton
    readonly property string caption: {
        const text = Converters.enumDescription(root.modelData, root.enumName)
        return text === undefined || text === null ? "" : String(text)
    }

    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    // Written with its return type: this qmlcachegen crashes on the untyped form.
    function bindChecked(): void {
        const button = loader.item as PreferencesRadioButton
        if (button !== null)
            button.checked = Qt.binding(() => Converters.multiValueEnumEquals(
                                            root.list.EnumRadioListProperties.selectedValue, root.modelData))
    }

    Loader {
        id: loader
        anchors.fill: parent
        // A conditional, not "??": in this Qt the compiled "??" gives null for components.
        sourceComponent: root.list.EnumRadioListProperties.radioButtonTheme ? root.list.EnumRadioListProperties.radioButtonTheme
                                                                            : implicitTheme

        onLoaded: {
            const button = loader.item as PreferencesRadioButton
            if (!button)
                return
            button.text = Qt.binding(() => root.caption)
            const caption = captionTemplate.createObject(button) as TextBlock
            caption.text = Qt.binding(() => root.caption)
            button.contentItem = caption
            button.commandParameter = Qt.binding(() => root.modelData)
            button.command = Qt.binding(() => root.list.EnumRadioListProperties.selectionCommand)
            root.bindChecked()
            if (root.group !== null) {
                // The button a new theme replaced leaves the group before its successor joins.
                if (root.grouped !== null)
                    root.group.removeButton(root.grouped)
                root.group.addButton(button)
                root.grouped = button
            }
            button.clicked.connect(() => {
                if (root.list.EnumRadioListProperties.selectionCommand)
                    root.chosen()
            })
        }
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
        }
    }
}
