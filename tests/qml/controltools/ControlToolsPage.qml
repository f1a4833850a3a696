import QtQuick
import "qrc:/qml/contents"
import "qrc:/qml/UserDef/Dialog"
import "qrc:/qml/dialogs/wifi"

// The workspace page with the control mode's shared dialogs and windows declared inside it, as
// the control view declares them: they reach the page's scene and lists by name.
UserDefinedPage {
    id: userDefinedPage

    property alias search: dialogAutoCreta
    property alias commu: dialogCommu
    property alias udp: dialog_udp
    property alias client: dialog_agentparamset
    property alias treeSearch: treeSearchDialog

    WinAutoCreate { id: dialogAutoCreta; objectName: "dialogAutoCreta" }
    TreeSearchDialog { id: treeSearchDialog; objectName: "treeSearchDialog" }
    DialogSetCommu { id: dialogCommu; objectName: "dialogCommu" }
    DialogUdp { id: dialog_udp; width: 420; height: 600 }
    DialogParaSet { id: dialog_agentparamset; width: 640; height: 424 }
}
