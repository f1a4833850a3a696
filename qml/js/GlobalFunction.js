.pragma library

// Keeps only the ASCII letters, digits and "_" of a name, in their order.
function getLegalName(name) {
    return String(name).replace(/[^A-Za-z0-9_]/g, "")
}

// The disabled look of an icon: "D" before a final ".png" when the path has a file name after a "/".
function getImageD(path, enabled) {
    if (enabled)
        return path
    var text = String(path)
    var slash = text.lastIndexOf("/")
    if (text.length >= 4 && text.substr(text.length - 4) === ".png" && slash >= 0
            && slash < text.length - 5)
        return text.substr(0, text.length - 4) + "D.png"
    return path
}

function isCAN(canType) {
    return true
}

// A joint's group as the user reads it: "nogroup", the stored name of no group, in the user's
// language; any other group by its own name.
function groupText(group) {
    return group === "nogroup" ? qsTr("无分组") : String(group)
}
