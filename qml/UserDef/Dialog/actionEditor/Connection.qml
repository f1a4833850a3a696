import QtQuick
import GraphConnectionItem 1.0

// One drawn connection (or the editor's preview) from an output to an input: a Bézier curve
// that leaves to the right and enters from the left, with an arrow head, drawn by the item's
// `surface` over the curve's box alone. The ports, the ids, the ends and what is drawn are the
// C++ base's: a connection made in the thousands sets no binding of its own.
GraphConnectionItem {
}
