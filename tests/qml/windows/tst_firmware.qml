import QtQuick
import QtTest
import "WindowTestSupport.js" as Support

// The firmware dialogs: the image name, the download events and their log, messages and bar,
// the watchdog, the ST-LINK results, the encryption's checks, and end to end: encrypt a folder,
// download the result into the simulated bootloader, refusals, and the stand-in programmer.
Item {
    id: mainWindow
    width: 1280
    height: 900

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    readonly property string downloadUrl: "qrc:/qml/UserDef/Dialog/DialogFirmwareDownload.qml"
    readonly property string stLinkUrl: "qrc:/qml/UserDef/Dialog/DialogStLinkProgram.qml"
    readonly property string encryptUrl: "qrc:/qml/UserDef/Dialog/DialogFirmwareEncrypt.qml"

    FakeFacade { id: fake }

    TestCase {
        id: testCase
        name: "Firmware"
        when: windowShown && config.status === Loader.Ready

        property var dlg: null

        function make(url, facade) {
            fake.clear()
            fake.results = {}
            dlg = Support.make(testCase, url, {}, facade === undefined ? fake : facade, null)
            dlg.parent = mainWindow // the popup needs an item in a window
            dlg.open()
            return dlg
        }
        function cleanup() {
            if (dlg) {
                dlg.close()
                dlg.destroy()
            }
            dlg = null
            wait(0)
        }
        function child(name) { return Support.findByName(testCase, dlg.contentItem, name) }
        function footerChild(name) { return Support.findByName(testCase, dlg.footer, name) }
        function lastLog() { var l = dlg.logText.split("\n"); return l[l.length - 1] }
        function stamp(line) { return line.replace(/\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}/, "T") }

        function test_imageNameFollowsTheChoices() {
            make(mainWindow.downloadUrl)
            var name = child("appFileNameField")
            compare(name.text, FileOper.getAppDirPath() + "/upgrade/B6/ota/3040_SingleMorVelt_B0.bin")
            child("comboBoxModelType").currentIndex = 6
            child("comboBoxEncoderNum").currentIndex = 1
            compare(name.text, FileOper.getAppDirPath() + "/upgrade/B6/ota/7080_DoubleMorVelt_B0.bin")
            name.text = "/typed/by/hand.bin"
            child("comboBoxBrakeType").currentIndex = 1
            compare(name.text, FileOper.getAppDirPath() + "/upgrade/B6/ota/7080_DoubleMorVelt_B16.bin", "a change overwrites it")
            cleanup()
            make(mainWindow.stLinkUrl)
            compare(child("appFileNameField").text, FileOper.getAppDirPath() + "/upgrade/B6/burn/3040_SingleMorVelt_B0.bin")
        }

        // Event -> log line (time stamp as T), message, bar; for ctrlId 4 of the dialog.
        function test_downloadEvents_data() {
            return [
                { tag: "0", ev: [0, 0, 0], log: "升级准备成功。T", msg: "升级准备成功，请尽快升级", ready: true },
                { tag: "1", ev: [1, 0, 0], log: "", msg: "升级准备超时" },
                { tag: "2 status 1", ev: [2, 1, 0], log: "握手成功", msg: "" },
                { tag: "2 status 0", ev: [2, 0, 0], log: "握手失败，状态码: 0", msg: "" },
                { tag: "3", ev: [3, 0, 0], log: "握手超时", msg: "" },
                { tag: "4", ev: [4, 7, 3], log: "开始发送块：3/7,T", msg: "" },
                { tag: "5", ev: [5, 7, 3], log: "收到块确认：3/7,42%,T", msg: "", bar: 42 },
                { tag: "6", ev: [6, 7, 3], log: "块确认失败：3/7,T", msg: "" },
                { tag: "7", ev: [7, 7, 7], log: "大包确认成功：7/7,100%,T", msg: "", bar: 100 },
                { tag: "8", ev: [8, 7, 2], log: "块确认超时：2/7,T", msg: "" },
                { tag: "9", ev: [9, 0, 0], log: "收到MD5请求,T", msg: "" },
                { tag: "10", ev: [10, 0, 0], log: "升级失败！！！等待MD5请求超时,T", msg: "升级失败！！！等待MD5请求超时,T" },
                { tag: "11", ev: [11, 0, 0], log: "发送MD5信息,T", msg: "" },
                { tag: "12", ev: [12, 0, 0], log: "升级失败！！！等待结束超时,T", msg: "升级失败！！！等待结束超时,T" },
                { tag: "13 status 1", ev: [13, 1, 0], log: "升级成功!!!!,T", msg: "升级成功!!!!", bar: 100 },
                { tag: "13 status 2", ev: [13, 2, 0], log: "升级失败!!!!写入失败！ (状态码: 2),T", msg: "升级失败!!!!写入失败！ (状态码: 2)" },
                { tag: "14", ev: [14, 1, 0], log: "", msg: "", idle: true },
                { tag: "15", ev: [15, 7, 3], log: "升级失败!!!!, Nack达到最大次数,T", msg: "升级失败!!!!, Nack达到最大次数" },
                { tag: "16 wrong password", ev: [16, 4, 0], log: "升级失败，固件文件无法解密：密码错误,T", msg: "升级失败，固件文件无法解密：密码错误" },
                { tag: "unknown code", ev: [40, 0, 0], log: "", msg: "" }
            ]
        }
        function test_downloadEvents(data) {
            make(mainWindow.downloadUrl)
            dlg.ctrlId = 4
            dlg.prepareReady = data.ready === true ? false : true
            dlg.upgProcessing = true
            dlg.noRspCnt = 5
            dlg.progress = 10
            fake.sigFileDlEvent(5, data.ev[0], data.ev[1], data.ev[2])
            compare(dlg.noRspCnt, 5, "another joint's event changes nothing")
            compare(dlg.logText, "")
            fake.sigFileDlEvent(4, data.ev[0], data.ev[1], data.ev[2])
            compare(dlg.noRspCnt, 0)
            compare(dlg.processRate, data.ev[0] === 5 || data.ev[0] === 7 ? data.bar : 0)
            compare(stamp(dlg.logText), data.log)
            compare(stamp(Support.findByName(testCase, dlg, "dlgAlert").visible ? dlg.alertText : ""), data.msg)
            compare(dlg.progress, data.bar === undefined ? 10 : data.bar)
            if (data.ready)
                verify(dlg.prepareReady)
            if (data.idle)
                verify(!dlg.prepareReady && !dlg.upgProcessing)
        }

        function test_upgradeChecksAndThePreparationBelongToOneJoint() {
            make(mainWindow.downloadUrl)
            dlg.ctrlId = 4
            fake.sigFileDlEvent(4, 0, 0, 0)
            verify(footerChild("btnUpgrade").enabled)
            dlg.ctrlId = 6
            verify(!dlg.prepareReady, "another joint needs its own preparation")
            verify(!footerChild("btnUpgrade").enabled)
            dlg.prepareReady = true
            fake.results = { isFileExist: false }
            verify(!dlg.upgrade())
            verify(dlg.alertText.indexOf("不存在") > 0)
            fake.results = {}
            verify(!dlg.upgrade())
            compare(dlg.alertText, "升级失败，密码不能为空。")
            child("pwdField").text = "abc"
            verify(dlg.upgrade())
            compare(fake.named("updateFirware"), [["updateFirware", 6, child("appFileNameField").text, "abc"]])
            verify(dlg.upgProcessing)
        }

        // Ten silent seconds fail only a transfer the service no longer runs.
        function test_watchdogWaitsForTheServicesOwnEnd() {
            make(mainWindow.downloadUrl)
            dlg.ctrlId = 4
            dlg.prepareReady = true
            dlg.upgProcessing = true
            fake.results = { isFileDownloadActive: true }
            for (var i = 0; i < 9; ++i)
                dlg.watchdogStep()
            compare(dlg.logText, "")
            for (i = 0; i < 5; ++i)
                dlg.watchdogStep()
            verify(dlg.upgProcessing, "the service may still be re-sending its start command")
            compare(dlg.logText, "超过10秒未收到升级事件，传输仍在进行，等待其结束...", "said once")
            verify(!Support.findByName(testCase, dlg, "dlgAlert").visible)
            fake.sigFileDlEvent(4, 3, 0, 0)
            fake.sigFileDlEvent(4, 14, 0, 0)
            verify(!dlg.upgProcessing && !dlg.prepareReady, "the service's own end")

            dlg.prepareReady = true
            dlg.upgProcessing = true
            fake.results = { isFileDownloadActive: false }
            for (i = 0; i < 9; ++i)
                dlg.watchdogStep()
            verify(dlg.upgProcessing)
            dlg.watchdogStep()
            verify(!dlg.upgProcessing && !dlg.prepareReady)
            compare(dlg.alertText, "升级失败!!!，超时")
            compare(dlg.noRspCnt, 0)
        }

        // An image refused inside the start call ends the transfer there; nothing waits on.
        function test_imageRefusedInsideTheStartCall() {
            var facade = fake
            make(mainWindow.downloadUrl)
            dlg.ctrlId = 4
            dlg.prepareReady = true
            child("pwdField").text = "pw"
            fake.results = { updateFirware: function () {
                facade.sigFileDlEvent(4, 16, 4, 0)
                facade.sigFileDlEvent(4, 14, 0, 0)
                return 0
            } }
            verify(dlg.upgrade())
            verify(!dlg.upgProcessing, "event 14 came within the call")
            verify(dlg.alertText.indexOf("密码错误") > 0, dlg.alertText)
        }

        function test_recoverySendsForTenSecondsOnlyWithAJoint() {
            make(mainWindow.downloadUrl)
            dlg.ctrlId = -1
            dlg.startBootloaderTimer()
            wait(60)
            compare(fake.named("enterBootloader"), [])
            dlg.ctrlId = 4
            tryVerify(function () { return fake.named("enterBootloader").length > 2 }, 500)
        }

        // Status (and exit code) -> message; the wait ends for every status.
        function test_stLinkStatus_data() {
            return [
                { tag: "1", status: 1, msg: "烧录成功，请重启。" },
                { tag: "-2 no probe", status: -2, code: 1, output: "ST-LINK\n\nNo ST-LINK detected!\n",
                  msg: "烧录失败：No ST-LINK detected!\n烧录程序退出码: 1" },
                { tag: "-2 silent", status: -2, code: 0, output: "", msg: "烧录失败：无输出\n烧录程序退出码: 0" },
                { tag: "-1", status: -1, msg: "烧录失败，执行失败。" },
                { tag: "3", status: 3, msg: "烧录中，请稍后~" }
            ]
        }
        function test_stLinkStatus(data) {
            make(mainWindow.stLinkUrl)
            fake.results = { burnExitCode: data.code === undefined ? 0 : data.code }
            dlg.burn()
            compare(dlg.alertProgress, 1)
            verify(!dlg.burnEnabled)
            fake.sigBurnStatus(data.status)
            fake.sigBurnProcessMsg(data.output === undefined ? "out" : data.output)
            compare(dlg.alertText, data.msg)
            compare(dlg.alertProgress, 100)
            verify(dlg.burnEnabled)
        }

        function test_stLinkTimeOutWaitsForARunningProgrammer() {
            make(mainWindow.stLinkUrl)
            dlg.tickMs = 5
            dlg.burn()
            tryCompare(dlg, "alertText", "烧录超时，烧录程序仍在运行，请等待其结束", 3000)
            verify(!dlg.burnEnabled, "no second run while the first goes on")
            fake.sigBurnStatus(1)
            compare(dlg.alertText, "烧录成功，请重启。")
            verify(dlg.burnEnabled)
            dlg.burn()
            fake.results = { isBurnRunning: false } // it ended without a word
            tryCompare(dlg, "alertText", "烧录失败，烧录超时", 3000)
            verify(dlg.burnEnabled)
        }

        function test_stLinkRefusesBadImagesAndShowsTheStepsFirst() {
            make(mainWindow.stLinkUrl)
            var name = child("appFileNameField")
            name.text = testDataDir
            verify(!dlg.requestBurn())
            verify(dlg.alertText.indexOf("不是可烧录的文件") > 0, dlg.alertText)
            name.text = "-ME"
            verify(!dlg.requestBurn())
            compare(dlg.alertText, "烧录失败，Bin文件:-ME不是可烧录的文件")
            fake.results = { isFileExist: function (path) { return path !== "/no/such.bin" } }
            name.text = "/no/such.bin"
            verify(!dlg.requestBurn())
            compare(dlg.alertText, "烧录失败，Bin文件:/no/such.bin不存在")
            fake.results = {}
            var image = testDataDir + "/ok.bin"
            verify(FileOper.saveToFile(image, "x"))
            name.text = image
            verify(dlg.requestBurn())
            var confirm = Support.findByName(testCase, dlg, "burnConfirm")
            compare(fake.named("burnBin"), [], "nothing runs before the confirmation")
            compare(confirm.text.split("\n\n")[1], FileOper.getAppDirPath() + "/STLink/ST-LINK_CLI.exe -c SWD -rOB -OB RDP=1 -rOB -OB RDP=0 -rOB -ME -V while_programming -P " + image + " 0X08000000")
            confirm.accept()
            compare(fake.named("burnBin").length, 1)
        }

        function test_encryptionChecksAndListsWhatItReplaces() {
            make(mainWindow.encryptUrl)
            compare(dlg.outputPath, FileOper.getParentDir(FileOper.getAppDirPath()) + "/upgrade/ota")
            var src = testDataDir + "/plain"
            var dest = testDataDir + "/enc"
            verify(CompositeSys.ensureDirExists(src) && CompositeSys.ensureDirExists(dest))
            verify(FileOper.saveToFile(src + "/a.bin", "A"))
            verify(FileOper.saveToFile(dest + "/stale.bin", "S"))
            child("appFilePathField").value = src
            dlg.outputPath = dest
            verify(!dlg.requestEncrypt())
            compare(dlg.alertText, "加密失败，密码不能为空。")
            child("pwdField").text = "pw"
            verify(dlg.requestEncrypt())
            var confirm = Support.findByName(testCase, dlg, "deleteConfirm")
            verify(confirm.text.indexOf("stale.bin") > 0, confirm.text)
            compare(fake.named("encryptDirFiles"), [], "nothing before the confirmation")
            confirm.accept()
            compare(fake.named("encryptDirFiles"), [["encryptDirFiles", src, "pw", dest]])
            fake.sigFileEncryptEvent(1)
            compare(dlg.alertText, "文件加密成功，加密了:1个文件")
            fake.results = { isFileExist: false }
            verify(!dlg.requestEncrypt())
            verify(dlg.alertText.indexOf("加密失败，文件目录不存在:") === 0)
        }

        function test_e2e_encryptThenDownloadIntoTheSimulatedBootloader() {
            SimJoints.reset()
            var folder = testDataDir + "/fw"
            var image = ""
            for (var i = 0; i < 700; ++i)
                image += String.fromCharCode(65 + (i * 7) % 26)
            verify(CompositeSys.ensureDirExists(folder + "/plain/B6"))
            verify(FileOper.saveToFile(folder + "/plain/B6/3040_SingleMorVelt_B0.bin", image))
            make(mainWindow.encryptUrl, CompositeSys)
            child("appFilePathField").value = folder + "/plain/B6"
            dlg.outputPath = folder + "/upgrade/B6/ota"
            child("pwdField").text = "secret_1"
            verify(dlg.requestEncrypt())
            compare(dlg.alertText, "文件加密成功，加密了:1个文件")
            cleanup()

            var id = Support.connectJoint(testCase, 3, 0, "FW3")
            make(mainWindow.downloadUrl, CompositeSys)
            dlg.ctrlId = id
            child("appFilePathField").value = folder + "/upgrade"
            child("pwdField").text = "secret_1"
            dlg.prepare()
            tryVerify(function () { return dlg.prepareReady }, 20000, "the bootloader confirms the preparation")
            verify(dlg.upgrade())
            tryVerify(function () { return !dlg.upgProcessing }, 30000, "the transfer ends")
            verify(dlg.logText.indexOf("升级成功!!!!") >= 0, dlg.logText)
            compare(dlg.progress, 100)
            compare(SimJoints.firmwareImage(3), image, "the image arrives byte for byte")

            // A wrong password is refused before any data frame.
            var downloads = SimJoints.firmwareDownloads(3)
            dlg.logText = ""
            dlg.prepare()
            tryVerify(function () { return dlg.prepareReady }, 20000)
            child("pwdField").text = "wrong"
            dlg.upgrade()
            tryVerify(function () { return !dlg.upgProcessing }, 30000)
            verify(dlg.logText.indexOf("开始发送块") < 0, dlg.logText)
            compare(SimJoints.firmwareDownloads(3), downloads)

            // A file that does not decrypt is refused before the module is prepared.
            dlg.prepareReady = false
            verify(!dlg.prepare(), "prepared with the wrong password")
            wait(300)
            verify(!dlg.prepareReady, "the module was not prepared")

            // Ten refusals end the transfer.
            dlg.logText = ""
            SimJoints.refuseNextBlocks(3, 10)
            // The preparation reads the file with the password first: a wrong one prepares nothing.
            verify(!dlg.prepare(), "not prepared with the wrong password")
            verify(!dlg.prepareReady)
            child("pwdField").text = "secret_1"
            verify(dlg.prepare())
            tryVerify(function () { return dlg.prepareReady }, 20000)
            dlg.upgrade()
            tryVerify(function () { return !dlg.upgProcessing }, 30000)
            verify(dlg.logText.indexOf("升级失败!!!!, Nack达到最大次数") >= 0, dlg.logText)
            CompositeSys.remove(id)
        }

        // Stand-in programmer scenario -> what the dialog ends with.
        function test_e2e_stLink_data() {
            return [
                { tag: "success", mode: "ok", msg: "烧录成功，请重启。", log: "Programming Complete." },
                { tag: "no probe", mode: "no_probe", msg: "烧录失败：No ST-LINK detected!\n烧录程序退出码: 1", log: "No ST-LINK detected!" },
                { tag: "silence", mode: "silent", msg: "烧录失败：无输出\n烧录程序退出码: 0", log: "" },
                { tag: "failed start", tool: "/nonexistent/ST-LINK_CLI", mode: "ok", msg: "烧录失败，执行失败。", log: "" }
            ]
        }
        function test_e2e_stLink(data) {
            WindowHost.setEnv("ZEM_STLINK_SIM_MODE", data.mode)
            WindowHost.setEnv("ZEM_STLINK_SIM_DELAY_MS", "")
            make(mainWindow.stLinkUrl, CompositeSys)
            var image = testDataDir + "/burn.bin"
            verify(FileOper.saveToFile(image, "0123456789"))
            child("stLinkFileField").value = data.tool === undefined ? simToolsDir + "/st_link_cli_sim" : data.tool
            child("appFileNameField").text = image
            if (data.tool === undefined) {
                verify(dlg.requestBurn())
                Support.findByName(testCase, dlg, "burnConfirm").accept()
            } else {
                dlg.burn()
            }
            tryVerify(function () { return dlg.burnEnabled }, 10000)
            compare(dlg.alertText, data.msg)
            if (data.log)
                verify(dlg.logText.indexOf(data.log) >= 0, dlg.logText)
            else
                compare(dlg.logText, "", "no output")
        }

        function test_e2e_stLinkHangIsWaitedOut() {
            WindowHost.setEnv("ZEM_STLINK_SIM_MODE", "ok")
            // The programmer outlasts the crawl by far, also when a loaded machine slows the ticks.
            WindowHost.setEnv("ZEM_STLINK_SIM_DELAY_MS", "5000")
            make(mainWindow.stLinkUrl, CompositeSys)
            dlg.tickMs = 2
            var image = testDataDir + "/burn.bin"
            verify(FileOper.saveToFile(image, "0123456789"))
            child("stLinkFileField").value = simToolsDir + "/st_link_cli_sim"
            child("appFileNameField").text = image
            dlg.burn()
            tryCompare(dlg, "alertText", "烧录超时，烧录程序仍在运行，请等待其结束", 4500)
            verify(!dlg.burnEnabled)
            tryVerify(function () { return dlg.burnEnabled }, 15000)
            compare(dlg.alertText, "烧录成功，请重启。")
            WindowHost.setEnv("ZEM_STLINK_SIM_DELAY_MS", "")
        }

        // Closing the dialog ends a programmer that hangs: its failure comes in, "烧录" is enabled
        // again, and the next run starts.
        function test_e2e_stLinkHangEndsWhenTheDialogCloses() {
            WindowHost.setEnv("ZEM_STLINK_SIM_MODE", "ok")
            WindowHost.setEnv("ZEM_STLINK_SIM_DELAY_MS", "60000")
            make(mainWindow.stLinkUrl, CompositeSys)
            var image = testDataDir + "/burn.bin"
            verify(FileOper.saveToFile(image, "0123456789"))
            child("stLinkFileField").value = simToolsDir + "/st_link_cli_sim"
            child("appFileNameField").text = image
            dlg.burn()
            tryVerify(function () { return CompositeSys.isBurnRunning() }, 3000)
            verify(!dlg.burnEnabled)
            dlg.close()
            tryVerify(function () { return !CompositeSys.isBurnRunning() }, 5000, "the programmer was ended")
            tryVerify(function () { return dlg.burnEnabled }, 5000)
            WindowHost.setEnv("ZEM_STLINK_SIM_DELAY_MS", "")
            dlg.open()
            dlg.burn()
            tryVerify(function () { return dlg.alertText === "烧录成功，请重启。" }, 10000, dlg.alertText)
        }
    }
}
