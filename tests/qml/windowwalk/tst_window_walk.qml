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
// dark and light, on a 1280 x 720 screen, and held to the rules of WalkCase.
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

        function test_every_window_in_both_languages_and_themes() {
            var j = joint("Shoulder", 3)
            var offline = joint("Elbow", 9)
            var hand = place({ type: "Hand", subtype: "HandRight", name: "Hand0", rs485PortName: ControlProbe.handPort,
                               rs485BaudRate: 115200, rs485DataBit: 8, rs485StopBit: 1, rs485CheckBit: false })
            compare(j.connectDevice(), 0, "the simulated module answers")
            setFileDialogStarts()
            // Both languages and both themes; the full walk (label window_walk_full) takes each
            // language in each theme.
            var passes = ControlProbe.env("ZEM_WINDOW_WALK") === "full"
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
            }
            finish()
        }
    }
}
