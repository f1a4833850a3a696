import QtQuick
import QtQuick.Controls
import QtTest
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
            page = host.page
            control = findChild(page, "controlView")
            findChild(page, "comboBox_Mode").currentIndex = 1
            ControlProbe.useSceneOf(host)
        }
        function cleanupTestCase() {
            CompositeSys.deleteAction("Wave", "action.xml")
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
                // The wave chart proposes no name, on purpose.
                "itemWave/btn_export": { folder: FileOper.desktopFolder(), name: none },
                "itemMonitor/btn_export": { folder: FileOper.dataFolder(), name: "^[^_/]+_\\d{4}(_\\d\\d){5}\\.csv$" },
                "itemImportParameters": { folder: appDir + "/data/motorParameters", name: none },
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
                    kinds[i][0].connectByType()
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
                if (extras) {
                    walkAgentAdmission(tag)
                    walkActionRecorder(tag)
                    walkActionPlayer(tag)
                    walkActionEditor(tag)
                }
            }
            finish()
        }
    }
}
