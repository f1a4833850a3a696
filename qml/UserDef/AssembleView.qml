import QtQuick
import "Menu"
import "Pannel"
import "../js/QmlLog.js" as QmlLog

// The assembly mode over the workspace scene: click selects, right click opens the object or the
// blank menu, press-and-hold then drag onto another object's attach node links the held object.
Rectangle {
    id: assembleView

    property alias mouseMainHoldFlag: mouseMain.holdFlag
    property alias mouseMain: mouseMain
    property alias controlPannel: controlPannel
    property alias item_menu: item_menu

    function foucsClear() { mouseMain.foucsClear() }
    function get3DModelList() { return listModel_3dmodel }

    color: "transparent"
    clip: true

    Connections {
        target: view3d
        function onCleared() { mouseMain.pickInit() }
    }

    MouseArea {
        id: mouseMain
        objectName: "mouseMain"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        pressAndHoldInterval: 200

        property var pickResult: null
        property var pickResultLast: null
        property var pickResultDesti: null
        property var pickResultDestiLast: null
        property bool flag: false
        property bool holdFlag: false
        property int xOffset: userDefinedPage.pageMargin
        property int yOffset: userDefinedPage.pageMargin

        function pickAt(x, y) { return view3d.pick(x + xOffset, y + yOffset) }
        function pickcheck(obj) { return !!obj && !!obj.objectHit }
        function different(a, b) { return pickcheck(a) && pickcheck(b) && a.objectHit !== b.objectHit }
        function pickInit() {
            pickResult = null
            pickResultLast = null
            pickResultDesti = null
            pickResultDestiLast = null
        }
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
            if (pickcheck(pickResultDestiLast))
                unfoucs(pickResultDestiLast)
        }
        // True when `node` is `ancestor` or hangs below it.
        function isWithin(node, ancestor) {
            for (var n = node; n; n = n.parent) {
                if (n === ancestor)
                    return true
            }
            return false
        }
        function linkto(obj1, obj2) {
            var held = obj1.objectHit.root
            var target = obj2.objectHit.root
            // An object on its own subtree would become its own ancestor: refused, parent stays.
            if (isWithin(target.interFace, held)) {
                console.warn(QmlLog.category, "AssembleView: cannot link", held.objName, "below itself")
                unfoucs(obj1)
                unfoucs(obj2)
                return false
            }
            held.parent = target.interFace
            held.position = Qt.vector3d(0, 0, 0)
            held.eulerRotation = Qt.vector3d(0, 0, 0)
            if (held.subtype === "Transmission")
                held.motorObj = target.type === "Joint" ? target : null
            controlPannel.init()
            controlPannel.popUp()
            return true
        }

        onPressed: (mouse) => { pickResult = pickAt(mouse.x, mouse.y) }

        onClicked: (mouse) => handleClick(mouse)
        // Two quick clicks, even on two objects, are two selections, not a gesture of their own.
        onDoubleClicked: (mouse) => handleClick(mouse)

        function handleClick(mouse) {
            var left = mouse.button === Qt.LeftButton
            if (left && (!pickcheck(pickResult) || different(pickResult, pickResultLast))) {
                foucsClear()
                controlPannel.init()
                controlPannel.objType = ""
            }
            if (!left && different(pickResult, pickResultLast))
                foucsClear()
            if (pickcheck(pickResult) && (!pickcheck(pickResultLast) || different(pickResult, pickResultLast)
                                          || !pickResultLast.objectHit.isSelect)) {
                if (pickcheck(pickResultLast))
                    unfoucs(pickResultLast)
                foucs(pickResult, false)
                pickResultLast = pickResult
                controlPannel.init()
                controlPannel.objType = pickResult.objectHit.root.type
                controlPannel.objSubType = pickResult.objectHit.root.subtype
                controlPannel.popUp()
            }
            if (!left) {
                if (pickcheck(pickResult)) {
                    item_menu.operateMenu_model.popup()
                } else {
                    item_menu.operateMenu_blank.pastePos =
                            view3d.mapTo3DScene(Qt.vector3d(mouse.x + xOffset, mouse.y + yOffset, 600))
                    item_menu.operateMenu_blank.popup()
                }
            }
        }

        onPressAndHold: (mouse) => {
            if (mouse.button !== Qt.LeftButton)
                return
            if (different(pickResult, pickResultLast))
                foucsClear()
            if (pickcheck(pickResult)) {
                pickResultLast = pickResult
                foucs(pickResult, false)
                cursorShape = Qt.OpenHandCursor
                holdFlag = true
                // The panel follows the held object, so its edits land where the user looks.
                controlPannel.init()
                controlPannel.objType = pickResult.objectHit.root.type
                controlPannel.objSubType = pickResult.objectHit.root.subtype
                controlPannel.popUp()
            }
        }

        onPositionChanged: (mouse) => {
            if (!(mouse.buttons & Qt.LeftButton) || cursorShape === Qt.ArrowCursor)
                return
            pickResultDesti = pickAt(mouse.x, mouse.y)
            if (pickcheck(pickResultDesti) && pickcheck(pickResult)
                    && pickResultDesti.objectHit !== pickResult.objectHit) {
                cursorShape = Qt.PointingHandCursor
                if (pickcheck(pickResultDestiLast))
                    unfoucs(pickResultDestiLast)
                pickResultDestiLast = pickResultDesti
                foucs(pickResultDestiLast, true)
                flag = true
            } else {
                cursorShape = Qt.OpenHandCursor
                if (pickcheck(pickResultDestiLast))
                    unfoucs(pickResultDestiLast)
                flag = false
            }
        }

        onReleased: {
            cursorShape = Qt.ArrowCursor
            if (flag) {
                flag = false
                if (pickcheck(pickResultDesti) && pickResultDesti.objectHit.root.interFace) {
                    linkto(pickResult, pickResultDesti)
                } else {
                    if (pickcheck(pickResult))
                        unfoucs(pickResult)
                    if (pickcheck(pickResultDesti))
                        unfoucs(pickResultDesti)
                }
            } else if (holdFlag && pickcheck(pickResult)) {
                unfoucs(pickResult)
            }
            holdFlag = false
        }
    }

    AssembleMenu {
        id: item_menu
    }

    PannelControlAssemble {
        id: controlPannel
    }
}
