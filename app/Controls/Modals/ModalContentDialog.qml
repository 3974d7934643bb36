// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tavelo.Ui
import Tavelo.Weather
import Tavelo.Controls

// The content modal over the page: a shade that takes every press, and a centred box with the
// optional title, the content's view (chosen through the view table by the content's class, a
// new view for every content) and the buttons, each enabled by its record's flag.
Item {
    id: root

    property ModalContentDialogViewModel dataContext: null
    readonly property QtObject content: root.dataContext ? root.dataContext.Content : null
    readonly property Item contentView: presenter.item as Item

    visible: root.dataContext ? root.dataContext.IsOpen : false

    ModalShade {
        anchors.fill: parent
    }

    // Escape, while the dialog is open, presses its cancelling button, where it has one.
    Shortcut {
        sequence: "Esc"
        enabled: root.visible
        onActivated: root.dataContext.Cancel()
    }

    ModalBox {
        objectName: "contentBox"
        anchors.centerIn: parent
        width: 960
        height: Math.max(580, implicitHeight)

        GridPanel {
            rowDefinitions: "Auto, *, Auto"
            rowSpacing: 16

            TextBlock {
                objectName: "contentTitle"
                GridPanel.row: 0
                classes: ["dp18", "semibold"]
                visible: root.dataContext ? root.dataContext.HasTitle : false
                text: root.dataContext ? root.dataContext.Title : ""
            }

            Item {
                objectName: "contentHost"
                GridPanel.row: 1
                implicitWidth: root.contentView ? root.contentView.implicitWidth : 0
                implicitHeight: root.contentView ? root.contentView.implicitHeight : 0

                Loader {
                    id: presenter
                    objectName: "PART_ContentPresenter"
                    anchors.fill: parent
                }
            }

            StackPanel {
                objectName: "buttons"
                GridPanel.row: 2
                orientation: Element.Horizontal
                spacing: 10
                Element.horizontalAlignment: Element.Right

                Repeater {
                    model: root.dataContext ? root.dataContext.Buttons : null

                    // The record's flag disables the button as well as the command's own state.
                    delegate: Item {
                        id: cell
                        required property ModalContentDialogButton modelData
                        enabled: cell.modelData ? cell.modelData.IsEnabled : false
                        implicitWidth: button.implicitWidth
                        implicitHeight: button.implicitHeight
                        Element.verticalAlignment: Element.Center

                        TransparentActionButtonTheme {
                            id: button
                            objectName: "button_" + (cell.modelData ? cell.modelData.Text : "")
                            anchors.fill: parent
                            command: cell.modelData ? cell.modelData.Command : null
                            commandParameter: cell.modelData
                            text: cell.modelData ? cell.modelData.Text : ""
                        }
                    }
                }
            }
        }
    }

    function present() {
        presenter.source = ""
        const source = ViewTable.viewFor(root.content)
        if (String(source) !== "")
            presenter.setSource(source, { "dataContext": root.content })
    }

    onContentChanged: present()
    Component.onCompleted: present()
}
