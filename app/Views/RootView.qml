// SPDX-License-Identifier: MIT
import QtQuick
import Qt.labs.lottieqt
import Tavelo.Ui
import Tavelo.Weather
import Tavelo.Controls
import Tavelo.Views

// The layers every page shares, bottom to top: the themed background (the picture, or a tint
// while the window is see-through), the status bar over the routed page, the two modal
// dialogs, and the loading veil, which takes every press while a refresh runs. Without a view
// model (until its owner sets one) it shows the background alone.
Item {
    id: root

    property RootViewModel viewModel: null
    readonly property PreferencesStore preferences: root.viewModel ? root.viewModel.PreferencesStore : null
    readonly property StatusStore status: root.viewModel ? root.viewModel.StatusStore : null
    readonly property DialogStore dialogs: root.viewModel ? root.viewModel.DialogStore : null
    readonly property bool transparent: root.preferences ? root.preferences.IsTransparencyEnabled : false

    Image {
        objectName: "backgroundImage"
        anchors.fill: parent
        visible: !root.transparent
        source: Theme.image("ThemeBackgroundImage", Theme.revision)
        fillMode: Image.Stretch
    }

    Rectangle {
        objectName: "tint"
        anchors.fill: parent
        visible: root.transparent
        color: "#70041432"
    }

    StatusBarView {
        id: statusBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: StatusBarText.bandHeight(root.height)
        viewModel: root.viewModel
    }

    RouterPresenter {
        objectName: "pages"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: statusBar.bottom
        anchors.bottom: parent.bottom
        router: root.viewModel ? root.viewModel.Router : null
    }

    ModalDialog {
        objectName: "modalDialog"
        anchors.fill: parent
        dataContext: root.dialogs ? root.dialogs.ModalDialog : null
    }
    ModalContentDialog {
        objectName: "modalContentDialog"
        anchors.fill: parent
        dataContext: root.dialogs ? root.dialogs.ModalContentDialog : null
    }

    Rectangle {
        objectName: "loadingVeil"
        anchors.fill: parent
        visible: root.status ? root.status.IsLoading : false
        color: Theme.color("ThemeOverlayColor", Theme.revision)

        MouseArea {
            anchors.fill: parent
            // This qmllint knows no Qt enumerations.
            acceptedButtons: Qt.AllButtons // qmllint disable
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }

        // Built only while shown, so a hidden veil costs no frames.
        Loader {
            objectName: "loadingAnimation"
            anchors.centerIn: parent
            width: 120
            height: 120
            active: parent.visible
            sourceComponent: LottieAnimation {
                source: "qrc:/Resources/Loading.json"
                loops: LottieAnimation.Infinite
                autoPlay: true
            }
        }
    }
}
