import QtQuick
import GraphGridItem 1.0

// The editor's dashed grid and its axes through the canvas origin, drawn as thin strips that
// follow the offset; `requestPaint()` redraws it. Its lines are the theme's split lines, faint
// on either ground.
GraphGridItem {
    id: grid
    lineColor: gConfig.rectSplitLineColor
}
