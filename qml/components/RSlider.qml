// Kept as a described component: nothing in the app creates it.
import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// Placeholder kept for the pages that name it.
Item {
}
