// SPDX-License-Identifier: MIT
import QtQuick
import Tavelo.Controls

// Shows the view of the router's current view model, chosen through the view table; the view
// gets the view model as its `dataContext`. No router, no current view model, or a class the
// table does not know: nothing is shown.
Item {
    id: root

    property var router: null
    readonly property var current: root.router ? root.router.Current : null
    readonly property Item view: presenter.item as Item

    implicitWidth: root.view ? root.view.implicitWidth : 0
    implicitHeight: root.view ? root.view.implicitHeight : 0

    Loader {
        id: presenter
        objectName: "PART_ContentPresenter"
        anchors.fill: parent

        // The view model whose view this loader holds.
        property var shown: null
    }

    // A new view for every view model, also of the same class, so each view is loaded (and its
    // view model activated) afresh. The view model already shown keeps its view: at start both
    // the change of `current` and the completion ask, and a second view would activate it twice.
    function present() {
        const source = ViewTable.viewFor(root.current)
        if (presenter.shown === root.current && String(presenter.source) === String(source))
            return
        presenter.shown = root.current
        presenter.source = ""
        if (String(source) !== "")
            presenter.setSource(source, { "dataContext": root.current })
    }

    onCurrentChanged: present()
    Component.onCompleted: present()
}
