import QtQuick
import QtQuick.Controls
import "../components"
import "../components/basic"

// Language and theme; every choice applies at once and is stored in the configuration.
CDialog {
    id: dialog

    signal languageChanged(string language)

    width: 320
    height: 200
    padding: 0
    modal: true
    parent: Overlay.overlay
    title: qsTr("设置")

    onVisibleChanged: {
        if (!visible)
            return
        x = Math.round((mainWindow.width - 320) * 0.5)
        y = Math.round((mainWindow.height - 200) * 0.5)
        var stored = ConfigFile.readLanguage()
        for (var i = 0; i < languageModel.count; ++i) {
            if (languageModel.get(i).value === stored) {
                input_language.currentIndex = i
                break
            }
        }
    }

    ListModel {
        id: languageModel
        ListElement { key: "中文简体"; value: 0 }
        ListElement { key: "English"; value: 1 }
    }

    ListModel {
        id: themeModel
        ListElement { key: qsTr("深色"); value: 0 }
        ListElement { key: qsTr("浅色"); value: 1 }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 32
        spacing: 10

        ComboBoxFrame {
            id: input_language
            objectName: "input_language"
            width: parent.width
            height: 30
            titleWidth: 80
            title: qsTr("语言")
            model: languageModel
            onCurrentIndexChanged: {
                if (!dialog.visible || currentIndex < 0)
                    return
                CTranslator.updateLanguage(currentIndex)
                dialog.retitleThemes()
                dialog.languageChanged(languageModel.get(currentIndex).key)
            }
        }

        ComboBoxFrame {
            id: input_theme
            objectName: "input_theme"
            width: parent.width
            height: 30
            titleWidth: 80
            title: qsTr("主题")
            model: themeModel
            Component.onCompleted: currentIndex = ConfigFile.readTheme() === 1 ? 1 : 0
            onCurrentIndexChanged: {
                if (!dialog.visible || currentIndex < 0)
                    return
                ConfigFile.updateTheme(currentIndex)
                gConfig.currentTheme = currentIndex
            }
        }
    }

    // A retranslation re-evaluates qsTr bindings, not the texts copied into the theme model.
    function retitleThemes() {
        themeModel.setProperty(0, "key", qsTr("深色"))
        themeModel.setProperty(1, "key", qsTr("浅色"))
    }
}
