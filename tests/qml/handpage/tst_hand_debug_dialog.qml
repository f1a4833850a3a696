import QtQuick
import QtTest
import "qrc:/qml/dialogs/hand"
import "HandTestSupport.js" as Support

// The debug dialog: answers fill their card only for the finger they name, a finger change
// clears the cards until they are read again, one-byte rows stay within a byte and are unsigned,
// received bytes travel back unchanged, and the EEPROM and power switches.
Item {
    id: mainWindow
    width: 1280
    height: 800

    Loader { id: config; source: "qrc:/qml/components/GlobalConfig.qml" }
    property alias gConfig: config.item

    Component { id: dialogComponent; DialogHandDebug {} }

    TestCase {
        id: testCase
        name: "HandDebugDialog"
        when: windowShown && config.status === Loader.Ready

        property var dialog: null

        function init() {
            Support.requireHandRunner(testCase, typeof SimHands === "undefined" ? undefined : SimHands)
            dialog = createTemporaryObject(dialogComponent, mainWindow)
            dialog.open()
            tryVerify(function () { return dialog.opened })
            SimHands.clearCalls()
        }
        function frame(name) { return findChild(dialog, name) }
        // Answers of the hand as its controller hands them over: the finger first, one-byte
        // fields as the bytes sent (0xC8 is 200).
        function answerAll(finger) {
            var f = finger === undefined ? 1 : finger
            SimHands.reply(RobotHand, 101, 6, [f, 0xE8, 0x03, 20, 0, 70, 0xC8, 100])
            SimHands.reply(RobotHand, 101, 2, [f, 10, 0, 0xFF, 0x0F, 0xEC, 0xFF])
            SimHands.reply(RobotHand, 101, 4, [f, 50, 10, 0xC8])
            SimHands.reply(RobotHand, 101, 5, [f, 0x20, 0x03, 12])
            SimHands.reply(RobotHand, 101, 3, [f, 3])
        }
        function editable() { findChild(dialog, "editSwitch").index = 0 }
        function send(name) { mouseClick(findChild(frame(name), "sendButton")) }
        function lastWrite() {
            var writes = SimHands.calls("debugSet")
            return writes[writes.length - 1]
        }

        function test_startState() {
            compare(dialog.fingerID, 1)
            verify(!dialog.editable)
            compare(frame("frame_two").textValue1, "0")
            compare(dialog.x, Math.round((1280 - 770) * 0.5) + 30)
            compare(findChild(dialog, "powerText").text, "点击下电")
        }

        function test_answersFillTheCards() {
            answerAll()
            compare([frame("frame_one").textValue1, frame("frame_one").textValue4, frame("frame_one").textValue5],
                    ["1000", "200", "100"], "a byte of 200 is 200, not -56")
            compare([frame("frame_two").textValue1, frame("frame_two").textValue2, frame("frame_two").textValue3],
                    ["10", "4095", "-20"], "minimum first on the card")
            compare(frame("frame_three").textValue3, "200")
            compare([frame("frame_four").textValue1, frame("frame_four").textValue2], ["800", "12"])
            compare(frame("frame_five").textValue1, "3")
            compare(frame("frame_two").spinValue3, -20, "the spin box follows the answer")
            compare(frame("frame_three").spinValue3, 200)
            var spin = findChild(findChild(frame("frame_three"), "row3"), "rowSpin")
            mouseClick(findChild(spin, "plusArea"))
            compare(frame("frame_three").spinValue3, 201, "one + past a received 200")
        }

        // The answer names its finger: a late answer for finger 1 after finger 3 was chosen and
        // asked for is neither shown nor enables Send, which would write finger 1's values to 3.
        function test_anAnswerForAnotherFingerIsNotShown() {
            editable()
            findChild(dialog, "fingerSwitch").index = 2
            compare(dialog.fingerID, 3)
            RobotHand.debugGetPos(3)
            answerAll(1)
            compare(frame("frame_two").textValue2, "0", "finger 1's answer is not finger 3's")
            verify(!dialog.posRead)
            verify(!findChild(frame("frame_two"), "sendButton").available)
            answerAll(3)
            compare(frame("frame_two").textValue2, "4095")
            verify(findChild(frame("frame_two"), "sendButton").available)
        }

        function test_aFingerChangeClearsTheCardsUntilTheyAreReadAgain() {
            editable()
            answerAll()
            frame("frame_two").minpos = 77
            verify(findChild(frame("frame_two"), "sendButton").available)
            findChild(dialog, "fingerSwitch").index = 3
            compare(SimHands.calls("debugSet").length, 1, "only the EEPROM switch, nothing for the new finger")
            var cards = ["frame_one", "frame_two", "frame_three", "frame_four", "frame_five"]
            for (var i = 0; i < cards.length; ++i) {
                compare(frame(cards[i]).textValue1, "0", cards[i])
                verify(!findChild(frame(cards[i]), "sendButton").available, cards[i])
            }
            send("frame_two")
            compare(SimHands.calls("debugSet").length, 1, "no write before a read")
            answerAll(4)
            compare(frame("frame_two").spinValue1, 10, "the user's value went with the old finger")
            verify(findChild(frame("frame_two"), "sendButton").available)
        }

        // Payload bytes of each write: the finger, then the fields as the hand gets them.
        function test_writes_data() {
            return [
                { tag: "working environment", card: "frame_one", sub: 6,
                  bytes: [1, 0xE8, 0x03, 20, 0, 70, 0xC8, 100] },
                { tag: "position limits", card: "frame_two", sub: 2, bytes: [1, 10, 0, 0xFF, 0x0F, 0xEC, 0xFF] },
                { tag: "torque protection", card: "frame_three", sub: 4, bytes: [1, 50, 10, 0xC8] },
                { tag: "current protection", card: "frame_four", sub: 5, bytes: [1, 0x20, 0x03, 12] },
                { tag: "uninstall condition", card: "frame_five", sub: 3, bytes: [1, 3] }
            ]
        }
        function test_writes(data) {
            editable()
            answerAll()
            SimHands.clearCalls()
            send(data.card)
            var write = lastWrite()
            compare(write.sub, data.sub)
            compare(write.values.slice(0, data.bytes.length), data.bytes, "200 goes back as the byte 0xC8")
        }

        function test_oneByteRowsStayWithinAByte_data() {
            return [
                { tag: "MaxTemp", card: "frame_one", row: "row3", to: 255 },
                { tag: "ProtectTorque", card: "frame_three", row: "row1", to: 255 },
                { tag: "OverCurrentTime", card: "frame_four", row: "row2", to: 255 },
                { tag: "Uninstall", card: "frame_five", row: "row1", to: 255 },
                { tag: "MaxOutputTorque", card: "frame_one", row: "row1", to: 2000 },
                { tag: "Maxpos", card: "frame_two", row: "row2", to: 4095 }
            ]
        }
        function test_oneByteRowsStayWithinAByte(data) {
            var spin = findChild(findChild(frame(data.card), data.row), "rowSpin")
            compare(spin.to, data.to)
            var field = spin.children[1].contentItem
            field.forceActiveFocus()
            field.text = "5000"
            keyClick(Qt.Key_Return)
            compare(spin.value, data.to)
        }

        function test_userValueSurvivesNewAnswers() {
            editable()
            answerAll()
            var spin = findChild(findChild(frame("frame_three"), "row1"), "rowSpin")
            mouseClick(findChild(spin, "plusArea"))
            compare(frame("frame_three").spinValue1, 51)
            SimHands.reply(RobotHand, 101, 4, [1, 60, 10, 80])
            compare(frame("frame_three").textValue1, "60")
            compare(frame("frame_three").spinValue1, 51)
            SimHands.clearCalls()
            send("frame_three")
            compare(lastWrite().values.slice(0, 4), [1, 51, 10, 80])
        }

        function test_eepromSwitchAndPower() {
            editable()
            editable()
            var eeprom = SimHands.calls("debugSet")
            compare(eeprom.length, 1, "choosing On again sends nothing")
            compare([eeprom[0].sub, eeprom[0].values[0], eeprom[0].values[1]], [1, 1, 2])
            findChild(dialog, "fingerSwitch").index = 1
            findChild(dialog, "editSwitch").index = 1
            eeprom = SimHands.calls("debugSet")
            compare([eeprom[1].values[0], eeprom[1].values[1]], [2, 1], "off for the finger chosen now")
            verify(!dialog.editable)
            var power = findChild(dialog, "powerButton")
            mouseClick(power)
            compare(findChild(dialog, "powerText").text, "点击上电")
            mouseClick(power)
            compare(Support.valuesOf(SimHands.calls("execAction")), [[0], [17]])
        }
    }
}
