import QtQuick
import QtQuick.Controls.Material
import QtTest
import "StoredSettings.js" as StoredSettings

// The theme object: start values, stored theme, switching both ways, and the images it names.
TestCase {
    id: testCase
    name: "Theme"
    when: windowShown

    Component { id: imageProbe; Image { asynchronous: false } }

    function makeTheme() {
        var component = Qt.createComponent("qrc:/qml/components/GlobalConfig.qml")
        verify(component.status === Component.Ready, component.errorString())
        var theme = component.createObject(testCase)
        verify(theme !== null)
        return theme
    }

    function themedRoles(theme, index) {
        var row = theme.themes.get(index)
        var roles = []
        for (var role in row)
            if (role !== "name")
                roles.push(role)
        return roles
    }

    function init() {
        StoredSettings.reset(ConfigFile)
    }

    function test_darkStartKeepsDeclaredValues() {
        var theme = makeTheme()
        compare(theme.currentTheme, 0)
        compare(theme.getColorKey(), "dark")
        verify(theme.darkMode)
        compare(theme.materialTheme, Material.Dark)
        compare(theme.titleBackground, "#242424")
        // The start values that differ from the dark row stay until the first switch.
        compare(theme.armbtnTrackBorderColor, "#3e3939")
        compare(theme.treeInputBorderColor, "#dcdcdc")
        compare(theme.robotborderColor, "#dcdcdc")
        compare(theme.treeGroupIconTorque, "qrc:/imgs/MotorTreeView/torque_light.png")
        compare(theme.treeGroupIconVoltage, "qrc:/imgs/MotorTreeView/voltage_light.png")
        theme.destroy()
    }

    function test_storedLightThemeAppliesAtStart() {
        StoredSettings.store(ConfigFile, "Config/Theme", 1)
        var theme = makeTheme()
        compare(theme.currentTheme, 1)
        compare(theme.getColorKey(), "light")
        compare(theme.darkMode, false)
        compare(theme.materialTheme, Material.Light)
        compare(theme.titleBackground, "#e0e0e0")
        compare(theme.pageBackgroundColor, "#f5f5f5")
        theme.destroy()
    }

    function test_storedIndexWithoutRowShowsDark() {
        StoredSettings.store(ConfigFile, "Config/Theme", 7)
        var theme = makeTheme()
        compare(theme.getColorKey(), "dark")
        compare(theme.titleBackground, "#242424")
        compare(theme.armbtnTrackBorderColor, "#ff6465")
        theme.destroy()
    }

    function test_rowsCoverEveryThemedProperty() {
        var theme = makeTheme()
        var dark = themedRoles(theme, 0)
        var light = themedRoles(theme, 1)
        compare(dark.length, 243)
        compare(light.sort(), dark.sort())
        for (var i = 0; i < dark.length; ++i)
            verify(theme[dark[i]] !== undefined, "no property for role " + dark[i])
        theme.destroy()
    }

    function test_darkLightDarkFollowsRows() {
        var theme = makeTheme()
        var fontSize = theme.font_content.pixelSize
        var rate = theme.sizeRate
        var roles = themedRoles(theme, 0)
        var rounds = [1, 0, 1, 0]
        for (var r = 0; r < rounds.length; ++r) {
            theme.currentTheme = rounds[r]
            var row = theme.themes.get(rounds[r])
            for (var i = 0; i < roles.length; ++i) {
                var want = row[roles[i]]
                var have = theme[roles[i]]
                if (typeof want === "string" && want.charAt(0) === "#")
                    verify(Qt.colorEqual(have, want), roles[i] + " is " + have + ", row has " + want)
                else if (typeof want === "string" && want.indexOf("qrc:") !== 0)
                    verify(Qt.colorEqual(have, want), roles[i] + " is " + have + ", row has " + want)
                else
                    compare(have, want, roles[i])
            }
        }
        compare(theme.armbtnTrackBorderColor, "#ff6465")
        compare(theme.tableRectangleSelectedColor, "#3a292a")
        compare(theme.treeInputColor, "#2f2f2f")
        theme.currentTheme = 1
        compare(theme.tableRectangleSelectedColor, "#fcf1f1")
        compare(theme.treeInputColor, "#ffffff")
        compare(theme.font_content.pixelSize, fontSize)
        compare(theme.sizeRate, rate)
        theme.destroy()
    }

    function test_mapsFollowTheKey() {
        var theme = makeTheme()
        compare(theme.udfSwitchBackgroundColor[theme.getColorKey()], "#2E2B2B")
        theme.currentTheme = 1
        compare(theme.udfSwitchBackgroundColor[theme.getColorKey()], "#F7F7F7")
        compare(theme.encoderConnInfoSearchImg[theme.getColorKey()],
                "qrc:/imgs/Encoder/light/MotorSearch.png")
        theme.destroy()
    }

    function test_fixedValues() {
        var theme = makeTheme()
        var want = { font_title: 16, font_smallTitle: 12, font_content: 14, font_about: 9 }
        for (var f in want) {
            compare(theme[f].pixelSize, want[f], f)
            compare(theme[f].bold, false, f)
        }
        theme.currentTheme = 1
        compare(theme.titleTextColor, "#ffffff")
        compare(theme.handButtonTextNotavailableColor, "#999999")
        compare(theme.armRedBorderColor, "#ec4243")
        // The link state's icon tints and the axis labels are the same in both themes.
        var fixed = { linkGoodTextColor: "green", linkBadTextColor: "red", axisXColor: "#FD5252", axisYColor: "#1AD166",
                      axisZColor: "#1B78FF" }
        for (var c in fixed)
            verify(Qt.colorEqual(theme[c], fixed[c]), c + " is " + theme[c])
        theme.destroy()
    }

    // Every image the theme names, in both rows and in the maps, is in the resources.
    function test_everyImageLoads() {
        var theme = makeTheme()
        var paths = []
        for (var t = 0; t < 2; ++t) {
            var row = theme.themes.get(t)
            for (var role in row)
                if (typeof row[role] === "string" && row[role].indexOf("qrc:") === 0)
                    paths.push(row[role])
        }
        var maps = ["encoderConnInfoBackgroundImg", "encoderConnInfoConnectImg", "encoderConnInfoSearchImg"]
        for (var m = 0; m < maps.length; ++m) {
            paths.push(theme[maps[m]].dark)
            paths.push(theme[maps[m]].light)
        }
        verify(paths.length >= 106)
        for (var i = 0; i < paths.length; ++i) {
            var image = createTemporaryObject(imageProbe, testCase, { source: paths[i] })
            compare(image.status, Image.Ready, paths[i])
            verify(image.sourceSize.width > 0, paths[i])
        }
        theme.destroy()
    }
}
