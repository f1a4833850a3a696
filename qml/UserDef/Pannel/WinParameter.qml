import QtQuick
import JointParameterRows 1.0
import "../../components"
import "../../components/basic"
import "../../js/PromptDialog.js" as PromptDialog

// The stored parameters of one workspace joint on CAN, filled once from the values the facade
// holds; the tree writes and saves each edit.
CWindow {
    id: winParameter
    width: 420
    height: 960
    visible: true
    title: qsTr("参数设置 ") + dialogCtrlName
    tcolor: gConfig.armtitleTextColor
    tbold: true

    property int dialogCtrlId: 0
    property int dialogCanType: 0
    property string dialogCtrlName: ""

    property var actTypeDescripeMap: CompositeSys.actuatorModelTable("joint")
    // The joint's workspace record (`model` of the menu that opened the window).
    property var jointRecord: typeof model !== "undefined" ? model : null

    function isOwnProtocol() { return dialogCanType === 0 || dialogCanType === 4 || dialogCanType === 5 }

    // Only the reply to the window's own request at opening builds the rows: the replies that
    // other windows ask for (samples, version checks, exports) go to them alone.
    readonly property string replyRequester: "WinParameter"
    function buildTree(object) {
        treeView_setting.clearListModel()
        var record = isOwnProtocol() ? actTypeDescripeMap[object["MOTOR_ACTUATOR_TYPE"]] : undefined
        treeView_setting.addRows(parameterRows.rows(object, isOwnProtocol(), record === undefined ? {} : record,
                                                         JointParameterRows.WindowHost,
                                                         Number(jointRecord ? jointRecord.appId : 0), 0,
                                                         isOwnProtocol() ? String(CompositeSys.getMotorModuleSn(dialogCtrlId)) : ""))
    }

    onOpened: {
        treeView_setting.treeViewCtrlId = dialogCtrlId
        treeView_setting.name = jointRecord ? String(jointRecord.name) : ""
        CompositeSys.getTreeViewLocalParameter(dialogCtrlId, dialogCanType, replyRequester)
    }
    onClosed: {
        sigDelete()
        treeView_setting.clearListModel()
    }

    JointParameterRows { id: parameterRows }
    WinVisibleCtrl { ctrlTarget: winParameter }

    Connections {
        target: CompositeSys
        function onSigParameterRspToRequester(ctrlId, requester, object) {
            if (ctrlId === winParameter.dialogCtrlId && requester === winParameter.replyRequester)
                winParameter.buildTree(object)
        }
        function onSigSetParaAuditRslt(ctrlId, setParaReqType, auditRslt, rsltParaValue) {
            if (ctrlId === winParameter.dialogCtrlId)
                treeView_setting.updateSetResult(setParaReqType, auditRslt, rsltParaValue)
        }
    }

    CTreeView {
        id: treeView_setting
        objectName: "treeView_setting"
        x: 13
        y: winParameter.height - height - 13
        width: winParameter.width - 13
        height: winParameter.height - 66
        isCompositeSys: true
        useFixedParameterColumns: true
        parameterTitleWidth: 172
        parameterValueWidth: 190
        translationContext: "JointParameterRows"
        onOpenPrompt: function (ret, type) { PromptDialog.openPrompt(winParameter.contentItem, ret, type) }
    }
}
