import QtQuick
import GraphTextField 1.0

// A node's text field: a plain label while shown, an editable text made only while edited. The
// field's rules, its label and the label's layout are the C++ base's; its editors lie beside this
// file.
GraphTextField {
    partsFolder: "."
}
