import QtQuick
import "../../js/QmlLog.js" as QmlLog

// A dialog that is made on its first open() and then kept, so that a dialog nobody opens costs
// nothing at start. `source` is the dialog's file (resolved by the declaring document, with
// Qt.resolvedUrl: a relative url would be read against this file), made with `properties` (bindings made with
// Qt.binding stay bindings); `made` lets the declaring document connect the dialog's signals. Its
// file, and every file that one uses, is loaded only then: an inline `component` would load them
// all with the document that declares it. `parentItem` is the item it is made under, or `owner`
// the object, when that is no item.
QtObject {
    id: holder

    property url source
    property var properties: ({})
    property Item parentItem: null
    property QtObject owner: parentItem
    // The dialog once made, else null.
    property var dialog: null

    signal made(var dialog)

    function make() {
        if (dialog)
            return dialog
        if (source.toString() === "")
            return null
        var component = Qt.createComponent(source)
        var obj = component.createObject(owner, properties)
        if (!obj) {
            console.warn(QmlLog.category, "DialogOnDemand:", component.errorString())
            return null
        }
        dialog = obj
        made(obj)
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
