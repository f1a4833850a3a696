.pragma library

// The logging category of the QML diagnostics, "zem.qml": every console call names it
// (console.warn(QmlLog.category, ...)), so QT_LOGGING_RULES filters them as it does the C++
// folders' categories. Owned by the application object, one per engine.
var category = Qt.createQmlObject('import QtQml; LoggingCategory { name: "zem.qml" }', Qt.application, "QmlLog.js")
