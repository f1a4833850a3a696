import QtQuick
import "qrc:/qml/components/basic"

// A factory-made tool window as the per-joint windows build theirs.
CWindow {
    property int dialogCtrlId: -1
    property int dialogCanType: -1
    property string dialogCtrlName: ""
    property int dialogMotorId: -1
    property int dialogConnectType: -1
    property string kind: "can"
    // What the window saw of the factory's properties when it completed.
    property int ctrlIdAtCompletion: -2
    // An id of the document that called the factory, reached through the creation context.
    readonly property string callerTag: typeof factoryCaller !== "undefined" ? factoryCaller.tag : ""

    width: 300
    height: 200
    title: "tool " + dialogCtrlName
    Component.onCompleted: ctrlIdAtCompletion = dialogCtrlId
    onClosed: sigDelete()
}
