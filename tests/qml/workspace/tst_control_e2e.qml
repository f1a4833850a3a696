import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WorkspaceSupport.js" as W
import "qrc:/qml/js/ModelFields.js" as ModelFields

// The control mode end to end, against the real facade: a joint module on the simulated
// ControlCAN bus and a drive behind the simulated EtherCAT card are placed, connected through
// their joint menus, turn their models with the reported angles, show their link on the label,
// open the error dialog on an injected fault, and get a fresh controller on a disconnect.
Item {
    id: root
    width: 1280
    height: 800

    Component { id: hostComponent; WorkspaceHost {} }

    TestCase {
        name: "ControlEndToEnd"
        when: windowShown

        property var host: null
        property var page: null
        property var control: null

        function init() {
            host = createTemporaryObject(hostComponent, root)
            page = host.page
            control = findChild(page, "controlView")
        }

        function placeJoint(fields, pose) {
            // A full record, as the palette and the workspace file make it.
            var given = { addMethod: "read", type: "Joint", subtype: "KPL-WJ50-60" }
            for (var k in fields)
                given[k] = fields[k]
            var row = ModelFields.completeRow("Joint", given)
            var obj = W.place(page, findChild(page, "item_SaveLoad"), row, "originnode", pose)
            var index = page.listModel_3dmodel.count - 1
            tryVerify(function () { return control.menuAt(index) !== null }, 2000, "the joint menu loads")
            return { obj: obj, index: index, menu: control.menuAt(index), label: control.repeaterIndicator.itemAt(index) }
        }

        function test_can_joint_connects_moves_loses_its_link_and_reconnects() {
            var j = placeJoint({ name: "J3", connectType: 0, canType: 4, deviceIndex: 0, canIndex: 0, baudRate: 1000,
                                 appId: 3 })
            var firstId = j.menu.ctrlId
            verify(firstId >= 0, "the menu made a controller")
            compare(CompositeSys.getName(firstId), "J3")
            compare(j.label.labelColor, host.theme.rectTextColor, "not connected: the plain text colour")

            j.menu.connectDevice()
            verify(j.menu.getConnectState())
            tryCompare(j.label, "labelColor", host.theme.linkGoodTextColor, 5000)

            // A commanded move comes back as the joint's angle and turns the model.
            compare(CompositeSys.modMotionAngle(j.menu.ctrlId, 30), 0)
            tryVerify(function () { return Math.abs(j.obj.motorAngle - 30) < 0.5 }, 10000,
                      "model at " + j.obj.motorAngle)

            // Off the bus: the keep-alive gives up and the label turns red; back on, green.
            SimJoints.unplug(3)
            tryCompare(j.label, "labelColor", host.theme.linkBadTextColor, 15000)
            SimJoints.plug(3)
            tryCompare(j.label, "labelColor", host.theme.linkGoodTextColor, 15000)

            // An injected fault opens the joint's error dialog.
            SimJoints.raiseError(3, 0x1)
            tryVerify(function () { return j.menu.alarmDialog !== null && j.menu.alarmDialog.visible }, 10000,
                      "the error dialog opens")
            var alarm = j.menu.alarmDialog
            control.sigCloseAllErrorDialogs()
            tryVerify(function () { return !alarm.visible }, 2000)

            // A changed CAN id: the menu reconnects at the new id, where the module answers once it
            // has saved the id and been powered up again. (The link may still be re-opening after
            // the unplug: the write is taken once it is up.)
            tryVerify(function () { return CompositeSys.setParameter(j.menu.ctrlId, MotorTypeHelper.SET_CAN_ID, 6) === 0 },
                      10000, "the module takes the new id")
            tryCompare(page.listModel_3dmodel.get(j.index), "appId", 6, 5000)
            tryVerify(function () { return j.menu.getConnectState() }, 5000)
            tryVerify(function () { return SimJoints.savedCanId(3) === 6 }, 5000, "saved by the app")
            SimJoints.powerCycle(3)
            tryCompare(j.label, "labelColor", host.theme.linkGoodTextColor, 15000)
            compare(CompositeSys.setParameter(j.menu.ctrlId, MotorTypeHelper.SET_CAN_ID, 3), 0)
            tryCompare(page.listModel_3dmodel.get(j.index), "appId", 3, 5000)
            tryVerify(function () { return SimJoints.savedCanId(3) === 3 }, 5000, "saved by the app")
            SimJoints.powerCycle(3)
            tryCompare(j.label, "labelColor", host.theme.linkGoodTextColor, 15000)

            // "断开": a fresh controller under the same name; the old one is gone.
            var before = j.menu.ctrlId
            j.menu.disConnDevice()
            verify(!j.menu.getConnectState())
            verify(j.menu.ctrlId >= 0)
            compare(CompositeSys.getName(j.menu.ctrlId), "J3")
            // The new controller may reuse the old id; a different id leaves the old one nameless.
            if (j.menu.ctrlId !== before)
                compare(CompositeSys.getName(before), "")
            wait(1500)
            compare(j.label.labelColor, host.theme.rectTextColor, "no late link report of the old controller")
            compare(j.label.labelColor, host.theme.rectTextColor)
            // The light theme: the label of the disconnected joint takes its dark text colour.
            host.theme.currentTheme = 1
            compare(j.label.labelColor, host.theme.rectTextColor, "follows the theme")
            host.theme.currentTheme = 0
            compare(j.label.labelColor, host.theme.rectTextColor)
        }

        function entry(menu, name) {
            for (var i = 0; i < menu.count; ++i) {
                var e = menu.itemAt(i)
                if (e && e.objectName === name)
                    return e
            }
            return null
        }
        function rightClick(obj) {
            var p = W.mousePoint(findChild(page, "modelView3D"), W.boxes(obj)[0])
            mouseClick(findChild(control, "mouseMain"), p.x, p.y, Qt.RightButton)
        }

        // A loaded workspace makes each object's menu with its controller, while what only the open
        // menu shows waits until it is first opened: its entries, the joint's error dialog and limit
        // question, the hand's settings dialog. Then, as a user goes: a right-click on the joint
        // opens its menu, "连接" connects the module, and the next opening offers the connected
        // joint's entries and opens its tool window; the hand's menu opens its settings dialog.
        function test_loaded_menus_make_what_they_show_when_first_opened() {
            SimJoints.reset() // a module without a raised fault, whose error dialog would cover the scene
            var path = appDir + "/menus-on-open.json"
            WorkspaceProbe.writeFile(path,
                '[{"type":"Joint","subtype":"KPL-WJ50-60","name":"J3","parentName":"originnode","x":-300,"y":0,"z":0,"rx":0,"ry":0,"rz":0,'
                + '"connectType":0,"canType":4,"deviceIndex":0,"canIndex":0,"baudRate":1000,"appId":3},\n'
                + '{"type":"Hand","subtype":"HandRight","name":"H0","parentName":"originnode","x":300,"y":0,"z":0,"rx":0,"ry":0,"rz":0,'
                + '"rs485PortName":"zem-port-h0","rs485BaudRate":115200}]\n')
            compare(findChild(page, "item_SaveLoad").itemLoad(path), 0)
            var joint = control.menuAt(0)
            var hand = control.menuAt(1)
            compare(CompositeSys.getName(joint.ctrlId), "J3", "the joint's controller is made with its record")
            compare(CompositeSys.getName(hand.ctrlId), "H0", "and the hand's")
            compare(hand.getCommuPara()[0], "zem-port-h0", "the hand holds its record's port")
            compare([joint.operateMenu, joint.alarmDialog, joint.limitQuestion, hand.operateMenu, hand.settingsDialog],
                    [null, null, null, null, null], "nothing the open menus show is made yet")
            waitForRendering(control)

            rightClick(page.originPoint.get3dModelObj(0))
            verify(joint.operateMenu !== null, "the right-click made the joint's menu")
            var menu = joint.operateMenu
            tryVerify(function () { return menu.opened }, 2000)
            verify(!entry(menu, "itemWorkMode").enabled, "a joint not connected offers no work mode")
            mouseClick(entry(menu, "itemConnect"))
            tryVerify(function () { return joint.getConnectState() }, 5000, "the module is connected")
            tryCompare(control.repeaterIndicator.itemAt(0), "labelColor", host.theme.linkGoodTextColor, 5000)
            tryVerify(function () { return !menu.visible }, 2000)

            rightClick(page.originPoint.get3dModelObj(0))
            compare(joint.operateMenu, menu, "made once")
            tryVerify(function () { return menu.opened }, 2000)
            verify(!entry(menu, "itemConnect").enabled)
            mouseClick(entry(menu, "itemMotion"))
            tryVerify(function () { return control.dialogMotion.visible }, 3000, "the joint motion window opens")
            compare(control.dialogMotion.ctrlId, joint.ctrlId)
            control.dialogMotion.close()

            rightClick(page.originPoint.get3dModelObj(1))
            tryVerify(function () { return hand.operateMenu !== null && hand.operateMenu.opened }, 2000)
            mouseClick(entry(hand.operateMenu, "itemCommuSettings"))
            tryVerify(function () { return hand.settingsDialog !== null && hand.settingsDialog.visible }, 3000)
            compare(hand.settingsDialog.rs485PortName, "zem-port-h0", "the dialog shows the hand's settings")
            hand.settingsDialog.close()
            joint.disConnDevice()
        }

        // What the opened menus made goes with the objects when the workspace is loaded again, round
        // after round and host after host (a host goes while the next one runs): each replaced
        // object's controller is released, the module answers the next connect, and a garbage
        // collection in between finds nothing that C++ deletes as well.
        function test_workspace_loaded_again_releases_what_its_opened_menus_made_data() {
            return [{ tag: "first host" }, { tag: "second host" }, { tag: "third host" }]
        }
        function test_workspace_loaded_again_releases_what_its_opened_menus_made(data) {
            SimJoints.reset()
            var path = appDir + "/menus-reloaded.json"
            WorkspaceProbe.writeFile(path,
                '[{"type":"Joint","subtype":"KPL-WJ50-60","name":"J3","parentName":"originnode","x":-300,"y":0,"z":0,"rx":0,"ry":0,"rz":0,'
                + '"connectType":0,"canType":4,"deviceIndex":0,"canIndex":0,"baudRate":1000,"appId":3},\n'
                + '{"type":"Hand","subtype":"HandRight","name":"H0","parentName":"originnode","x":300,"y":0,"z":0,"rx":0,"ry":0,"rz":0,'
                + '"rs485PortName":"zem-port-h0","rs485BaudRate":115200}]\n')
            for (var round = 0; round < 3; ++round) {
                compare(findChild(page, "item_SaveLoad").itemLoad(path), 0)
                var joint = control.menuAt(0)
                var hand = control.menuAt(1)
                // One controller an object: those of the replaced objects (and of a host gone
                // before) are released, whatever ids the new ones took.
                tryVerify(function () { return WorkspaceProbe.controllerCount() === 2 }, 3000,
                          "round " + round + ": " + WorkspaceProbe.controllerCount() + " controllers")
                waitForRendering(control)

                rightClick(page.originPoint.get3dModelObj(0))
                tryVerify(function () { return joint.operateMenu !== null && joint.operateMenu.opened }, 2000)
                mouseClick(entry(joint.operateMenu, "itemConnect"))
                tryVerify(function () { return joint.getConnectState() }, 5000, "round " + round + ": the module answers")
                tryVerify(function () { return !joint.operateMenu.visible }, 2000)
                rightClick(page.originPoint.get3dModelObj(0))
                tryVerify(function () { return joint.operateMenu.opened }, 2000)
                mouseClick(entry(joint.operateMenu, "itemMotion"))
                tryVerify(function () { return control.dialogMotion.visible }, 3000)
                control.dialogMotion.close()
                rightClick(page.originPoint.get3dModelObj(1))
                tryVerify(function () { return hand.operateMenu !== null && hand.operateMenu.opened }, 2000)
                mouseClick(entry(hand.operateMenu, "itemCommuSettings"))
                tryVerify(function () { return hand.settingsDialog !== null && hand.settingsDialog.visible }, 3000)
                hand.settingsDialog.close()
                // Every other round the joint goes connected, the others after "断开".
                if (round % 2)
                    joint.disConnDevice()
                joint = null
                hand = null
                gc()
            }
        }

        // The prompt whose text holds `words`, taken away once read so the next one is found.
        function takePrompt(words) {
            var prompt = null
            tryVerify(function () {
                prompt = findChild(host, "dialogPrompt")
                return prompt !== null && prompt.text.indexOf(words) >= 0
            }, 3000, prompt ? prompt.text : "no prompt")
            var text = prompt.text
            prompt.close()
            prompt.destroy()
            wait(0)
            return text
        }
        function openHandMenu(hand) {
            rightClick(page.originPoint.get3dModelObj(0))
            tryVerify(function () { return hand.operateMenu !== null && hand.operateMenu.opened }, 2000)
            return hand.operateMenu
        }

        // A hand loaded with a port this computer lacks is refused on "连接" and nothing reaches the
        // hand; its settings dialog then finds the bench's hand, refuses a stop bit the line cannot
        // carry, and on "设置" puts the chosen port into the record, through which "连接" reaches the
        // hand, which answers.
        function test_hand_settings_dialog_chooses_the_port_the_hand_is_reached_on() {
            verify(SimHand.portName !== "", "the bench lists the hand's port")
            var path = appDir + "/hand-settings.json"
            WorkspaceProbe.writeFile(path,
                '[{"type":"Hand","subtype":"HandRight","name":"H0","parentName":"originnode","x":0,"y":0,"z":0,"rx":0,"ry":0,"rz":0,'
                + '"rs485PortName":"zem-port-gone","rs485BaudRate":115200,"rs485DataBit":8,"rs485StopBit":1}]\n')
            compare(findChild(page, "item_SaveLoad").itemLoad(path), 0)
            var hand = control.menuAt(0)
            var record = page.listModel_3dmodel.get(0)
            waitForRendering(control)
            var heard = SimHand.messagesHandled()

            mouseClick(entry(openHandMenu(hand), "itemConnect"))
            verify(takePrompt("设备连接失败！").indexOf("zem-port-gone") >= 0)
            verify(!hand.isConnected && !hand.linkPending)
            wait(300)
            compare(SimHand.messagesHandled(), heard, "nothing was sent")

            mouseClick(entry(openHandMenu(hand), "itemCommuSettings"))
            tryVerify(function () { return hand.settingsDialog !== null && hand.settingsDialog.opened }, 3000)
            var dialog = hand.settingsDialog
            compare(dialog.rs485PortName, "zem-port-gone", "the dialog opens with the hand's settings")
            mouseClick(findChild(dialog.contentItem, "buttonSearchRs485"))
            var row = -1
            for (var i = 0; i < dialog.portList.count; ++i) {
                if (dialog.portList.get(i).value === SimHand.portName)
                    row = i
            }
            verify(row >= 0, "the search lists the bench's hand")
            findChild(dialog.contentItem, "framePort").currentIndex = row
            var stopBits = findChild(dialog.contentItem, "frameStopBit")
            stopBits.currentIndex = 1 // 1.5
            mouseClick(findChild(dialog.contentItem, "buttonSetting"))
            verify(takePrompt("1.5").length > 0)
            verify(dialog.visible, "the refused choice keeps the dialog open")
            compare([record.rs485PortName, hand.getCommuPara()[0]], ["zem-port-gone", "zem-port-gone"],
                    "and changes nothing")

            stopBits.currentIndex = 0
            mouseClick(findChild(dialog.contentItem, "buttonSetting"))
            tryVerify(function () { return !dialog.visible }, 2000)
            compare([record.rs485PortName, record.rs485BaudRate, record.rs485StopBit], [SimHand.portName, 115200, 1])
            compare(hand.getCommuPara().slice(0, 4), [SimHand.portName, 115200, 8, 1])

            mouseClick(entry(openHandMenu(hand), "itemConnect"))
            tryVerify(function () { return hand.isConnected }, 5000, "the hand answers on the chosen port")
            verify(SimHand.messagesHandled() > heard)
            tryCompare(control.repeaterIndicator.itemAt(0), "labelColor", host.theme.linkGoodTextColor, 5000)
            hand.disConnDevice()
        }

        function openJointMenu(j) {
            rightClick(j.obj)
            tryVerify(function () { return j.menu.operateMenu !== null && j.menu.operateMenu.opened }, 2000)
            return j.menu.operateMenu
        }
        // Replaces the text of a dialog's text field (a CmdInput) as a user does: click, select all, type.
        function typeInto(input, text) {
            var field = input.children[1]
            mouseClick(field)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            if (text === "")
                keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
            compare(field.text, text)
        }

        // As a user goes: the joint's menu opens "设置通信参数", which shows the record; a CAN id the
        // module cannot carry is refused in words and changes nothing; the id and bit rate typed and
        // chosen go into the record on "设置", and "连接" then reaches that module, which moves when
        // told while the module at the old id does not.
        function test_communication_settings_through_the_menu_reach_the_module() {
            SimJoints.reset()
            var j = placeJoint({ name: "J12", connectType: 0, canType: 4, deviceIndex: 0, canIndex: 0, baudRate: 1000,
                                 appId: 3, isMatch: false, remote_target: "" })
            waitForRendering(control)
            mouseClick(entry(openJointMenu(j), "itemCommuSettings"))
            tryVerify(function () { return control.dialogCommu !== null && control.dialogCommu.opened }, 3000,
                      "the dialog opens at its first use")
            var dialog = control.dialogCommu
            var inside = function (name) { return findChild(dialog.contentItem, name) }
            tryCompare(inside("inputAppId"), "value", "3")
            compare([inside("input_deviceIndex").value, inside("input_channel").value], ["0", "0"])
            compare(inside("comboBox_baduRate").getValue(), 1000)
            compare(inside("switch_match").index, 1, "matching off, as the record says")

            var record = page.listModel_3dmodel.get(j.index)
            var refusals = [["", "CAN ID须为整数"], ["1x", "CAN ID须为整数"], ["200", "CAN ID须在 1 到 127 之间"]]
            for (var r = 0; r < refusals.length; ++r) {
                typeInto(inside("inputAppId"), refusals[r][0])
                mouseClick(inside("btn_search"))
                compare(takePrompt(refusals[r][1]), refusals[r][1])
                verify(dialog.visible, "a refused value keeps the dialog open")
                compare(record.appId, 3, "and the record as it was")
            }

            typeInto(inside("inputAppId"), "12")
            inside("comboBox_baduRate").currentIndex = 1 // 500Kbps
            mouseClick(inside("btn_search"))
            tryVerify(function () { return !dialog.visible }, 2000)
            compare([record.appId, record.baudRate, record.connectType, record.canType, record.isMatch],
                    [12, 500, 0, 4, false])

            var module3 = SimJoints.position(3)
            var module12 = SimJoints.position(12)
            mouseClick(entry(openJointMenu(j), "itemConnect"))
            tryVerify(function () { return j.menu.getConnectState() }, 5000)
            tryCompare(j.label, "labelColor", host.theme.linkGoodTextColor, 5000)
            compare(CompositeSys.modMotionAngle(j.menu.ctrlId, 20), 0)
            tryVerify(function () { return SimJoints.position(12) !== module12 }, 10000, "module 12 is moved")
            compare(SimJoints.position(3), module3, "the module at the old id is not")

            // A second opening shows the record as it now is.
            j.menu.disConnDevice()
            mouseClick(entry(openJointMenu(j), "itemCommuSettings"))
            tryVerify(function () { return dialog.opened }, 3000)
            tryCompare(inside("inputAppId"), "value", "12")
            compare(inside("comboBox_baduRate").getValue(), 500)
            dialog.close()
        }

        // The adapter is pulled out under a connected joint: its menu offers "连接", not a "断开" of a
        // link that is gone; once it is back, "连接" reaches the module again.
        function test_after_an_adapter_loss_the_menu_offers_connect() {
            SimJoints.reset()
            var j = placeJoint({ name: "J3", connectType: 0, canType: 4, deviceIndex: 0, canIndex: 0, baudRate: 1000,
                                 appId: 3 })
            waitForRendering(control)
            mouseClick(entry(openJointMenu(j), "itemConnect"))
            tryCompare(j.label, "labelColor", host.theme.linkGoodTextColor, 5000)

            SimJoints.setAdapterPresent(false)
            tryVerify(function () { return !j.menu.getConnectState() }, 5000, "the loss is taken as not connected")
            tryCompare(j.label, "labelColor", host.theme.rectTextColor, 3000)
            var menu = openJointMenu(j)
            verify(entry(menu, "itemConnect").enabled, "连接 is offered")
            verify(!entry(menu, "itemDisconnect").enabled, "断开 is not")
            menu.close()

            SimJoints.setAdapterPresent(true)
            mouseClick(entry(openJointMenu(j), "itemConnect"))
            tryVerify(function () { return j.menu.getConnectState() }, 5000)
            tryCompare(j.label, "labelColor", host.theme.linkGoodTextColor, 10000)
            var before = SimJoints.position(3)
            compare(CompositeSys.modMotionAngle(j.menu.ctrlId, 15), 0)
            tryVerify(function () { return SimJoints.position(3) !== before }, 10000, "the module answers and moves")
            j.menu.disConnDevice()
        }

        function test_ethercat_joint_connects_and_follows_its_angle() {
            var j = placeJoint({ name: "E0", connectType: 1, devType: 1, masterIndex: 0, slvId: 0, cycleTime: 1000000 })
            j.menu.connectECATDevice()
            tryVerify(function () { return j.menu.getConnectState() }, 10000)
            tryCompare(j.label, "labelColor", host.theme.linkGoodTextColor, 10000)
            compare(CompositeSys.modMotionAngle(j.menu.ctrlId, -20), 0)
            tryVerify(function () { return Math.abs(j.obj.motorAngle + 20) < 0.5 }, 10000,
                      "model at " + j.obj.motorAngle)
            j.menu.disConnDevice()
            verify(!j.menu.getConnectState())
        }

        // An EtherCAT joint whose record also carries the CAN fields of a live module: every way to
        // connect it (its "连接", the scene menu's connect-all, a direct connect, a reported bit rate
        // or CAN id change) reaches the drive behind the card and sends nothing on the CAN bus; a
        // connect the master refuses is shown as not connected.
        function test_ethercat_joint_never_takes_the_can_road() {
            SimJoints.reset()
            var j = placeJoint({ name: "E0", connectType: 1, devType: 1, masterIndex: 0, slvId: 0, cycleTime: 1000000,
                                 canType: 4, deviceIndex: 0, canIndex: 0, baudRate: 1000, appId: 3 })
            var toast = findChild(page, "dialog_warning")
            waitForRendering(control)
            var mark = SimJoints.wireMark()
            mouseClick(entry(openJointMenu(j), "itemConnect"))
            tryVerify(function () { return j.menu.getConnectState() }, 10000)
            tryCompare(j.label, "labelColor", host.theme.linkGoodTextColor, 10000)
            compare(j.menu.jointRptData.connectType, 1)
            var before = WorkspaceProbe.ecatPosition()
            compare(CompositeSys.modMotionAngle(j.menu.ctrlId, 25), 0)
            tryVerify(function () { return WorkspaceProbe.ecatPosition() !== before }, 10000, "the drive moves")

            // The module's bit rate or id "changed": the EtherCAT link stays, the record too.
            var id = j.menu.ctrlId
            var changes = [[MotorTypeHelper.SET_BAUD_RATE, 500], [MotorTypeHelper.SET_CAN_ID, 6]]
            for (var c = 0; c < changes.length; ++c) {
                toast.visible = false
                // A bit rate request is reported whatever its result; an id only once it was sent,
                // so that report is made here as the facade makes it.
                if (c === 0)
                    CompositeSys.setParameter(id, changes[c][0], changes[c][1])
                else
                    CompositeSys.sigCanCommuParaChg(id, 0, changes[c][1])
                tryVerify(function () { return toast.visible && String(toast.handTxt).indexOf("EtherCAT") >= 0 }, 5000,
                          "refused in words: " + toast.handTxt)
                compare(j.menu.ctrlId, id, "the controller stays")
                verify(j.menu.getConnectState(), "and stays connected")
            }
            compare([page.listModel_3dmodel.get(j.index).baudRate, page.listModel_3dmodel.get(j.index).appId], [1000, 3])

            // Connected again by the scene menu's connect-all and by a direct call.
            j.menu.disConnDevice()
            var sceneMenu = control.operateMenu_blank
            var scene = findChild(control, "mouseMain")
            mouseClick(scene, 40, scene.height / 2, Qt.RightButton)
            tryVerify(function () { return sceneMenu.opened }, 2000, "the scene menu opens on empty space")
            var connectAllEntry = entry(sceneMenu, "itemConnectAll")
            waitForRendering(connectAllEntry)
            mouseClick(connectAllEntry)
            tryVerify(function () { return j.menu.getConnectState() }, 10000, "connect-all")
            j.menu.disConnDevice()
            compare(j.menu.connectDevice(), 0)
            verify(j.menu.getConnectState())
            compare(SimJoints.wire(3, mark).length, 0, "nothing reached module 3 on the CAN bus")
            j.menu.disConnDevice()

            // No slave at that address: the master refuses, and the joint is not shown connected.
            page.listModel_3dmodel.setProperty(j.index, "slvId", 5)
            mouseClick(entry(openJointMenu(j), "itemConnect"))
            compare(takePrompt("ECAT设备初始化失败"), "ECAT设备初始化失败，请检查连接状态及设备类型")
            verify(!j.menu.getConnectState())
            compare(j.label.labelColor, host.theme.rectTextColor, "the label keeps the not-connected colour")
            verify(entry(openJointMenu(j), "itemConnect").enabled, "连接 is offered again")
            compare(SimJoints.wire(3, mark).length, 0, "and still nothing on the CAN bus")
        }

        function test_workspace_file_remote_target_is_shown_not_connected() {
            var path = appDir + "/remote-e2e.json"
            WorkspaceProbe.writeFile(path,
                '[{"addMethod":"read","type":"Joint","subtype":"KPL-WJ50-60","name":"R0","parentName":"originnode","remote_target":"far"},\n'
                + '{"type":"RemoteParams","remote_target":"far","remote_target_ip":"127.0.0.5","remote_local_ip":"127.0.0.1","remote_target_port":7001,"remote_local_port":7002}]\n')
            compare(findChild(page, "item_SaveLoad").itemLoad(path), 0)
            var label = control.repeaterIndicator.itemAt(0)
            verify(label.labelText.indexOf("Remote_R0") === 0, label.labelText)
            tryVerify(function () { return control.menuAt(0) !== null }, 2000)
            wait(300)
            verify(!control.menuAt(0).getConnectState(), "connecting waits for the user")
        }
    }
}
