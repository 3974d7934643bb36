// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Tavelo.Ui
import Tavelo.Weather
import Tavelo.Controls

// The message modal over the page: a shade that takes every press, and a centred box with the
// optional title, the wrapped message and the buttons, right-aligned. Shown while its view model
// is open; each button runs its record's command, which closes the modal after its action.
Item {
    id: root

    property ModalDialogViewModel dataContext: null

    visible: root.dataContext ? root.dataContext.IsOpen : false

    ModalShade {
        anchors.fill: parent
    }

    // Escape, while the dialog is open, closes it without running any button's action.
    Shortcut {
        sequence: "Esc"
        enabled: root.visible
        onActivated: root.dataContext.Cancel()
    }

    ModalBox {
        objectName: "messageBox"
        anchors.centerIn: parent
        width: 520
        height: implicitHeight

        StackPanel {
            spacing: 18

            TextBlock {
                objectName: "messageTitle"
                classes: ["dp14"]
                visible: root.dataContext ? root.dataContext.HasTitle : false
                text: root.dataContext ? root.dataContext.Title : ""
            }
            TextBlock {
                objectName: "message"
                classes: ["dp18"]
                wrapMode: Text.Wrap
                lineSpacing: 4
                text: root.dataContext ? root.dataContext.Message : ""
            }
            StackPanel {
                objectName: "buttons"
                orientation: Element.Horizontal
                spacing: 10
                Element.horizontalAlignment: Element.Right

                Repeater {
                    model: root.dataContext ? root.dataContext.Buttons : null

                    delegate: Border {
                        id: cell
                        required property ModalDialogButton modelData
                        classes: ["transparentPanel"]
                        cornerRadius: 20
                        padding: 6

                        ButtonBase {
                            objectName: "button_" + (cell.modelData ? cell.modelData.Text : "")
                            height: 32
                            Element.height: 32
                            Element.minWidth: 90
                            command: cell.modelData ? cell.modelData.Command : null
                            // The content presenter: it centres the caption both ways in what
                            // the button's padding leaves, as a text block is only as high as its
                            // lines and draws them at its top.
                            contentItem: GridPanel {
                                TextBlock {
                                    objectName: "caption"
                                    classes: ["dp16", "semibold"]
                                    textAlignment: Text.AlignHCenter
                                    text: cell.modelData ? cell.modelData.Text : ""
                                    Element.horizontalAlignment: Element.Center
                                    Element.verticalAlignment: Element.Center
                                }
                            }
                            HoverHandler {
                                // This qmllint knows no Qt enumerations.
                                cursorShape: Qt.PointingHandCursor // qmllint disable
                            }
                        }
                    }
                }
            }
        }
    }
}
