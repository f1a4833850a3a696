import QtQuick
import QtTest
import MotorTypeHelper 1.0
import "WindowTestSupport.js" as Support

// The joint motion window: unit conversions against the facade's arithmetic, what each entry
// writes, how the control angle moves the joint, and end to end against a simulated joint.
Item {
    id: mainWindow
    width: 1280
    height: 720

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    // The workspace's display settings, as the window reads them.
    ListModel {
        id: infoSettingModel_combobox
        ListElement { key: "angle"; value: 0 }
        ListElement { key: "speed"; value: 0 }
    }
    QtObject { id: infoSetting; signal comboboxValueChanged() }

    readonly property string url: "qrc:/qml/UserDef/Pannel/WinSetJointMotion.qml"
    FakeFacade { id: fake }

    TestCase {
        id: testCase
        name: "JointMotion"
        when: windowShown && config.status === Loader.Ready

        property var win: null
        // The cache of a joint whose module reported ratio 101, unless `ratio` says otherwise.
        function open(props, ratio) {
            fake.clear()
            var known = ratio === undefined ? 101 : ratio
            fake.results = { getLocalPara: function (id, type) { return type === MotorTypeHelper.GET_REDUC_RATIO ? known : 0 } }
            win = Support.make(testCase, mainWindow.url, {}, fake, null)
            for (var k in props)
                win[k] = props[k]
            win.opened()
            return win
        }
        function units(angle, speed) {
            infoSettingModel_combobox.setProperty(0, "value", angle)
            infoSettingModel_combobox.setProperty(1, "value", speed)
            infoSetting.comboboxValueChanged()
        }
        function frame(name) { return Support.findByName(testCase, win.contentItem, name) }
        function enter(name, text) {
            var f = frame(name)
            f.value = text
            f.sigEnterPressed()
        }
        function cleanup() {
            units(0, 0)
            if (win)
                win.destroy()
            win = null
            wait(0) // the deferred deletion, before the next window hears the facade
        }

        // (encoders, ratio, angle unit, counts) -> shown value and back.
        function test_angleConversions_data() {
            return [
                { tag: "2 encoders: ratio not used", enc: 2, ratio: 51, unit: 0, cnt: 262144, shown: 360, back: 262144 },
                { tag: "1 encoder, ratio 101", enc: 1, ratio: 101, unit: 0, cnt: 65536 * 101, shown: 360, back: 65536 * 101 },
                { tag: "radians", enc: 2, ratio: 101, unit: 1, cnt: 131072, shown: 3.14, back: 131005 },
                { tag: "counts unchanged", enc: 1, ratio: 101, unit: 2, cnt: 12345, shown: 12345, back: 12345 },
                { tag: "floor, not nearest", enc: 2, ratio: 101, unit: 0, cnt: -1, shown: -0, backOf: -0.001, back: -1 }
            ]
        }
        function test_angleConversions(data) {
            open({ ctrlId: -1 })
            units(data.unit, 0)
            win.encoderNum = data.enc
            win.reduceRatio = data.ratio
            compare(win.getDisplayValue(data.cnt), data.shown)
            compare(win.displayValueToCnt(data.backOf !== undefined ? data.backOf : data.shown), data.back)
        }

        // (speed unit, ratio, counts) -> the facade's own conversion, both ways; unit 3 is raw.
        function test_speedConversions_data() {
            return [
                { tag: "°/s", unit: 0, type: 1, ratio: 101, cnt: 5000 },
                { tag: "rad/s", unit: 1, type: 2, ratio: 101, cnt: 5000 },
                { tag: "RPM", unit: 2, type: 0, ratio: 51, cnt: -2500 },
                { tag: "raw 0.01 Hz", unit: 3, ratio: 101, cnt: 777 }
            ]
        }
        function test_speedConversions(data) {
            open({ ctrlId: -1 })
            var shown = win.getOutputSpeed(data.cnt, data.ratio, data.unit)
            if (data.unit === 3) {
                compare(shown, data.cnt)
                compare(win.getCntSpeed(776.5, data.ratio, 3), 777, "halves go upward")
                return
            }
            compare(shown, Number(CompositeSys.cntSpeedToOutputSpeed(data.cnt, data.ratio, data.type)).toFixed(5))
            compare(win.getCntSpeed(Number(shown), data.ratio, data.unit),
                    CompositeSys.outputSpeedToCntSpeed(Number(shown), data.ratio, data.type))
        }

        // A ratio neither the record nor the module knows stays unknown: the window assumes none,
        // and gives the joint's motion none.
        function test_openingReadsTheCacheAndAnUnknownRatioStaysUnknown() {
            open({ ctrlId: 4, ctrlEnable: true }, 0)
            compare(win.reduceRatio, 0, "cache 0: not known")
            compare(frame("field_ratio").value, "")
            frame("spin_control").userChgValue(10)
            compare(fake.named("modMotionPara"), [["modMotionPara", 4, { ENCODER_NUM: 2 }]], "no ratio of the window's own")
            compare(frame("spin_control").from, 0, "unread limits bound the control angle to 0")
            compare(frame("spin_control").to, 0)
            verify(fake.named("getLocalPara").length >= 7)
        }

        // (entry, text) -> the write, in module units; nothing while writes are not enabled.
        function test_entriesWriteInModuleUnits_data() {
            var P = MotorTypeHelper
            return [
                { tag: "max angle 90°", field: "field_maxAngle", text: "90", call: [P.SET_MAX_APP_POSITION, 65536] },
                { tag: "min angle -0.001°", field: "field_minAngle", text: "-0.001", call: [P.SET_MIN_APP_POSITION, -1] },
                { tag: "offset 1°", field: "field_offset", text: "1", call: [P.SET_POSITION_OFFSET, 728] },
                { tag: "max speed 6°/s", field: "field_maxSpeed", text: "6", call: [P.SET_MAX_APP_SPEED, 168] },
                { tag: "ratio", field: "field_ratio", text: "51", call: [P.SET_MOTION_REDUCE_RATIO, 51] },
                { tag: "encoder count", field: "field_encoder", text: "1", call: [P.SET_MOTION_ENCODER_NUM, 1] },
                { tag: "encoder count 3 ignored", field: "field_encoder", text: "3", call: null },
                { tag: "ratio 0 ignored", field: "field_ratio", text: "0", call: null },
                { tag: "writes not enabled", field: "field_maxAngle", text: "90", call: null, disabled: true }
            ]
        }
        function test_entriesWriteInModuleUnits(data) {
            open({ ctrlId: 4, ctrlEnable: !data.disabled })
            fake.clear()
            enter(data.field, data.text)
            var writes = fake.named("setParameter")
            compare(writes, data.call === null ? [] : [["setParameter", 4].concat(data.call)])
        }

        // The control angle: counts go as a position command; degrees and radians through the
        // facade's angle move, after the motion configuration; an EtherCAT joint's ratio is not
        // touched.
        function test_controlAngle_data() {
            return [
                { tag: "degrees", unit: 0, val: 30, calls: [["modMotionPara", 4, { ENCODER_NUM: 2, REDUCE_RATIO: 101 }],
                                                             ["modMotionAngle", 4, 30]] },
                { tag: "radians", unit: 1, val: Math.PI / 2, calls: [["modMotionPara", 4, { ENCODER_NUM: 2, REDUCE_RATIO: 101 }],
                                                                      ["modMotionAngle", 4, 90]] },
                { tag: "counts", unit: 2, val: 4000, calls: [["modMotionPara", 4, { ENCODER_NUM: 2, REDUCE_RATIO: 101 }],
                                                              ["setRunMode", 4, 1502, 4000]] },
                { tag: "EtherCAT joint", unit: 0, val: 10, connectType: 1,
                  calls: [["modMotionPara", 4, { ENCODER_NUM: 2, REDUCE_RATIO: 101 }], ["modMotionAngle", 4, 10]] }
            ]
        }
        function test_controlAngle(data) {
            open({ ctrlId: 4, ctrlEnable: true, connectType: data.connectType === undefined ? 0 : data.connectType })
            units(data.unit, 0)
            fake.clear()
            frame("spin_control").userChgValue(data.val)
            var commands = ["modMotionPara", "modMotionAngle", "setRunMode", "setParameter"]
            var sent = fake.calls.filter(function (c) { return commands.indexOf(c[0]) >= 0 })
            compare(sent.length, data.calls.length)
            for (var i = 0; i < sent.length; ++i) {
                compare(sent[i][0], data.calls[i][0])
                if (data.calls[i][0] === "modMotionAngle")
                    verify(Math.abs(sent[i][2] - data.calls[i][2]) < 1e-9, sent[i][2])
                else
                    compare(sent[i], data.calls[i])
            }
            fake.clear()
            frame("spin_control").userChgValue(data.val)
            compare(fake.named("modMotionPara").length, 0, "the configuration is given once")
        }

        function test_unitsChangeWhileHidden() {
            open({ ctrlId: 4 })
            win.maxSpeedCnt = 777
            win.visible = false
            units(1, 3)
            compare(win.strAngleUnitName, "(rad)")
            compare(win.strSpeedUnitName, "(Hz)")
            compare(win.angleAdjustStep, 0.1)
            compare(frame("field_maxSpeed").value, "777", "the cached speed, raw in unit 3")
        }

        // As the workspace drives it: pointed at a joint of the simulated bus, a control angle
        // in degrees is reached.
        function test_endToEndControlAngleIsReached() {
            SimJoints.reset()
            var id = Support.connectJoint(testCase, 3, 0, "J3")
            var w = Support.make(testCase, mainWindow.url, {}, null, null)
            win = w
            w.ctrlId = id
            w.ctrlEnable = true
            w.encoderNum = 2
            w.opened()
            compare(w.title, "关节运动参数 J3")
            frame("spin_control").userChgValue(30)
            var target = Math.trunc(30 * 262144 / 360)
            tryVerify(function () { return Math.abs(SimJoints.position(3) - target) < 300 }, 5000,
                      "30° reached: " + SimJoints.position(3))
            tryVerify(function () { return Math.abs(Number(frame("text_current").text) - 30) < 0.5 }, 3000,
                      "current angle shown: " + frame("text_current").text)
            w.closed()
            CompositeSys.remove(id)
        }
    }
}
