import QtQuick
import QtQuick.Controls
import QtTest
import MotorTypeHelper 1.0
import "../support/WindowChecks.js" as Checks
import "../workspace/WorkspaceSupport.js" as W
import "../workspace"
import "qrc:/qml/js/ModelFields.js" as ModelFields

// Every window and dialog of the workspace's joint, hand and scene menus, opened as a user opens
// it (the menu popped up over the control view, its submenus and the entry clicked), with the file
// dialogs of those windows (their buttons clicked) and of the scene menu, in Chinese and English,
// dark and light, on a 1280 x 720 screen, and held to the rules of WalkCase; with them what a
// device state or a stored action opens: a joint's error dialog on its module's report, the
// windows of an EtherCAT and a CANopen joint, the agent server's question for a client off its
// list, and the action recorder's, player's and graph editor's editors and questions.
Item {
    id: root
    width: 1280
    height: 720

    Component { id: hostComponent; WorkspaceHost { width: 1280; height: 720 } }

    WalkCase {
        name: "WindowWalk"
        mainItem: root

        property var host: null
        property var page: null
        property var control: null

        // The joint menu's entries that open a window, for a connected CAN joint and offline.
        readonly property var jointEntries: ["itemWave", "itemMotorParameter", "itemWorkMode", "itemMotion",
                                             "itemDev3Calib", "itemPtTest", "itemPiecewisePid", "itemVersionCompare",
                                             "itemResponseTime", "itemElectricalAngle", "itemQualityTest",
                                             "itemFirmwareDownload", "itemFirmwareEncrypt"]
        readonly property var offlineEntries: ["itemCommuSettings", "itemStLink"]
        readonly property var handEntries: ["itemCommuSettings"]
        readonly property var sceneEntries: ["itemSearchAll", "itemMonitor", "itemServerSettings", "itemClientSettings",
                                             "itemZeroAll", "itemActionRecord", "itemActionSequence", "itemActionPlay",
                                             "itemVersionCheck", "itemFriction"]

        function initTestCase() {
            SimJoints.reset()
            host = createTemporaryObject(hostComponent, root)
            theme = host.theme
            page = host.page
            control = findChild(page, "controlView")
            findChild(page, "comboBox_Mode").currentIndex = 1
            ControlProbe.useSceneOf(host)
        }
        function cleanupTestCase() {
            CompositeSys.deleteAction("Wave", "action.xml")
            CompositeSys.deleteAction("Reach", "action.xml")
            CTranslator.updateLanguage(0)
            host.theme.currentTheme = 0
        }

        function place(given) {
            W.place(page, findChild(page, "item_SaveLoad"), ModelFields.completeRow(given.type, given), "originnode",
                    [page.listModel_3dmodel.count * 300, 0, 0, 0, 0, 0])
            var index = page.listModel_3dmodel.count - 1
            tryVerify(function () { return control.menuAt(index) !== null }, 3000, "the object's menu loads")
            return control.menuAt(index)
        }
        function joint(name, appId) {
            return place({ addMethod: "read", type: "Joint", subtype: "KPL-WJ50-60", name: name, appId: appId,
                           canType: 0, deviceIndex: 0, canIndex: 0, baudRate: 1000 })
        }

        // The file dialogs, opened in the windows that hold them while the pass visits those, and
        // from the scene menu (with the recorded-data viewer, a widget window too): where each file
        // dialog must start (folder, proposed name) and how it is reached.
        readonly property var widgetSceneEntries: ["itemImportParameters", "itemSimulation", "itemSaveAs", "itemLoad",
                                                 "itemDataPlayback"]
        function setFileDialogStarts() {
            var none = "^$"
            fileDialogStarts = {
                "itemStLink/stLinkFileField/browseLink": { folder: FileOper.getAppDirPath(), name: none },
                "itemQualityTest/appFilePathField/browseLink": { folder: TestController.getApplicationDirPath() + "/config",
                                                                 name: none },
                "itemResponseTime/text_duration/btn_output": { folder: FileOper.getAppDirPath() + "/data",
                                                               name: "^data\\.csv$" },
                // The quality reports on the desktop, named by the serial the walk types.
                "itemQualityTest/menu_csv": { folder: FileOper.desktopFolder(), name: "^SN-WALK\\.csv$" },
                "itemQualityTest/menu_pdf": { folder: FileOper.desktopFolder(), name: "^SN-WALK\\.pdf$" },
                // The wave chart proposes no name, on purpose.
                "itemWave/btn_export": { folder: FileOper.desktopFolder(), name: none },
                "itemMonitor/btn_export": { folder: FileOper.dataFolder(), name: "^[^_/]+_\\d{4}(_\\d\\d){5}\\.csv$" },
                // Once a pass imported the export, Qt's dialog offers that file again.
                "itemImportParameters": { folder: appDir + "/data/motorParameters",
                                          name: "^(motor_parameters_\\d{8}_\\d{6}\\.csv)?$" },
                "itemSimulation": { folder: FileOper.modelFolder(), name: none },
                "itemSaveAs": { folder: FileOper.modelFolder(), name: "^model\\.json$" },
                "itemLoad": { folder: FileOper.modelFolder(), name: none }
            }
        }
        // What a window of the joint or scene menu opens in it: its file dialog, from the button a
        // user presses (the charts export once they have collected); the firmware dialogs' folder
        // dialogs, whose start folder is left to the platform, are only checked.
        function fileDialogsIn(entry, tag) {
            var buttons = { itemStLink: "stLinkFileField/browseLink", itemQualityTest: "appFilePathField/browseLink",
                            itemResponseTime: "text_duration/btn_output", itemFirmwareDownload: "appFilePathField/browseLink",
                            itemFirmwareEncrypt: "appFilePathField/browseLink" }
            if (entry === "itemWave" || entry === "itemMonitor") {
                return function (win) {
                    mouseClick(Checks.findByName(win.contentItem, "btn_start"))
                    var stop = Checks.findByName(win.contentItem, "btn_stop")
                    tryVerify(function () { return stop.enabled }, 3000, entry + " collects")
                    mouseClick(stop)
                    walkWidgetDialogOf(win, "btn_export", tag, entry + "/btn_export")
                }
            }
            if (buttons[entry] === undefined)
                return undefined
            return function (win) { walkWidgetDialogOf(win, buttons[entry], tag, entry + "/" + buttons[entry]) }
        }

        // The windows that only a joint of another kind opens from the same entries: the EtherCAT
        // parameter window (a drive behind the PCIe card) and the CANopen force-position test.
        function otherJointKinds() {
            SimJoints.addCanOpenDrive(9)
            var ecat = place({ addMethod: "read", type: "Joint", subtype: "KPL-WJ50-60", name: "Wrist", connectType: 1,
                               devType: 1, masterIndex: 0, slvId: 0, cycleTime: 1000000, encoderNum: 1 })
            var canOpen = place({ addMethod: "read", type: "Joint", subtype: "KPL-WJ50-60", name: "Finger", appId: 9,
                                  canType: 2, deviceIndex: 0, canIndex: 0, baudRate: 1000, encoderNum: 2 })
            return [[ecat, "itemMotorParameter"], [canOpen, "itemPtTest"]]
        }
        function walkOtherJointKinds(kinds, tag) {
            for (var i = 0; i < kinds.length; ++i) {
                if (!kinds[i][0].isConnected)
                    kinds[i][0].connectDevice()
                verify(kinds[i][0].isConnected, kinds[i][1] + ": the simulated drive is connected")
                walkEntry(kinds[i][0].ensureOperateMenu(), control, kinds[i][1], 560, 160, tag)
            }
        }
        // The joint raises an error of a kind it has not reported yet (one a pass), as a module
        // does in a fault: its error dialog opens on the report. The scene menu's 清除告警 then
        // clears the module, as the user does, so the next connection reports nothing old.
        function walkJointAlarm(j, pass, tag) {
            var kinds = [0x1, 0x2, 0x4, 0x10]
            walkOpened(function () { SimJoints.raiseError(3, kinds[pass]) }, "jointError", tag)
            clickEntry(control.operateMenu_blank, control, "itemClearAlarm", 420, 120, tag + " itemClearAlarm")
            tryVerify(function () { return SimJoints.errorWord(3) === 0 }, 3000, "the module's error is cleared")
        }

        // A stored action, which the player and the editor list; their rows open the editors and
        // the questions below. The store lies beside the runner, where other files leave theirs.
        function storeAction() {
            if (CompositeSys.readAllFileNames().indexOf("action.xml") < 0)
                verify(CompositeSys.createActionFile("action.xml"))
            if (CompositeSys.readAllActionNames("action.xml").indexOf("Wave") < 0)
                verify(CompositeSys.writeAction("Wave", {}, {}, "action.xml"), CompositeSys.lastActionFileError())
        }
        function shownWindowOf(type) {
            var wins = ControlProbe.openWindows().filter(function (w) { return w.type === type })
            return wins.length > 0 ? wins[0].window : null
        }
        // Opens the scene menu's entry `name`, gives the window of type `type` it shows, once its
        // row `row` is in place.
        function openActionWindow(name, type, row, tag) {
            clickEntry(control.operateMenu_blank, control, name, 420, 120, tag + " " + name)
            var win = null
            tryVerify(function () { win = shownWindowOf(type); return win !== null }, 3000, type + " opens")
            var found = null
            tryVerify(function () { found = findChild(win.contentItem, row); return found !== null && placed(found) },
                      3000, type + " lists the stored action")
            return { win: win, row: found }
        }
        function closeWithEscape(win, what) {
            for (var k = 0; k < 3 && win.visible; ++k) {
                verify(ControlProbe.keyClickIn(win, Qt.Key_Escape), what + " takes the keyboard")
                wait(100)
            }
            verify(!win.visible, what + " closes on Escape")
        }
        // The row's own menu, popped up with the right button, and its entry `entry` clicked.
        function walkRowEntry(row, menu, entry, tag) {
            walkOpened(function () {
                mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton)
                clickOpenMenuEntry(menu, entry, tag + " " + entry)
            }, entry, tag)
        }
        // The player's row menu: the action's command editor and the question before a delete.
        function walkActionPlayer(tag) {
            var shown = openActionWindow("itemActionPlay", "DialogActionPlay", "actionRow_0", tag)
            var menu = findChild(shown.row, "rowMenu")
            walkRowEntry(shown.row, menu, "editItem", tag)
            walkRowEntry(shown.row, menu, "deleteItem", tag)
            closeWithEscape(shown.win, "the player")
        }
        // The recorder's row menu: its own command editor and its question before a delete.
        function walkActionRecorder(tag) {
            var shown = openActionWindow("itemActionRecord", "DialogActionRecord", "action_Wave", tag)
            var menu = findChild(shown.win.contentItem, "actionMenu")
            walkRowEntry(shown.row, menu, "menuEdit", tag)
            walkRowEntry(shown.row, menu, "menuDelete", tag)
            closeWithEscape(shown.win, "the recorder")
        }
        // The stored action's row dragged onto the graph, as a user adds a reference to it.
        function dragRowOntoGraph(win, row) {
            var editor = findChild(win.contentItem, "actionNodeEditor")
            var target = row.mapFromItem(editor, editor.width / 2, editor.height / 3)
            var nodes = editor.refNodeModel.count
            mousePress(row, 0, 0)
            mouseMove(row, 20, 5)
            mouseMove(row, target.x / 2, target.y / 2)
            mouseMove(row, target.x, target.y)
            mouseRelease(row, target.x, target.y)
            tryVerify(function () { return editor.refNodeModel.count === nodes + 1 }, 2000, "the drop adds a node")
        }
        // The graph editor: the question before a graph with unsaved edits is closed, the name
        // asked for a new action saved as and the question when that name is taken, and the
        // question before a stored action is deleted.
        function walkActionEditor(tag) {
            var shown = openActionWindow("itemActionSequence", "DialogActionSequenceEditor", "row_Wave", tag)
            var mask = findChild(shown.win.contentItem, "mask")
            mouseDoubleClickSequence(mask)
            tryVerify(function () { return !mask.visible }, 2000, "a double click on the + starts a new graph")
            dragRowOntoGraph(shown.win, shown.row)
            // Escape answers no: the edited graph stays for the questions below.
            walkButton(findChild(shown.win.contentItem, "closeTabButton"), tag)
            verify(!mask.visible, "the graph stays open after the question is declined")
            var sideMenu = findChild(shown.win.contentItem, "sideMenu")
            var nameDialog = sideMenu.nameDialog
            var asked = false
            var onAsk = function () { asked = true }
            sideMenu.replaceDialog.aboutToShow.connect(onAsk)
            walkOpened(function () {
                mouseClick(findChild(shown.win.contentItem, "saveAsButton"))
                tryVerify(function () { return nameDialog.opened }, 2000, "save as asks for a name")
                // The field keeps the name typed the pass before: it is selected and typed over.
                verify(ControlProbe.keyClickIn(shown.win, Qt.Key_A, Qt.ControlModifier))
                verify(ControlProbe.keyClicksIn(shown.win, "Wave"), "the name field takes the keyboard")
                verify(ControlProbe.keyClickIn(shown.win, Qt.Key_Return))
            }, "replaceConfirm", tag)
            sideMenu.replaceDialog.aboutToShow.disconnect(onAsk)
            verify(asked, "a name already taken asks before replacing")
            walkButton(findChild(shown.win.contentItem, "saveAsButton"), tag)
            // The list is made again meanwhile: its row is found again.
            var row = findChild(shown.win.contentItem, "row_Wave")
            verify(row !== null && placed(row), "the editor lists the stored action")
            walkRowEntry(row, findChild(shown.win.contentItem, "rowMenu"), "menuDelete", tag)
            // The edited graph is closed with its question answered yes: the next pass opens the
            // editor without it, rather than dropping a second node onto the first.
            mouseClick(findChild(shown.win.contentItem, "closeTabButton"))
            var closeGraph = findChild(shown.win.contentItem, "dialog_closeGraph")
            tryVerify(function () { return closeGraph.opened }, 2000, "closing the edited graph asks first")
            mouseClick(findChild(closeGraph.contentItem, "btnConfirm"))
            tryVerify(function () { return mask.visible }, 2000, "the graph is closed")
            closeWithEscape(shown.win, "the graph editor")
        }

        // The question the agent server asks when a client off its allowed list asks for a joint:
        // the server started in 服务端设置 on a free port, a client on 127.0.0.1 asks, and the
        // server is stopped again once the question was walked.
        function walkAgentAdmission(tag) {
            clickEntry(control.operateMenu_blank, control, "itemServerSettings", 420, 120, tag + " itemServerSettings")
            var udp = null
            tryVerify(function () { udp = control.operateMenu_blank.dialog_udp; return udp && udp.opened }, 3000,
                      "the server settings open")
            var port = AgentStranger.freePort("127.0.0.2")
            findChild(udp.contentItem, "deviceport_txt").content = String(port)
            mouseClick(findChild(udp.contentItem, "btn_set"))
            verify(AgentServerOper.listening, "the server listens")
            walkOpened(function () { AgentStranger.askForJoint("127.0.0.2", port, 3) }, "agentRequest", tag)
            mouseClick(findChild(udp.contentItem, "btn_set"))
            tryVerify(function () { return !AgentServerOper.listening }, 3000, "the server stops")
            verify(ControlProbe.keyClickIn(mainWindowOf, Qt.Key_Escape))
            tryVerify(function () { return !udp.visible }, 3000, "Escape closes the server settings")
        }

        function holdsText(item, part) {
            if (typeof item.text === "string" && item.text.indexOf(part) >= 0)
                return true
            for (var i = 0; i < item.children.length; ++i) {
                if (holdsText(item.children[i], part))
                    return true
            }
            return false
        }
        // The encryption's question before it empties an output folder that holds files: a file
        // left there by an earlier run, a password typed, 加密文件 pressed; Escape answers no and
        // the password is typed away again.
        function walkEncryptReplaceQuestion(tool, tag) {
            var left = findChild(tool.contentItem, "encryptAppFilePathField").text + "/earlier.bin"
            verify(ControlProbe.writeFile(left, "old"), "a file is left in the output folder")
            var password = "walk_pw"
            var field = findChild(tool.contentItem, "pwdField")
            mouseClick(field)
            verify(ControlProbe.keyClicksIn(mainWindowOf, password), "the password field takes the keyboard")
            compare(field.text, password)
            var asked = walkButton(findChild(tool.footer, "btnEncrypt"), tag)
            verify(asked.some(function (d) { return holdsText(d, "earlier.bin") }),
                   "the encryption asks before deleting, naming the file it would delete")
            verify(ControlProbe.readFile(left) === "old", "declined: the earlier file is kept")
            mouseClick(field)
            for (var k = 0; k < password.length; ++k)
                verify(ControlProbe.keyClickIn(mainWindowOf, Qt.Key_Backspace))
            compare(field.text, "")
            verify(ControlProbe.removeFile(left))
        }
        // The firmware tools' questions and notices, each reached by its button in the tool
        // opened through its menu: the download's two questions before it prepares or recovers,
        // and the refusal the encryption and the ST-LINK programming say for empty fields.
        function walkFirmwareQuestions(j, offline, tag) {
            var tools = [[j, "itemFirmwareDownload", "dialogFirmwareDl", ["btnPrepare", "btnRecover"]],
                         [j, "itemFirmwareEncrypt", "dialogFirmwareEncrypt", ["btnEncrypt"]],
                         [offline, "itemStLink", "dialogStLinkProg", ["appBurnBtn"]]]
            for (var t = 0; t < tools.length; ++t) {
                clickEntry(tools[t][0].ensureOperateMenu(), control, tools[t][1], 560, 160, tag + " " + tools[t][1])
                var tool = control[tools[t][2]]
                tryVerify(function () { return tool && tool.opened }, 3000, tools[t][1] + " opens")
                for (var b = 0; b < tools[t][3].length; ++b) {
                    var name = tools[t][3][b]
                    walkButton((tool.footer ? findChild(tool.footer, name) : null) || findChild(tool.contentItem, name), tag)
                }
                if (tools[t][1] === "itemFirmwareEncrypt")
                    walkEncryptReplaceQuestion(tool, tag)
                verify(ControlProbe.keyClickIn(mainWindowOf, Qt.Key_Escape))
                tryVerify(function () { return !tool.visible }, 3000, tools[t][1] + ": Escape closes it")
            }
        }

        // The questions that come only in the middle of a run or in a device state: the quality
        // test's refusal of a broken standard, its questions before the run and at the power-off
        // hold, and its retest question once the run has ended; the recorder's question for a
        // joint turned by hand past its limit. Walked after all passes, in each pass's language
        // and theme, so that the items and the verdicts a run leaves in the process-wide test
        // show in no window the passes walk.
        readonly property string qualityModel: "KPL-WJ50-60-PRO-101"
        readonly property string brokenModel: "KPL-WJ50-60-PRO-121"
        // An operator's short standard (the version item and the power-off hold) and one whose
        // hold time-out lies below what the test allows.
        function qualityStandard(timeoutMs) {
            return '<?xml version="1.0" encoding="UTF-8"?>\n<TestConfiguration>\n'
                    + '<Protocol><Type>CAN</Type><Name>CAN_Motor_Test</Name></Protocol>\n'
                    + '<GlobalParameters><Parameter name="batteryTestStableThreshold">3</Parameter>'
                    + '<Parameter name="batteryTestTimeoutMs">' + timeoutMs + '</Parameter></GlobalParameters>\n'
                    + '<TestItems>\n'
                    + '<TestItem><id>4</id><item>版本检查</item><SubTest><subId>1</subId>'
                    + '<description>硬件版本检查</description><standard>01010C01</standard></SubTest></TestItem>\n'
                    + '<TestItem><id>10</id><item>电池电压检测</item><SubTest><subId>1</subId>'
                    + '<description>断电位置保持检测</description></SubTest></TestItem>\n'
                    + '</TestItems>\n</TestConfiguration>\n'
        }
        function writeQualityStandards() {
            var folder = TestController.getApplicationDirPath() + "/config/"
            verify(ControlProbe.writeFile(folder + "CAN_50_60_101.xml", qualityStandard(3000)))
            verify(ControlProbe.writeFile(folder + "CAN_50_60_121.xml", qualityStandard(500)))
        }
        // What the field held before is typed away first.
        function typeInto(win, field, text) {
            mouseClick(field)
            var held = String(field.value !== undefined ? field.value : field.text)
            verify(ControlProbe.keyClickIn(win, Qt.Key_End), "the field takes the keyboard")
            for (var k = 0; k < held.length; ++k)
                verify(ControlProbe.keyClickIn(win, Qt.Key_Backspace))
            verify(ControlProbe.keyClicksIn(win, text))
        }
        // The operator answers the hold test's question: the module powered off and on, 继续检测
        // pressed (or the question's confirm).
        function answerPowerOff(prompt, button) {
            SimJoints.powerCycle(3)
            mouseClick(button)
            tryVerify(function () { return !prompt.opened }, 3000, "the question closes")
        }
        function walkQualityRunQuestions(j, tag) {
            var before = shownWindows()
            clickEntry(j.ensureOperateMenu(), control, "itemQualityTest", 560, 160, tag + " itemQualityTest")
            var win = null
            tryVerify(function () { win = shownWindowOf("WinAutoQualityTest"); return win !== null }, 3000,
                      "the quality test opens")
            var importing = win.importDialog
            tryVerify(function () { return importing.opened }, 3000, "the quality test asks for its standard")
            var model = findChild(importing.contentItem, "fieldModelRaw")
            walkOpened(function () { typeInto(win, model, brokenModel) }, "qualityStandardError", tag)
            typeInto(win, model, qualityModel)
            tryVerify(function () { return TestController.testItems.length === 2 }, 3000, "the short standard is read")
            mouseClick(findChild(importing.contentItem, "btn_confirmImport"))
            tryVerify(function () { return !importing.visible }, 3000, "the standard is imported")

            var start = findChild(win.contentItem, "btn_startStop")
            var prompt = findChild(win, "dialogPowerOff")
            walkOpened(function () { mouseClick(start) }, "qualityStartQuestion", tag)
            verify(TestController.running && TestController.paused, "Escape leaves the run waiting")
            walkOpened(function () {
                mouseClick(start)
                tryVerify(function () { return prompt.opened }, 60000, "the hold test asks to power the module off")
            }, "qualityPowerOff", tag)
            verify(TestController.paused, "Escape leaves the hold test waiting")
            answerPowerOff(prompt, start)
            tryVerify(function () { return prompt.opened }, 60000, "the hold test asks a second time")
            answerPowerOff(prompt, findChild(prompt.contentItem, "btnConfirm"))
            tryVerify(function () { return win.completed }, 60000, "the run ends")
            walkOpened(function () { mouseClick(start) }, "qualityRetest", tag)
            verify(!TestController.running, "Escape starts no new run")
            closeWithEscape(win, "the quality test")
            // The joint's chart window, which the entry opened with it.
            var charts = shownWindows().filter(function (w) { return before.indexOf(w) < 0 })
            for (var c = 0; c < charts.length; ++c) {
                closeWithEscape(charts[c], "the chart window")
            }
        }

        // A joint whose module holds limits of ±90° (in motor counts at its ratio), freed by the
        // recorder's 启动 and turned by hand to 100°: recording its pose asks whether to widen the
        // limit; Escape answers no.
        function kneeBeyondItsLimit() {
            var limit = Math.round(90 / 360 * 65536 * SimJoints.param(5, MotorTypeHelper.GET_REDUC_RATIO))
            verify(SimJoints.writeParam(5, MotorTypeHelper.GET_MAX_APP_POSITION, limit))
            verify(SimJoints.writeParam(5, MotorTypeHelper.GET_MIN_APP_POSITION, -limit))
            var knee = place({ addMethod: "read", type: "Joint", subtype: "KPL-WJ50-70", name: "Knee", appId: 5,
                               canType: 0, deviceIndex: 0, canIndex: 0, baudRate: 1000, encoderNum: 1, group: "legs" })
            compare(knee.connectDevice(), 0, "the simulated module answers")
            tryCompare(knee.jointRptData, "maxAngle", 90, 5000, "the joint reads its limits")
            return knee
        }
        function walkJointLimitQuestion(knee, tag) {
            var shown = openActionWindow("itemActionRecord", "DialogActionRecord", "action_Wave", tag)
            var win = shown.win
            // The rows of an earlier opening linger until the window has drawn the list again.
            waitForRendering(win.contentItem, 3000)
            var list = findChild(win.contentItem, "groupList")
            var group = null
            tryVerify(function () {
                for (var i = 0; i < win.groupModel.count; ++i) {
                    if (win.groupModel.get(i).group === "legs")
                        group = list.itemAtIndex(i)
                }
                return group !== null && placed(group)
            }, 3000, "the recorder lists the joint's group")
            if (win.selectedItems.indexOf("legs") < 0)
                mouseClick(group)
            tryVerify(function () { return win.selectedItems.indexOf("legs") >= 0 }, 3000, "the joint's group is ticked")
            mouseClick(findChild(shown.win.contentItem, "btnStart"))
            tryVerify(function () { return SimJoints.moveByHand(5, 100) }, 3000, "the joint is freed")
            tryVerify(function () { return knee.jointRptData.curAngle > 99 }, 5000, "the joint reports the angle")
            typeInto(shown.win, findChild(shown.win.contentItem, "textField_name"), "Reach")
            // Over the recorder, which would cover the question in the main window.
            walkOpened(function () { mouseClick(findChild(shown.win.contentItem, "btnRecord")) }, "jointLimitQuestion", tag,
                       function (question) { verify(question.Window.window === shown.win, "the question shows over the recorder") })
            compare(knee.jointRptData.maxAngle, 90, "declined: the limit stays")
            mouseClick(findChild(shown.win.contentItem, "btnStop"))
            verify(CompositeSys.deleteAction("Reach", "action.xml"), "the recording is stored")
            closeWithEscape(shown.win, "the recorder")
        }
        function walkStateQuestions(j, passes) {
            writeQualityStandards()
            var knee = kneeBeyondItsLimit()
            for (var p = 0; p < passes.length; ++p) {
                CTranslator.updateLanguage(passes[p][1])
                host.theme.currentTheme = passes[p][3]
                var tag = passes[p][2] + " " + passes[p][0]
                english = passes[p][0] === "en"
                if (!j.isConnected)
                    compare(j.connectDevice(), 0, "the simulated module answers again")
                walkQualityRunQuestions(j, tag)
                walkJointLimitQuestion(knee, tag)
            }
        }

        // 一键配置参数 with a file to choose: the scene menu's 一键导出参数 writes the program's own
        // parameter file of the connected joint, the import's file dialog is given its name and
        // accepted, and the table that follows is walked. Escape closes it unapplied: no joint
        // gets a parameter.
        function walkAutoSetPara(j, tag) {
            // The scene menu's search took the joint over: the pass connects it again.
            if (!j.isConnected)
                compare(j.connectDevice(), 0, "the simulated module answers again")
            var folder = appDir + "/data/motorParameters"
            var before = ControlProbe.files(folder)
            clickEntry(control.operateMenu_blank, control, "itemExportParameters", 420, 120, tag + " itemExportParameters")
            var written = []
            tryVerify(function () {
                written = ControlProbe.files(folder).filter(function (f) { return before.indexOf(f) < 0 })
                return written.length === 1
            }, 3000, "the export writes one parameter file")
            verify(ControlProbe.readFile(folder + "/" + written[0]).indexOf("Shoulder") >= 0, "the file holds the joint")
            var mark = SimJoints.wireMark()
            var shown = walkOpened(function () {
                var widgetsBefore = widgetDialogs()
                clickEntry(control.operateMenu_blank, control, "itemImportParameters", 420, 120, tag + " itemImportParameters")
                var fresh = []
                tryVerify(function () {
                    fresh = widgetDialogs().filter(function (w) { return widgetsBefore.indexOf(w) < 0 })
                    return fresh.length === 1
                }, 5000, "the import asks for its file")
                verify(WidgetDialogs.typeIn(fresh[0], written[0]), "the file dialog takes the name")
                // The name's completion list takes the first Return, the dialog the next.
                for (var k = 0; k < 3 && widgetDialogs().indexOf(fresh[0]) >= 0; ++k) {
                    verify(WidgetDialogs.pressKey(fresh[0], Qt.Key_Return))
                    wait(200)
                }
                verify(widgetDialogs().indexOf(fresh[0]) < 0, "the file dialog accepts the file")
            }, "itemImportParameters/accepted", tag)
            var table = control.dialogAutoSetPara
            verify(shown.length === 1 && table && shown[0] === table.contentItem.parent, "the parameter table follows the file")
            verify(table.rows().length > 0, "the table shows the joint's row")
            wait(300)
            var writes = SimJoints.wire(3, mark).filter(function (f) { return f.msg === 2 })
            compare(writes.length, 0, "closed unapplied, no parameter reached the joint")
        }

        // The joint monitor's 一键导出所有关节: Qt Quick's own folder dialog (no platform dialog
        // here), a popup over the monitor, from the button on its floating panel, walked as the monitor's dialogs are; Escape declines it.
        function walkMonitorFolderDialog(tag) {
            clickEntry(control.operateMenu_blank, control, "itemMonitor", 420, 120, tag + " itemMonitor")
            var win = null
            tryVerify(function () { win = shownWindowOf("WinMulChartView"); return win !== null }, 3000, "the monitor opens")
            // The export lies on the floating panel that the handle opens (and closes).
            var panel = findChild(win.contentItem, "rec_centralControlPanel")
            var handle = findChild(win.contentItem, "rec_centralControlHandle")
            verify(!panel.visible, "the monitor opens with its panel closed")
            mouseClick(handle)
            tryVerify(function () { return panel.visible }, 2000, "the handle opens the monitor's panel")
            // The panel floats over the charts on purpose: its own texts are checked.
            var where = tag + " itemMonitor/rec_centralControlPanel"
            opened.push(where)
            ControlProbe.print("walk: " + where)
            note(where, textChecks(panel, win, where))
            var shown = walkButton(findChild(win.contentItem, "btnExportAllJoints"), tag)
            verify(shown.length === 1 && findChild(shown[0], "folderDialogListView") !== null, "the export asks for a folder")
            mouseClick(handle)
            tryVerify(function () { return !panel.visible }, 2000, "the handle closes the monitor's panel")
            closeWithEscape(win, "the monitor")
        }
        // The recorded-data viewer's 导入数据: its file dialog runs modal, so the probe walks it
        // from within while the click waits; Escape declines it and the viewer is closed.
        function walkRecordedDataImport(tag) {
            var before = widgetDialogs()
            clickEntry(control.operateMenu_blank, control, "itemDataPlayback", 420, 120, tag + " itemDataPlayback")
            var viewer = null
            tryVerify(function () {
                var fresh = WidgetDialogs.shown().filter(function (d) {
                    return before.indexOf(d.widget) < 0 && d.type === "DataView"
                })
                viewer = fresh.length > 0 ? fresh[0].widget : null
                return viewer !== null
            }, 5000, "the recorded-data viewer opens")
            var name = "itemDataPlayback/importData"
            // The tool bar reads in the language shown.
            var r = WidgetDialogs.walkModalFrom(viewer, qsTranslate("DataView", "导入数据"), mainWindowOf, grabName(name, tag),
                                                widgetBackground())
            verify(r.opened, "导入数据 opens its file dialog")
            var where = tag + " " + name + "/" + r.type
            opened.push(where)
            ControlProbe.print("walk: " + where + " \"" + r.title + "\"")
            note(where, r.findings)
            verify(r.grabbed, where + ": grabbed")
            if (!r.closed)
                findings.push(where + ": Escape leaves it or a popup on the screen")
            verify(WidgetDialogs.closeWindow(viewer), "the viewer closes")
        }

        // The friction test's save dialog: a short run of the joint's page, started and stopped
        // with its buttons (the simulated joint turns), then its 导出数据.
        function walkFrictionExport(j, tag) {
            if (!j.isConnected)
                compare(j.connectDevice(), 0, "the simulated module answers again")
            clickEntry(control.operateMenu_blank, control, "itemFriction", 420, 120, tag + " itemFriction")
            var win = null
            tryVerify(function () { win = shownWindowOf("DialogFrictionTest"); return win !== null }, 3000,
                      "the friction test opens")
            var start = null
            tryVerify(function () {
                start = Checks.findByName(win.contentItem, "btnStart")
                return start !== null && placed(start) && start.enabled
            }, 3000, "the joint's page is shown")
            var page = start
            while (page && page.testData === undefined)
                page = page.parent
            mouseClick(start)
            tryVerify(function () { return page.testData.length > 0 }, 5000, "the run records the joint")
            mouseClick(Checks.findByName(win.contentItem, "btnStop"))
            tryVerify(function () { return !page.isTesting }, 2000, "the run stops")
            var key = "itemFriction/btnExport"
            var starts = fileDialogStarts
            starts[key] = { folder: FileOper.getAppDirPath() + "/frictionTest", name: "^Shoulder_[^/]+\\.csv$" }
            fileDialogStarts = starts
            verify(walkWidgetDialogOf(win, "btnExport", tag, key), "the page has its export")
            verify(win.visible && page.testData.length > 0, "Escape in the save dialog leaves the run's data open")
            closeWithEscape(win, "the friction test")
        }

        // The test items and their sub-tests are the standard file's words, which the quality
        // test window lists in every language (and the next window opened lists again).
        function keepStandardTexts() {
            var kept = []
            var groups = TestController.testItems
            for (var g = 0; g < groups.length; ++g) {
                kept.push(qsTranslate("WinAutoQualityTest", "%1. %2").arg(groups[g].id).arg(groups[g].item))
                var subs = groups[g].test || []
                for (var t = 0; t < subs.length; ++t)
                    kept.push(subs[t].description)
            }
            keptFromFiles = [["itemQualityTest/", kept]]
        }

        // The quality test's report save dialogs: a standard chosen in the import that opens with
        // the window (its model code and a serial typed), the run started, and its first question
        // declined, which ends the run before it moves the joint; then 导出报告 and each entry.
        function walkQualityReports(j, tag) {
            if (!j.isConnected)
                compare(j.connectDevice(), 0, "the simulated module answers again")
            clickEntry(j.ensureOperateMenu(), control, "itemQualityTest", 560, 160, tag + " itemQualityTest")
            var win = null
            tryVerify(function () { win = shownWindowOf("WinAutoQualityTest"); return win !== null }, 3000,
                      "the quality test opens")
            // The entry opens the joint's wave chart window with it, which stays open after the
            // quality test closes: left open, the next pass's 波形展示 would only raise it.
            var charts = ControlProbe.openWindows().filter(function (w) {
                return w.type === "WinChartViews" && w.ctrlId === j.ctrlId
            })
            compare(charts.length, 1, "the joint's wave chart window opens with the quality test")
            var dialog = win.importDialog
            tryVerify(function () { return dialog.opened }, 3000, "the quality test asks for its standard")
            var fields = [["fieldModelRaw", "KPL-WJ50-70-PRO-101"], ["fieldSerialNum", "SN-WALK"]]
            for (var f = 0; f < fields.length; ++f) {
                var field = findChild(dialog.contentItem, fields[f][0])
                mouseClick(field)
                verify(ControlProbe.keyClicksIn(win, fields[f][1]), fields[f][0] + " takes the keyboard")
                compare(field.text, fields[f][1])
            }
            mouseClick(findChild(dialog.contentItem, "btn_confirmImport"))
            tryVerify(function () { return !dialog.visible && TestController.testItems.length > 0 }, 3000,
                      "the standard gives the test items")
            keepStandardTexts()
            mouseClick(findChild(win.contentItem, "btn_startStop"))
            var prompt = findChild(win, "dialogPowerOff")
            tryVerify(function () { return prompt.opened }, 3000, "the run asks before it starts")
            mouseClick(findChild(prompt.contentItem, "btnCancel"))
            tryVerify(function () { return !TestController.running }, 3000, "declined, the run ends")
            // The question's modal shade takes clicks until it has closed.
            tryVerify(function () { return !prompt.visible }, 3000, "the question closes")
            var entries = ["menu_csv", "menu_pdf"]
            for (var e = 0; e < entries.length; ++e) {
                var button = findChild(win.contentItem, "btn_export")
                tryVerify(function () { return button.enabled }, 3000, "the reports can be exported")
                var before = widgetDialogs()
                mouseClick(button)
                var entry = null
                tryVerify(function () { entry = findChild(win.contentItem, entries[e]); return entry !== null && entry.menu },
                          2000, "导出报告 opens its menu")
                clickOpenMenuEntry(entry.menu, entries[e], tag + " btn_export")
                var fresh = []
                tryVerify(function () {
                    fresh = widgetDialogs().filter(function (w) { return before.indexOf(w) < 0 })
                    return fresh.length > 0
                }, 5000, entries[e] + " opens its save dialog")
                walkWidgetDialogs(fresh, "itemQualityTest/" + entries[e], tag)
                verify(win.visible, "Escape in the save dialog leaves the quality test open")
            }
            closeWithEscape(win, "the quality test")
            closeWithEscape(charts[0].window, "the wave chart window opened with the quality test")
        }

        function test_every_window_in_both_languages_and_themes() {
            var j = joint("Shoulder", 3)
            var offline = joint("Elbow", 9)
            var hand = place({ type: "Hand", subtype: "HandRight", name: "Hand0", rs485PortName: ControlProbe.handPort,
                               rs485BaudRate: 115200, rs485DataBit: 8, rs485StopBit: 1, rs485CheckBit: false })
            compare(j.connectDevice(), 0, "the simulated module answers")
            setFileDialogStarts()
            var kinds = otherJointKinds()
            storeAction()
            // Both languages and both themes; the full walk (label window_walk_full) takes each
            // language in each theme.
            var full = ControlProbe.env("ZEM_WINDOW_WALK") === "full"
            var passes = full
                    ? [["zh", 0, "dark", 0], ["zh", 0, "light", 1], ["en", 1, "dark", 0], ["en", 1, "light", 1]]
                    : [["zh", 0, "dark", 0], ["en", 1, "light", 1]]
            for (var p = 0; p < passes.length; ++p) {
                CTranslator.updateLanguage(passes[p][1])
                host.theme.currentTheme = passes[p][3]
                var tag = passes[p][2] + " " + passes[p][0]
                beginPass(tag)
                // The search of the scene menu takes the joints over; each pass starts connected.
                if (!j.isConnected)
                    compare(j.connectDevice(), 0, "the simulated module answers again")
                for (var i = 0; i < jointEntries.length; ++i)
                    walkEntry(j.ensureOperateMenu(), control, jointEntries[i], 560, 160, tag, fileDialogsIn(jointEntries[i], tag))
                // The windows reached through a device state or a stored action: in the last pass
                // (English) of the default walk, in every pass of the full one.
                var extras = full || p === passes.length - 1
                if (extras) {
                    walkJointAlarm(j, p, tag)
                    walkOtherJointKinds(kinds, tag)
                    walkFirmwareQuestions(j, offline, tag)
                }
                for (i = 0; i < offlineEntries.length; ++i)
                    walkEntry(offline.ensureOperateMenu(), control, offlineEntries[i], 560, 160, tag,
                              fileDialogsIn(offlineEntries[i], tag))
                for (i = 0; i < handEntries.length; ++i)
                    walkEntry(hand.ensureOperateMenu(), control, handEntries[i], 560, 160, tag + " hand")
                for (i = 0; i < sceneEntries.length; ++i)
                    walkEntry(control.operateMenu_blank, control, sceneEntries[i], 420, 120, tag,
                              fileDialogsIn(sceneEntries[i], tag))
                for (i = 0; i < widgetSceneEntries.length; ++i)
                    walkEntry(control.operateMenu_blank, control, widgetSceneEntries[i], 420, 120, tag)
                walkAutoSetPara(j, tag)
                walkMonitorFolderDialog(tag)
                walkRecordedDataImport(tag)
                walkFrictionExport(j, tag)
                walkQualityReports(j, tag)
                if (extras) {
                    walkAgentAdmission(tag)
                    walkActionRecorder(tag)
                    walkActionPlayer(tag)
                    walkActionEditor(tag)
                }
            }
            walkStateQuestions(j, passes)
            finish()
        }
    }
}
