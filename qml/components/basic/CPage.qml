import QtQuick
import QtQuick.Controls

// Root type of the content pages; each page sets its own background.
Page {
}
