// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.VirtualKeyboard

// The framebuffer window's on-screen keyboard: Qt Virtual Keyboard draws it inside the window,
// along the bottom edge while the input method is visible. Only made where the module is installed.
InputPanel {
    objectName: "InputPanel"
    z: 1000
    width: parent ? parent.width : 0
    y: active && parent ? parent.height - height : (parent ? parent.height : 0)
}
