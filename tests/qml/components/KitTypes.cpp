#include "ActionConnectionModel.h"
#include "ActionNodeListModel.h"
#include "ArmHelp.h"
#include "ChartDataHelper.h"
#include "DesignCode.h"
#include "MotorTypeHelper.h"
#include "PointQueuePlayer.h"
#include "QueueTableModel.h"
#include "FileOper.h"
#include "HandDebugAnswers.h"
#include "HandPageState.h"
#include "HumanJoystick.h"
#include "HumanoidDiscovery.h"
#include "LabelSpread.h"
#include "TreeModel.h"

#include <QQmlContext>
#include <QQmlEngine>

// The registered types and the file utilities that the widget kit reads, as the application
// provides them.
void registerKitTypes(QQmlEngine *engine)
{
    static const bool registered = [] {
        qmlRegisterType<DesignCode>("DesignCode", 1, 0, "DesignCode");
        qmlRegisterType<TreeModel>("TreeModel", 1, 0, "TreeModel");
        // The joint page in the main window's page stack uses these two.
        qmlRegisterType<MotorTypeHelper>("MotorTypeHelper", 1, 0, "MotorTypeHelper");
        qmlRegisterType<ChartDataHelper>("ChartDataHelper", 1, 0, "ChartDataHelper");
        // The arm page, hidden in the stack, reads the arm's enumerations.
        qmlRegisterType<ArmHelp>("ArmHelp", 1, 0, "ArmHelp");
        // The point-queue dialog beside it keeps its queues in this model.
        qmlRegisterType<QueueTableModel>("QueueTableModel", 1, 0, "QueueTableModel");
        // and plays them through this player.
        qmlRegisterType<PointQueuePlayer>("PointQueuePlayer", 1, 0, "PointQueuePlayer");
        // The hand page's state and debug answers, and the humanoid page's models.
        qmlRegisterType<HandPageState>("HandPageState", 1, 0, "HandPageState");
        qmlRegisterType<HandDebugAnswers>("HandDebugAnswers", 1, 0, "HandDebugAnswers");
        qmlRegisterType<HumanJoystick>("HumanJoystick", 1, 0, "HumanJoystick");
        qmlRegisterType<HumanoidDiscovery>("HumanoidDiscovery", 1, 0, "HumanoidDiscovery");
        qmlRegisterType<LabelSpread>("LabelSpread", 1, 0, "LabelSpread");
        // The action editor behind the workspace's menus draws these models.
        qmlRegisterType<ActionNodeListModel>("ActionNodeListModel", 1, 0, "ActionNodeListModel");
        qmlRegisterType<ActionConnectionModel>("ActionConnectionModel", 1, 0, "ActionConnectionModel");
        return true;
    }();
    Q_UNUSED(registered);
    engine->rootContext()->setContextProperty(QStringLiteral("FileOper"), new FileOper(engine));
}
