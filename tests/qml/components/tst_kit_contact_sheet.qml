import QtQuick
import QtTest
import "qrc:/qml/components"

// Renders every control in the dark and the light theme and saves the pictures beside the
// test ("kit_contact_dark.png", "kit_contact_light.png") for a look.
Item {
    id: host
    width: 1280
    height: 1000

    GlobalConfig { id: gConfig }

    KitContactSheet { id: sheet }

    TestCase {
        name: "KitContactSheet"
        when: windowShown

        function cleanupTestCase() {
            sheet.combo.popup.close()
            gConfig.currentTheme = 0
        }

        function shot(theme, file) {
            gConfig.currentTheme = theme
            sheet.combo.popup.open()
            tryCompare(sheet.combo.popup, "opened", true)
            waitForRendering(host)
            var image = grabImage(host.Window.window.contentItem)
            image.save(file)
            return image
        }

        function test_sheets_data() {
            return [
                { tag: "dark", theme: 0, file: "kit_contact_dark.png", page: "#353333", text: "#FFFFFF" },
                { tag: "light", theme: 1, file: "kit_contact_light.png", page: "#F5F5F5", text: "#211B1B" }
            ]
        }

        function test_sheets(data) {
            var image = shot(data.theme, data.file)
            // the page behind the controls follows the theme
            verify(Qt.colorEqual(image.pixel(sheet.width - 4, sheet.height - 4), data.page))
            verify(Qt.colorEqual(gConfig.contentDefaultTextColor, data.text))
        }
    }
}
