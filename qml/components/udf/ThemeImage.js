.pragma library

// The light-theme variant of an image has "Light" before the extension of its last segment.
function themed(path, materialTheme) {
    if (materialTheme)
        return path
    return String(path).replace(/\.(?=[^\/\.]*$)/, "Light.")
}
