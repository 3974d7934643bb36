// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Window
import Tavelo.Weather
import Tavelo.Views

// The desktop window around the root view. Its size, title, kiosk mode and window style come
// from MainWindowState, over the preferences of the window's own view model; in kiosk mode a
// left press that nothing else takes moves the window.
Window {
    id: root
    objectName: "Instance"

    // The data context, which start-up sets and the root view shows; none until then.
    property RootViewModel dataContext: null
    // The window's own view model: the preferences store that its settings follow.
    readonly property MainWindowViewModel viewModel: windowSettings.viewModel
    readonly property MainWindowState windowState: windowSettings

    MainWindowState {
        id: windowSettings
        preferences: root.dataContext ? root.dataContext.PreferencesStore : null
        window: root
    }

    title: windowSettings.title
    width: windowSettings.referenceWidth
    height: windowSettings.referenceHeight
    minimumWidth: windowSettings.minimumWidth
    minimumHeight: windowSettings.minimumHeight
    // This qmllint knows no type for the window flags.
    flags: windowSettings.flags // qmllint disable
    color: windowSettings.surfaceColor

    MouseArea {
        objectName: "moveArea"
        anchors.fill: parent
        enabled: windowSettings.moveOnLeftPress
        // Left presses only: the default of a mouse area.
        onPressed: root.startSystemMove()
    }

    RootView {
        anchors.fill: parent
        viewModel: root.dataContext
    }

    Loader {
        active: windowSettings.hasNativeMenu
        source: "NativeMenu.qml"
        onLoaded: (item as NativeMenu).aboutRequested.connect(() => About.show(root))
    }
}
