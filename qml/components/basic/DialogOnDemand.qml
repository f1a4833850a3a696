import QtQuick

// A dialog that is made on its first open() and then kept, so that a dialog nobody opens costs
// nothing at start. `component` is the dialog, `parentItem` the item it is made under, or `owner`
// the object, when that is no item.
QtObject {
    id: holder

    property Component component: null
    property Item parentItem: null
    property QtObject owner: parentItem
    // The dialog once made, else null.
    property var dialog: null

    function make() {
        if (!dialog && component) {
            dialog = component.createObject(owner)
            if (!dialog)
                console.warn("DialogOnDemand:", component.errorString())
        }
        return dialog
    }
    function open() {
        if (make())
            dialog.open()
    }
    function close() {
        if (dialog)
            dialog.close()
    }
}
