import QtQuick
import LabelSpread 1.0
import QtQuick.Controls
import QtQuick.Controls.Material as Style
import Qt.labs.qmlmodels
import Qt.labs.platform as Platform
import ModelRowFinder 1.0
import WorkspaceRules 1.0
import "../components/basic"
import "../components/basic/hand"
import "../dialogs"
import "Dialog"
import "Menu"
import "Pannel"
import "../js/PromptDialog.js" as PromptDialog
import "../components/basic/OnDemand.js" as OnDemand
import "../js/QmlLog.js" as QmlLog

// The control mode over the workspace scene: one label and one object menu per placed object,
// picking and menus, the facade's device reports turned into model movements, label colours and
// menu state, the command panel, the settings panel, the model chooser, the group panel, the
// shared remote target list and the tool windows all objects share.
Rectangle {
    id: controlView
    objectName: "controlView"

    property alias repeaterIndicator: jointNodeInd
    property alias repeater_menu: repeater_menu
    property alias mouseMain: mouseMain
    property alias controlPannel: controlPannel
    property alias pannel_group: pannel_group
    property alias combobox_preModel: combobox_preModel
    property alias mmlView: mmlView
    property alias operateMenu_blank: operateMenu_blank
    // The shared tool windows once made (null until their first opening, see toolWindow()).
    readonly property var dialogMotion: dialogMotionOnDemand.dialog
    readonly property var dialogMulChartView: dialogMulChartViewOnDemand.dialog
    readonly property var dialogFrictionTest: dialogFrictionTestOnDemand.dialog
    readonly property var dialogCompare: dialogCompareOnDemand.dialog
    readonly property var dialogAutoSetPara: dialogAutoSetParaOnDemand.dialog
    readonly property var dialogCommu: dialogCommuOnDemand.dialog
    readonly property var dialogFirmwareDl: dialogFirmwareDlOnDemand.dialog
    readonly property var dialogStLinkProg: dialogStLinkProgOnDemand.dialog
    readonly property var dialogFirmwareEncrypt: dialogFirmwareEncryptOnDemand.dialog
    readonly property var dialogAutoCreta: dialogAutoCretaOnDemand.dialog
    property alias mujocoSimLoad: mujocoSimLoad
    // The joints whose last reported angle lay outside -180 to 180 degrees.
    property var invalidJoints: []
    readonly property string simulatorProgram: "external_programs/MUJOCO/basic.exe"
    // The one copy of the prompt script that every object menu opens its prompts and tool windows
    // through (its tables key the windows by ctrlId). A function: a property bound to the script
    // comes out undefined once the file is compiled ahead of time.
    function promptDialog() { return PromptDialog }
    // The labels' ring colours, read from the style here once rather than by every label.
    readonly property color labelFocusedRingColor: Style.Material.accentColor
    readonly property color labelRingColor: Style.Material.secondaryTextColor

    signal sig3DObjSelected(var obj3d)
    signal sigUpdateMmlCmdObj()
    signal sigCloseAllErrorDialogs()

    color: "transparent"
    clip: true

    onSigUpdateMmlCmdObj: mmlView.updateObjList()
    Component.onCompleted: sigUpdateMmlCmdObj()

    // `holder` untyped: the repeaters hand out their delegates as plain items.
    function loadedItem(holder) { return holder && holder.item ? holder.item : null }
    function menuAt(index) { return loadedItem(repeater_menu.itemAt(index)) }
    // A row's menu is made (its controller with it): its label learns it, the command panel the row.
    function menuMade(index, menu) {
        var label = jointNodeInd.itemAt(index)
        if (label)
            label.menuItem = menu
        sigUpdateMmlCmdObj()
    }

    function foucsClear() { mouseMain.foucsClear() }
    // The part of `view` (the scene) that the mode switches above and the control button and
    // command panel below leave free.
    function freeSceneRect(view) {
        var top = combobox_preModel.mapToItem(view, 0, combobox_preModel.height).y + 10
        var bottom = btn_ctrl.mapToItem(view, 0, 0).y - 10
        if (mmlView.visible)
            bottom = Math.min(bottom, mmlView.mapToItem(view, 0, 0).y - 10)
        var side = 80
        return Qt.rect(side, top, view.width - 2 * side, bottom - top)
    }
    function get3DModelList() { return listModel_3dmodel }
    function groupPannelUpdate() { pannel_group.updata() }

    // The text colour of an object's label from its menu's connection and link state.
    function getLabelColor(index, type) {
        if (type !== "Joint" && type !== "Hand")
            return gConfig.rectTextColor
        var menu = menuAt(index)
        if (!menu || !menu.getConnectState())
            return gConfig.rectTextColor
        var link = menu.getLinkState()
        if (link === false || link === 0)
            return gConfig.linkBadTextColor
        if (link === true || link === 1)
            return gConfig.linkGoodTextColor
        return gConfig.rectTextColor
    }

    function updateNodeIndByState(ctrlId, connState) {
        var index = combineConn.getItemIndexByCtrlId(ctrlId)
        if (index < 0 || index >= listModel_3dmodel.count) {
            console.error(QmlLog.category, "listModel_3dmodel.get(" + index + ") is undefined or invalid index!")
            return
        }
        var record = listModel_3dmodel.get(index)
        if (!record) {
            console.error(QmlLog.category, "listModel_3dmodel.get(" + index + ") is undefined!")
            return
        }
        var label = jointNodeInd.itemAt(index)
        if (label)
            label.labelColor = getLabelColor(index, record.type)
    }

    function checkAnglesBeforeSetZero() {
        if (invalidJoints.length === 0)
            return true
        var message = qsTr("以下关节角度超出范围[-180°, 180°]：") + "\n"
        for (var i = 0; i < invalidJoints.length; ++i)
            message += combineConn.getItemIndexByCtrlId(invalidJoints[i]) + " "
        message += qsTr("请调整角度后再设置零位")
        PromptDialog.openPrompt(controlView, message, "warning")
        return false
    }

    // An angle report outside -180..180 marks the joint; a later one inside clears it.
    function noteAngle(ctrlId, angle) {
        var list = invalidJoints.slice()
        var at = list.indexOf(ctrlId)
        if (angle > 180 || angle < -180) {
            if (at < 0) {
                console.log(QmlLog.category, "getNodeIndiItemByCtrlId push", ctrlId)
                list.push(ctrlId)
                invalidJoints = list
            }
        } else if (at >= 0) {
            console.log(QmlLog.category, "getNodeIndiItemByCtrlId try erase", ctrlId)
            list.splice(at, 1)
            invalidJoints = list
        }
    }

    // --- remote agent targets (the window's shared list) ---
    function addGlobalRemoteParam(name, ip, localip, targetPort, localPort) {
        console.log(QmlLog.category, "添加全局远程参数:", name, ip, localip, targetPort, localPort)
        var row = { key: name, value: name, ip: ip, localip: localip, targetPort: targetPort, localPort: localPort }
        var list = globalRemoteParamsListModel
        for (var i = 0; i < list.count; ++i) {
            if (list.get(i).value === name) {
                list.set(i, row)
                return
            }
        }
        list.append(row)
        console.log(QmlLog.category, "新增全局远程参数:", name)
    }
    function getGlobalRemoteParams() { return globalRemoteParamsListModel }
    function findGlobalRemoteParam(name) {
        var list = globalRemoteParamsListModel
        for (var i = 0; i < list.count; ++i) {
            if (list.get(i).value === name)
                return list.get(i)
        }
        return null
    }
    function onAddUdpSaveRemoteTarget(name, ip, localip, targetPort, localPort) {
        console.log(QmlLog.category, "SaveLoadControlView: 添加UDP远程目标", name, ip, localip, targetPort, localPort)
        addGlobalRemoteParam(name, ip, localip, targetPort, localPort)
        // The search window accepts a target without effect: one not yet made has nothing to learn.
        if (dialogAutoCreta)
            dialogAutoCreta.addRemoteTarget(name, ip, localip, targetPort, localPort)
    }

    // --- hosted windows: what the view adds to them ---
    WorkspaceRules { id: workspaceRules }
    // The communication dialog opens: the record of the dialog's `name` into the dialog.
    function commuDialogOpened(dialog) {
        var index = combineConn.getModelIndex(listModel_3dmodel, dialog.name)
        if (index < 0 || index >= listModel_3dmodel.count) {
            console.error(QmlLog.category, "无效的modelIndex:", index, "listModel_3dmodel.count:", listModel_3dmodel.count)
            return false
        }
        var values = workspaceRules.commuDialogValues(listModel_3dmodel.get(index))
        for (var f in values)
            dialog[f] = values[f]
        return true
    }
    // Accepted: the dialog's values back into the record of its `name`.
    function commuDialogAccepted(dialog) {
        var index = combineConn.getModelIndex(listModel_3dmodel, dialog.name)
        if (index < 0)
            return false
        var fields = workspaceRules.commuRecordFields(dialog)
        for (var f in fields)
            listModel_3dmodel.setProperty(index, f, fields[f])
        return true
    }
    // Before a firmware upgrade: every other joint and hand lets go of its adapter.
    function disconnectAllOtherMotors(excludeCtrlId) {
        console.log(QmlLog.category, "收到断开其他电机连接的信号，排除ID:", excludeCtrlId, "类型:", typeof excludeCtrlId)
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var record = listModel_3dmodel.get(i)
            if (record.type !== "Joint" && record.type !== "Hand")
                continue
            var menu = menuAt(i)
            if (!menu)
                continue
            if (menu.ctrlId !== excludeCtrlId) {
                console.log(QmlLog.category, "断开电机连接:", record.name, "ctrlId:", menu.ctrlId)
                menu.disConnDevice()
            } else {
                console.log(QmlLog.category, "跳过当前电机:", record.name, menu.ctrlId)
            }
        }
    }

    function launchSimulator(fileUrl) {
        var localPath = FileOper.toLocalFilePath(String(fileUrl))
        return ExternalProcessMnger.start(simulatorProgram, localPath)
    }

    // The device reports of the facade, each handed to the object of its ctrlId.
    Connections {
        id: combineConn
        target: CompositeSys

        function getModelIndex(listModel, name) {
            if (listModel === listModel_3dmodel)
                return recordByName.indexOf(name)
            for (var i = 0; i < listModel.count; ++i) {
                if (listModel.get(i).name === name)
                    return i
            }
            return -1
        }
        function getItemIndexByCtrlId(ctrlId) {
            var name = CompositeSys.getName(ctrlId)
            // A ctrlId without a controller has the empty name, which no placed object carries.
            if (name === "")
                return -1
            return getModelIndex(listModel_3dmodel, name)
        }
        function get3DObjectByCtrlId(ctrlId) {
            var index = getItemIndexByCtrlId(ctrlId)
            return index < 0 ? undefined : originPoint.get3dModelObj(index)
        }
        function getMenuItemByCtrlId(ctrlId) {
            var index = getItemIndexByCtrlId(ctrlId)
            if (index < 0)
                return undefined
            var menu = controlView.menuAt(index)
            return menu ? menu : undefined
        }
        function getNodeIndiItemByCtrlId(ctrlId) {
            var index = getItemIndexByCtrlId(ctrlId)
            return index < 0 ? undefined : jointNodeInd.itemAt(index)
        }

        function onSigMotionParaChg(ctrlId, paraObj) {
            var menu = getMenuItemByCtrlId(ctrlId)
            if (!menu)
                return
            menu.updateMotionPara(paraObj)
            menu.setCtrlEnable(true)
        }
        // The ratio the module reports reaches its menu, so the label and the speeds use it.
        function onSigReduRatioChg(ctrlId, obj) {
            var menu = getMenuItemByCtrlId(ctrlId)
            if (menu)
                menu.updateMotionPara(obj)
        }
        function onSigConnectStateChg(ctrlId, state) {
            var index = getItemIndexByCtrlId(ctrlId)
            if (index < 0 || index >= listModel_3dmodel.count) {
                console.warn(QmlLog.category, "Invalid index: " + index + ", skip update.")
                return
            }
            var type = listModel_3dmodel.get(index).type
            var linkState = Number(state)
            var menu = controlView.menuAt(index)
            if (menu) {
                if (linkState !== 1 && type === "Joint")
                    menu.setCtrlEnable(false)
                menu.setLinkState(linkState)
            }
            var label = jointNodeInd.itemAt(index)
            if (label)
                label.labelColor = controlView.getLabelColor(index, type)
        }
        // The menu has taken the loss as not connected (DeviceMenuBase); the user is told why.
        function onSigConnLost(ctrlId, reason) {
            var index = getItemIndexByCtrlId(ctrlId)
            if (index < 0)
                return
            var menu = controlView.menuAt(index)
            if (menu)
                menu.connLost(ctrlId)
            controlView.updateNodeIndByState(ctrlId, false)
            dialog_warning.popUp(qsTr("关节 %1 通信已断开：%2").arg(listModel_3dmodel.get(index).name).arg(reason), true, 4000)
        }
        function onSigLostFramesChg(ctrlId, total) {
            var label = getNodeIndiItemByCtrlId(ctrlId)
            if (label)
                label.lostFrames = total
        }
        function onSigAngleChg(ctrlId, angle, duration) {
            var obj = get3DObjectByCtrlId(ctrlId)
            if (!obj)
                return
            // Objects without these properties simply stay still.
            try { obj.animationDuration = duration } catch (e) {}
            try { obj.motorAngle = angle } catch (e) {}
            var label = getNodeIndiItemByCtrlId(ctrlId)
            if (!label)
                return
            label.jointAngle = angle.toFixed(5)
            // The motion window reads the unit when it opens; before that its default holds.
            label.angleUnit = controlView.dialogMotion ? controlView.dialogMotion.angleUnit : 0
            controlView.noteAngle(ctrlId, angle)
        }
        function onSigHandAngleChg(ctrlId, fingerId, angle, duration) {
            var obj = get3DObjectByCtrlId(ctrlId)
            if (!obj)
                return
            var fingers = { 1: ["littlePosAnimatDuration", "littlePos", 1],
                            2: ["ringPosAnimatDuration", "ringPos", 1],
                            3: ["midPosAnimatDuration", "midPos", 1],
                            4: ["indexPosAnimatDuration", "indexPos", 1],
                            5: ["thumbDownPosAnimatDuration", "thumbdownPos", 1],
                            6: ["thumbUpPosAnimatDuration", "thumbupPos", 4 / 9] }
            var f = fingers[fingerId]
            if (!f)
                return
            try {
                obj[f[0]] = duration
                obj[f[1]] = angle * f[2]
            } catch (e) {}
        }
        function onSigCanCommuParaChg(ctrlId, event, newParaVal) {
            var menu = getMenuItemByCtrlId(ctrlId)
            if (!menu)
                return
            if (event === 0)
                menu.chgCanAppId(newParaVal)
            else if (event === 1)
                menu.chgCanBaudRate(newParaVal)
        }
        function onSigErrorInfos(ctrlId, startTime, errorTime, errors) {
            var menu = getMenuItemByCtrlId(ctrlId)
            if (menu)
                menu.noticeAlarm(startTime, errorTime, errors)
        }
    }

    // The record of a name, looked up on every device report and while a file loads.
    ModelRowFinder {
        id: recordByName
        model: listModel_3dmodel
        role: "name"
    }

    Connections {
        target: view3d
        function onCleared() { mouseMain.pickInit() }
    }

    DialogFile {
        id: mujocoSimLoad
        title: "Load File"
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: ["XML files(*.xml)"]
        defaultSuffix: "xml"
        onAccepted: controlView.launchSimulator(file)
        onRejected: console.log(QmlLog.category, "mujocoSimLoad dialog was canceled")
    }

    // The labels project into the page-filling scene, while this view is inset by the page margin.
    Item {
        x: -userDefinedPage.pageMargin
        y: -userDefinedPage.pageMargin
        width: view3d.width
        height: view3d.height

    // The labels' colours are set as the states change; a theme change sets them anew.
    Connections {
        target: gConfig
        function onCurrentThemeChanged() {
            for (var i = 0; i < jointNodeInd.count; ++i) {
                var label = jointNodeInd.itemAt(i)
                if (label)
                    label.labelColor = controlView.getLabelColor(i, listModel_3dmodel.get(i).type)
            }
        }
    }

    Repeater {
        id: jointNodeInd
        model: listModel_3dmodel
        delegate: NodeIndicator {
            view3D: view3d
            isFocused: true
            size: 2
            // A label that moves, changes or shows has the labels spread again at the next frame.
            onScreenPositionChanged: labelSpreadTimer.start()
            onLabelTextChanged: labelSpreadTimer.start()
            onVisibleChanged: labelSpreadTimer.start()
            isShow: model.type === "Joint" || model.type === "Hand"
            labelColor: controlView.getLabelColor(index, model.type)
            focusedRingColor: controlView.labelFocusedRingColor
            ringColor: controlView.labelRingColor
            // A menu made after its label hands itself over (menuMade).
            menuItem: controlView.menuAt(index)
        }
    }
    }

    // The labels of objects that stand close on the screen (a row of joints seen from afar) are
    // moved apart, at most once a frame, so their texts never pile up.
    LabelSpread { id: labelSpread }
    Timer {
        id: labelSpreadTimer
        interval: 16
        onTriggered: controlView.spreadLabels()
    }
    function labelAt(index) { return jointNodeInd.itemAt(index) }
    function spreadLabels() {
        var boxes = new Array(jointNodeInd.count)
        for (var i = 0; i < boxes.length; ++i) {
            var label = labelAt(i)
            boxes[i] = label ? label.labelRect() : Qt.rect(0, 0, 0, 0)
        }
        var offsets = labelSpread.spreadBoxes(boxes)
        for (var k = 0; k < offsets.length; ++k) {
            var moved = labelAt(k)
            if (moved)
                moved.spreadOffset = offsets[k]
        }
    }

    // The menu is the row's delegate itself, chosen by the record's type: a loader around each
    // would cost every placed object a loader, a component and a context. Each menu's `item` is
    // the menu, so `repeater_menu.itemAt(i).item` still reaches it.
    Repeater {
        id: repeater_menu
        model: listModel_3dmodel
        delegate: DelegateChooser {
            role: "type"
            DelegateChoice {
                roleValue: "Hand"
                HandMenu {
                    id: handMenu
                    Component.onCompleted: {
                        handMenu.setCommuPara(model.rs485PortName, model.rs485BaudRate, model.rs485DataBit,
                                              model.rs485StopBit, model.rs485CheckBit)
                        controlView.menuMade(index, handMenu)
                    }
                }
            }
            DelegateChoice {
                MotorMenu {
                    id: jointMenu
                    Component.onCompleted: controlView.menuMade(index, jointMenu)
                }
            }
        }
    }

    // The blank-space menu.
    ControlMenu {
        id: operateMenu_blank
        dialogFrictionTest: controlView.dialogFrictionTest
    }

    MouseArea {
        id: mouseMain
        objectName: "mouseMain"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton

        property var pickResult: null
        property var pickResultLast: null
        property int xOffset: userDefinedPage.pageMargin
        property int yOffset: userDefinedPage.pageMargin

        function pickcheck(obj) { return !!obj && !!obj.objectHit }
        function foucs(obj, isPoint) {
            obj.objectHit.isPoint = isPoint
            obj.objectHit.isSelect = true
        }
        function unfoucs(obj) {
            obj.objectHit.isSelect = false
            obj.objectHit.isPoint = false
        }
        function foucsClear() {
            if (pickcheck(pickResultLast))
                unfoucs(pickResultLast)
        }
        function pickInit() {
            pickResult = null
            pickResultLast = null
        }

        onPressed: (mouse) => { pickResult = view3d.pick(mouse.x + xOffset, mouse.y + yOffset) }
        onClicked: (mouse) => handleClick(mouse)

        function handleClick(mouse) {
            var hit = pickcheck(pickResult)
            var last = pickcheck(pickResultLast)
            if (!hit || (last && pickResult.objectHit !== pickResultLast.objectHit))
                foucsClear()
            if (hit && (!last || pickResult.objectHit !== pickResultLast.objectHit
                        || !pickResultLast.objectHit.isSelect)) {
                foucs(pickResult, false)
                pickResultLast = pickResult
            }
            if (pannel_group.visible)
                pannel_group.init()
            if (mouse.button === Qt.LeftButton) {
                controlView.sig3DObjSelected(pickResult)
                return
            }
            if (hit) {
                var index = pickResult.objectHit.root.loaderObj.repeaterIndex
                var menu = controlView.menuAt(index)
                if (!menu)
                    return
                var selected = pickResultLast.objectHit.root
                if (selected.type === "Joint")
                    menu.obj3D = selected
                menu.popUp()
            } else {
                operateMenu_blank.pastePos = view3d.mapTo3DScene(Qt.vector3d(mouse.x + xOffset, mouse.y + yOffset, 600))
                operateMenu_blank.popup()
            }
        }
    }

    Item {
        objectName: "chartHandleHolder"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.bottomMargin: 10
        width: 160
        height: 30
        z: 1

        WinHandle {
            id: chartHandle
            objectName: "chartHandle"
            window: controlView.dialogMulChartView
            rangeHandle: controlView
            onVisibleChanged: {
                if (!visible)
                    return
                x = Qt.binding(function () { return btn_ctrl.width })
                y = Qt.binding(function () { return -mmlView.height - 2 })
            }
        }
    }

    PannelControlControl {
        id: controlPannel
        height: controlView.height - mmlView.height - 12
    }

    CComboBox {
        id: combobox_preModel
        objectName: "combobox_preModel"
        // Beside the page's mode switch, whose width follows the language.
        x: comboBox_Mode.width + 20
        y: 0
        width: 180
        height: 40
        model: listModel_preModel
        textRole: "key"
        property bool updatable: true
        onActivated: (index) => {
            if (!updatable)
                return
            userDefinedPage.choosePreModel(index)
        }
        Connections {
            target: userDefinedPage
            function onPreModelUpdata() {
                combobox_preModel.updatable = false
                var at = 0
                for (var i = 0; i < listModel_preModel.count; ++i) {
                    if (listModel_preModel.get(i).key === userDefinedPage.currentModel) {
                        at = i
                        break
                    }
                }
                combobox_preModel.currentIndex = at
                combobox_preModel.updatable = true
            }
        }
    }

    PannelGroup {
        id: pannel_group
        objectName: "pannel_group"
        anchors.top: parent.top
        anchors.right: parent.right
        visible: false
    }

    SplitView {
        id: splitView_left
        anchors.fill: parent
        orientation: Qt.Vertical
        handle: Rectangle {
            implicitWidth: 4
            implicitHeight: 4
            color: "transparent"
        }

        Rectangle {
            color: "transparent"
            SplitView.fillHeight: true

            HandButton {
                id: btn_ctrl
                objectName: "btn_ctrl"
                width: 120
                height: 36
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                text: qsTr("控制")
                textSize: 14
                isImg: true
                imgHeight: 24
                borderWidth: 1
                borderColor: isSelect ? gConfig.handTittlLineColor : gConfig.handButtonBorderReleaseColor
                source: gConfig.currentTheme === 0
                        ? (mmlView.visible ? "qrc:/imgs/DiyImgs/cmd/ctrlDown.png" : "qrc:/imgs/DiyImgs/cmd/ctrlUp.png")
                        : (mmlView.visible ? "qrc:/imgs/DiyImgs/cmd/ctrlDownLight.png" : "qrc:/imgs/DiyImgs/cmd/ctrlUpLight.png")
                onClicked: mmlView.visible = !mmlView.visible
            }
        }

        MmlCommandView {
            id: mmlView
            objectName: "mmlView"
        }
    }

    // The tool windows every object shares; a menu points one at its object before opening it.
    // Each is made on its first opening and kept from then on, so a window nobody opens costs
    // nothing at start, not even the loading of its file.
    function toolWindow(name) {
        return OnDemand.make({ dialogMotion: dialogMotionOnDemand, dialogMulChartView: dialogMulChartViewOnDemand,
                               dialogFrictionTest: dialogFrictionTestOnDemand, dialogCompare: dialogCompareOnDemand,
                               dialogAutoSetPara: dialogAutoSetParaOnDemand, dialogCommu: dialogCommuOnDemand,
                               dialogFirmwareDl: dialogFirmwareDlOnDemand, dialogStLinkProg: dialogStLinkProgOnDemand,
                               dialogFirmwareEncrypt: dialogFirmwareEncryptOnDemand,
                               dialogAutoCreta: dialogAutoCretaOnDemand }, name, "ControlView")
    }

    DialogOnDemand {
        id: dialogMotionOnDemand
        parentItem: controlView
        source: Qt.resolvedUrl("Pannel/WinSetJointMotion.qml")
        properties: ({ objectName: "dialogMotion",
                       height: Qt.binding(function () { return controlView.height - mmlView.height - 36 }) })
        onMade: (dialog) => dialog.closed.connect(controlView.motionDialogClosed)
    }
    DialogOnDemand {
        id: dialogMulChartViewOnDemand
        parentItem: controlView
        source: Qt.resolvedUrl("Dialog/WinMulChartView.qml")
        properties: ({ objectName: "dialogMulChartView" })
    }
    DialogOnDemand {
        id: dialogFrictionTestOnDemand
        parentItem: controlView
        source: Qt.resolvedUrl("Dialog/DialogFrictionTest.qml")
        properties: ({ objectName: "dialogFrictionTest" })
    }
    DialogOnDemand {
        id: dialogCompareOnDemand
        parentItem: controlView
        source: Qt.resolvedUrl("Pannel/PannelVersionCompare.qml")
        properties: ({ objectName: "dialogCompare" })
    }
    DialogOnDemand {
        id: dialogAutoSetParaOnDemand
        parentItem: controlView
        source: Qt.resolvedUrl("Dialog/DialogAutoSetPara.qml")
        properties: ({ objectName: "dialogAutoSetPara" })
        onMade: (dialog) => dialog.accepted.connect(function () { console.log(QmlLog.category, "用户确认配置参数") })
    }
    DialogOnDemand {
        id: dialogCommuOnDemand
        parentItem: controlView
        source: Qt.resolvedUrl("Dialog/DialogSetCommu.qml")
        properties: ({ objectName: "dialogCommu" })
        // `opened` is also the popup's flag, which hides the signal from a script: the record goes
        // in as the dialog is about to show, and the dialog's controls show it once open.
        onMade: (dialog) => {
            dialog.aboutToShow.connect(function () { controlView.commuDialogOpened(dialog) })
            dialog.accepted.connect(function () { controlView.commuDialogAccepted(dialog) })
        }
    }
    DialogOnDemand {
        id: dialogFirmwareDlOnDemand
        parentItem: controlView
        source: Qt.resolvedUrl("Dialog/DialogFirmwareDownload.qml")
        properties: ({ objectName: "dialogFirmwareDl" })
        onMade: (dialog) => dialog.disconnectAllOtherMotors.connect(controlView.disconnectAllOtherMotors)
    }
    DialogOnDemand {
        id: dialogStLinkProgOnDemand
        parentItem: controlView
        source: Qt.resolvedUrl("Dialog/DialogStLinkProgram.qml")
        properties: ({ objectName: "dialogStLinkProg" })
    }
    DialogOnDemand {
        id: dialogFirmwareEncryptOnDemand
        parentItem: controlView
        source: Qt.resolvedUrl("Dialog/DialogFirmwareEncrypt.qml")
        properties: ({ objectName: "dialogFirmwareEncrypt" })
    }
    DialogOnDemand {
        id: dialogAutoCretaOnDemand
        parentItem: controlView
        source: Qt.resolvedUrl("Dialog/WinAutoCreate.qml")
        properties: ({ objectName: "dialogAutoCreta" })
    }

    function motionDialogClosed() {
        var index = combineConn.getItemIndexByCtrlId(dialogMotion.ctrlId)
        if (index < 0)
            return
        listModel_3dmodel.setProperty(index, "reduceRatio", dialogMotion.reduceRatio)
        listModel_3dmodel.setProperty(index, "maxAngle", dialogMotion.maxAngle)
        listModel_3dmodel.setProperty(index, "minAngle", dialogMotion.minAngle)
        listModel_3dmodel.setProperty(index, "encoderNum", dialogMotion.encoderNum)
    }
}
