import QtQuick
import QtTest

// The main window document loads from the resources the app uses.
TestCase {
    name: "MainDocument"

    function test_mainLoads() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        verify(component.status === Component.Ready, component.errorString())
        var window = component.createObject(null, { visible: false })
        verify(window !== null)
        window.destroy()
    }
}
