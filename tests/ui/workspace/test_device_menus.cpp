// The object menus' C++ base: the calls reach the facade of the menu's QML context by name, so a
// call that names a method or an argument wrongly would only come back as "no effect".
#include "AppStartup.h"
#include "CompositeSys.h"
#include "HandMenuBase.h"
#include "JointMenuBase.h"
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

class DeviceMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppStartup::registerQmlTypes();
        facade = new CompositeSys(&engine);
        engine.rootContext()->setContextProperty(QStringLiteral("CompositeSys"), facade);
    }
    template <typename Menu>
    std::unique_ptr<Menu> make(const char *type)
    {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import ") + type + " 1.0\n" + type + " {}\n",
                          QUrl(QStringLiteral("file:///device-menus/Menu.qml")));
        std::unique_ptr<Menu> menu(qobject_cast<Menu *>(component.create()));
        EXPECT_TRUE(menu) << component.errorString().toStdString();
        return menu;
    }

    QQmlEngine engine;
    CompositeSys *facade = nullptr; // the engine's
};

TEST_F(DeviceMenus, AJointMenuMakesNamesAndSetsUpItsControllerThroughTheFacade)
{
    auto menu = make<JointMenuBase>("JointMenuBase");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->ctrlId(), -1);
    const int id = menu->createMotor(QStringLiteral("Elbow"));
    ASSERT_GE(id, 0);
    EXPECT_EQ(facade->getName(id), QStringLiteral("Elbow"));
    EXPECT_EQ(facade->getCtrlId(QStringLiteral("Elbow")), id);
    menu->setCtrlId(id);
    EXPECT_EQ(menu->name(), QStringLiteral("Elbow"));

    // Ratio and encoder count reach the controller's conversion data, which it reports at once.
    QSignalSpy reports(facade, &CompositeSys::sigMotionParaChg);
    EXPECT_EQ(menu->setReduceRatio(51), 0);
    EXPECT_EQ(menu->setEncoderNum(1), 0);
    EXPECT_EQ(menu->setEncoderNum(2), 0);
    ASSERT_GE(reports.count(), 2);
    const QJsonObject last = reports.last().at(1).toJsonObject();
    EXPECT_EQ(reports.last().at(0).toInt(), id);
    EXPECT_EQ(last.value(QStringLiteral("REDUCE_RATIO")).toInt(), 51);
    EXPECT_EQ(last.value(QStringLiteral("ENCODER_NUM")).toInt(), 2);
    EXPECT_DOUBLE_EQ(menu->cntToAngle(65536, 51, 1), facade->countsToAngle(65536, 51, 1));
    EXPECT_DOUBLE_EQ(menu->cntToAngle(262144, 101, 2), 360.0);

    // Without a controller the same calls change nothing.
    const qsizetype reported = reports.count();
    // A record without the field gives no value: the controller keeps its own.
    EXPECT_EQ(menu->setEncoderNum(QVariant()), 0);
    EXPECT_EQ(reports.count(), reported);
    menu->setCtrlId(-1);
    EXPECT_EQ(menu->setReduceRatio(7), -1);
    EXPECT_EQ(menu->stopJoint(), -1);
    EXPECT_EQ(menu->name(), QString());
    EXPECT_EQ(reports.count(), reported);
}

TEST_F(DeviceMenus, AHandMenuMakesAndNamesItsController)
{
    auto menu = make<HandMenuBase>("HandMenuBase");
    ASSERT_TRUE(menu);
    const int id = menu->createHand(QStringLiteral("Hand0"));
    ASSERT_GE(id, 0);
    EXPECT_EQ(facade->getName(id), QStringLiteral("Hand0"));
    EXPECT_NE(menu->createHand(QStringLiteral("Hand1")), id) << "each call makes a controller of its own";
}

TEST_F(DeviceMenus, AMenuOutsideAContextWithTheFacadeMakesNothing)
{
    JointMenuBase joint;
    HandMenuBase hand;
    EXPECT_EQ(joint.createMotor(QStringLiteral("J")), -1);
    EXPECT_EQ(hand.createHand(QStringLiteral("H")), -1);
    EXPECT_EQ(facade->getCtrlId(QStringLiteral("J")), -1);
}

TEST_F(DeviceMenus, TheLinkStateTakesTheReportedNumberAsATruthValue)
{
    QQmlComponent component(&engine);
    component.setData("import JointMenuBase 1.0\nJointMenuBase { function report(s) { setLinkState(s) } }\n",
                      QUrl(QStringLiteral("file:///device-menus/Link.qml")));
    std::unique_ptr<JointMenuBase> menu(qobject_cast<JointMenuBase *>(component.create()));
    ASSERT_TRUE(menu) << component.errorString().toStdString();
    for (const auto &[reported, state] : {std::pair{1, true}, {0, false}, {2, true}}) {
        QMetaObject::invokeMethod(menu.get(), "report", Q_ARG(QVariant, reported));
        EXPECT_EQ(menu->getLinkState(), state) << reported;
    }
}

// After the adapter under a joint is lost its menu offers "连接", not a "断开" of a link that is
// gone; the loss of another joint's link changes nothing here.
TEST_F(DeviceMenus, ALostLinkLeavesOnlyItsOwnMenuNotConnected)
{
    auto lost = make<JointMenuBase>("JointMenuBase");
    auto other = make<JointMenuBase>("JointMenuBase");
    ASSERT_TRUE(lost && other);
    lost->setCtrlId(lost->createMotor(QStringLiteral("Lost")));
    other->setCtrlId(other->createMotor(QStringLiteral("Other")));
    for (JointMenuBase *menu : {lost.get(), other.get()}) {
        menu->setIsConnected(true);
        menu->setLinkState(true);
    }
    QSignalSpy changed(lost.get(), &DeviceMenuBase::isConnectedChanged);

    emit facade->sigConnLost(-1, QStringLiteral("no controller"));
    emit facade->sigConnLost(lost->ctrlId(), QStringLiteral("adapter gone"));
    EXPECT_FALSE(lost->isConnected());
    EXPECT_FALSE(lost->getLinkState());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_GE(lost->ctrlId(), 0) << "the controller stays for the next connect";
    EXPECT_TRUE(other->isConnected());
    EXPECT_TRUE(other->getLinkState());
}

} // namespace
