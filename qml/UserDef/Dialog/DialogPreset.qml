// Kept as a described component: nothing in the app creates it.
import QtQuick
import "../../components/basic/hand"
import ".."

// Picks a preset workspace and loads it; only the first tile has a workspace behind it.
DialogBasic {
    id: dialogPreset

    property var slHandle: null
    property int selectIndex: 0
    // The preset workspace shipped in "/defaultmodel" beside the program.
    readonly property string presetFileName: "preset.json"
    readonly property string presetCaption: "Preset"

    function clear_highlight() {
        tile0.isHighlight = false
        tile1.isHighlight = false
        tile2.isHighlight = false
    }
    function choose(i) {
        if (selectIndex !== i) {
            clear_highlight()
            selectIndex = i
        }
        [tile0, tile1, tile2][i].isHighlight = true
    }
    function load() {
        if (selectIndex === 0 && slHandle)
            slHandle.itemLoad(FileOper.getAppDirPath() + "/defaultmodel/" + presetFileName)
        close()
    }

    title: "Default model"
    width: 380
    height: 260

    Grid {
        x: 4
        y: dialogPreset.headerHeight + 10
        width: dialogPreset.width - 8
        columns: 4
        rowSpacing: 10
        columnSpacing: 10

        DiyBasic { id: tile0; objectName: "presetTile0"; width: 80; height: 95; textdown: dialogPreset.presetCaption; imgSource: "qrc:/imgs/logo128.png"; imgWidth: 70; imgHeight: 70; isMouseAvailable: true; border.width: 1; border.color: gConfig.presetTileBorderColor; onClicked: dialogPreset.choose(0) }
        DiyBasic { id: tile1; objectName: "presetTile1"; width: 80; height: 95; textdown: "Model2"; imgSource: "qrc:/imgs/logo128.png"; imgWidth: 70; imgHeight: 70; isMouseAvailable: true; border.width: 1; border.color: gConfig.presetTileBorderColor; onClicked: dialogPreset.choose(1) }
        DiyBasic { id: tile2; objectName: "presetTile2"; width: 80; height: 95; textdown: "Model3"; imgSource: "qrc:/imgs/logo128.png"; imgWidth: 70; imgHeight: 70; isMouseAvailable: true; border.width: 1; border.color: gConfig.presetTileBorderColor; onClicked: dialogPreset.choose(2) }
    }

    HandButtonGrey {
        objectName: "presetLoadButton"
        width: 70
        height: 40
        text: "Load"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        onClicked: dialogPreset.load()
    }
}
