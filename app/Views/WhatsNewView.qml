// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Basic
import Tavelo.Ui
import Tavelo.Views

// The ABOUT page: a fixed, scrolled document built from WhatsNewContent's blocks, with a table
// of contents whose buttons jump to their sections.
Item {
    id: root

    // The ABOUT tab's view model; the page reads nothing from it.
    property QtObject dataContext: null

    function componentFor(kind: string): Component {
        switch (kind) {
        case "contents": return contentsBlock
        case "heading": return headingBlock
        case "subheading": return subHeadingBlock
        case "paragraph": return paragraphBlock
        case "list": return listBlock
        case "items": return itemsBlock
        case "rule": return ruleBlock
        case "table": return tableBlock
        case "card": return cardBlock
        }
        return null
    }

    Component {
        id: contentsBlock
        StackPanel {
            id: contents
            property whatsNewBlock block
            Repeater {
                visible: false
                model: contents.block.entries
                delegate: Button {
                    id: tocButton
                    required property whatsNewContentsEntry modelData
                    objectName: "toc_" + tocButton.modelData.anchor
                    padding: 0
                    topPadding: 3
                    bottomPadding: 3
                    Element.margin: [0, 1, 0, 0]
                    Element.horizontalAlignment: Element.Left
                    background: Rectangle { color: "#00FFFFFF"; border.width: 0 }
                    contentItem: TextBlock {
                        text: tocButton.modelData.text
                        fontSize: 16
                        fontWeight: Font.DemiBold
                    }
                    HoverHandler {
                        // This qmllint lacks the handlers' cursor property; the line is right.
                        cursorShape: Qt.PointingHandCursor // qmllint disable type compiler
                    }
                    onClicked: WhatsNewContent.jumpTo(tocButton, tocButton.modelData.anchor)
                }
            }
        }
    }

    Component {
        id: headingBlock
        TextBlock {
            property whatsNewBlock block
            classes: ["dp18", "bold"]
            text: block.text
        }
    }

    Component {
        id: subHeadingBlock
        TextBlock {
            property whatsNewBlock block
            classes: ["dp16", "bold"]
            text: block.text
        }
    }

    Component {
        id: paragraphBlock
        TextBlock {
            property whatsNewBlock block
            classes: ["dp14"]
            wrapMode: Text.Wrap
            text: block.text
        }
    }

    Component {
        id: listBlock
        StackPanel {
            id: list
            property whatsNewBlock block
            spacing: list.block.spacing
            Repeater {
                visible: false
                model: list.block.lines
                delegate: TextBlock {
                    required property string modelData
                    classes: ["dp14"]
                    text: modelData
                }
            }
        }
    }

    Component {
        id: itemsBlock
        StackPanel {
            id: items
            property whatsNewBlock block
            spacing: items.block.spacing
            Repeater {
                visible: false
                model: items.block.items
                delegate: StackPanel {
                    id: item
                    required property whatsNewItem modelData
                    spacing: item.modelData.spacing
                    Element.margin: item.modelData.titleMargin
                    TextBlock {
                        classes: ["dp14", "bold"]
                        text: item.modelData.title
                    }
                    TextBlock {
                        classes: ["dp14"]
                        wrapMode: Text.Wrap
                        text: item.modelData.description
                        Element.margin: item.modelData.descriptionMargin
                    }
                }
            }
        }
    }

    Component {
        id: ruleBlock
        RectangleShape {
            property whatsNewBlock block
            classes: ["separator"]
            // The loader is the panel's child, so the rule's height is its own implicit one.
            implicitHeight: 2
        }
    }

    Component {
        id: tableBlock
        Border {
            id: table
            property whatsNewBlock block
            cornerRadius: 6
            borderThickness: 1
            background: WhatsNewContent.cardBackground(Theme.variant)
            borderBrush: WhatsNewContent.cardForeground(Theme.variant)
            padding: table.block.padding

            GridPanel {
                columnDefinitions: table.block.columns
                rowDefinitions: table.block.rows
                Repeater {
                    visible: false
                    model: table.block.rules
                    delegate: RectangleShape {
                        required property whatsNewRule modelData
                        classes: ["separator"]
                        GridPanel.row: modelData.row
                        GridPanel.column: modelData.column
                        GridPanel.columnSpan: modelData.columnSpan
                        Element.margin: modelData.margin
                    }
                }
                Repeater {
                    visible: false
                    model: table.block.cells
                    delegate: TextBlock {
                        required property whatsNewCell modelData
                        classes: modelData.bold ? ["dp14", "bold"] : ["dp14"]
                        text: modelData.text
                        GridPanel.row: modelData.row
                        GridPanel.column: modelData.column
                        Element.margin: modelData.margin
                    }
                }
            }
        }
    }

    Component {
        id: cardBlock
        Border {
            id: card
            property whatsNewBlock block
            cornerRadius: 6
            borderThickness: 1
            background: WhatsNewContent.cardBackground(Theme.variant)
            borderBrush: WhatsNewContent.cardForeground(Theme.variant)
            padding: card.block.padding

            StackPanel {
                spacing: 6
                StackPanel {
                    orientation: Element.Horizontal
                    spacing: 10
                    Element.horizontalAlignment: Element.Left
                    TextBlock {
                        classes: ["dp16", "bold"]
                        text: card.block.title
                        Element.verticalAlignment: Element.Center
                    }
                }
                TextBlock {
                    classes: ["dp14"]
                    foreground: WhatsNewContent.cardForeground(Theme.variant)
                    text: card.block.address
                }
                TextBlock {
                    classes: ["dp14"]
                    wrapMode: Text.Wrap
                    text: card.block.description
                }
                StackPanel {
                    spacing: 3
                    Element.margin: [0, 4, 0, 0]
                    Repeater {
                        visible: false
                        model: card.block.lines
                        delegate: TextBlock {
                            required property string modelData
                            classes: ["dp14"]
                            text: modelData
                        }
                    }
                }
            }
        }
    }

    GridPanel {
        anchors.fill: parent

        Border {
            classes: ["transparentPanel"]
            padding: 16
            Element.margin: [60, 24, 60, 24]

            GridPanel {
                rowDefinitions: "Auto, Auto, *"

                GridPanel {
                    GridPanel.row: 0
                    Element.height: 48

                    TextBlock {
                        objectName: "title"
                        classes: ["dp20", "bold"]
                        padding: [14, 0, 14, 0]
                        text: WhatsNewContent.title
                        Element.horizontalAlignment: Element.Left
                        Element.verticalAlignment: Element.Center
                    }
                }

                RectangleShape {
                    GridPanel.row: 1
                    classes: ["separator"]
                    Element.margin: [0, 12, 0, 0]
                }

                Flickable {
                    id: scroller
                    objectName: "ContentScroller"
                    GridPanel.row: 2
                    Element.margin: [16, 0, 0, 8]
                    clip: true
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    contentWidth: scroller.width
                    contentHeight: document.implicitHeight
                    ScrollBar.vertical: ScrollBar {
                        policy: ScrollBar.AsNeeded
                    }

                    StackPanel {
                        id: document
                        objectName: "document"
                        width: scroller.width

                        Repeater {
                            id: blocks
                            visible: false
                            model: WhatsNewContent.blocks
                            // Chosen here, in the page's scope, where the block components live.
                            onItemAdded: (index, item) => {
                                const slot = item as Loader
                                if (slot)
                                    slot.sourceComponent = root.componentFor(slot["modelData"].kind)
                            }

                            delegate: Loader {
                                id: slot
                                required property whatsNewBlock modelData
                                objectName: slot.modelData.name
                                Element.margin: slot.modelData.margin
                                // The fixed block never changes, so it is handed over once.
                                onLoaded: WhatsNewContent.handOver(slot.item, slot.modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
