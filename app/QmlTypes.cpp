// The creatable QML types, in one list for the application and the QML test runners.
#include "AppStartup.h"

#include "ActionConnectionModel.h"
#include "ActionGraphModel.h"
#include "ActionNameListModel.h"
#include "ActionNodeListModel.h"
#include "ArmHelp.h"
#include "CanOptionLists.h"
#include "ChartDataHelper.h"
#include "ChartLegendTexts.h"
#include "ChartPlotItem.h"
#include "ChartValueAxis.h"
#include "DesignCode.h"
#include "GraphConnectionItem.h"
#include "GraphCurveItem.h"
#include "GraphGridItem.h"
#include "GraphItemView.h"
#include "GraphNodeRows.h"
#include "GraphTextField.h"
#include "GraphNodeFrame.h"
#include "GraphNodeItem.h"
#include "GraphPortItem.h"
#include "HandCommuSettings.h"
#include "HandDebugAnswers.h"
#include "HandMenuBase.h"
#include "HandPageState.h"
#include "HumanJoystick.h"
#include "HumanoidDiscovery.h"
#include "HumanoidSocket.h"
#include "JointMenuBase.h"
#include "JointPageController.h"
#include "JointParameterRows.h"
#include "LabelSpread.h"
#include "MmlObjectListModel.h"
#include "ModelRowFinder.h"
#include "NodeIndicatorItem.h"
#include "MotorTypeHelper.h"
#include "PointQueuePlayer.h"
#include "QueueTableModel.h"
#include "TreeModel.h"
#include "WidgetPalette.h"
#include "WindowCornerMask.h"
#include "WorkspaceRules.h"

#include <QQmlEngine>

namespace AppStartup {

// Makes the C++ types below creatable from QML. It has to run before an engine loads a file that
// imports one of them, because the import is resolved when the file is loaded. The registrations
// belong to the process, not to one engine, so a single run serves every engine created later.
// Further calls do nothing, which lets several start-up paths call it without agreeing on who goes
// first.
void registerQmlTypes()
{
    // The initialiser of a function-local static runs once, on the first call, and C++ makes a
    // second thread that arrives meanwhile wait for it to end. With a plain local variable, each
    // call would register the whole list again.
    static const bool registered = [] {
        // Each type sits in a module named after itself. The arguments are module name, major
        // version, minor version and type name, so QML writes "import DesignCode 1.0" and then
        // uses DesignCode. The compiler does not compare these strings with the class: renaming
        // one here also means changing the QML imports. The template needs a QObject class that
        // can be built without arguments.
        qmlRegisterType<DesignCode>("DesignCode", 1, 0, "DesignCode");
        qmlRegisterType<MotorTypeHelper>("MotorTypeHelper", 1, 0, "MotorTypeHelper");
        qmlRegisterType<ArmHelp>("ArmHelp", 1, 0, "ArmHelp");
        qmlRegisterType<ChartDataHelper>("ChartDataHelper", 1, 0, "ChartDataHelper");
        qmlRegisterType<ChartLegendTexts>("ChartLegendTexts", 1, 0, "ChartLegendTexts");
        qmlRegisterType<ChartValueAxis>("ChartValueAxis", 1, 0, "ChartValueAxis");
        qmlRegisterType<ChartPlotItem>("ChartPlotItem", 1, 0, "ChartPlotItem");
        qmlRegisterType<WindowCornerMask>("WindowCornerMask", 1, 0, "WindowCornerMask");
        qmlRegisterType<WidgetPalette>("WidgetPalette", 1, 0, "WidgetPalette");
        // Registration also gives QML the Q_ENUM values, such as TreeModel.NodeValueRole. They
        // matter here because the class does not override roleNames(), so its roles have no names
        // of their own in a delegate.
        qmlRegisterType<TreeModel>("TreeModel", 1, 0, "TreeModel");
        qmlRegisterType<CanOptionModel>("CanOptionModel", 1, 0, "CanOptionModel");
        qmlRegisterType<QueueTableModel>("QueueTableModel", 1, 0, "QueueTableModel");
        qmlRegisterType<PointQueuePlayer>("PointQueuePlayer", 1, 0, "PointQueuePlayer");
        qmlRegisterType<ActionNodeListModel>("ActionNodeListModel", 1, 0, "ActionNodeListModel");
        qmlRegisterType<ActionConnectionModel>("ActionConnectionModel", 1, 0, "ActionConnectionModel");
        qmlRegisterType<ActionGraphModel>("ActionGraphModel", 1, 0, "ActionGraphModel");
        qmlRegisterType<ActionNameListModel>("ActionNameListModel", 1, 0, "ActionNameListModel");
        qmlRegisterType<GraphPortItem>("GraphPortItem", 1, 0, "GraphPortItem");
        qmlRegisterType<GraphConnectionItem>("GraphConnectionItem", 1, 0, "GraphConnectionItem");
        qmlRegisterType<GraphCurveItem>("GraphCurveItem", 1, 0, "GraphCurveItem");
        qmlRegisterType<GraphNodeFrame>("GraphNodeFrame", 1, 0, "GraphNodeFrame");
        qmlRegisterType<GraphNodeItem>("GraphNodeItem", 1, 0, "GraphNodeItem");
        qmlRegisterType<GraphGridItem>("GraphGridItem", 1, 0, "GraphGridItem");
        qmlRegisterType<GraphItemView>("GraphItemView", 1, 0, "GraphItemView");
        qmlRegisterType<GraphNodeRows>("GraphNodeRows", 1, 0, "GraphNodeRows");
        qmlRegisterType<GraphTextField>("GraphTextField", 1, 0, "GraphTextField");
        qmlRegisterType<HandPageState>("HandPageState", 1, 0, "HandPageState");
        qmlRegisterType<HandCommuSettings>("HandCommuSettings", 1, 0, "HandCommuSettings");
        qmlRegisterType<HandDebugAnswers>("HandDebugAnswers", 1, 0, "HandDebugAnswers");
        qmlRegisterType<HumanJoystick>("HumanJoystick", 1, 0, "HumanJoystick");
        qmlRegisterType<HumanoidDiscovery>("HumanoidDiscovery", 1, 0, "HumanoidDiscovery");
        qmlRegisterType<HumanoidSocket>("HumanoidSocket", 1, 0, "HumanoidSocket");
        qmlRegisterType<LabelSpread>("LabelSpread", 1, 0, "LabelSpread");
        qmlRegisterType<MmlObjectListModel>("MmlObjectListModel", 1, 0, "MmlObjectListModel");
        qmlRegisterType<ModelRowFinder>("ModelRowFinder", 1, 0, "ModelRowFinder");
        qmlRegisterType<NodeIndicatorItem>("NodeIndicatorItem", 1, 0, "NodeIndicatorItem");
        qmlRegisterType<JointMenuBase>("JointMenuBase", 1, 0, "JointMenuBase");
        qmlRegisterType<JointPageController>("JointPageController", 1, 0, "JointPageController");
        qmlRegisterType<JointParameterRows>("JointParameterRows", 1, 0, "JointParameterRows");
        qmlRegisterType<HandMenuBase>("HandMenuBase", 1, 0, "HandMenuBase");
        // A new type needs its include above and a line before the return. The order of the lines
        // is free, as no registration depends on another.
        qmlRegisterType<WorkspaceRules>("WorkspaceRules", 1, 0, "WorkspaceRules");
        // The value carries no result; it is there because a static cannot be initialised from a
        // lambda that returns void.
        return true;
    }();
    // Nothing reads the variable, so this keeps the compiler from warning about it.
    Q_UNUSED(registered);
}

} // namespace AppStartup
