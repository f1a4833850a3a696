import QtQml
import DesignCode 1.0
import MotorTypeHelper 1.0
import ArmHelp 1.0
import TreeModel 1.0

// Reads the bridge the way the pages do; the start-up test checks what it saw.
QtObject {
    property string seenAppDir: appDir
    property int language: ConfigFile.readLanguage()
    property string version: ConfigFile.getVersion(Qt.application.version)
    property bool translatorCallable: typeof CTranslator.updateLanguage === "function"
    property bool dataViewCallable: typeof DataViewMng.showDataView === "function"
    property string localPath: FileOper.toLocalFilePath("file:///tmp/a.json")
    property int profilePosition8Bit: MotorTypeHelper.MODE_PROFILE_POSITION_8BIT
    property int savePara: MotorTypeHelper.SAVE_PARAMETER
    property int forceKp: MotorTypeHelper.GET_FORCE_KP
    property int followingError: MotorTypeHelper.FollowingError
    property int rollBinus: ArmHelp.Roll_binus
    property int pitch: ArmHelp.Pitch
    property int aboutFont: DesignCode.About
    property TreeModel tree: TreeModel {}
    property int treeRows: tree.rowCount()
}
