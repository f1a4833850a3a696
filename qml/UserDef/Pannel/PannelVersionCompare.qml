import QtQuick
import QtQuick.Controls
import MotorTypeHelper 1.0
import "../../components/basic"
import "../../components/basic/hand"
import "../../js/PromptDialog.js" as PromptDialog

// Whether the connected joints of the workspace agree: five values of each, the value most joints
// share as the reference of each, and every joint that differs or has none listed and in red.
CWindow {
    id: dialogCompare
    width: 800
    height: 700
    visible: false
    title: qsTr("版本一致性校验")
    tcolor: gConfig.armtitleTextColor
    tbold: true

    property int dialogCtrlId: 0
    property int dialogCanType: 0
    property string dialogCtrlName: ""

    property var versionData: []
    property string majorityHardware: ""
    property string majoritySoftware: ""
    property string majorityKpMax: ""
    property string majorityKdMax: ""
    property string majorityReducRatio: ""
    property bool compareSoftware: true
    property bool compareHardware: false
    property bool compareKpMax: false
    property bool compareKdMax: false
    property bool compareReducRatio: false
    property string compareResult: ""
    property string compareKpMaxResult: ""
    property string compareKdMaxResult: ""
    property string compareReducRatioResult: ""
    property int queryCount: 0

    readonly property var fields: ["hardwareVersion", "softwareVersion", "kpMax", "kdMax", "reducRatio"]
    readonly property var replyKeys: ({ hardwareVersion: "GET_HARDWARE_VERSION", softwareVersion: "GET_SOFTWARE_VERSION",
                                        kpMax: "GET_FORCE_KP_MAX", kdMax: "GET_FORCE_KD_MAX", reducRatio: "GET_REDUC_RATIO" })
    readonly property var colorKeys: ({ hardwareVersion: "hwColor", softwareVersion: "swColor", kpMax: "kpMaxColor",
                                        kdMax: "kdMaxColor", reducRatio: "reducRatioColor" })
    // The marks those roles hold, as the table's rows keep them; the page shows them in the
    // theme's pass and fail colours.
    readonly property string differsMark: "red"
    readonly property string agreesMark: "green"

    // The workspace's joints that are connected now: [{name, appId, ctrlId}].
    function connectedJoints() {
        var out = []
        if (typeof listModel_3dmodel === "undefined" || typeof repeater_menu === "undefined"
                || !listModel_3dmodel || !repeater_menu)
            return out
        for (var i = 0; i < listModel_3dmodel.count; ++i) {
            var row = listModel_3dmodel.get(i)
            if (row.type !== "Joint")
                continue
            var holder = repeater_menu.itemAt(i)
            var menu = holder ? holder.item : null
            if (!menu || !menu.isConnected || menu.ctrlId < 0)
                continue
            out.push({ name: row.name, appId: row.appId, ctrlId: menu.ctrlId })
        }
        return out
    }

    function collectVersionData() {
        versionData = []
        var joints = connectedJoints()
        var types = [MotorTypeHelper.GET_HARDWARE_VERSION, MotorTypeHelper.GET_SOFTWARE_VERSION,
                     MotorTypeHelper.GET_FORCE_KP_MAX, MotorTypeHelper.GET_FORCE_KD_MAX, MotorTypeHelper.GET_REDUC_RATIO]
        for (var i = 0; i < joints.length; ++i) {
            CompositeSys.getParameter(joints[i].ctrlId, types)
            // the record first: the facade answers before getVersionParameter returns
            versionData.push({ name: joints[i].name, ctrlId: joints[i].ctrlId, appId: joints[i].appId,
                               hardwareVersion: "", softwareVersion: "", kpMax: "", kdMax: "", reducRatio: "",
                               isConnected: true })
            CompositeSys.getVersionParameter(joints[i].ctrlId, 0)
        }
        if (versionData.length === 0) {
            PromptDialog.openPrompt(dialogCompare, qsTr("没有找到连接的电机！"), "warning")
            return
        }
        if (queryCount === 0) {
            queryCount = 1
            timerSecondQuery.restart()
        }
    }

    function valueText(field, object) {
        var key = replyKeys[field]
        var raw = object[key]
        if (raw === undefined || raw === null || String(raw) === "" || String(raw) === "无")
            return "无"
        if (field === "kpMax" || field === "kdMax") {
            var number = Number(raw)
            return isNaN(number) ? "无" : (number / 100000).toFixed(3)
        }
        return String(raw)
    }

    function onVersionReply(ctrlId, object) {
        for (var i = 0; i < versionData.length; ++i) {
            var record = versionData[i]
            if (record.ctrlId !== ctrlId)
                continue
            for (var f of fields)
                if (record[f] === "" || record[f] === "无")
                    record[f] = valueText(f, object)
            break
        }
        var complete = versionData.length > 0 && versionData.every(function (r) {
            return fields.every(function (f) { return r[f] !== "" })
        })
        if (complete)
            analyzeVersions()
    }

    // Canonical decimal integers below 2^32 - 1 (ratios) come first, in numeric order; the other
    // texts follow in the order they were met; "无" is never the reference.
    function majorityOf(field) {
        var counts = {}
        var order = []
        for (var r of versionData) {
            var v = r[field]
            if (v === "")
                continue
            if (counts[v] === undefined) {
                counts[v] = 0
                order.push(v)
            }
            counts[v] += 1
        }
        var isInteger = function (t) { return /^(0|[1-9][0-9]*)$/.test(t) && Number(t) < 4294967295 }
        var integers = order.filter(isInteger).sort(function (a, b) { return Number(a) - Number(b) })
        var others = order.filter(function (t) { return !isInteger(t) })
        var best = "无"
        var bestCount = 0
        for (var t of integers.concat(others)) {
            if (t !== "无" && counts[t] > bestCount) {
                best = t
                bestCount = counts[t]
            }
        }
        return best
    }
    function inconsistent(field, majority) {
        return versionData.filter(function (r) { return r[field] === "无" || r[field] !== majority })
                          .map(function (r) { return r.name + "(" + r.appId + ")" }).join(", ")
    }

    function analyzeVersions() {
        majorityHardware = majorityOf("hardwareVersion")
        majoritySoftware = majorityOf("softwareVersion")
        majorityKpMax = majorityOf("kpMax")
        majorityKdMax = majorityOf("kdMax")
        majorityReducRatio = majorityOf("reducRatio")
        var hw = inconsistent("hardwareVersion", majorityHardware)
        var sw = inconsistent("softwareVersion", majoritySoftware)
        if (compareHardware && compareSoftware) {
            if (hw === "" && sw === "") {
                compareResult = qsTr("✅ 所有电机版本一致")
            } else {
                var text = qsTr("❌ 发现版本不一致：") + "\n"
                if (hw !== "")
                    text += qsTr("硬件版本不一致：") + hw + "\n"
                if (sw !== "")
                    text += qsTr("软件版本不一致：") + sw
                compareResult = text
            }
        } else if (compareHardware) {
            compareResult = hw === "" ? qsTr("✅ 硬件版本一致") : qsTr("❌ 硬件版本不一致：") + hw
        } else if (compareSoftware) {
            compareResult = sw === "" ? qsTr("✅ 软件版本一致") : qsTr("❌ 软件版本不一致：") + sw
        } else {
            compareResult = ""
        }
        var kp = inconsistent("kpMax", majorityKpMax)
        var kd = inconsistent("kdMax", majorityKdMax)
        var ratio = inconsistent("reducRatio", majorityReducRatio)
        compareKpMaxResult = !compareKpMax ? "" : kp === "" ? qsTr("✅ Kp最大值一致") : qsTr("❌ Kp最大值不一致：") + kp
        compareKdMaxResult = !compareKdMax ? "" : kd === "" ? qsTr("✅ Kd最大值一致") : qsTr("❌ Kd最大值不一致：") + kd
        compareReducRatioResult = !compareReducRatio ? "" : ratio === "" ? qsTr("✅ 减速比一致") : qsTr("❌ 减速比不一致：") + ratio

        var majorities = { hardwareVersion: majorityHardware, softwareVersion: majoritySoftware, kpMax: majorityKpMax,
                           kdMax: majorityKdMax, reducRatio: majorityReducRatio }
        versionTableModel.clear()
        for (var r of versionData) {
            var row = { name: r.name, appId: r.appId, isConnected: r.isConnected }
            for (var f of fields) {
                row[f] = r[f]
                row[colorKeys[f]] = (r[f] === "无" || r[f] !== majorities[f]) ? differsMark : agreesMark
            }
            versionTableModel.append(row)
        }
    }
    function reanalyze() {
        if (versionData.length > 0)
            analyzeVersions()
    }

    onCompareSoftwareChanged: reanalyze()
    onCompareHardwareChanged: reanalyze()
    onCompareKpMaxChanged: reanalyze()
    onCompareKdMaxChanged: reanalyze()
    onCompareReducRatioChanged: reanalyze()

    onOpened: {
        queryCount = 0
        collectVersionData()
    }
    onClosed: sigDelete()

    WinVisibleCtrl { ctrlTarget: dialogCompare }

    Connections {
        target: CompositeSys
        function onSigGetVersionToDialog(ctrlId, object) { dialogCompare.onVersionReply(ctrlId, object) }
    }
    Timer {
        id: timerSecondQuery
        interval: 1000
        onTriggered: {
            var joints = dialogCompare.connectedJoints()
            for (var i = 0; i < joints.length; ++i)
                CompositeSys.getVersionParameter(joints[i].ctrlId, 0)
        }
    }

    ListModel { id: versionTableModel; objectName: "versionTableModel" }

    Column {
        x: 13
        y: 60
        width: dialogCompare.width - 26
        height: dialogCompare.height - 120
        spacing: 8

        Rectangle {
            width: parent.width
            height: 80
            radius: 6
            color: gConfig.treeGroupRectangleColor
            Column {
                x: 12
                y: 8
                spacing: 8
                Text { text: qsTr("比较选项："); font.pixelSize: 14; font.bold: true; color: gConfig.armtitleTextColor }
                Row {
                    spacing: 24
                    CRCheckBox { objectName: "check_software"; text: qsTr("软件版本"); checked: dialogCompare.compareSoftware; onCheckedChanged: dialogCompare.compareSoftware = checked }
                    CRCheckBox { objectName: "check_hardware"; text: qsTr("硬件版本"); checked: dialogCompare.compareHardware; onCheckedChanged: dialogCompare.compareHardware = checked }
                    CRCheckBox { objectName: "check_kpmax"; text: qsTr("Kp最大值"); checked: dialogCompare.compareKpMax; onCheckedChanged: dialogCompare.compareKpMax = checked }
                    CRCheckBox { objectName: "check_kdmax"; text: qsTr("Kd最大值"); checked: dialogCompare.compareKdMax; onCheckedChanged: dialogCompare.compareKdMax = checked }
                    CRCheckBox { objectName: "check_ratio"; text: qsTr("减速比"); checked: dialogCompare.compareReducRatio; onCheckedChanged: dialogCompare.compareReducRatio = checked }
                }
            }
        }

        Repeater {
            model: [
                { name: "result_version", heading: qsTr("版本比较结果："), shown: dialogCompare.compareSoftware || dialogCompare.compareHardware, text: dialogCompare.compareResult },
                { name: "result_kpmax", heading: qsTr("Kp最大值比较结果："), shown: dialogCompare.compareKpMax, text: dialogCompare.compareKpMaxResult },
                { name: "result_kdmax", heading: qsTr("Kd最大值比较结果："), shown: dialogCompare.compareKdMax, text: dialogCompare.compareKdMaxResult },
                { name: "result_ratio", heading: qsTr("减速比比较结果："), shown: dialogCompare.compareReducRatio, text: dialogCompare.compareReducRatioResult }
            ]
            Rectangle {
                required property var modelData
                objectName: modelData.name
                width: dialogCompare.width - 26
                height: 80
                visible: modelData.shown
                radius: 6
                color: gConfig.treeGroupRectangleColor
                Text {
                    id: heading
                    x: 12
                    y: 6
                    text: modelData.heading
                    font.pixelSize: 14
                    font.bold: true
                    color: gConfig.armtitleTextColor
                }
                Flickable {
                    x: 12
                    anchors.top: heading.bottom
                    anchors.topMargin: 4
                    width: parent.width - 24
                    height: parent.height - heading.height - 16
                    contentHeight: resultText.height
                    clip: true
                    Text {
                        id: resultText
                        objectName: "resultText"
                        width: parent.width
                        text: modelData.text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: text.indexOf("✅") >= 0 ? gConfig.passTextColor : gConfig.failTextColor
                    }
                }
            }
        }

        Row {
            id: headingRow
            width: parent.width
            height: 30
            // The value columns are as wide as their widest heading needs, at least 100.
            readonly property real columnWidth: {
                var w = 100
                var headings = [qsTr("CanID"), qsTr("硬件版本号"), qsTr("软件版本号"), qsTr("Kp最大值"), qsTr("Kd最大值"),
                                qsTr("减速比")]
                for (var i = 0; i < headings.length; ++i)
                    w = Math.max(w, Math.ceil(headingMetrics.advanceWidth(headings[i])) + 12)
                return w
            }
            readonly property real nameWidth: Math.max(100, width - columnWidth - columnWidth * shownColumns)
            FontMetrics {
                id: headingMetrics
                font.pixelSize: 14
                font.bold: true
            }
            readonly property int shownColumns: (dialogCompare.compareHardware ? 1 : 0) + (dialogCompare.compareSoftware ? 1 : 0)
                                                + (dialogCompare.compareKpMax ? 1 : 0) + (dialogCompare.compareKdMax ? 1 : 0)
                                                + (dialogCompare.compareReducRatio ? 1 : 0)
            Repeater {
                model: [
                    { text: qsTr("电机名称"), shown: true, wide: true },
                    { text: qsTr("CanID"), shown: true },
                    { text: qsTr("硬件版本号"), shown: dialogCompare.compareHardware },
                    { text: qsTr("软件版本号"), shown: dialogCompare.compareSoftware },
                    { text: qsTr("Kp最大值"), shown: dialogCompare.compareKpMax },
                    { text: qsTr("Kd最大值"), shown: dialogCompare.compareKdMax },
                    { text: qsTr("减速比"), shown: dialogCompare.compareReducRatio }
                ]
                Text {
                    required property var modelData
                    width: modelData.wide ? headingRow.nameWidth : headingRow.columnWidth
                    height: 30
                    visible: modelData.shown
                    text: modelData.text
                    font.pixelSize: 14
                    font.bold: true
                    verticalAlignment: Text.AlignVCenter
                    color: gConfig.armtitleTextColor
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: gConfig.rectSplitLineColor }

        ListView {
            id: versionList
            objectName: "versionList"
            width: parent.width
            height: parent.height - y
            clip: true
            model: versionTableModel
            ScrollBar.vertical: ScrollBar { policy: versionList.contentHeight > versionList.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
            delegate: Row {
                id: tableRow
                required property var model
                height: 40
                Text { width: headingRow.nameWidth; height: 40; text: tableRow.model.name; textFormat: Text.PlainText; elide: Text.ElideRight; font.pixelSize: 12; verticalAlignment: Text.AlignVCenter; color: gConfig.armtitleTextColor }
                Text { width: headingRow.columnWidth; height: 40; text: String(tableRow.model.appId); font.pixelSize: 12; verticalAlignment: Text.AlignVCenter; color: gConfig.armtitleTextColor }
                Text { width: headingRow.columnWidth; height: 40; visible: dialogCompare.compareHardware; text: tableRow.model.hardwareVersion; font.pixelSize: 12; font.bold: tableRow.model.hwColor === dialogCompare.differsMark; verticalAlignment: Text.AlignVCenter
                       color: tableRow.model.hwColor === dialogCompare.differsMark ? gConfig.failTextColor : gConfig.passTextColor }
                Text { width: headingRow.columnWidth; height: 40; visible: dialogCompare.compareSoftware; text: tableRow.model.softwareVersion; font.pixelSize: 12; font.bold: tableRow.model.swColor === dialogCompare.differsMark; verticalAlignment: Text.AlignVCenter
                       color: tableRow.model.swColor === dialogCompare.differsMark ? gConfig.failTextColor : gConfig.passTextColor }
                Text { width: headingRow.columnWidth; height: 40; visible: dialogCompare.compareKpMax; text: tableRow.model.kpMax; font.pixelSize: 12; font.bold: tableRow.model.kpMaxColor === dialogCompare.differsMark; verticalAlignment: Text.AlignVCenter
                       color: tableRow.model.kpMaxColor === dialogCompare.differsMark ? gConfig.failTextColor : gConfig.passTextColor }
                Text { width: headingRow.columnWidth; height: 40; visible: dialogCompare.compareKdMax; text: tableRow.model.kdMax; font.pixelSize: 12; font.bold: tableRow.model.kdMaxColor === dialogCompare.differsMark; verticalAlignment: Text.AlignVCenter
                       color: tableRow.model.kdMaxColor === dialogCompare.differsMark ? gConfig.failTextColor : gConfig.passTextColor }
                Text { width: headingRow.columnWidth; height: 40; visible: dialogCompare.compareReducRatio; text: tableRow.model.reducRatio; font.pixelSize: 12; font.bold: tableRow.model.reducRatioColor === dialogCompare.differsMark; verticalAlignment: Text.AlignVCenter
                       color: tableRow.model.reducRatioColor === dialogCompare.differsMark ? gConfig.failTextColor : gConfig.passTextColor }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        spacing: 20
        HandButtonGrey {
            objectName: "btn_refresh"
            width: 100
            height: 36
            text: qsTr("刷新")
            onClicked: {
                dialogCompare.queryCount = 0
                dialogCompare.collectVersionData()
            }
        }
        HandButtonGrey {
            objectName: "btn_close"
            width: 100
            height: 36
            text: qsTr("关闭")
            onClicked: dialogCompare.visible = false
        }
    }
}
