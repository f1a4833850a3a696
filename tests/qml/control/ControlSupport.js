// Shared steps of the control-menu tests.
.pragma library

// The entry of `menu` or of one of its submenus whose objectName is `name` (null when none).
function entry(menu, name) {
    // A menu that makes its entries on its first opening makes them here.
    if (typeof menu.makeEntries === "function")
        menu.makeEntries()
    for (var i = 0; i < menu.count; ++i) {
        var e = menu.itemAt(i)
        if (!e)
            continue
        if (e.objectName === name)
            return e
        if (e.subMenu) {
            if (e.subMenu.objectName === name)
                return e
            var inner = entry(e.subMenu, name)
            if (inner)
                return inner
        }
    }
    return null
}

// The visible windows of QML type `type` that show controller `ctrlId`.
function windowsOf(probe, type, ctrlId) {
    return probe.openWindows().filter(function (w) {
        return w.type === type && (ctrlId === undefined || w.ctrlId === ctrlId)
    }).map(function (w) { return w.window })
}

function lastToast(host) {
    var shown = host.toasts.shown
    return shown.length > 0 ? shown[shown.length - 1] : null
}
