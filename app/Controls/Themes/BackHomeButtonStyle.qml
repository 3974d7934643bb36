// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Shapes
import Tavelo.Ui
import Tavelo.Controls

// The small bold back button: a left arrow 10 high, then 4 further on the caption (`text`) in
// bold at size 10, in a bordered box with corner radius 6. Under the pointer and while pressed
// caption and arrow take the lighter colour; otherwise both follow the button's foreground.
ButtonBase {
    id: root
    themeKey: "BackHomeButtonStyle"

    readonly property ControlThemeValues presenterState: ControlThemeValues {
        theme: root.themeKey
        pseudoClasses: root.pseudoClasses
        target: "PART_ContentPresenter"
    }
    readonly property ControlThemeValues arrowState: ControlThemeValues {
        theme: root.themeKey
        pseudoClasses: root.pseudoClasses
        target: "ArrowPath"
    }
    property color foregroundColor: root.style.values.HasForeground ? root.style.values.Foreground
                                                                     : root.themeValues.Foreground

    Element.horizontalAlignment: root.themeValues.HorizontalAlignment
    Element.verticalAlignment: root.themeValues.VerticalAlignment

    contentItem: StackPanel {
        orientation: Element.Horizontal
        spacing: 4

        // The arrow's drawing reaches 10.83 across and down from its origin; the view box
        // scales all of it to 10 high.
        Viewbox {
            objectName: "arrow"
            Element.height: 10
            Element.horizontalAlignment: Element.Left
            Element.margin: [0, 0, 0, 2]
            Element.verticalAlignment: root.themeValues.VerticalContentAlignment

            Shape {
                objectName: "ArrowPath"
                implicitWidth: 10.8337
                implicitHeight: 10.8337
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: root.arrowState.values.HasFill ? root.arrowState.values.Fill : root.foregroundColor
                    PathSvg {
                        path: "M10.2916 5.95866H4.0083L6.87913 3.08783C7.0958 2.87116 7.0958 2.54616 6.87913 2.32949C6.66247 2.11283 6.33747 2.11283 6.1208 2.32949L2.32913 6.12116C2.27497 6.17533 2.2208 6.22949 2.2208 6.28366C2.16663 6.39199 2.16663 6.55449 2.2208 6.71699C2.27497 6.77116 2.27497 6.82533 2.32913 6.87949L6.1208 10.6712C6.22913 10.7795 6.39163 10.8337 6.49997 10.8337C6.6083 10.8337 6.7708 10.7795 6.87913 10.6712C7.0958 10.4545 7.0958 10.1295 6.87913 9.91282L4.0083 7.04199H10.2916C10.6166 7.04199 10.8333 6.82533 10.8333 6.50033C10.8333 6.17533 10.6166 5.95866 10.2916 5.95866Z"
                    }
                }
            }
        }

        Text {
            objectName: "PART_ContentPresenter"
            text: root.text
            color: root.presenterState.values.HasForeground ? root.presenterState.values.Foreground : root.foregroundColor
            font.family: root.themeValues.FontFamily
            font.weight: root.themeValues.HasFontWeight ? root.themeValues.FontWeight : Font.Normal
            font.pixelSize: root.themeValues.HasFontSize ? root.themeValues.FontSize : 14
            Element.verticalAlignment: root.themeValues.VerticalContentAlignment
        }
    }
}
