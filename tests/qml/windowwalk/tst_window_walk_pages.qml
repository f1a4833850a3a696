import QtQuick
import QtQuick.Controls
import QtTest
import MotorTypeHelper 1.0
import "../support/WindowChecks.js" as Checks
import "../workspace/WorkspaceSupport.js" as W
import "qrc:/qml/js/ModelFields.js" as ModelFields
import "../typed/TypedSupport.js" as Typed
import "../humanoid"

// The main window as the program opens it, on a 1280 x 720 screen: the title bar's menu and its
// Settings (with its two choice lists) and About dialogs and its help manual, the joint page (tab
// 关节) with its search, bit-rate detection and (for a chosen module) piecewise PID and error
// dialogs and its export's save dialog after a run, the hand page (tab
// 机械手) with its search and debug dialogs, the arm page with its connection, gripper,
// point-queue and track-delete dialogs, and the humanoid page with its address dialog, in Chinese
// and English, dark and light, each opened with the pointer and held to the rules of WalkCase. No
// tab leads to the arm page, so the walk sets the page stack to it; the humanoid page is no page
// of the main window and is shown in a host of its own.
Item {
    id: root
    width: 1280
    height: 720

    Component { id: humanoidComponent; HumanoidHost { width: 1280; height: 720 } }

    WalkCase {
        id: walkCase
        name: "PageWalk"

        property var win: null
        property var widget: null
        property var humanoid: null

        function initTestCase() {
            SimJoints.reset()
            var component = Qt.createComponent("qrc:/qml/main.qml")
            verify(component.status === Component.Ready, component.errorString())
            win = component.createObject(null)
            verify(win !== null)
            waitForRendering(win.contentItem, 5000)
            widget = findChild(win.contentItem, "appMainWidget")
            theme = child("gConfig")
            humanoid = createTemporaryObject(humanoidComponent, root)
        }
        function cleanupTestCase() {
            CTranslator.updateLanguage(0)
            win.visible = false
        }

        function child(name) {
            var found = findChild(widget, name)
            verify(found !== null, "no " + name)
            return found
        }

        // The main window on the screen, its close button with it.
        function checkMainWindow(tag) {
            var area = Checks.screenOf(win)
            var frame = { x: win.x, y: win.y, width: win.width, height: win.height }
            if (!Checks.inside(frame, area))
                findings.push(tag + " main window: frame " + JSON.stringify(frame) + " leaves the screen "
                              + JSON.stringify(area))
            var close = child("btn_close")
            if (!Checks.inside(close.mapToGlobal(close.width / 2, close.height / 2), area))
                findings.push(tag + " main window: its close button is off the screen")
        }

        // Each choice list of `dialog` opened with the pointer, checked and closed with Escape.
        function walkChoices(dialog, where) {
            var boxes = []
            var find = function (item) {
                if (item.delegateModel !== undefined && item.popup !== undefined && item.visible)
                    boxes.push(item)
                for (var i = 0; i < item.children.length; ++i)
                    find(item.children[i])
            }
            find(dialog)
            verify(boxes.length > 0, where + ": has its choice lists")
            for (var b = 0; b < boxes.length; ++b) {
                var box = boxes[b]
                mouseClick(box)
                tryVerify(function () { return box.popup.opened }, 2000, where + ": a choice list opens")
                wait(100)
                var named = box
                while (named && named.objectName === "")
                    named = named.parent
                var label = where + " choices " + (named ? named.objectName : b)
                opened.push(label)
                var item = box.popup.contentItem.parent
                var p = item.mapToItem(null, 0, 0)
                if (!Checks.inside({ x: p.x, y: p.y, width: item.width, height: item.height }, windowArea()))
                    findings.push(label + ": leaves the window")
                note(label, textChecks(box.popup.contentItem, win, label))
                verify(ControlProbe.keyClickIn(win, Qt.Key_Escape))
                tryVerify(function () { return !box.popup.visible }, 2000, label + ": Escape closes it")
            }
        }

        function walkTitleBar(tag) {
            var menu = child("titleMenu")
            var entries = ["menuSetting", "menuAbout"]
            for (var i = 0; i < entries.length; ++i) {
                var name = entries[i]
                walkOpened(function () {
                    mouseClick(child("btn_menu"))
                    clickOpenMenuEntry(menu, name, tag + " " + name)
                }, name, tag)
            }
            // The choice lists of the Settings dialog, which stays open for them.
            mouseClick(child("btn_menu"))
            clickOpenMenuEntry(menu, "menuSetting", tag + " menuSetting")
            var dialogs = shownDialogs()
            verify(dialogs.length === 1, "the Settings dialog is open")
            walkChoices(dialogs[0], tag + " menuSetting/dialog")
            verify(ControlProbe.keyClickIn(win, Qt.Key_Escape))
            tryVerify(function () { return !dialogs[0].visible }, 2000, "Escape closes the Settings dialog")
        }

        // The help entry hands the manual to the system's viewer, which the runner stands in for:
        // the manual asked for lies beside the program, is a PDF, and its title is written in the
        // language the window shows.
        function walkHelpManual(tag) {
            var before = ExternalUrls.count
            mouseClick(child("btn_menu"))
            clickOpenMenuEntry(child("titleMenu"), "menuHelp", tag + " menuHelp")
            tryCompare(ExternalUrls, "count", before + 1, 3000, "the help entry opens one file")
            var path = ExternalUrls.lastPath
            var where = tag + " menuHelp/manual " + path.split("/").pop()
            opened.push(where)
            ControlProbe.print("walk: " + where)
            if (path.indexOf(appDir + "/help/") !== 0)
                findings.push(where + ": not among the manuals beside the program")
            if (ExternalUrls.head(path, 5) !== "%PDF-")
                findings.push(where + ": missing or no PDF")
            var title = ExternalUrls.pdfTitle(path)
            var chinese = /[\u4e00-\u9fff]/.test(title)
            if (title === "" || chinese === english)
                findings.push(where + ": its title \"" + title + "\" is not in the language shown")
        }

        function showTab(tab, slot, tag) {
            mouseClick(child(tab))
            var loader = child(slot)
            tryVerify(function () { return loader.status === Loader.Ready && loader.item.visible }, 5000,
                      tab + " shows its page")
            checkPage(loader.item, tab, tag)
            return loader.item
        }

        // A joint module with piecewise PID found and chosen on the joint page, which shows its
        // PID button then; the search covers the bench's ids only, to be quick.
        function chooseJointOnThePage(joints) {
            SimJoints.addPiecewisePidJoint(7)
            // In its PT command mode, as a module can come: 轮廓位置模式 then asks the user first.
            verify(SimJoints.writeParam(7, MotorTypeHelper.GET_ENCODER_COMMAND_MODE, 0))
            joints.search_startID = 1
            joints.search_endID = 13
            joints.search_timeOut = 50
            joints.search()
            tryCompare(joints, "state", "run_idle", 5000)
            var table = findChild(joints, "tableModel_motor")
            var view = findChild(findChild(joints, "tableView_motorSelect"), "tableView")
            for (var i = 0; i < table.rowCount; ++i) {
                if (table.getRow(i).ID === 7)
                    view.selectionModel.setCurrentIndex(view.model.index(i, 0), 0)
            }
            var pid = findChild(joints, "btn_pid")
            tryVerify(function () { return pid.visible }, 5000, "the module offers piecewise PID")
        }

        // The joint page's export, once a run of the chosen module has collected: its save dialog.
        function walkJointPageExport(joints, tag) {
            fileDialogStarts = { "button_exportData": { folder: FileOper.desktopFolder(),
                                                        name: "_\\d{4}(_\\d\\d){5}\\.csv$" } }
            var run = findChild(joints, "btn_motor_control")
            mouseClick(run)
            tryCompare(joints, "state", "run", 3000)
            mouseClick(run)
            tryCompare(joints, "state", "run_idle", 3000)
            verify(walkWidgetDialogOf(joints, "button_exportData", tag), "the page has its export")
        }

        // 轮廓位置模式 run on a module whose 8-byte command mode is not 1: the page's manager asks
        // the user, in the main window's warning, to set the mode first, and sends nothing.
        function walkNeedUserAction(joints, tag) {
            var mode = findChild(joints, "comboBox_runMode_can")
            mode.currentIndex = 5
            var run = findChild(joints, "btn_motor_control")
            mouseClick(run)
            tryCompare(joints, "state", "run", 3000)
            var input = Typed.textInputOf(Typed.spinOf(walkCase, findChild(joints, "spinBox_profile_position"), 0))
            var mark = SimJoints.wireMark()
            var shown = walkOpened(function () {
                verify(ControlProbe.activate(win), "the main window takes the keyboard")
                mouseClick(input)
                tryVerify(function () { return input.activeFocus }, 2000, "the speed field takes the keyboard")
                verify(ControlProbe.keyClickIn(win, Qt.Key_Return))
            }, "profilePosition8", tag)
            var asked = child("dialogNeedUserAction")
            verify(shown.length === 1 && shown[0] === asked.contentItem.parent, "the main window asks the user")
            verify(asked.text.indexOf("PT") >= 0, "the question names the module's PT mode: " + asked.text)
            Typed.noTargetSince(walkCase, SimJoints, 7, mark)
            mouseClick(run)
            tryCompare(joints, "state", "run_idle", 3000)
            mode.currentIndex = 0
        }

        // The chosen module raises an error of a kind it has not reported yet (one a pass), as a
        // module does in a fault; the page's error dialog opens on the module's report.
        function walkErrorDialog(pass, tag) {
            var kinds = [0x1, 0x2, 0x4, 0x10]
            walkOpened(function () { SimJoints.raiseError(7, kinds[pass]) }, "moduleError", tag)
        }

        // A search over ids where no module answers tells so in a dialog. It drops the chosen
        // module, so it comes last.
        function walkNothingFound(joints, tag) {
            joints.search_startID = 20
            joints.search_endID = 22
            joints.search_timeOut = 50
            walkOpened(function () { joints.search() }, "searchNothing", tag)
            tryCompare(joints, "state", "default", 5000)
        }
        // The point queue's 全部删除 asks first, over the queue; Escape answers no, then closes the
        // queue.
        function walkQueueClear(arm, tag) {
            mouseClick(findChild(arm, "btn_viewQueue"))
            var queue = child("queue_page")
            tryVerify(function () { return queue.opened }, 3000, "the point queue opens")
            walkButton(findChild(queue.contentItem, "clear_btn"), tag)
            verify(ControlProbe.keyClickIn(win, Qt.Key_Escape))
            tryVerify(function () { return !queue.visible }, 3000, "Escape closes the point queue")
        }

        // The command panel's Run with a line for a joint the workspace does not hold: the main
        // window lists the lines that did not run.
        function walkLinesNotRun(tag) {
            var workspace = child("pageUserDefinedPage")
            var mode = findChild(workspace, "comboBox_Mode")
            mode.currentIndex = 1
            findChild(workspace, "cmdShowArea").text = 'SET MOTIONPARA: OBJECT="Nobody", PARATYPE="ANGLE", Angle=0;'
            walkButton(findChild(workspace, "runButton"), tag)
            mode.currentIndex = 0
        }

        // The main window's question before an action whose angles lie beyond a joint's limits
        // is played: a joint of the workspace whose module holds limits of ±90°, an action that
        // takes it to 120° in a file of its own (the workspace walk keeps its actions in the
        // default file, maybe at the same time), the player opened through the scene menu, the
        // file chosen in its list and the action's row pressed. Escape answers neither: nothing
        // plays. Walked after all passes, in each pass's language and theme, so that the joint
        // shows on no page the passes walk.
        readonly property string limitFile: "walkLimits.xml"
        function jointBeyondItsLimits() {
            var workspace = child("pageUserDefinedPage")
            var limit = Math.round(90 / 360 * 65536 * SimJoints.param(5, MotorTypeHelper.GET_REDUC_RATIO))
            verify(SimJoints.writeParam(5, MotorTypeHelper.GET_MAX_APP_POSITION, limit))
            verify(SimJoints.writeParam(5, MotorTypeHelper.GET_MIN_APP_POSITION, -limit))
            W.place(workspace, findChild(workspace, "item_SaveLoad"),
                    ModelFields.completeRow("Joint", { type: "Joint", subtype: "KPL-WJ50-70", name: "Knee", appId: 5,
                                                       canType: 0, deviceIndex: 0, canIndex: 0, baudRate: 1000,
                                                       encoderNum: 1 }), "originnode")
            var control = findChild(workspace, "controlView")
            var knee = null
            tryVerify(function () { knee = control.menuAt(workspace.listModel_3dmodel.count - 1); return knee !== null },
                      3000, "the joint's menu loads")
            compare(knee.connectDevice(), 0, "the simulated module answers")
            tryCompare(knee.jointRptData, "maxAngle", 90, 5000, "the joint reads its limits")
            if (CompositeSys.readAllFileNames().indexOf(limitFile) < 0)
                verify(CompositeSys.createActionFile(limitFile))
            CompositeSys.deleteAction("Reach", limitFile)
            verify(CompositeSys.writeAction("Reach", { "Knee": 120 }, {}, limitFile), CompositeSys.lastActionFileError())
            return control
        }
        function chooseIn(box, text) {
            mouseClick(box)
            tryVerify(function () { return box.popup.opened }, 2000, "the list opens")
            var index = box.find(text)
            verify(index >= 0, text + " is listed")
            var view = box.popup.contentItem
            view.positionViewAtIndex(index, ListView.Contain)
            var entry = null
            tryVerify(function () { entry = view.itemAtIndex(index); return entry !== null && entry.visible }, 2000)
            mouseClick(entry)
            tryCompare(box, "currentIndex", index, 2000, text + " is chosen")
        }
        function walkActionLimitConfirm(control, tag) {
            var workspace = child("pageUserDefinedPage")
            mouseClick(child("custom_btn"))
            findChild(workspace, "comboBox_Mode").currentIndex = 1
            clickEntry(control.operateMenu_blank, control, "itemActionPlay", 420, 120, tag + " itemActionPlay")
            var player = null
            tryVerify(function () {
                var wins = ControlProbe.openWindows().filter(function (w) { return w.type === "DialogActionPlay" })
                player = wins.length > 0 ? wins[0].window : null
                return player !== null
            }, 3000, "the player opens")
            waitForRendering(player.contentItem, 3000)
            chooseIn(findChild(player.contentItem, "comboBox_fileNames"), limitFile)
            var list = findChild(player.contentItem, "actionList")
            // The row as drawn for the chosen file (the earlier file's rows linger for a frame).
            var row = null
            tryVerify(function () {
                for (var i = 0; i < list.count; ++i) {
                    var shown = list.itemAtIndex(i)
                    if (shown && shown.name === "Reach")
                        row = shown
                }
                return row !== null && row.visible
            }, 3000, "the player lists the action")
            // The row lies where the file list's entry was: pressed within the double-click
            // interval, it would take a double click, which plays nothing.
            wait(Qt.styleHints.mouseDoubleClickInterval + 1)
            walkOpened(function () { mouseClick(row) }, "actionLimitConfirm", tag)
            verify(!row.running, "declined: the action does not play")
            for (var k = 0; k < 3 && player.visible; ++k) {
                verify(ControlProbe.keyClickIn(player, Qt.Key_Escape), "the player takes the keyboard")
                wait(100)
            }
            verify(!player.visible, "the player closes on Escape")
            findChild(workspace, "comboBox_Mode").currentIndex = 0
        }
        function walkStateQuestions(passes) {
            var control = jointBeyondItsLimits()
            for (var p = 0; p < passes.length; ++p) {
                CTranslator.updateLanguage(passes[p][1])
                child("gConfig").currentTheme = passes[p][3]
                english = passes[p][0] === "en"
                walkActionLimitConfirm(control, passes[p][2] + " " + passes[p][0])
            }
            CompositeSys.deleteAction("Reach", limitFile)
        }

        function test_every_page_and_dialog_in_both_languages_and_themes() {
            var passes = ControlProbe.env("ZEM_WINDOW_WALK") === "full"
                    ? [["zh", 0, "dark", 0], ["zh", 0, "light", 1], ["en", 1, "dark", 0], ["en", 1, "light", 1]]
                    : [["zh", 0, "dark", 0], ["en", 1, "light", 1]]
            for (var p = 0; p < passes.length; ++p) {
                CTranslator.updateLanguage(passes[p][1])
                child("gConfig").currentTheme = passes[p][3]
                humanoid.theme.currentTheme = passes[p][3]
                var tag = passes[p][2] + " " + passes[p][0]
                beginPass(tag)
                mainItem = widget
                mouseClick(child("custom_btn"))
                checkMainWindow(tag)
                checkPage(child("pageUserDefinedPage"), "custom_btn", tag)
                walkTitleBar(tag)
                walkHelpManual(tag)
                walkLinesNotRun(tag)

                var joints = showTab("motor_btn", "motorPageSlot", tag)
                walkButton(findChild(joints, "btn_search_device"), tag)
                walkButton(findChild(joints, "btn_baud_detection"), tag)
                if (p === 0)
                    chooseJointOnThePage(joints)
                walkButton(findChild(joints, "btn_pid"), tag)
                walkJointPageExport(joints, tag)
                walkNeedUserAction(joints, tag)
                walkErrorDialog(p, tag)
                if (p === passes.length - 1)
                    walkNothingFound(joints, tag)

                var hands = showTab("hand_btn", "handPageSlot", tag)
                walkButton(findChild(hands, "btn_search"), tag)
                walkButton(findChild(hands, "btn_debug"), tag)

                child("page_content").pageIndex = 3
                var arm = child("armPageSlot")
                tryVerify(function () { return arm.status === Loader.Ready && arm.item.visible }, 5000,
                          "the arm page is shown")
                checkPage(arm.item, "armPage", tag)
                // A track's delete asks first; Escape answers no.
                var armButtons = ["btn_connect", "btn_addJaw", "btn_viewQueue", "btn_del"]
                for (var a = 0; a < armButtons.length; ++a)
                    walkButton(findChild(arm.item, armButtons[a]), tag)
                walkQueueClear(arm.item, tag)
                mouseClick(child("custom_btn"))

                mainItem = humanoid
                checkPage(humanoid.page, "humanoidPage", tag)
                walkButton(findChild(humanoid.page, "urlbtn"), tag)
            }
            mainItem = widget
            walkStateQuestions(passes)
            finish()
        }
    }
}
