// Shared steps of the workspace tests: placing objects as the workspace file does.
.pragma library

// Appends a "read" row and, when a parent is given, hangs its model there with `pose`
// [x, y, z, rx, ry, rz]; gives the model.
function place(page, saveLoad, row, parentName, pose) {
    var list = page.listModel_3dmodel
    var full = { addMethod: "read" }
    for (var k in row)
        full[k] = row[k]
    list.append(full)
    var obj = page.originPoint.get3dModelObj(list.count - 1)
    if (obj && parentName !== undefined) {
        var p = pose || [0, 0, 0, 0, 0, 0]
        saveLoad.itemLoadInit(obj, { parentName: parentName, x: p[0], y: p[1], z: p[2], rx: p[3], ry: p[4], rz: p[5] },
                              list.count - 1)
    }
    return obj
}

function near(a, b, tol) { return Math.abs(a - b) <= (tol === undefined ? 1e-3 : tol) }
function vecNear(a, b, tol) { return near(a.x, b.x, tol) && near(a.y, b.y, tol) && near(a.z, b.z, tol) }

// The pick boxes of a placed model (the parts the scene's pick can hit), depth first.
function boxes(obj, out, model) {
    out = out || []
    model = model || obj
    var kids = obj.children
    for (var i = 0; i < kids.length; ++i) {
        var c = kids[i]
        if (c.isSelect !== undefined && c.root === model)
            out.push(c)
        if (c.loaderObj === undefined) // not into other placed objects
            boxes(c, out, model)
    }
    return out
}

// Waits until the scene's pick at `p` (mouse area coordinates) hits a part of `node`'s model.
// Under the threaded loop a pick sees a moved object only once a frame with it is prepared; a
// user never presses faster than that.
function waitPicked(testCase, mouseArea, p, node, what) {
    testCase.tryVerify(function () {
        var hit = mouseArea.pickAt(p.x, p.y).objectHit
        return !!hit && hit.root === node.root
    }, 3000, what + " drawn at " + p.x + ", " + p.y)
}

// Where the mouse area over the scene (inset by the page margin) sees a scene node.
function mousePoint(view, node, margin) {
    var p = view.mapFrom3DScene(node.scenePosition)
    var m = margin === undefined ? 12 : margin
    return { x: p.x - m, y: p.y - m }
}
