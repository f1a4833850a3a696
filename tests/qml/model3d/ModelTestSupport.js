// Shared checks of the 3D model tests: poses in a model's root frame and mesh parts of a tree.
.pragma library

function near(a, b, tol) { return Math.abs(a - b) <= tol }

// Position of `node`'s origin and the direction of its x axis, in `root`'s frame.
function pose(root, node) {
    return {
        position: root.mapPositionFromScene(node.scenePosition),
        xAxis: root.mapDirectionFromScene(node.mapDirectionToScene(Qt.vector3d(1, 0, 0)))
    }
}

function vecText(v) { return "(" + v.x.toFixed(3) + ", " + v.y.toFixed(3) + ", " + v.z.toFixed(3) + ")" }

function vecNear(a, b, tol) { return near(a.x, b.x, tol) && near(a.y, b.y, tol) && near(a.z, b.z, tol) }

// Every mesh part below `node`, depth first in declaration order (primitives left out).
function meshParts(node, out) {
    out = out || []
    for (var i = 0; i < node.children.length; ++i) {
        var c = node.children[i]
        if (c.source !== undefined && String(c.source) !== "" && String(c.source).indexOf("#") < 0)
            out.push(c)
        meshParts(c, out)
    }
    return out
}

// The mesh path below ".../meshes/" of a part's resolved source.
function meshPath(part) {
    var s = String(part.source)
    return s.substring(s.indexOf("/meshes/") + 8)
}
