// One QApplication for every test binary: signals, timers and sockets need an event loop.
#include "QtCanLink.h"

#include <QApplication>
#include <QNetworkProxyFactory>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The tests' own sockets talk to loopback peers: no system proxy lookup (libproxy and its
    // threads) for them.
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    // No test reaches the machine's own CAN interfaces: a test that wants interfaces names its
    // own virtual ones.
    QtCanLink::setInterfaces(QStringLiteral("virtualcan"), {});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
